/*
 * Keeps one shared list of expenses with its summary, filled by loads and altered by single
 * actions. A load runs fetch() through fetchInto() into a shared slot, from which every waiter
 * applies the result. Confirming, changing a reminder and removing all go through act(), which
 * differs between them by two functions and a flag. State is written through small setters that
 * also emit the change signals. Two counters guard against late answers: the sign-out generation
 * drops data of an earlier session, and the load serial stops an old load from ending a newer one.
 */
#include "Services/RecurringExpenseStore.h"

#include "Platform/Async.h"
#include "Platform/SharedInstance.h"
#include "Services/BankingService.h"
#include "Services/RecurringExpenseServicing.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace {

// Built on first use; the language makes that initialisation thread-safe, which matters because
// clearForSignOut() may come from any thread.
SharedInstance<RecurringExpenseStore> &sharedRecurringExpenseStore()
{
    static SharedInstance<RecurringExpenseStore> instance("RecurringExpenseStore");
    return instance;
}

// The service addresses an expense by the upper-case text of its UUID, whatever case it came in.
QString idText(const QUuid &id)
{
    // QUuid writes its hex digits in lower case, so the text needs raising: "6f96..." becomes
    // "6F96...".
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QList<RecurringExpense> changedWhere(QList<RecurringExpense> expenses, const QUuid &id,
                                     const std::function<void(RecurringExpense &)> &change)
{
    // The list came by value and detaches here, so the store's own list stays as it was until
    // setExpenses(). Every entry with the id is changed, not just the first.
    for (RecurringExpense &expense : expenses) {
        if (expense.id == id)
            change(expense);
    }
    return expenses;
}

} // namespace

RecurringExpenseStore::RecurringExpenseStore(std::shared_ptr<RecurringExpenseServicing> service)
    : m_service(std::move(service))
{ }

RecurringExpenseStore::~RecurringExpenseStore() = default;

std::shared_ptr<RecurringExpenseStore> RecurringExpenseStore::shared()
{
    return sharedRecurringExpenseStore().get();
}

void RecurringExpenseStore::setShared(std::shared_ptr<RecurringExpenseStore> store)
{
    sharedRecurringExpenseStore().set(std::move(store));
}

QCoro::Task<> RecurringExpenseStore::load()
{
    // Holds the store in the coroutine's frame, so it outlives each suspension even if every other
    // owner lets go.
    const auto self = shared_from_this();
    // The flight is copied, since endLoad() or reset() may empty the member while this caller
    // waits.
    if (m_loadInFlight) {
        // A joining caller leaves the flight to the caller that started it.
        const LoadFlight flight = *m_loadInFlight;
        auto joining = flight.task.wait();
        co_await joining;
        // Each waiter applies the shared result itself, whichever resumes first; a repeat puts in
        // the same data and notifies again.
        apply(**flight.result);
        co_return;
    }

    const qint64 serial = ++m_loadSerial;
    const auto result = std::make_shared<std::optional<Loaded>>();
    const auto cancellation = std::make_shared<Async::CancellationScope>();
    const Async::SharedTask<void> task(fetchInto(result, cancellation->token()));
    // A fetch that finished without suspending is not published: there is nothing left to join,
    // and isLoading does not flicker.
    if (!task.isFinished())
        setLoadInFlight(LoadFlight {serial, result, task, cancellation});
    try {
        auto waiting = task.wait();
        co_await waiting;
    } catch (...) {
        // Ended before rethrowing, or later callers would keep joining a load that has already
        // failed.
        endLoad(serial);
        throw;
    }
    // Applied before the load ends, so a slot on isLoadingChanged finds the new data in place.
    apply(**result);
    endLoad(serial);
}

QCoro::Task<> RecurringExpenseStore::fetchInto(std::shared_ptr<std::optional<Loaded>> result,
                                               Async::CancellationToken token)
{
    const auto self = shared_from_this();
    std::optional<Loaded> loaded;
    try {
        auto fetching = fetch(token);
        loaded = co_await fetching;
    } catch (...) {
        // Stopped requests fail as requests without an answer; the load says it was stopped.
        token.throwIfCancelled();
        throw;
    }
    // The token alone does not cover this: a sign-out moves the number at once, but the reset that
    // cancels the token runs later. Throwing leaves the slot empty, and waiters get the exception
    // instead of reading it.
    if (!isFromThisSession(loaded->signOutGeneration))
        throw Async::Cancelled();
    *result = std::move(*loaded);
}

