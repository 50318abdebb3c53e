// The shared-budget section of one transaction: whether it counts in a shared budget and in
// which, the budgets of its category it could join (spending only), and linking or unlinking it.
// Each change updates the transaction shown, publishes it on the change feed and says how many
// refunds the service moved along with it; a busy budget gets one more try after a pause.
//
// Main thread only. Loads may overlap: the newest started one applies. One change runs at a time.
// Destroying the model stops its requests. Every property notifies only on a real change.
#pragma once

#include "Models/SharedBudgetSummary.h"
#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/SharedBudgets/SharedBudgetRetry.h"
#include "ViewModels/SharedBudgets/SharedBudgetRow.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class SharedBudgetServicing;
class TransactionChanges;

class TransactionSharedBudgetViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString linkedBudgetID READ linkedBudgetIDText NOTIFY linkedBudgetIDChanged)
    Q_PROPERTY(KeyedListModelBase *offeredBudgets READ offeredBudgetsModel CONSTANT)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(qint64 refundsMoved READ refundsMoved NOTIFY refundsMovedChanged)
    Q_PROPERTY(bool canUnlink READ canUnlink NOTIFY derivedChanged)
    Q_PROPERTY(bool showsSection READ showsSection NOTIFY derivedChanged)

public:
    TransactionSharedBudgetViewModel(Transaction transaction,
                                     std::shared_ptr<SharedBudgetServicing> service,
                                     std::shared_ptr<TransactionChanges> changes,
                                     SharedBudgetWait wait = &Async::sleep,
                                     std::chrono::milliseconds pause = sharedBudgetBusyPause,
                                     QObject *parent = nullptr);

    const std::optional<QString> &linkedBudgetID() const { return m_linkedBudgetID; }
    QString linkedBudgetIDText() const { return m_linkedBudgetID.value_or(QString()); }
    const QList<SharedBudgetSummary> &budgets() const { return m_budgets; }
    bool hasLoaded() const { return m_hasLoaded; }
    bool isWorking() const { return m_isWorking; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    qint64 refundsMoved() const { return m_refundsMoved; }
    const Transaction &transaction() const { return m_transaction; }
    // A newer copy of the transaction shown; a copy of another transaction is ignored.
    void showTransaction(const Transaction &copy);

    // The budget the transaction counts in, when it is among the budgets loaded.
    std::optional<SharedBudgetSummary> linkedBudget() const;
    // Spending not yet linked, with a category: the budgets of that category.
    QList<SharedBudgetSummary> offeredBudgets() const;
    SharedBudgetListModel *offeredBudgetsModel() { return &m_offeredRows; }
    bool canUnlink() const;
    bool showsSection() const;

    // Never throw. A failed load is silent; a failed change ends in error.
    QCoro::Task<> load();
    QCoro::Task<> link(SharedBudgetSummary budget);
    QCoro::Task<> unlink(QString budgetID);

Q_SIGNALS:
    void linkedBudgetIDChanged();
    void budgetsChanged();
    void hasLoadedChanged();
    void isWorkingChanged();
    void errorChanged();
    void refundsMovedChanged();
    void transactionChanged();
    void derivedChanged();

private:
    bool isSpending() const;
    // Runs one link or unlink; `linking` says whether a linked answer counts in `budgetID`.
    QCoro::Task<> change(QString budgetID, bool linking);
    void setLinkedBudgetID(const std::optional<QString> &id);
    void setTransaction(const Transaction &transaction);
    void setWorking(bool working);
    void setError(const std::optional<LocalizedText> &error);
    void setRefundsMoved(qint64 refunds);
    void refreshOffered();

    const std::shared_ptr<SharedBudgetServicing> m_service;
    const std::shared_ptr<TransactionChanges> m_changes;
    const SharedBudgetWait m_wait;
    const std::chrono::milliseconds m_pause;
    std::optional<QString> m_linkedBudgetID;
    QList<SharedBudgetSummary> m_budgets;
    SharedBudgetListModel m_offeredRows;
    bool m_hasLoaded = false;
    bool m_isWorking = false;
    LocalizedMessage m_error {this, &TransactionSharedBudgetViewModel::errorChanged};
    qint64 m_refundsMoved = 0;
    Transaction m_transaction;
    int m_generation = 0;
    // Last: destroying the model stops its requests while every other member still stands.
    Async::CancellationScope m_work;
};
