/*
 * Loads one tag's transactions in a period together with its totals. load() asks for the rows and
 * the summary side by side and applies both at once, while loadMore() continues from
 * m_serverOffset, which counts the rows the service returned, not those kept. Both gather their
 * rows through walk(), which calls fetchPage() until it has enough. Each load raises m_generation,
 * and an answer that comes back under an older number, or with its token cancelled, is dropped.
 */
#include "ViewModels/Tags/TagDetailViewModel.h"

#include "Models/ServerDate.h"
#include "Services/FilteredTransactionsServicing.h"
#include "Services/TagServicing.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Tags/TagErrorMessage.h"
#include "ViewModels/Transactions/IsCancellation.h"

#include <algorithm>

namespace {

// Nothing waits for the report, and its failure is dropped by the service; the service is kept
// alive until it has been sent, whether the screen stays or not.
QCoro::Task<> reportTagOpened(std::shared_ptr<TagServicing> service, QString tagID,
                              TagSurface surface)
{
    auto reporting
            = service->reportOpened(std::move(tagID), surface, Async::CancellationToken::never());
    co_await reporting;
}

} // namespace

TagDetailViewModel::TagDetailViewModel(TransactionTagRef tag, TagSurface surface,
                                       Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_tag(std::move(tag))
    , m_surface(surface)
    , m_dependencies(std::move(dependencies))
{ }

std::optional<QString> TagDetailViewModel::unconvertedNote() const
{
    // Without a total there is nothing the note could qualify, and a count of 0 needs no sentence.
    if (!m_total || m_total->unconvertedCount <= 0)
        return std::nullopt;
    return AppLanguage::localizedPlural(
            "%n transactions are in a currency we could not convert, so left out of these totals.",
            m_total->unconvertedCount);
}

QCoro::Task<> TagDetailViewModel::load(int covering)
{
    // Held by the coroutine itself, so it can still be asked after a wait during which the model
    // was destroyed.
    const Async::CancellationToken token = m_work.token();
    const int generation = ++m_generation;
    Q_EMIT generationChanged();
    setLoading(true);
    setError(std::nullopt);
    if (!m_hasReportedOpen) {
        // Set before the report is sent, so a reload does not report the opening again, even if
        // the first report failed.
        m_hasReportedOpen = true;
        Q_EMIT hasReportedOpenChanged();
        reportTagOpened(m_dependencies.tags, m_tag.id, m_surface);
    }
    // Worked out once, so the rows and the summary cover the same days. It is stored with the
    // answer, and loadMore() goes on in that range even if the day has changed since.
    const TagPeriod::DateRange range
            = m_period.dateRange(m_dependencies.now(), m_dependencies.timeZone);

    // The summary stops with the model, and also when the walk fails: a load applies both or
    // neither.
    Async::CancellationScope summaryScope;
    summaryScope.link(token);
    auto walking = walk(range, 0, {}, covering, generation, token);
    auto asking = m_dependencies.tags->summary(range.first.date(), range.last.date(),
                                               summaryScope.token());
    std::optional<Walk> walked;
    std::optional<TagSummary> summary;
    std::exception_ptr failure;
    try {
        walked = co_await walking;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The cancelled summary is still awaited, so it has ended before this load goes on.
        summaryScope.cancel();
        try {
            co_await asking;
        } catch (...) {
            // The walk's failure is the one shown.
        }
    } else {
        try {
            summary = co_await asking;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The token is checked before m_generation, which is gone with the model. An overtaken load
    // leaves isLoading on, because the newer load is the one to end it.
    if (token.isCancelled() || generation != m_generation)
        co_return;
    // If either half is missing, the rows, offset and totals already held stay as they are under
    // the error.
    if (walked && summary) {
        setRange(range);
        setTransactions(walked->rows);
        setServerOffset(walked->consumed);
        setHasMore(walked->more);
        // A tag the summary does not list gets no total, rather than one of zero.
        const auto entry = std::ranges::find(summary->tags, m_tag.id, &TagTotal::id);
        setTotal(entry == summary->tags.end() ? std::nullopt : std::optional(*entry));
        setCurrency(summary->currency);
    } else {
        fail(failure);
    }
    setLoading(false);
}

QCoro::Task<> TagDetailViewModel::setPeriod(TagPeriod period)
{
    if (period == m_period)
        co_return;
    m_period = period;
    Q_EMIT periodChanged();
    setTransactions({});
    setTotal(std::nullopt);
    // m_range keeps the old period until the new load succeeds, so this is also what stops
    // loadMore() from continuing in the old range if that load fails.
    setHasMore(false);
    setError(std::nullopt);
    setServerOffset(0);
    co_await load(0);
}

QCoro::Task<> TagDetailViewModel::loadMore()
{
    if (!m_hasMore || m_isLoading || !m_range)
        co_return;
    const Async::CancellationToken token = m_work.token();
    // Read but not raised: a further page overtakes nothing, while a load begun during the wait
    // makes its answer stale.
    const int generation = m_generation;
    setLoading(true);
    // New transactions push the list down. With 30 rows held and two added on top, offset 30
    // returns the two rows last shown again; their ids keep them from appearing twice.
    QSet<QString> seen;
    for (const Transaction &held : std::as_const(m_transactions))
        seen.insert(held.id);
    std::optional<Walk> walked;
    std::exception_ptr failure;
    try {
        auto walking = walk(*m_range, m_serverOffset, std::move(seen), 0, generation, token);
        walked = co_await walking;
    } catch (...) {
        failure = std::current_exception();
    }
    if (token.isCancelled() || generation != m_generation)
        co_return;
    if (walked) {
        m_transactions.append(walked->rows);
        Q_EMIT transactionsChanged();
        // The offset moves by what was returned: if 30 rows came back and 26 were appended, it
        // still grows by 30, or the next page would overlap this one.
        m_serverOffset += walked->consumed;
        Q_EMIT serverOffsetChanged();
        setHasMore(walked->more);
        setError(std::nullopt);
    } else {
        fail(failure);
    }
    setLoading(false);
}

void TagDetailViewModel::replace(const Transaction &transaction)
{
    replaceTransaction(m_transactions, transaction);
    Q_EMIT transactionsChanged();
}

QCoro::Task<TagDetailViewModel::Page> TagDetailViewModel::fetchPage(TagPeriod::DateRange range,
                                                                    int offset,
                                                                    Async::CancellationToken token)
{
    // A day wider on each side than the period: the service counts days in its own zone, the
    // rows are kept by their day here.
    TransactionFilters filters;
    filters.tag = m_tag;
    // For a period from 10 to 16 March this asks from the 9th to the 17th. A row the service
    // counts as the 17th but that falls on the 16th here is thus returned, and isWithin() keeps
    // it.
    filters.fromDate = range.first.date().addDays(-1).startOfDay(m_dependencies.timeZone);
    filters.toDate = range.last.date().addDays(1).startOfDay(m_dependencies.timeZone);
    auto fetching = m_dependencies.transactions->fetchFilteredTransactions(std::move(filters), true,
                                                                           pageSize, offset, token);
    const PaginatedResponse<Transaction> answer = co_await fetching;

    Page page;
    // Counted before the filter, since the next offset must also step over rows that are not kept.
    page.returned = int(answer.results.size());
    std::ranges::copy_if(answer.results, std::back_inserter(page.kept),
                         [&](const Transaction &row) { return isWithin(row, range); });
    // The list runs from the newest day back: a last row before the period means the rest of the
    // list is older still.
    bool reachesPeriod = true;
    // An empty page or an unreadable last date does not show that the period was passed, so then
    // the service's next alone decides.
    if (!answer.results.isEmpty()) {
        const auto lastDate
                = parseServerDate(answer.results.last().transactionDate, m_dependencies.timeZone);
        reachesPeriod = !lastDate
                || lastDate->toTimeZone(m_dependencies.timeZone).date() >= range.first.date();
    }
    page.more = answer.next.has_value() && reachesPeriod;
    co_return page;
}

// Fetches pages until the list ends, or until it has a new row and has consumed at least target
// rows. If pages held 25 rows, a target of 60 would take three: 25, 50, 75. With target 0 the
// first page that brings a new row is enough.
QCoro::Task<TagDetailViewModel::Walk> TagDetailViewModel::walk(TagPeriod::DateRange range,
                                                               int startOffset, QSet<QString> seen,
                                                               int target, int generation,
                                                               Async::CancellationToken token)
{
    Walk result;
    token.throwIfCancelled();
    if (generation != m_generation)
        co_return result;
    for (int rounds = 1;; ++rounds) {
        auto fetching = fetchPage(range, startOffset + result.consumed, token);
        const Page page = co_await fetching;
        // Thrown before any member is read again, as the model may have been destroyed during the
        // wait.
        token.throwIfCancelled();
        bool foundNew = false;
        for (const Transaction &row : page.kept) {
            if (seen.contains(row.id))
                continue;
            seen.insert(row.id);
            result.rows.append(row);
            foundNew = true;
        }
        result.consumed += page.returned;
        // A page whose rows are all held already means the list moved under the walk: stop
        // rather than fetch the same rows again.
        const bool goOn = page.more && (page.kept.isEmpty() || foundNew);
        // A page with nothing kept does not end the walk: it may hold only rows of the extra day,
        // with the period's own rows behind it.
        if (!goOn) {
            result.more = false;
            co_return result;
        }
        if (!result.rows.isEmpty() && result.consumed >= target) {
            result.more = true;
            co_return result;
        }
        // Bounds the requests of one walk when page after page brings too little. More stays true,
        // so loadMore() can go on from the offset reached.
        if (rounds >= walkLimit) {
            result.more = true;
            co_return result;
        }
        token.throwIfCancelled();
        // A newer load has begun, so no further page is asked for; the caller drops this result by
        // the same comparison.
        if (generation != m_generation) {
            result.more = true;
            co_return result;
        }
    }
}

bool TagDetailViewModel::isWithin(const Transaction &transaction,
                                  const TagPeriod::DateRange &range) const
{
    const auto date = parseServerDate(transaction.transactionDate, m_dependencies.timeZone);
    if (!date)
        return false;
    // The day is taken in the model's zone: 23:30 UTC on 16 March is already the 17th one hour
    // ahead, outside a period that ends on the 16th. Both ends of the period count as inside.
    const QDate day = date->toTimeZone(m_dependencies.timeZone).date();
    return day >= range.first.date() && day <= range.last.date();
}

void TagDetailViewModel::fail(const std::exception_ptr &failure)
{
    // A cancelled request is no failure to show, so it sets no error.
    if (!isCancellation(failure))
        setError(LocalizedText([failure] { return tagErrorMessage(failure); }));
}

void TagDetailViewModel::setTransactions(const QList<Transaction> &transactions)
{
    // A reload that brings equal rows stops here, which spares the listeners a rebuild. loadMore()
    // and replace() change the list in place and signal for themselves.
    if (m_transactions == transactions)
        return;
    m_transactions = transactions;
    Q_EMIT transactionsChanged();
}

void TagDetailViewModel::setTotal(const std::optional<TagTotal> &total)
{
    if (m_total == total)
        return;
    m_total = total;
    Q_EMIT totalChanged();
}

void TagDetailViewModel::setCurrency(const std::optional<QString> &currency)
{
    if (m_currency == currency)
        return;
    m_currency = currency;
    Q_EMIT currencyChanged();
}

void TagDetailViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void TagDetailViewModel::setHasMore(bool hasMore)
{
    if (m_hasMore == hasMore)
        return;
    m_hasMore = hasMore;
    Q_EMIT hasMoreChanged();
}

void TagDetailViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void TagDetailViewModel::setRange(const std::optional<TagPeriod::DateRange> &range)
{
    if (m_range == range)
        return;
    m_range = range;
    Q_EMIT rangeChanged();
}

void TagDetailViewModel::setServerOffset(int offset)
{
    // Takes an absolute offset: 0 for a new period, or the rows a load consumed from the start.
    // loadMore() adds to the field directly.
    if (m_serverOffset == offset)
        return;
    m_serverOffset = offset;
    Q_EMIT serverOffsetChanged();
}
