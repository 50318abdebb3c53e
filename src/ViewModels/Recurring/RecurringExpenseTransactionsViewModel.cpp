/*
 * Loads the transactions of one pattern and keeps them with the flags that describe the load.
 * load() resets the state for a new pattern and then goes through the m_reads gate, whose runs are
 * loadPass(). The pass fetches, checks that its answer is still wanted and applies it through
 * setters that notify only on a change.
 */
#include "ViewModels/Recurring/RecurringExpenseTransactionsViewModel.h"

#include "Services/BankingService.h"
#include "Shared/MoneyTotal.h"
#include "Shared/WireMoney.h"

#include <exception>
#include <memory>
#include <utility>

RecurringExpenseTransactionsViewModel::Fetch
RecurringExpenseTransactionsViewModel::fetchPatternTransactions(
        std::shared_ptr<BankingService> service)
{
    // The function shares ownership of the service, so the service stays alive as long as the
    // model holds its fetch.
    return [service = std::move(service)](QString pattern, Async::CancellationToken token) {
        return service->fetchPatternTransactions(std::move(pattern), std::move(token));
    };
}

RecurringExpenseTransactionsViewModel::RecurringExpenseTransactionsViewModel(Fetch fetch,
                                                                             QObject *parent)
    : QObject(parent)
    , m_fetch(std::move(fetch))
{ }

std::optional<Decimal> RecurringExpenseTransactionsViewModel::totalSpent() const
{
    // Amounts of "12.50" and "1,20" give 12.50: the second does not read and adds 0 instead of
    // spoiling the sum.
    MoneyTotal total;
    for (const Transaction &transaction : m_transactions)
        total += WireMoney::readCountingUnreadableAsZero(transaction.amount);
    return total.value();
}

QCoro::Task<> RecurringExpenseTransactionsViewModel::load(QString pattern)
{
    // Before the first load m_pattern holds nothing and so differs from whatever is asked. The
    // reset comes before the run, so that a pass still waiting for the old pattern finds it
    // replaced.
    if (m_pattern != pattern) {
        setPattern(pattern);
        setTransactions({});
        setHasLoaded(false);
        setHasFailed(false);
    }
    // A reload of a list already loaded does not show as loading. After a failed first load
    // hasLoaded is still false, so a retry does.
    if (!m_hasLoaded)
        setLoading(true);
    // A request made during a run only queues another; the run's own caller ends the loading.
    const bool joinsRun = m_reads.isRunning();
    // Copied before the wait, since afterwards the model may be gone and the token is the only way
    // to tell without touching a member.
    const Async::CancellationToken token = m_work.token();
    auto running = m_reads.run([this] { return loadPass(); });
    co_await running;
    if (joinsRun || token.isCancelled())
        co_return;
    setLoading(false);
}

QCoro::Task<> RecurringExpenseTransactionsViewModel::loadPass()
{
    if (!m_pattern)
        co_return;
    // A copy, because another load may change m_pattern during the wait; the comparison below
    // needs the pattern that was really asked for.
    const QString asked = *m_pattern;
    const Async::CancellationToken token = m_work.token();
    // Stays without a value when the fetch throws. An empty list is an answer like any other: it
    // sets hasLoaded and no failure.
    std::optional<QList<Transaction>> answer;
    try {
        auto fetching = m_fetch(asked, token);
        answer = co_await fetching;
    } catch (const std::exception &) {
        // Told by hasFailed below; the list stays as it was.
    }
    // A stopped load changes nothing: the model may be gone.
    if (token.isCancelled() || m_pattern != asked)
        co_return;
    setHasFailed(!answer);
    if (!answer)
        co_return;
    // The list goes in before the flag, so whoever reacts to hasLoadedChanged already finds the
    // new transactions.
    setTransactions(*answer);
    setHasLoaded(true);
}

void RecurringExpenseTransactionsViewModel::replace(const Transaction &transaction)
{
    replaceTransaction(m_transactions, transaction);
    Q_EMIT transactionsChanged();
}

void RecurringExpenseTransactionsViewModel::setTransactions(const QList<Transaction> &transactions)
{
    if (m_transactions == transactions)
        return;
    m_transactions = transactions;
    Q_EMIT transactionsChanged();
}

void RecurringExpenseTransactionsViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void RecurringExpenseTransactionsViewModel::setHasLoaded(bool loaded)
{
    if (m_hasLoaded == loaded)
        return;
    m_hasLoaded = loaded;
    Q_EMIT hasLoadedChanged();
}

void RecurringExpenseTransactionsViewModel::setHasFailed(bool failed)
{
    if (m_hasFailed == failed)
        return;
    m_hasFailed = failed;
    Q_EMIT hasFailedChanged();
}

void RecurringExpenseTransactionsViewModel::setPattern(const QString &pattern)
{
    m_pattern = pattern;
    Q_EMIT patternChanged();
}
