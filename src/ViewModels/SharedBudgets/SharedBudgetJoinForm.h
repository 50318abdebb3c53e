// The join sheet's object: its join model, made over SharedBudgetScreenServices with the code the
// sheet opens with, and the steps that chain the model's operations: a consent answer is
// followed by the join it was asked for. The joined budget is announced once, by id; a join that
// finishes after the sheet went still announces itself through the change feed, but not here.
//
// Main thread only.
#pragma once

#include "ViewModels/SharedBudgets/SharedBudgetJoinViewModel.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class SharedBudgetJoinForm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SharedBudgetJoinViewModel *model READ model CONSTANT)
    // The CDRDisclosure the consent sheet shows; none until the consent state has loaded.
    Q_PROPERTY(QVariant consentDisclosure READ consentDisclosure NOTIFY consentDisclosureChanged)

public:
    explicit SharedBudgetJoinForm(QObject *parent = nullptr);
    explicit SharedBudgetJoinForm(std::shared_ptr<SharedBudgetJoinViewModel> model,
                                  QObject *parent = nullptr);
    ~SharedBudgetJoinForm() override;

    SharedBudgetJoinViewModel *model() const { return m_model.get(); }
    QVariant consentDisclosure() const;

    // The code handed over by a link, or nothing; a complete code is looked up at once.
    Q_INVOKABLE void start(const QString &code);
    Q_INVOKABLE void join();
    // When the consent sheet comes up.
    Q_INVOKABLE void loadConsent();
    // Sends the answer, then joins when it was a yes the service took.
    Q_INVOKABLE void answerConsent(bool granted);

Q_SIGNALS:
    void joined(const QString &budgetId);
    void consentDisclosureChanged();

private:
    QCoro::Task<> answerThenJoin(bool granted);

    const std::shared_ptr<SharedBudgetJoinViewModel> m_model;
};
