#include "ViewModels/Transactions/TransactionsViewModel.h"

#include "Models/TransactionFilterPass.h"
#include "Platform/WorkerPool.h"
#include "Services/PageGathering.h"
#include "Services/TransactionsServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/OfferedMonths.h"
#include "ViewModels/Transactions/IsCancellation.h"
#include "ViewModels/Transactions/TransactionSummaryBuilders.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QDate firstDayOfMonth(const QDateTime &moment, const QTimeZone &timeZone)
{
    const QDate day = moment.toTimeZone(timeZone).date();
    return QDate(day.year(), day.month(), 1);
}

} // namespace

TransactionsViewModel::TransactionsViewModel(std::shared_ptr<TransactionsServicing> service,
                                             std::function<QDateTime()> now, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_now(std::move(now))
{
    const QDateTime moment = m_now();
    m_selectedMonth = OfferedMonths::offeredMonths(moment).value(0, moment);
    recompute();
}

void TransactionsViewModel::setSelectedMonth(const QDateTime &month)
{
    if (month != m_selectedMonth) {
        m_selectedMonth = month;
        Q_EMIT selectedMonthChanged();
    }
    recompute();
}

void TransactionsViewModel::setFilters(const TransactionFilters &filters)
{
    if (filters == m_filters)
        return;
    m_filters = filters;
    Q_EMIT filtersChanged();
}

void TransactionsViewModel::setSearch(const QString &search)
{
    m_filters.search = search;
    Q_EMIT filtersChanged();
}

QCoro::Task<> TransactionsViewModel::loadIfNeeded()
{
    if (!m_allTransactions.isEmpty())
        co_return;
    auto loading = loadNewest();
    co_await loading;
}

QCoro::Task<> TransactionsViewModel::load()
{
    auto loading = loadNewest();
    co_await loading;
}

QCoro::Task<> TransactionsViewModel::refresh()
{
    const QDateTime chosen = m_selectedMonth;
    auto loading = loadNewest();
    const bool applied = co_await loading;
    if (applied && m_availableMonths.contains(chosen))
        setSelectedMonth(chosen);
}

QCoro::Task<bool> TransactionsViewModel::loadNewest()
{
    const Async::CancellationToken token = m_work.token();
    const quint64 generation = ++m_loadGeneration;
    setError(std::nullopt);
    m_loadFailed = false;
    m_newestRunning = true;
    updateState();
    std::optional<QList<Transaction>> history;
    QHash<QDate, QList<qsizetype>> positionsByMonth;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    bool stopped = false;
    try {
        auto fetching = fetchAllTransactions(token);
        history = co_await fetching;
        // A long history is indexed by month on a worker, before it is published.
        auto indexing = Async::runHereOrOnWorker(
                history->size() <= TransactionFilterPass::inlineLimit,
                [gathered = *history, zone] { return transactionPositionsByMonth(gathered, zone); },
                token);
        positionsByMonth = co_await indexing;
    } catch (...) {
        // The client reports a request it aborted as one without an answer, so the model's own
        // token tells a stop from a failure.
        stopped = isCancellation(std::current_exception());
    }
    // A destroyed model has nothing left to update, and an overtaken load nothing to say.
    if (token.isCancelled() || generation != m_loadGeneration)
        co_return false;
    m_newestRunning = false;
    if (stopped) {
        updateState();
        co_return false;
    }
    m_loadFailed = !history;
    if (history)
        setAllTransactions(std::move(*history), std::move(positionsByMonth), zone);
    else
        setError(AppLanguage::localized("Could not load transactions. %1").arg(retryHint()));
    setAvailableMonths(OfferedMonths::offeredMonths(m_now()));
    if (!m_availableMonths.isEmpty())
        setSelectedMonth(m_availableMonths.first());
    updateState();
    co_return true;
}

QCoro::Task<QList<Transaction>>
TransactionsViewModel::fetchAllTransactions(Async::CancellationToken token)
{
    // The whole history, however long: no page limit.
    return gatherPages<Transaction>(
            [service = m_service, token = std::move(token)](int offset) {
                return service->fetchTransactions(pageSize, offset, token);
            },
            u"Transactions"_s, std::nullopt);
}

void TransactionsViewModel::replaceTransaction(const Transaction &transaction)
{
    const auto held = std::ranges::find(m_allTransactions, transaction.id, &Transaction::id);
    const bool movesDay = held != m_allTransactions.end()
            && held->transactionDate != transaction.transactionDate;
    ::replaceTransaction(m_allTransactions, transaction);
    if (movesDay)
        indexMonths(m_indexedZone);
    recompute();
    Q_EMIT allTransactionsChanged();
}

QCoro::Task<std::optional<QUrl>> TransactionsViewModel::exportTransactions()
{
    if (m_isExporting)
        co_return std::nullopt;
    const Async::CancellationToken token = m_work.token();
    setExporting(true);
    std::optional<QUrl> file;
    try {
        auto exporting = m_service->exportTransactions(m_filters, token);
        file = co_await exporting;
    } catch (...) {
        if (token.isCancelled())
            co_return std::nullopt;
        setError(AppLanguage::localized("Could not export transactions. Please try again."));
    }
    setExporting(false);
    co_return file;
}

void TransactionsViewModel::setAllTransactions(QList<Transaction> transactions,
                                               QHash<QDate, QList<qsizetype>> positionsByMonth,
                                               const QTimeZone &zone)
{
    const bool changed = transactions != m_allTransactions;
    m_allTransactions = std::move(transactions);
    m_hasReceived = true;
    m_positionsByMonth = std::move(positionsByMonth);
    m_indexedZone = zone;
    recompute();
    if (changed)
        Q_EMIT allTransactionsChanged();
}

void TransactionsViewModel::indexMonths(const QTimeZone &timeZone)
{
    m_positionsByMonth = transactionPositionsByMonth(m_allTransactions, timeZone);
    m_indexedZone = timeZone;
}

void TransactionsViewModel::recompute()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (zone != m_indexedZone)
        indexMonths(zone);
    const QDate month = firstDayOfMonth(m_selectedMonth, zone);
    QList<Transaction> inMonth;
    const QList<qsizetype> positions = m_positionsByMonth.value(month);
    inMonth.reserve(positions.size());
    for (const qsizetype position : positions)
        inMonth.append(m_allTransactions.at(position));
    setMonthTransactions(std::move(inMonth));

    m_currentMonthSummary = summarizeMonth(m_monthTransactions);
    Q_EMIT currentMonthSummaryChanged();
    m_dayGroups = groupTransactionsByDay(m_monthTransactions, zone);
    Q_EMIT dayGroupsChanged();
    m_dailySpends = buildDailySpends(m_monthTransactions, zone);
    Q_EMIT dailySpendsChanged();
    setDaysInSelectedMonth(month.isValid() ? month.daysInMonth() : 0);
}

