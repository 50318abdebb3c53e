/*
 * Loads one list of transactions, for a budget period or a planner row, and publishes it with
 * flags for loading, loaded, failed and truncated. Both loaders wrap their request in a Fetch and
 * hand it with an identity string to load(), which clears the state when the identity changes and
 * then has m_reads run readLatest(). That method takes the stored identity and fetch as it starts,
 * and drops an answer whose identity is no longer current. reload() replays the stored pair.
 */
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"

#include "Services/BankingService.h"
#include "Services/GamificationService.h"
#include "Shared/MoneyTotal.h"
#include "Shared/WireMoney.h"

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

BudgetTransactionsViewModel::BudgetTransactionsViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_service(std::move(dependencies.service))
    , m_budgets(std::move(dependencies.budgets))
{ }

QCoro::Task<PaginatedResponse<Transaction>>
BudgetTransactionsViewModel::fetchBudgetTransactions(GamificationService &budgets, QString budgetId,
                                                     std::optional<QString> periodStart,
                                                     Async::CancellationToken token)
{
    return budgets.fetchBudgetTransactions(std::move(budgetId), std::move(periodStart),
                                           std::move(token));
}

QString BudgetTransactionsViewModel::budgetPeriodIdentity(const QString &budgetId,
                                                          const QString &periodKey)
{
    // Budget "b1" with key "2025-03-01" gives "budget|b1|2025-03-01"; the prefix keeps it from
    // ever equalling a planner identity.
    return u"budget|"_s + budgetId + u'|' + periodKey;
}

QString BudgetTransactionsViewModel::plannerIdentity(const std::optional<QString> &category,
                                                     const QString &start, const QString &end)
{
    // A missing category leaves its part empty, as in "planner||2025-03-01|2025-03-31".
    return u"planner|"_s + category.value_or(QString()) + u'|' + start + u'|' + end;
}

// Amounts are added with the sign they came with: "20.00" and "-5.00" give 15, and one that does
// not read adds 0. isIncome plays no part. The result is empty when the sum is too large to hold.
std::optional<Decimal> BudgetTransactionsViewModel::total() const
{
    MoneyTotal total;
    for (const Transaction &transaction : m_transactions)
        total += WireMoney::readCountingUnreadableAsZero(transaction.amount);
    return total.value();
}

// periodKey just names the list, while periodStart is what the service is asked for, so a caller
// can leave the start out and still tell periods apart.
QCoro::Task<> BudgetTransactionsViewModel::loadBudgetPeriod(QString budgetId, QString periodKey,
                                                            std::optional<QString> periodStart)
{
    // The lambda holds its own shared pointer and copies of the arguments, because it is stored as
    // m_lastFetch and reload() may call it again long after this call has ended.
    const std::shared_ptr<GamificationService> budgets = m_budgets;
    auto loading = load(budgetPeriodIdentity(budgetId, periodKey),
                        [budgets, budgetId, periodStart](Async::CancellationToken token) {
                            return fetchBudgetTransactions(*budgets, budgetId, periodStart,
                                                           std::move(token));
                        });
    co_await loading;
}

QCoro::Task<> BudgetTransactionsViewModel::loadPlannerSpending(std::optional<QString> category,
                                                               QString start, QString end)
{
    const std::shared_ptr<BankingService> service = m_service;
    auto loading = load(plannerIdentity(category, start, end),
                        [service, category, start, end](Async::CancellationToken token) {
                            return service->fetchPlannerRowTransactions(category, start, end,
                                                                        std::move(token));
                        });
    co_await loading;
}

QCoro::Task<> BudgetTransactionsViewModel::reload()
{
    // Before a first load there is nothing to repeat, and the task ends at once. Otherwise the
    // identity matches the stored one, so load() clears nothing and the list stays visible during
    // the read.
    if (!m_identity || !m_lastFetch)
        co_return;
    auto loading = load(*m_identity, m_lastFetch);
    co_await loading;
}

