/*
 * Loads yesterday's outgoing transactions in two steps: a wider date range is fetched page by
 * page, then cut to the exact day in the model's time zone. load() reads the clock once and uses
 * that moment for both steps. Each load takes a number from m_generation, and after its wait it
 * applies its result only if that number is still the newest and its token is not cancelled. The
 * setters keep quiet when nothing changes.
 */
#include "ViewModels/Transactions/ReviewYesterdayViewModel.h"

#include "Models/DaysInZone.h"
#include "Services/FilteredTransactionsServicing.h"
#include "Services/PageGathering.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Transactions/IsCancellation.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Invalid when the zone's calendar cannot form it.
QDate yesterday(const QDateTime &now, const QTimeZone &timeZone)
{
    // The zone is applied before the date is taken. At 02:00 UTC on 10 January it is still the 9th
    // in New York, so yesterday there is the 8th.
    return now.toTimeZone(timeZone).date().addDays(-1);
}

} // namespace

ReviewYesterdayViewModel::ReviewYesterdayViewModel(
        std::shared_ptr<FilteredTransactionsServicing> service, std::function<QDateTime()> now,
        QTimeZone timeZone, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_now(std::move(now))
    , m_timeZone(std::move(timeZone))
{ }

TransactionFilters ReviewYesterdayViewModel::yesterdayFilters(const QDateTime &now,
                                                              const QTimeZone &timeZone)
{
    TransactionFilters filters;
    filters.direction = TransactionDirection::moneyOut;
    if (const QDate day = yesterday(now, timeZone); day.isValid()) {
        // If today is 10 May, yesterday is the 9th and the range runs from the start of the 8th to
        // the start of the 10th.
        filters.fromDate = day.addDays(-1).startOfDay(timeZone);
        filters.toDate = day.addDays(1).startOfDay(timeZone);
    }
    return filters;
}

QList<Transaction> ReviewYesterdayViewModel::yesterdayOnly(const QList<Transaction> &transactions,
                                                           const QDateTime &now,
                                                           const QTimeZone &timeZone)
{
    const QDate day = yesterday(now, timeZone);
    // The filters carry no dates in this case, so whatever the service returned cannot be told
    // apart by day and is dropped.
    if (!day.isValid())
        return {};
    DaysInZone days(timeZone);
    QList<Transaction> kept;
    for (const Transaction &transaction : transactions) {
        const auto moment = transaction.msecsSinceEpoch(timeZone);
        if (moment && days.julianDayOf(*moment) == day.toJulianDay())
            kept.append(transaction);
    }
    return kept;
}

QCoro::Task<> ReviewYesterdayViewModel::load()
{
    const Async::CancellationToken token = m_work.token();
    // Starting a load outdates those still running; they see a different number when they resume.
    const quint64 generation = ++m_generation;
    Q_EMIT generationChanged();
    setLoading(true);
    setError(std::nullopt);
    // Read once: if midnight passes during the fetch, the range asked for and the day kept still
    // agree.
    const QDateTime now = m_now();
    std::optional<QList<Transaction>> fetched;
    bool stopped = false;
    try {
        auto fetching = fetchAll(yesterdayFilters(now, m_timeZone), token);
        fetched = co_await fetching;
    } catch (...) {
        // The client reports a request it aborted as one without an answer, so the model's own
        // token tells a stop from a failure.
        stopped = isCancellation(std::current_exception());
    }
    // The token is tested first, and the order matters: once the model is destroyed, the short
    // circuit keeps m_generation from being read.
    if (token.isCancelled() || generation != m_generation)
        co_return;
    if (fetched) {
        setTransactions(yesterdayOnly(*fetched, now, m_timeZone));
    } else if (!stopped) {
        // A real failure empties the list. A stopped fetch skips this branch, so the earlier list
        // stays and only the loading flag is cleared.
        setTransactions({});
        setError(LocalizedText([] {
            return AppLanguage::localized("Couldn't load yesterday's purchases. Please try again.");
        }));
    }
    setLoading(false);
}

QCoro::Task<QList<Transaction>> ReviewYesterdayViewModel::fetchAll(TransactionFilters filters,
                                                                   Async::CancellationToken token)
{
    // The function captures the service, filters and token by value and not the model, so asking
    // for a further page does not reach into it. With 20 pages of 100, one load asks for at most
    // 2000 transactions.
    return gatherPages<Transaction>(
            [service = m_service, filters = std::move(filters),
             token = std::move(token)](int offset) {
                return service->fetchFilteredTransactions(filters, true, pageSize, offset, token);
            },
            u"Yesterday's purchases"_s, pageLimit);
}

void ReviewYesterdayViewModel::replace(const Transaction &transaction)
{
    replaceTransaction(m_transactions, transaction);
    Q_EMIT transactionsChanged();
}

void ReviewYesterdayViewModel::setTransactions(QList<Transaction> transactions)
{
    // An unchanged reload emits nothing, so views do not rebuild.
    if (transactions == m_transactions)
        return;
    m_transactions = std::move(transactions);
    Q_EMIT transactionsChanged();
}

void ReviewYesterdayViewModel::setLoading(bool loading)
{
    if (loading == m_isLoading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void ReviewYesterdayViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
