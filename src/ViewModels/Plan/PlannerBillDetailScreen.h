// The screen behind a planner bill line: finds the bill among the shared recurring expenses by
// its id and, when the store does not hold it, reloads the store once each time the screen shows,
// loading meanwhile, before saying that the bill is no longer available: the Empty phase of its
// state. A reload that fails is the Failed phase, with "Try again", never the notice. The bill is
// looked up again whenever the store's list changes, whoever changed it.
//
// An id is the bare 8-4-4-4-12 UUID text in either case; any other text never matches.
//
// Main thread only; made with its screen and gone with it. The store's load runs on for the
// store's other readers.
#pragma once

#include "Models/RecurringExpense.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ScreenState.h"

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
    // Ready with the bill's recurring-expense detail; Empty for the notice.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    // The found bill's id as the store writes it; empty without one.
    Q_PROPERTY(QString expenseId READ expenseId NOTIFY billChanged)

public:
    // Over the shared store.
    explicit PlannerBillDetailScreen(QObject *parent = nullptr);
    PlannerBillDetailScreen(std::shared_ptr<RecurringExpenseStore> store,
                            QObject *parent = nullptr);
    ~PlannerBillDetailScreen() override;

    QString billID() const { return m_billID; }
    void setBillID(const QString &id);
    std::optional<RecurringExpense> bill() const;
    QString expenseId() const;
    ScreenState *state() { return &m_state; }

    // Each time the screen shows: with no bill, the store's load (joining one that runs); a
    // failed load counts as one that did not bring the bill.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void billChanged();

private:
    QCoro::Task<> reloadStore();
    // What the store now holds, once a reload has answered.
    void lookUp();

    const std::shared_ptr<RecurringExpenseStore> m_store;
    QString m_billID;
    ScreenState m_state;
    // Last: a reload that ends after the screen has gone changes nothing.
    Async::CancellationScope m_work;
};
