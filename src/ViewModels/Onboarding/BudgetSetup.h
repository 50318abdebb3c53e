// Gives the budget-setup screen its model and runs its actions. The model is the screen's for
// loading, but a save keeps it alive to the end, so closing the sheet mid-save neither loses the
// budgets being created nor the marking of the step.
#pragma once

#include "ViewModels/Onboarding/BudgetSetupViewModel.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class BudgetSetup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(BudgetSetupViewModel *model READ model CONSTANT)
    // What an empty amount field shows: zero as currency text, "$0.00".
    Q_PROPERTY(QString amountPlaceholder READ amountPlaceholder CONSTANT)

public:
    using Dependencies = BudgetSetupViewModel::Dependencies;

    // Over its installed wiring.
    explicit BudgetSetup(QObject *parent = nullptr);
    ~BudgetSetup() override;

    BudgetSetupViewModel *model() const { return m_model.get(); }
    QString amountPlaceholder() const;

    // Loads the suggestions again, dropping every edit.
    Q_INVOKABLE void load();
    // Creates the included budgets; `finished` follows once the step is done, and not when a
    // refusal left the screen something to show.
    Q_INVOKABLE void saveAll();
    // Marks the step done, sends nothing, and finishes at once, even while a save runs.
    Q_INVOKABLE void skip();

Q_SIGNALS:
    void finished();

private:
    const BudgetSetupViewModel::Dependencies m_dependencies;
    const std::shared_ptr<BudgetSetupViewModel> m_model;
};
