// The screen behind a planner bill line: finds the bill among the shared recurring expenses by
// its id and, when the store does not hold it, reloads the store once each time the screen shows,
// waiting meanwhile, before saying that the bill is no longer available. The bill is looked up
// again whenever the store's list changes, whoever changed it.
//
// An id is the bare 8-4-4-4-12 UUID text in either case; any other text never matches.
//
// Main thread only; made with its screen and gone with it. The store's load runs on for the
// store's other readers.
#pragma once

#include "Models/RecurringExpense.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class RecurringExpenseStore;

class PlannerBillDetailScreen : public QObject
{
    Q_OBJECT
    // The id of the bill line, set by the view.
    Q_PROPERTY(QString billID READ billID WRITE setBillID NOTIFY billChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // The found bill's id as the store writes it; empty without one.
    Q_PROPERTY(QString expenseId READ expenseId NOTIFY billChanged)

public:
    enum class State {
        // No bill yet and the first reload runs: a loader.
        Waiting,
        // The bill's recurring-expense detail.
        Showing,
        // No bill after the reload: the notice.
        Gone
    };
    Q_ENUM(State)

    // Over the shared store.
    explicit PlannerBillDetailScreen(QObject *parent = nullptr);
    PlannerBillDetailScreen(std::shared_ptr<RecurringExpenseStore> store,
                            QObject *parent = nullptr);
    ~PlannerBillDetailScreen() override;

    QString billID() const { return m_billID; }
    void setBillID(const QString &id);
    std::optional<RecurringExpense> bill() const;
    QString expenseId() const;
    State state() const;

    // Each time the screen shows: with no bill, the store's load (joining one that runs); a
    // failed load counts as one that did not bring the bill.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void billChanged();
    void stateChanged();

private:
    QCoro::Task<> reloadStore();
    void setReloading(bool reloading);

    const std::shared_ptr<RecurringExpenseStore> m_store;
    QString m_billID;
    bool m_isReloading = true;
    // Last: a reload that ends after the screen has gone changes nothing.
    Async::CancellationScope m_work;
};
