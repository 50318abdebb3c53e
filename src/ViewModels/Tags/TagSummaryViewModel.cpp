/*
 * Asks the service for one period's totals and holds the answer beside a loading flag and an
 * error. A load notes a token and a generation before it suspends and checks both when it resumes,
 * since a newer load or a change of period may have run meanwhile. The summary and the flags are
 * compared, then assigned, then signalled, so a listener reads the new value.
 */
#include "ViewModels/Tags/TagSummaryViewModel.h"

#include "Services/TagServicing.h"
#include "ViewModels/Tags/TagErrorMessage.h"
#include "ViewModels/Transactions/IsCancellation.h"

#include <algorithm>

TagSummaryViewModel::TagSummaryViewModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{ }

QList<TagTotal> TagSummaryViewModel::visibleTotals() const
{
    QList<TagTotal> visible;
    if (!m_summary)
        return visible;
    std::ranges::copy_if(m_summary->tags, std::back_inserter(visible),
                         [](const TagTotal &total) { return total.transactionCount > 0; });
    return visible;
}

QList<TagTotal> TagSummaryViewModel::tileTotals() const
{
    const QList<TagTotal> visible = visibleTotals();
    // first() must not be asked for more than the list holds: 3 visible totals give min(3, 8) = 3,
    // and 12 give 8.
    return visible.first(std::min(visible.size(), tileLimit));
}

QCoro::Task<> TagSummaryViewModel::load()
{
    // The token is a local of the coroutine, so it outlives the model. After the await it is
    // tested first, and m_generation, a member, is read only when it is not cancelled.
    const Async::CancellationToken token = m_work.token();
    const int generation = ++m_generation;
    Q_EMIT generationChanged();
    setLoading(true);
    const TagPeriod::DateRange range
            = m_period.dateRange(m_dependencies.now(), m_dependencies.timeZone);
    std::optional<TagSummary> answer;
    std::exception_ptr failure;
    try {
        auto asking = m_dependencies.service->summary(range.first.date(), range.last.date(), token);
        answer = co_await asking;
    } catch (...) {
        failure = std::current_exception();
    }
    // The client reports a request it aborted as one without an answer, so the model's own token
    // tells its stop from a failure.
    if (token.isCancelled() || generation != m_generation)
        co_return;
    if (answer) {
        setSummary(answer);
        setError(std::nullopt);
        setKnowsOfTags(!answer->tags.isEmpty());
    } else if (!m_summary && !isCancellation(failure)) {
        setError(LocalizedText([failure] { return tagErrorMessage(failure); }));
    }
    // Last, so that a listener finds the new summary or error in place when loading ends.
    setLoading(false);
}

QCoro::Task<> TagSummaryViewModel::setPeriod(TagPeriod period)
{
    if (period == m_period)
        co_return;
    m_period = period;
    Q_EMIT periodChanged();
    // The old summary must go before the load: load() keeps what is held and drops a failure while
    // a summary stands, so the old totals would stay under the new period.
    setSummary(std::nullopt);
    setError(std::nullopt);
    co_await load();
}

void TagSummaryViewModel::setSummary(const std::optional<TagSummary> &summary)
{
    if (m_summary == summary)
        return;
    m_summary = summary;
    Q_EMIT summaryChanged();
}

void TagSummaryViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void TagSummaryViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void TagSummaryViewModel::setKnowsOfTags(bool knows)
{
    if (m_knowsOfTags == knows)
        return;
    m_knowsOfTags = knows;
    Q_EMIT knowsOfTagsChanged();
}