QCoro::Task<> BudgetTransactionsViewModel::load(QString identity, Fetch fetch)
{
    // Replaced even when the identity is the same, so the next read uses the newest request.
    m_lastFetch = std::move(fetch);
    if (m_identity != identity) {
        // Set before anything is awaited: an answer still on its way for the former identity then
        // fails the check in readLatest() and cannot fill the cleared list.
        m_identity = identity;
        Q_EMIT identityChanged();
        setTransactions({});
        setHasLoaded(false);
        setLoadFailed(false);
        setTruncated(false);
    }
    // Loading is shown just while no list has come for this identity; refreshing a loaded list
    // leaves the flag down.
    if (!m_hasLoaded)
        setLoading(true);
    // A load during a run only queues another read; the run's own caller ends the loading.
    const bool joinsRun = m_reads.isRunning();
    // Kept as a local, so after the await a cancelled call can return without touching a member.
    const Async::CancellationToken token = m_work.token();
    auto running = m_reads.run([this] { return readLatest(); });
    co_await running;
    if (joinsRun || token.isCancelled())
        co_return;
    setLoading(false);
}

QCoro::Task<> BudgetTransactionsViewModel::readLatest()
{
    if (!m_identity || !m_lastFetch)
        co_return;
    const QString asked = *m_identity;
    // A copy: a newer load replaces the stored fetch while this one is awaited.
    const Fetch fetch = m_lastFetch;
    const Async::CancellationToken token = m_work.token();
    std::optional<PaginatedResponse<Transaction>> page;
    // A std::exception leaves page empty, which is how a failure is recognised below.
    try {
        auto fetching = fetch(token);
        page = co_await fetching;
    } catch (const std::exception &) { }
    // Tested before the failure, so a cancelled or outdated read neither sets loadFailed nor
    // replaces the list. If the identity went from A to B during the await, the answer for A ends
    // here.
    if (token.isCancelled() || m_identity != asked)
        co_return;
    if (!page) {
        // The list keeps what it showed; the screen tells a failure from an empty period.
        setLoadFailed(true);
        co_return;
    }
    // The list goes in before hasLoaded is raised. In the other order BudgetTransactionRows would
    // see a loaded source with no transactions and briefly show a full period as empty.
    setTransactions(page->results);
    setHasLoaded(true);
    setLoadFailed(false);
    // A next page or a larger count marks the list as cut short: a count of 120 with 50 results
    // does, a count of 50 with 50 does not. A missing count is taken as 0, leaving the next page
    // to decide.
    setTruncated(page->next.has_value() || page->count.value_or(0) > page->results.size());
}

void BudgetTransactionsViewModel::setTransactions(const QList<Transaction> &transactions)
{
    // Compares whole lists, so a reload that brings the same transactions does not make the rows
    // rebuild.
    if (m_transactions == transactions)
        return;
    m_transactions = transactions;
    Q_EMIT transactionsChanged();
}

void BudgetTransactionsViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void BudgetTransactionsViewModel::setHasLoaded(bool loaded)
{
    if (m_hasLoaded == loaded)
        return;
    m_hasLoaded = loaded;
    Q_EMIT hasLoadedChanged();
}

// load() does not lower this flag for an unchanged identity, so it stays up through a retry until
// an answer comes.
void BudgetTransactionsViewModel::setLoadFailed(bool failed)
{
    if (m_loadFailed == failed)
        return;
    m_loadFailed = failed;
    Q_EMIT loadFailedChanged();
}

// Signalled apart from the list, because an unchanged list can go from cut short to complete, and
// BudgetPeriodDetailModel must then work out the spending again.
void BudgetTransactionsViewModel::setTruncated(bool truncated)
{
    if (m_isTruncated == truncated)
        return;
    m_isTruncated = truncated;
    Q_EMIT isTruncatedChanged();
}
