/*
 * Fetches a goal's transactions through the service and holds the rows, the count and the flags a
 * screen reads. load() replaces the list, loadMore() appends to it, and setDirection() empties it
 * before calling load(). Both fetches hold a failure until the await is over, check that their
 * answer still counts, then store the page or hand the failure to applyFailure(). Rows, count and
 * flags change through the setters at the end, which emit the signals.
 */
#include "ViewModels/Goals/GoalTransactionsViewModel.h"

#include "Networking/APIError.h"
#include "Services/GoalTransactionsServicing.h"
#include "Shared/AppLanguage.h"

#include <QSet>

#include <utility>

GoalTransactionsViewModel::GoalTransactionsViewModel(
        QString goalID, std::shared_ptr<GoalTransactionsServicing> service, QObject *parent)
    : QObject(parent)
    , m_goalID(std::move(goalID))
    , m_service(std::move(service))
{ }

QCoro::Task<> GoalTransactionsViewModel::load()
{
    const qint64 generation = ++m_generation;
    // Only a filter without an answer shows as loading; refreshing a list already on show leaves
    // isLoading false.
    setLoading(!m_hasLoaded);
    const Async::CancellationToken token = m_work.token();
    std::optional<PaginatedResponse<GoalTransaction>> page;
    std::exception_ptr failure;
    try {
        auto fetching = m_service->fetchGoalTransactions(m_goalID, m_direction, pageSize, 0, token);
        page = co_await fetching;
    } catch (...) {
        failure = std::current_exception();
    }
    // The token is tested first: after a cancellation the model may be gone, so m_generation must
    // not be read. An overtaken load leaves isLoading alone, since the newer load clears it.
    if (token.isCancelled() || generation != m_generation)
        co_return;
    if (page) {
        setRows(page->results);
        // Without a count from the service the rows received stand for the total: 50 rows give a
        // count of 50, so canLoadMore() is false.
        setCount(page->count.value_or(int(page->results.size())));
        setHasLoaded(true);
        setUnavailable(false);
        setError(std::nullopt);
    } else {
        applyFailure(failure);
    }
    setLoading(false);
}

QCoro::Task<> GoalTransactionsViewModel::loadMore()
{
    if (!canLoadMore() || m_isLoadingMore)
        co_return;
    const qint64 generation = m_generation;
    setLoadingMore(true);
    const Async::CancellationToken token = m_work.token();
    std::optional<PaginatedResponse<GoalTransaction>> page;
    std::exception_ptr failure;
    try {
        auto fetching = m_service->fetchGoalTransactions(m_goalID, m_direction, pageSize,
                                                         int(m_rows.size()), token);
        page = co_await fetching;
    } catch (...) {
        failure = std::current_exception();
    }
    if (token.isCancelled())
        co_return;
    if (generation == m_generation) {
        if (page) {
            // Rows can shift between two requests, so a page may repeat ids already held. With 50
            // held and a page of 50 that repeats one of them, 49 are appended and 99 are held.
            QSet<QString> held;
            for (const GoalTransaction &row : std::as_const(m_rows))
                held.insert(row.transaction.id);
            QList<GoalTransaction> rows = m_rows;
            // Repeats within one page are all kept: only rows already held are dropped.
            for (const GoalTransaction &row : std::as_const(page->results)) {
                if (!held.contains(row.transaction.id))
                    rows.append(row);
            }
            setRows(rows);
            // m_rows already includes the new page here, so the fallback count covers it.
            setCount(page->count.value_or(int(m_rows.size())));
            setError(std::nullopt);
        } else {
            applyFailure(failure);
        }
    }
    // Reached also when the page was dropped for its generation; otherwise the flag would stay set
    // and block later calls.
    setLoadingMore(false);
}

QCoro::Task<> GoalTransactionsViewModel::setDirection(GoalTransactionDirection direction)
{
    if (direction == m_direction)
        co_return;
    m_direction = direction;
    Q_EMIT directionChanged();
    setRows({});
    setCount(0);
    // Cleared before load() reads it, so the new filter's first page shows as loading.
    setHasLoaded(false);
    auto loading = load();
    co_await loading;
}

void GoalTransactionsViewModel::applyFailure(const std::exception_ptr &failure)
{
    // Rethrown to recover its type. notFound counts as an answer and sets hasLoaded; other
    // failures keep rows, count and hasLoaded, so retrying a failed first load shows as loading
    // again.
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        if (error.kind() == APIError::Kind::notFound) {
            setRows({});
            setCount(0);
            setUnavailable(true);
            setHasLoaded(true);
            setError(std::nullopt);
            return;
        }
    } catch (...) {
        // Every other failure is a failed load, said below; the screen words none of them.
    }
    setError(LocalizedText(
            [] { return AppLanguage::localized("Could not load this goal's transactions."); }));
}

void GoalTransactionsViewModel::setRows(const QList<GoalTransaction> &rows)
{
    if (m_rows == rows)
        return;
    m_rows = rows;
    Q_EMIT rowsChanged();
}

void GoalTransactionsViewModel::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    Q_EMIT countChanged();
}

void GoalTransactionsViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void GoalTransactionsViewModel::setLoadingMore(bool loading)
{
    if (m_isLoadingMore == loading)
        return;
    m_isLoadingMore = loading;
    Q_EMIT isLoadingMoreChanged();
}

void GoalTransactionsViewModel::setHasLoaded(bool loaded)
{
    if (m_hasLoaded == loaded)
        return;
    m_hasLoaded = loaded;
    Q_EMIT hasLoadedChanged();
}

void GoalTransactionsViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void GoalTransactionsViewModel::setUnavailable(bool unavailable)
{
    if (m_isUnavailable == unavailable)
        return;
    m_isUnavailable = unavailable;
    Q_EMIT isUnavailableChanged();
}
