#include "ViewModels/Transactions/TransactionsViewModel.h"

#include "Models/TransactionFilterPass.h"
#include "Platform/FreedMemory.h"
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

// Among the months offered, the one asked for, else the newest; none when none is offered.
std::optional<QDateTime> monthToShow(const QList<QDateTime> &offered,
                                     const std::optional<QDateTime> &wanted)
{
    if (wanted && offered.contains(*wanted))
        return wanted;
    if (offered.isEmpty())
        return std::nullopt;
    return offered.first();
}

// One text for every failed export, so that the next export knows the message as its own.
const LocalizedText &exportFailure()
{
    static const LocalizedText text([] {
        return AppLanguage::localized("Could not export transactions. Please try again.");
    });
    return text;
}

} // namespace

TransactionsViewModel::Month TransactionsViewModel::Month::build(const QList<Transaction> &history,
                                                                 const QList<qsizetype> &positions,
                                                                 const QTimeZone &zone)
{
    Month month;
    month.transactions.reserve(positions.size());
    for (const qsizetype position : positions)
        month.transactions.append(history.at(position));
    month.summary = summarizeMonth(month.transactions);
    month.dayGroups = groupTransactionsByDay(month.transactions, zone);
    month.dailySpends = buildDailySpends(month.transactions, zone);
    return month;
}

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
    chooseMonth(month);
    recompute();
}

void TransactionsViewModel::chooseMonth(const QDateTime &month)
{
    if (month == m_selectedMonth)
        return;
    m_selectedMonth = month;
    Q_EMIT selectedMonthChanged();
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
    auto loading = loadNewest(std::nullopt);
    co_await loading;
}

QCoro::Task<> TransactionsViewModel::load()
{
    auto loading = loadNewest(std::nullopt);
    co_await loading;
}

QCoro::Task<> TransactionsViewModel::refresh()
{
    auto loading = loadNewest(m_selectedMonth);
    co_await loading;
}

QCoro::Task<> TransactionsViewModel::loadNewest(std::optional<QDateTime> keptMonth)
{
    const Async::CancellationToken token = m_work.token();
    const quint64 generation = ++m_loadGeneration;
    setError(std::nullopt);
    m_loadFailed = false;
    m_newestRunning = true;
    updateState();
    std::optional<QList<Transaction>> history;
    std::optional<Published> published;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    bool stopped = false;
    try {
        auto fetching = fetchAllTransactions(token);
        history = co_await fetching;
        // Everything a long history shows at first is made on a worker, so that the main thread
        // only takes it in: the months it falls in, whether it differs from the held one and the
        // month it opens on. The months offered are those of the moment the history came.
        const std::optional<QDateTime> opening
                = monthToShow(OfferedMonths::offeredMonths(m_now()), keptMonth);
        const bool isShort = history->size() <= TransactionFilterPass::inlineLimit;
        auto publishing = Async::runHereOrOnWorker(
                isShort,
                [gathered = std::move(*history), held = m_allTransactions, zone, isShort,
                 month = opening ? firstDayOfMonth(*opening, zone) : QDate()]() mutable {
                    Published made {.positionsByMonth = transactionPositionsByMonth(gathered, zone),
                                    .differs = gathered != held,
                                    .held = held,
                                    .firstDay = month};
                    made.month = Month::build(gathered, made.positionsByMonth.value(month), zone);
                    // A history received again unchanged is the one held: the screen's lists
                    // and the table go on sharing it, and the copy just read is freed here
                    // rather than held beside it.
                    made.history = made.differs ? gathered : held;
                    if (!isShort) {
                        // The pages' texts, and the copy just read when it brings nothing new,
                        // were freed into the decode workers' arenas, which keep freed memory for
                        // allocations of their own that do not come: tens of megabytes of a long
                        // history, given back here rather than held.
                        gathered = {};
                        FreedMemory::giveBack();
                    }
                    return made;
                },
                token);
        published = co_await publishing;
    } catch (...) {
        // The client reports a request it aborted as one without an answer, so the model's own
        // token tells a stop from a failure.
        stopped = isCancellation(std::current_exception());
    }
    // A destroyed model has nothing left to update, and an overtaken load nothing to say.
    if (token.isCancelled() || generation != m_loadGeneration)
        co_return;
    m_newestRunning = false;
    if (stopped) {
        updateState();
        co_return;
    }
    m_loadFailed = !published;
    if (!published)
        setError(LocalizedText([] {
            return AppLanguage::localized("Could not load transactions. %1").arg(retryHint());
        }));
    setAvailableMonths(OfferedMonths::offeredMonths(m_now()));
    const std::optional<QDateTime> shown = monthToShow(m_availableMonths, keptMonth);
    if (published) {
        if (shown)
            chooseMonth(*shown);
        setAllTransactions(std::move(*published), zone);
    } else if (shown) {
        setSelectedMonth(*shown);
    }
    updateState();
}

QCoro::Task<QList<Transaction>>
TransactionsViewModel::fetchAllTransactions(Async::CancellationToken token)
{
    // The whole history, however long: no page limit.
    return gatherPages<Transaction>(
            [service = m_service, token = std::move(token)](int offset,
                                                            PageIntake<Transaction> intake) {
                return service->fetchTransactions(pageSize, offset, std::move(intake), token);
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
    // A new export takes back the failure of the one before, and only that: a failed refresh's
    // words stay over the list it could not renew.
    if (m_error.cause() == exportFailure())
        setError(std::nullopt);
    std::optional<QUrl> file;
    try {
        auto exporting = m_service->exportTransactions(m_filters, token);
        file = co_await exporting;
    } catch (...) {
        if (token.isCancelled())
            co_return std::nullopt;
        setError(exportFailure());
    }
    setExporting(false);
    co_return file;
}

void TransactionsViewModel::setAllTransactions(Published published, const QTimeZone &zone)
{
    // A transaction replaced while the history was on its way makes the held list another one.
    const bool changed = published.differs || !published.held.isSharedWith(m_allTransactions);
    m_allTransactions = std::move(published.history);
    m_hasReceived = true;
    m_positionsByMonth = std::move(published.positionsByMonth);
    m_indexedZone = zone;
    // The month made beside the history is shown unless the clock or the zone moved on since.
    const QDate firstDay = firstDayOfMonth(m_selectedMonth, zone);
    if (published.firstDay == firstDay && zone == QTimeZone::systemTimeZone())
        showMonth(std::move(published.month), firstDay);
    else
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
    showMonth(Month::build(m_allTransactions, m_positionsByMonth.value(month), zone), month);
}

void TransactionsViewModel::showMonth(Month month, const QDate &firstDay)
{
    setMonthTransactions(std::move(month.transactions));
    m_currentMonthSummary = std::move(month.summary);
    Q_EMIT currentMonthSummaryChanged();
    m_dayGroups = std::move(month.dayGroups);
    Q_EMIT dayGroupsChanged();
    m_dailySpends = std::move(month.dailySpends);
    Q_EMIT dailySpendsChanged();
    setDaysInSelectedMonth(firstDay.isValid() ? firstDay.daysInMonth() : 0);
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
    const AnswerState state = m_hasReceived ? AnswerState::received
            : m_loadFailed && !loading      ? AnswerState::failed
                                            : AnswerState::waiting;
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

void TransactionsViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
