// Gives the change-category sheet its RecategoriseViewModel over the shared service and feed, and
// the sheet's texts and choice in a form QML binds to.
//
// A save keeps the view model alive until it ends, so closing the sheet mid-save does not stop it:
// the change is still made and announced on the shared feed. Main thread only.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/Transactions/RecategoriseViewModel.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

class ChangeCategory : public QObject
{
    Q_OBJECT
    // The Transaction to change; setting it starts a new model.
    Q_PROPERTY(QVariant transaction READ transaction WRITE setTransaction NOTIFY modelChanged)
    Q_PROPERTY(RecategoriseViewModel *model READ model NOTIFY modelChanged)
    // The merchant label, or "Transaction" without one.
    Q_PROPERTY(QString title READ title NOTIFY modelChanged)
    // "Your bank calls this …" for a recategorised transaction with the bank's category; empty
    // otherwise.
    Q_PROPERTY(QString bankCallsThis READ bankCallsThis NOTIFY modelChanged)
    Q_PROPERTY(bool offersBankCategory READ offersBankCategory NOTIFY modelChanged)
    Q_PROPERTY(QString bankCategory READ bankCategory NOTIFY modelChanged)
    Q_PROPERTY(bool isBankCategoryChosen READ isBankCategoryChosen NOTIFY choiceChanged)
    // The raw value of the chosen category; empty for none and for the bank's category.
    Q_PROPERTY(QString selection READ selection NOTIFY choiceChanged)
    Q_PROPERTY(QString ruleTitle READ ruleTitle NOTIFY modelChanged)
    Q_PROPERTY(QString ruleDetail READ ruleDetail NOTIFY modelChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<Recategorising> service;
        std::shared_ptr<TransactionChanges> changes;
        std::chrono::milliseconds pause {600};
    };

    // Over its installed wiring.
    explicit ChangeCategory(QObject *parent = nullptr);
    ~ChangeCategory() override;

    QVariant transaction() const;
    void setTransaction(const QVariant &transaction);
    RecategoriseViewModel *model() const { return m_model.get(); }

    QString title() const;
    QString bankCallsThis() const;
    bool offersBankCategory() const;
    QString bankCategory() const;
    bool isBankCategoryChosen() const;
    QString selection() const;
    QString ruleTitle() const;
    QString ruleDetail() const;

    // A row of the category list: that category becomes the choice. Text that names no budget
    // category changes nothing.
    Q_INVOKABLE void pick(const QString &category);
    Q_INVOKABLE void chooseBankCategory();
    // Runs the model's save (nothing when it cannot save); the save keeps the model alive.
    Q_INVOKABLE void save();
    // The answer of the save that succeeded, as a RecategoriseResponse; null before.
    Q_INVOKABLE QVariant savedResponse() const;

Q_SIGNALS:
    void modelChanged();
    void choiceChanged();
    // A save succeeded; emitted once for the model's first saved answer.
    void saved();

private:
    const Dependencies m_dependencies;
    std::shared_ptr<RecategoriseViewModel> m_model;
};
