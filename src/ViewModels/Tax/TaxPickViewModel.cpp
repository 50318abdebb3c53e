/*
 * Loads claimable spending page by page, keeps the selection and saves a mark on it. Changing the
 * filters or the Show choice only stores and signals the new query; the caller has to start load()
 * afterwards. First pages run under m_pageLoad, which each load renews, while next pages and saves
 * run under m_work and survive a new load. After each wait the token is checked before any member
 * is touched, and the generation then tells whether a page still belongs to the current list. A
 * successful save clears the selection and runs a full load before it reports back.
 */
#include "ViewModels/Tax/TaxPickViewModel.h"

#include "Platform/Outcome.h"
#include "Services/TaxEstimating.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Window/RetryHint.h"

#include <algorithm>

namespace {

// One text for every failed next page, so that the next one knows the message as its own.
const LocalizedText &loadMoreFailure()
{
    static const LocalizedText text(
            [] { return AppLanguage::localized("Couldn't load more of your spending."); });
    return text;
}

} // namespace

QString TaxPickViewModel::title(Filter filter)
{
    switch (filter) {
    case Filter::all:
        return AppLanguage::localized("All");
    case Filter::picked:
        return AppLanguage::localized("Picked");
    case Filter::notPicked:
        return AppLanguage::localized("Not picked");
    }
    // Reached only by a number cast to the enum that names none of its values.
    return {};
}

