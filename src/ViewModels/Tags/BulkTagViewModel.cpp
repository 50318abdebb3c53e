/*
 * Sends the dry run and the real run through one send() and keeps the outcome in fields whose
 * setters signal only a change of value. select() clears what the previous choice left before it
 * waits for its preview, and apply() starts only from a state canApply() accepts, so a preview
 * must have come back first. After each wait the code checks whether the model still stands before
 * it touches a member.
 */
#include "ViewModels/Tags/BulkTagViewModel.h"

#include "Models/TransactionChanges.h"
#include "Networking/CodedRefusal.h"
#include "Services/TagServicing.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Tags/TagErrorMessage.h"

#include <QPointer>

BulkTagViewModel::BulkTagViewModel(TransactionFilters filters,
                                   std::shared_ptr<TagServicing> service,
                                   std::shared_ptr<TransactionChanges> changes, TagWait wait,
                                   QObject *parent)
    : QObject(parent)
    , m_filters(std::move(filters))
    , m_service(std::move(service))
    , m_changes(std::move(changes))
    , m_wait(std::move(wait))
{
    // canApply() is derived from five fields, so each of their signals compares it with the value
    // last announced. When a new choice clears a usable preview, that step announces false, and
    // isPreviewing turning true right after stays silent.
    for (auto signal : {&BulkTagViewModel::selectedTagChanged, &BulkTagViewModel::previewChanged,
                        &BulkTagViewModel::appliedChanged, &BulkTagViewModel::isPreviewingChanged,
                        &BulkTagViewModel::isApplyingChanged})
        connect(this, signal, this, [this] {
            if (m_couldApply == canApply())
                return;
            m_couldApply = !m_couldApply;
            Q_EMIT canApplyChanged();
        });
}

bool BulkTagViewModel::canApply() const
{
    return !m_isApplying && !m_isPreviewing && !m_applied && m_selectedTag && m_preview
            && m_preview->added > 0;
}

QCoro::Task<> BulkTagViewModel::select(Tag tag)
{
    if (m_isApplying)
        co_return;
    const Async::CancellationToken token = m_previews.token();
    const int generation = ++m_selection;
    Q_EMIT selectionChanged();
    setSelectedTag(tag);
    setPreview(std::nullopt);
    setApplied(std::nullopt);
    setError(std::nullopt);
    setPreviewing(true);
    std::optional<BulkTagResult> answer;
    std::exception_ptr failure;
    try {
        auto previewing = send(tag.id, true, token);
        answer = co_await previewing;
    } catch (...) {
        failure = std::current_exception();
    }
    // The token comes first: once it is cancelled the model may be gone, and m_selection must not
    // be read. A choice overtaken by a newer one leaves isPreviewing on, for the newer one to end.
    if (token.isCancelled() || generation != m_selection)
        co_return;
    if (answer)
        setPreview(answer);
    else
        setError(LocalizedText([failure] { return failureText(failure); }));
    // Ended after the preview is stored, so canApply() turns true here, with the counts already
    // held; with added 0 it stays false.
    setPreviewing(false);
}

QCoro::Task<> BulkTagViewModel::apply()
{
    if (!canApply())
        co_return;
    setApplying(true);
    setError(std::nullopt);
    // The run is not tied to the model: once sent it ends on the service whatever the sheet
    // does, so its success is announced even after the model went.
    const QPointer<BulkTagViewModel> self(this);
    const std::shared_ptr<TransactionChanges> changes = m_changes;
    std::optional<BulkTagResult> answer;
    std::exception_ptr failure;
    try {
        // The default token is not tied to m_previews, so destroying the model does not stop this
        // run as it stops a preview.
        auto running = send(m_selectedTag->id, false, {});
        answer = co_await running;
    } catch (...) {
        failure = std::current_exception();
    }
    if (answer) {
        if (self)
            setApplied(answer);
        changes->setTagTotalsStaleCount(changes->tagTotalsStaleCount() + 1);
        changes->setListsStaleCount(changes->listsStaleCount() + 1);
    } else if (self) {
        setError(LocalizedText([failure] { return failureText(failure); }));
    }
    // The answer is stored before isApplying ends, so canApply() does not flicker to true after a
    // success. After a failure m_applied is still empty, and canApply() becomes true again here.
    if (self)
        setApplying(false);
}

QCoro::Task<BulkTagResult> BulkTagViewModel::send(QString tagID, bool dryRun,
                                                  Async::CancellationToken token)
{
    // The lambda gets copies instead of the model, because the second sending of a run may come
    // after the model is gone.
    const std::shared_ptr<TagServicing> service = m_service;
    const TransactionFilters filters = m_filters;
    return sendRetryingOnce<BulkTagResult>(
            [service, tagID, filters, dryRun, token] {
                return service->bulkApply(tagID, filters, dryRun, token);
            },
            m_wait, token);
}

QString BulkTagViewModel::failureText(const std::exception_ptr &failure)
{
    // Rethrown to reach its type. A refusal with another code leaves its handler without a return
    // and is worded by tagErrorMessage(), like the rest.
    try {
        std::rethrow_exception(failure);
    } catch (const CodedRefusal &refusal) {
        if (refusal.code() == u"tag_not_found")
            return AppLanguage::localized(
                    "That tag no longer exists. Close this and open Tag these again.");
    } catch (...) {
        // Every other failure is worded below from the same cause.
    }
    return tagErrorMessage(failure);
}

void BulkTagViewModel::setSelectedTag(const std::optional<Tag> &tag)
{
    // Choosing the same tag again stops here without a signal, though select() still asks for a
    // new preview.
    if (m_selectedTag == tag)
        return;
    m_selectedTag = tag;
    Q_EMIT selectedTagChanged();
}

void BulkTagViewModel::setPreview(const std::optional<BulkTagResult> &preview)
{
    if (m_preview == preview)
        return;
    m_preview = preview;
    Q_EMIT previewChanged();
}

void BulkTagViewModel::setApplied(const std::optional<BulkTagResult> &applied)
{
    if (m_applied == applied)
        return;
    m_applied = applied;
    Q_EMIT appliedChanged();
}

void BulkTagViewModel::setPreviewing(bool previewing)
{
    if (m_isPreviewing == previewing)
        return;
    m_isPreviewing = previewing;
    Q_EMIT isPreviewingChanged();
}

void BulkTagViewModel::setApplying(bool applying)
{
    if (m_isApplying == applying)
        return;
    m_isApplying = applying;
    Q_EMIT isApplyingChanged();
}

void BulkTagViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}
