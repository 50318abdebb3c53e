// The application's one copy of the user's recurring expenses and their summary, which every
// screen that shows them reads, so that a confirmation or removal made on one shows on all.
//
// Loads are coalesced: a caller that asks while a load runs joins it. The home screen may fetch
// the same data itself (fetch()) and hand it in later (apply()). Actions on one expense go to
// the service first and change the copy only once it agreed; while one runs, its id is in
// updatingIDs and further actions on it do nothing.
//
// Main thread only, except clearForSignOut(). Everything that may arrive after a sign-out notes
// signOutGeneration() when it starts and is dropped when the number moved: one user's charges
// never reach the next user's screens, not even in the moment before the wipe runs.
#pragma once

#include "Models/RecurringExpense.h"
#include "Models/RecurringExpenseSummary.h"
#include "Platform/CancellationToken.h"
#include "Platform/SharedTask.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class RecurringExpenseServicing;

class RecurringExpenseStore
    : public QObject
    , public std::enable_shared_from_this<RecurringExpenseStore>
{
    Q_OBJECT
    // Every assignment of the list (expensesChanged) or the summary notifies; the other
    // properties notify only on a real change.
    Q_PROPERTY(std::optional<RecurringExpenseSummary> summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    Q_PROPERTY(QSet<QUuid> updatingIDs READ updatingIDs NOTIFY updatingIDsChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    // One answer of both requests.
    struct Loaded
    {
        // The first page of the list, in the service's order.
        QList<RecurringExpense> expenses;
        RecurringExpenseSummary summary;
        // The store's signOutGeneration() when the requests left.
        qint64 signOutGeneration = 0;

        friend bool operator==(const Loaded &, const Loaded &) = default;
    };

    // Always owned by a shared_ptr: requests on their way keep the store alive.
    explicit RecurringExpenseStore(std::shared_ptr<RecurringExpenseServicing> service);
    ~RecurringExpenseStore() override;

    // The one installed; none stops the program.
    static std::shared_ptr<RecurringExpenseStore> shared();
    static void setShared(std::shared_ptr<RecurringExpenseStore> store);

    const QList<RecurringExpense> &expenses() const { return m_expenses; }
    const std::optional<RecurringExpenseSummary> &summary() const { return m_summary; }
    // A result has been applied since the store was made or last reset.
    bool hasLoaded() const { return m_hasLoaded; }
    const QSet<QUuid> &updatingIDs() const { return m_updatingIDs; }
    // A load started by load() is running.
    bool isLoading() const { return m_loadInFlight.has_value(); }
    qint64 signOutGeneration() const { return m_signOutGeneration; }

    // Loads the list and the summary and applies them, joining a load that is already running.
    // A failure is thrown to every caller of that load and changes nothing; a load overtaken by
    // a sign-out throws Async::Cancelled.
    QCoro::Task<> load();
    // Both requests at once; either failure fails the whole. Changes nothing.
    QCoro::Task<Loaded> fetch(Async::CancellationToken token);
    // Puts a result in; one fetched before a sign-out is dropped.
    void apply(const Loaded &loaded);

    // The first expense with that id.
    std::optional<RecurringExpense> expense(const QUuid &id) const;

    // How an action that did not throw ended.
    enum class ActionOutcome {
        done, // the service agreed
        skipped, // another action on the same id was running, so nothing was sent
    };

    // Each sends its request, then brings the copy up to date; confirming and removing also
    // re-read the summary, which becomes none when that fails (the action still stands). A
    // failed request is thrown and changes nothing. Nothing happens while the id is busy, and
    // the caller is told so: a screen must not take a skipped removal for one that happened.
    QCoro::Task<ActionOutcome> confirm(QUuid id);
    // None turns the reminder off.
    QCoro::Task<ActionOutcome> updateReminder(QUuid id, std::optional<int> daysBefore);
    QCoro::Task<ActionOutcome> remove(QUuid id);

    // Back to the state of a new store; a running load is cancelled and applies nothing.
    void reset();

    // From any thread. Answers still on their way are dropped from now on; the shared store is
    // reset on the main thread's next turn.
    static void clearForSignOut();

Q_SIGNALS:
    void expensesChanged();
    void summaryChanged();
    void hasLoadedChanged();
    void updatingIDsChanged();
    void isLoadingChanged();

private:
    // The running load, which later callers join. Each caller copies the result from here: QCoro
    // moves a value co_returned from a reference, so a value that several waiters share must not
    // travel through their tasks.
    struct LoadFlight
    {
        qint64 serial;
        std::shared_ptr<std::optional<Loaded>> result;
        Async::SharedTask<void> task;
        std::shared_ptr<Async::CancellationScope> cancellation;
    };

    // Sends one action's request for the expense with the id text given.
    using ActionRequest = std::function<QCoro::Task<>(const QString &idText)>;
    using ExpensesChange = std::function<QList<RecurringExpense>(QList<RecurringExpense>)>;

    // Fetches into `result`, unless cancelled first or overtaken by a sign-out.
    QCoro::Task<> fetchInto(std::shared_ptr<std::optional<Loaded>> result,
                            Async::CancellationToken token);
    QCoro::Task<ActionOutcome> act(QUuid id, ActionRequest request, ExpensesChange change,
                                   bool rereadSummary);
    bool isFromThisSession(qint64 generation) const;
    void endLoad(qint64 serial);

    void setExpenses(const QList<RecurringExpense> &expenses);
    void setSummary(const std::optional<RecurringExpenseSummary> &summary);
    void setHasLoaded(bool loaded);
    void setUpdatingIDs(const QSet<QUuid> &ids);
    void setLoadInFlight(std::optional<LoadFlight> flight);

    const std::shared_ptr<RecurringExpenseServicing> m_service;
    QList<RecurringExpense> m_expenses;
    std::optional<RecurringExpenseSummary> m_summary;
    bool m_hasLoaded = false;
    QSet<QUuid> m_updatingIDs;
    std::optional<LoadFlight> m_loadInFlight;
    qint64 m_loadSerial = 0;
    std::atomic<qint64> m_signOutGeneration = 0;
};