QCoro::Task<RecurringExpenseStore::Loaded>
RecurringExpenseStore::fetch(Async::CancellationToken token)
{
    const auto self = shared_from_this();
    // Read before the requests leave, so that a sign-out at any later point makes the answer
    // stale.
    const qint64 generation = m_signOutGeneration;
    // QCoro tasks start when called, so both requests are under way before the first await.
    auto listing = m_service->fetchRecurringExpenses(token);
    auto summarising = m_service->fetchRecurringSummary(std::move(token));
    auto listed = Async::outcomeOf(std::move(listing));
    auto page = co_await listed;
    if (!page) {
        // The summary is awaited all the same, so no request outlives the fetch unobserved; the
        // list's failure is the one the caller gets.
        auto settling = Async::outcomeOf(std::move(summarising));
        co_await settling;
        std::rethrow_exception(page.failure());
    }
    // A failing summary throws from here, and the page already received is discarded.
    RecurringExpenseSummary summary = co_await summarising;
    co_return Loaded {std::move(page->results), std::move(summary), generation};
}

void RecurringExpenseStore::apply(const Loaded &loaded)
{
    if (!isFromThisSession(loaded.signOutGeneration))
        return;
    // Signals go out as each value is set: a slot on expensesChanged still reads the old summary,
    // while one on hasLoadedChanged finds both new.
    setExpenses(loaded.expenses);
    setSummary(loaded.summary);
    setHasLoaded(true);
}

std::optional<RecurringExpense> RecurringExpenseStore::expense(const QUuid &id) const
{
    for (const RecurringExpense &candidate : m_expenses) {
        if (candidate.id == id)
            return candidate;
    }
    return std::nullopt;
}

QCoro::Task<RecurringExpenseStore::ActionOutcome> RecurringExpenseStore::confirm(QUuid id)
{
    return act(
            id,
            [service = m_service](const QString &text) {
                // The request cannot be cancelled, not even by reset(); after a sign-out only its
                // local effects are dropped.
                return service->confirmRecurringExpense(text, Async::CancellationToken::never());
            },
            [id](QList<RecurringExpense> expenses) {
                return changedWhere(std::move(expenses), id,
                                    [](RecurringExpense &expense) { expense.confirmed = true; });
            },
            true);
}

QCoro::Task<RecurringExpenseStore::ActionOutcome>
RecurringExpenseStore::updateReminder(QUuid id, std::optional<int> daysBefore)
{
    return act(
            id,
            [service = m_service, daysBefore](const QString &text) {
                return service->updateReminder(text, daysBefore, Async::CancellationToken::never());
            },
            [id, daysBefore](QList<RecurringExpense> expenses) {
                return changedWhere(std::move(expenses), id,
                                    [daysBefore](RecurringExpense &expense) {
                                        expense.reminderDaysBefore = daysBefore;
                                    });
            },
            false);
}

QCoro::Task<RecurringExpenseStore::ActionOutcome> RecurringExpenseStore::remove(QUuid id)
{
    return act(
            id,
            [service = m_service](const QString &text) {
                return service->deleteRecurringExpense(text, Async::CancellationToken::never());
            },
            [id](QList<RecurringExpense> expenses) {
                expenses.removeIf(
                        [&id](const RecurringExpense &expense) { return expense.id == id; });
                return expenses;
            },
            true);
}

