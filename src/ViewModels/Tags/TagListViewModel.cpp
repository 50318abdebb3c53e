/*
 * Holds a list of tags that changes in two ways: load replaces it whole with the service's answer,
 * and create sends a name and hands the new tag to insert. Both are coroutines that catch a
 * failure into a local, then check their own cancellation token before touching a member again,
 * since the model may be gone after the wait. Loads and creates take tokens from separate scopes,
 * so stop ends the loads alone.
 */
#include "ViewModels/Tags/TagListViewModel.h"

#include "Services/TagServicing.h"
#include "ViewModels/Tags/TagErrorMessage.h"
#include "ViewModels/Transactions/IsCancellation.h"

#include "Shared/AppLanguage.h"

#include <QCollator>

#include <algorithm>

TagListViewModel::TagListViewModel(std::shared_ptr<TagServicing> service, TagWait wait,
                                   QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_wait(std::move(wait))
{ }

QCoro::Task<> TagListViewModel::load()
{
    const Async::CancellationToken token = m_loads.token();
    // With two loads running, the first holds 1 and the second 2. When the first answers,
    // m_generation is 2, so it leaves without applying anything and isLoading stays true until the
    // second ends.
    const int generation = ++m_generation;
    Q_EMIT generationChanged();
    setLoading(true);
    std::optional<QList<Tag>> answer;
    std::exception_ptr failure;
    try {
        auto listing = m_service->list(token);
        answer = co_await listing;
    } catch (...) {
        failure = std::current_exception();
    }
    // The client reports a request it aborted as one without an answer, so the model's own token
    // tells its stop from a failure.
    if (token.isCancelled() || generation != m_generation)
        co_return;
    if (answer) {
        setTags(*answer);
        setError(std::nullopt);
        // Set after the tags, because the picker takes a loaded list without tags as empty; the
        // other order would show that for a moment.
        if (!m_hasLoaded) {
            m_hasLoaded = true;
            Q_EMIT hasLoadedChanged();
        }
    } else if (!isCancellation(failure)) {
        setError(LocalizedText([failure] { return tagErrorMessage(failure); }));
    }
    // Follows setError, because the picker looks for the error cause when isLoading changes.
    setLoading(false);
}

QCoro::Task<std::optional<Tag>> TagListViewModel::create(QString name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || m_isCreating)
        co_return std::nullopt;
    const Async::CancellationToken token = m_work.token();
    setCreating(true);
    std::optional<Tag> created;
    std::exception_ptr failure;
    try {
        // The lambda holds its own share of the service, so sending again does not reach through
        // the model.
        const std::shared_ptr<TagServicing> service = m_service;
        auto sending = sendRetryingOnce<Tag>(
                [service, trimmed, token] { return service->create(trimmed, token); }, m_wait,
                token);
        created = co_await sending;
    } catch (...) {
        failure = std::current_exception();
    }
    if (token.isCancelled())
        co_return std::nullopt;
    if (created) {
        insert(*created);
        setError(std::nullopt);
    } else {
        setError(LocalizedText([failure] { return tagErrorMessage(failure); }));
    }
    setCreating(false);
    co_return created;
}

void TagListViewModel::insert(const Tag &tag)
{
    const auto sameID = std::ranges::find(m_tags, tag.id, &Tag::id);
    if (sameID != m_tags.end()) {
        if (*sameID == tag)
            return;
        *sameID = tag;
        Q_EMIT tagsChanged();
        return;
    }
    const auto neverUsed = std::ranges::find_if(m_tags, [](const Tag &existing) {
        return existing.transactionCount <= 0 && !existing.lastOpenedAt;
    });
    QCollator collator(AppLanguage::currentLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The search by name runs from the first never-used tag to the end, so it relies on those tags
    // forming the tail. With Food (used), Apple and Travel (both unused), Books skips Food, passes
    // Apple and lands before Travel. An equal name goes after the one already there.
    const auto after = std::find_if(neverUsed, m_tags.end(), [&](const Tag &existing) {
        return collator.compare(existing.name, tag.name) > 0;
    });
    m_tags.insert(after, tag);
    Q_EMIT tagsChanged();
}

void TagListViewModel::stop()
{
    m_loads.cancel();
    // A cancelled load returns before its own setLoading(false), so the flag is cleared here.
    setLoading(false);
}

QList<Tag> TagListViewModel::chipTags(const std::optional<QString> &selectedID) const
{
    const QList<Tag> shown = m_tags.first(std::min(m_tags.size(), chipLimit));
    if (!selectedID)
        return shown;
    const auto isSelected = [&](const Tag &tag) {
        return tag.id == *selectedID;
    };
    if (std::ranges::any_of(shown, isSelected))
        return shown;
    const auto further = std::ranges::find_if(m_tags, isSelected);
    if (further == m_tags.end())
        return shown;
    QList<Tag> chips {*further};
    // With 8 tags and the eighth selected, it comes first and the first five follow, six chips in
    // all.
    chips.append(shown.first(std::min(shown.size(), chipLimit - 1)));
    return chips;
}

void TagListViewModel::setTags(const QList<Tag> &tags)
{
    if (m_tags == tags)
        return;
    m_tags = tags;
    Q_EMIT tagsChanged();
}

void TagListViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void TagListViewModel::setCreating(bool creating)
{
    if (m_isCreating == creating)
        return;
    m_isCreating = creating;
    Q_EMIT isCreatingChanged();
}

void TagListViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