void TransactionsViewModel::setAvailableMonths(const QList<QDateTime> &months)
{
    if (months == m_availableMonths)
        return;
    m_availableMonths = months;
    Q_EMIT availableMonthsChanged();
}

void TransactionsViewModel::setMonthTransactions(QList<Transaction> transactions)
{
    if (transactions == m_monthTransactions)
        return;
    m_monthTransactions = std::move(transactions);
    Q_EMIT monthTransactionsChanged();
}

void TransactionsViewModel::setDaysInSelectedMonth(int days)
{
    if (days == m_daysInSelectedMonth)
        return;
    m_daysInSelectedMonth = days;
    Q_EMIT daysInSelectedMonthChanged();
}

void TransactionsViewModel::updateState()
{
    const bool loading = m_newestRunning && !m_hasReceived;
    const HistoryState state = m_hasReceived ? HistoryState::received
            : m_loadFailed && !loading   ? HistoryState::failed
                                         : HistoryState::waiting;
    if (loading != m_isLoading) {
        m_isLoading = loading;
        Q_EMIT isLoadingChanged();
    }
    if (state != m_historyState) {
        m_historyState = state;
        Q_EMIT historyStateChanged();
    }
}

void TransactionsViewModel::setExporting(bool exporting)
{
    if (exporting == m_isExporting)
        return;
    m_isExporting = exporting;
    Q_EMIT isExportingChanged();
}

void TransactionsViewModel::setError(const std::optional<QString> &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}