TaxPickViewModel::TaxPickViewModel(std::shared_ptr<TaxEstimating> service, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
{ }

TaxPickViewModel::~TaxPickViewModel() = default;

void TaxPickViewModel::setSelected(const QSet<QString> &ids)
{
    if (m_selected == ids)
        return;
    m_selected = ids;
    Q_EMIT selectedChanged();
}

void TaxPickViewModel::setFilters(const TransactionFilters &filters)
{
    if (m_filters == filters)
        return;
    // Taken before the change, to signal isFiltering only when it flips. In setFilter, with no
    // other filter active, going from all to picked signals it and going from picked to notPicked
    // does not.
    const bool wasFiltering = isFiltering();
    m_filters = filters;
    Q_EMIT filtersChanged();
    if (isFiltering() != wasFiltering)
        Q_EMIT isFilteringChanged();
}

void TaxPickViewModel::setFilter(Filter filter)
{
    if (m_filter == filter)
        return;
    const bool wasFiltering = isFiltering();
    m_filter = filter;
    Q_EMIT filterChanged();
    if (isFiltering() != wasFiltering)
        Q_EMIT isFilteringChanged();
}

bool TaxPickViewModel::isFiltering() const
{
    return m_filters.isActive() || m_filter != Filter::all;
}

// Three answers for the request: none puts no condition on picks, true asks for picked spending,
// false for spending without a pick.
std::optional<bool> TaxPickViewModel::pickedValue() const
{
    switch (m_filter) {
    case Filter::all:
        return std::nullopt;
    case Filter::picked:
        return true;
    case Filter::notPicked:
        return false;
    }
    return std::nullopt;
}

QCoro::Task<> TaxPickViewModel::load()
{
    // Renewed before the token is taken, so the older load is cancelled and this one gets a live
    // token.
    m_pageLoad.renew();
    // Cancelled by a newer load or by the model's end: either way nothing of it counts.
    const Async::CancellationToken token = m_pageLoad.token();
    // Also outdates a next page still in flight, which m_pageLoad does not cancel; its rows would
    // otherwise be appended to another query's list.
    const quint64 generation = ++m_generation;
    setLoading(true);
    setError(std::nullopt);
    // The rows of an earlier query tell nothing of this one.
    setListAnswer(AnswerState::waiting);
    bool failed = false;
    try {
        // Kinds are asked for until some are held, then kept. They are set before the rows so that
        // labels are there when rowsChanged has the subtitles built; if this request fails, the
        // whole load fails.
        if (m_kinds.isEmpty()) {
            auto askingKinds = m_service->fetchExpenseKinds(token);
            const TaxExpenseKindsResponse kinds = co_await askingKinds;
            if (token.isCancelled())
                co_return;
            setKinds(kinds.kinds);
        }
        auto asking = m_service->fetchClaimableTransactions(m_filters, pickedValue(), pageSize, 0,
                                                            token);
        const TaxClaimablePage page = co_await asking;
        if (token.isCancelled())
            co_return;
        if (generation == m_generation) {
            setRows(page.results);
            setHasMore(page.next.has_value());
            QSet<QString> shown;
            for (const auto &row : page.results)
                shown.insert(row.id);
            // Drops selected ids that are no longer listed, so a mark cannot reach rows out of
            // sight. With a and b selected and a page of b and c, b stays selected. A selected row
            // from a later page falls out too, since the list is back to its first page.
            setSelected(m_selected & shown);
        }
    } catch (...) {
        // Cancelling can end the wait with an exception as well; that is no failure to report.
        if (token.isCancelled())
            co_return;
        failed = true;
    }
    if (generation != m_generation)
        co_return;
    if (failed)
        setError(LocalizedText([] {
            return AppLanguage::localized("Couldn't load your spending. %1").arg(retryHint());
        }));
    // Set before loading ends, so that listeners to that change already find the outcome. After a
    // failure the earlier rows stay listed.
    setListAnswer(failed ? AnswerState::failed : AnswerState::received);
    setLoading(false);
}

void TaxPickViewModel::stopLoad()
{
    m_pageLoad.renew();
    ++m_generation;
    // The cancelled load returns without reaching its own setLoading(false), so the flag has to be
    // cleared here.
    setLoading(false);
}

QCoro::Task<> TaxPickViewModel::loadMoreIfNeeded(QString shownID)
{
    // Only the last row held asks for more: with 50 rows, the fiftieth asks for the page at offset
    // 50. After a failure m_hasMore is still true, so showing that row again tries once more.
    if (!m_hasMore || m_isLoadingMore || m_rows.isEmpty() || m_rows.last().id != shownID)
        co_return;
    // Not the token of m_pageLoad: a new first page would cancel it, and the early return below
    // would leave m_isLoadingMore set, blocking further pages. The generation check drops the
    // outdated page instead.
    const Async::CancellationToken token = m_work.token();
    const quint64 generation = m_generation;
    setLoadingMore(true);
    // A new page takes back the failure of the page before, and only that: a failed save's
    // words stay.
    if (m_error == loadMoreFailure())
        setError(std::nullopt);
    auto asking = Async::outcomeOf(m_service->fetchClaimableTransactions(
            m_filters, pickedValue(), pageSize, int(m_rows.size()), token));
    const auto page = co_await asking;
    if (token.isCancelled())
        co_return;
    if (generation == m_generation) {
        if (page) {
            setRows(m_rows + page->results);
            setHasMore(page->next.has_value());
        } else {
            setError(loadMoreFailure());
        }
    }
    setLoadingMore(false);
}

void TaxPickViewModel::toggle(const QString &id)
{
    QSet<QString> ids = m_selected;
    // remove() tells whether the id was there, so one lookup decides between taking out and
    // adding.
    if (!ids.remove(id))
        ids.insert(id);
    setSelected(ids);
}

QCoro::Task<bool> TaxPickViewModel::setPicks(std::optional<QString> kind)
{
    if (m_selected.isEmpty() || m_isSaving)
        co_return false;
    const Async::CancellationToken token = m_work.token();
    setSaving(true);
    setError(std::nullopt);
    QStringList ids(m_selected.begin(), m_selected.end());
    // A QSet has no fixed order; sorting sends the same selection as the same list each time.
    std::ranges::sort(ids);
    auto sending = Async::outcomeOf(m_service->setPicks(ids, kind, token));
    const auto saved = co_await sending;
    if (token.isCancelled())
        co_return false;
    if (!saved) {
        // The selection is kept, so the user can send the same mark again.
        setError(LocalizedText([] { return AppLanguage::localized("Couldn't save your picks."); }));
        setSaving(false);
        co_return false;
    }
    setSelected({});
    // load() reports its own failure through the error text, so a save followed by a failed reload
    // still returns true. isSaving stays on until the reload ends, which keeps a second save out.
    auto reloading = load();
    co_await reloading;
    if (token.isCancelled())
        co_return false;
    setSaving(false);
    co_return true;
}

std::optional<QString> TaxPickViewModel::kindLabel(const std::optional<QString> &key) const
{
    if (!key)
        return std::nullopt;
    const auto kind = std::ranges::find(m_kinds, *key, &TaxExpenseKind::key);
    if (kind == m_kinds.end())
        return std::nullopt;
    return kind->label;
}

// This and the setters below store first and signal only on a real change, so listeners read the
// new value and equal answers cause no rebuild.
void TaxPickViewModel::setRows(const QList<TaxClaimableTransaction> &rows)
{
    if (m_rows == rows)
        return;
    m_rows = rows;
    Q_EMIT rowsChanged();
}

void TaxPickViewModel::setKinds(const QList<TaxExpenseKind> &kinds)
{
    if (m_kinds == kinds)
        return;
    m_kinds = kinds;
    Q_EMIT kindsChanged();
}

void TaxPickViewModel::setHasMore(bool hasMore)
{
    if (m_hasMore == hasMore)
        return;
    m_hasMore = hasMore;
    Q_EMIT hasMoreChanged();
}

void TaxPickViewModel::setListAnswer(AnswerState answer)
{
    if (m_listAnswer == answer)
        return;
    m_listAnswer = answer;
    Q_EMIT listAnswerChanged();
}

void TaxPickViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void TaxPickViewModel::setLoadingMore(bool loadingMore)
{
    if (m_isLoadingMore == loadingMore)
        return;
    m_isLoadingMore = loadingMore;
    Q_EMIT isLoadingMoreChanged();
}

void TaxPickViewModel::setSaving(bool saving)
{
    if (m_isSaving == saving)
        return;
    m_isSaving = saving;
    Q_EMIT isSavingChanged();
}

void TaxPickViewModel::setError(const std::optional<LocalizedText> &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}