QCoro::Task<RecurringExpenseStore::ActionOutcome> RecurringExpenseStore::act(QUuid id,
                                                                             ActionRequest request,
                                                                             ExpensesChange change,
                                                                             bool rereadSummary)
{
    // The id, both functions and the flag are parameters by value, so they live in this frame
    // across the awaits.
    const auto self = shared_from_this();
    // No suspension lies between this test and the insertion below, so two calls on the main
    // thread cannot both pass for one id.
    if (m_updatingIDs.contains(id))
        co_return ActionOutcome::skipped;
    const qint64 generation = m_signOutGeneration;
    setUpdatingIDs(m_updatingIDs + QSet<QUuid> {id});
    try {
        // The id text is a temporary that ends with this statement. The request functions are
        // plain lambdas handing it to service methods that take a QString by value, so a running
        // request has its own copy.
        auto sending = request(idText(id));
        co_await sending;
    } catch (...) {
        // After a sign-out the set belongs to the next session, where the same id may be busy with
        // another action.
        if (isFromThisSession(generation))
            setUpdatingIDs(m_updatingIDs - QSet<QUuid> {id});
        throw;
    }
    // The service agreed; only the user it agreed for has signed out since.
    if (!isFromThisSession(generation))
        co_return ActionOutcome::done;
    // The change is made to the list as it stands now, not as it was when the request left, so a
    // load applied meanwhile is kept.
    setExpenses(change(m_expenses));
    if (rereadSummary) {
        std::optional<RecurringExpenseSummary> summary;
        try {
            auto reading = m_service->fetchRecurringSummary(Async::CancellationToken::never());
            summary = co_await reading;
        } catch (const std::exception &) {
            // The action stands; the summary shows as unknown until the next load.
        }
        if (!isFromThisSession(generation))
            co_return ActionOutcome::done;
        setSummary(summary);
    }
    // The id stays busy through the re-read of the summary, so a second action in that time is
    // still skipped.
    setUpdatingIDs(m_updatingIDs - QSet<QUuid> {id});
    co_return ActionOutcome::done;
}

void RecurringExpenseStore::reset()
{
    // The member is emptied before the cancel, so a waiter resumed by it finds no load to join,
    // and its endLoad() does nothing.
    if (auto flight = std::exchange(m_loadInFlight, std::nullopt)) {
        Q_EMIT isLoadingChanged();
        flight->cancellation->cancel();
    }
    // The data goes, but both counters run on; restarting them could make an old answer or an old
    // load pass for a current one.
    setExpenses({});
    setSummary(std::nullopt);
    setHasLoaded(false);
    setUpdatingIDs({});
}

void RecurringExpenseStore::clearForSignOut()
{
    // None is installed without a client, and then there is nothing to clear.
    const auto store = sharedRecurringExpenseStore().ifInstalled();
    if (!store)
        return;
    // Atomic, as this may run off the main thread. A load begun at 0 is refused by apply() once
    // this makes it 1, even before the queued reset runs.
    ++store->m_signOutGeneration;
    // Later, not at once: the waiters a reset resumes must not run inside the sign-out's walk.
    QMetaObject::invokeMethod(
            QCoreApplication::instance(), [store] { store->reset(); }, Qt::QueuedConnection);
}

bool RecurringExpenseStore::isFromThisSession(qint64 generation) const
{
    return generation == m_signOutGeneration;
}

void RecurringExpenseStore::endLoad(qint64 serial)
{
    // If load 1 was reset and load 2 has started, the late endLoad(1) sees serial 2 and leaves it
    // alone.
    if (m_loadInFlight && m_loadInFlight->serial == serial)
        setLoadInFlight(std::nullopt);
}

void RecurringExpenseStore::setExpenses(const QList<RecurringExpense> &expenses)
{
    m_expenses = expenses;
    Q_EMIT expensesChanged();
}

void RecurringExpenseStore::setSummary(const std::optional<RecurringExpenseSummary> &summary)
{
    m_summary = summary;
    Q_EMIT summaryChanged();
}

void RecurringExpenseStore::setHasLoaded(bool loaded)
{
    if (m_hasLoaded == loaded)
        return;
    m_hasLoaded = loaded;
    Q_EMIT hasLoadedChanged();
}

void RecurringExpenseStore::setUpdatingIDs(const QSet<QUuid> &ids)
{
    if (m_updatingIDs == ids)
        return;
    m_updatingIDs = ids;
    Q_EMIT updatingIDsChanged();
}

void RecurringExpenseStore::setLoadInFlight(std::optional<LoadFlight> flight)
{
    // Noted before the move, because only a change between having a flight and having none is
    // announced.
    const bool wasLoading = m_loadInFlight.has_value();
    m_loadInFlight = std::move(flight);
    if (wasLoading != m_loadInFlight.has_value())
        Q_EMIT isLoadingChanged();
}
