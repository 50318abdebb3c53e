/*
 * Both public writes wrap one service call and hand it to a shared runner, which turns a call away
 * while another runs. On success the runner takes the answer's tags, puts them into the held
 * transaction and publishes the result; on failure it only leaves an error. The private setters
 * compare before they store and signal, so observers hear of real changes alone.
 */
#include "ViewModels/Tags/TransactionTagsViewModel.h"

#include "Models/TransactionChanges.h"
#include "Models/TransactionTagsResponse.h"
#include "Services/TagServicing.h"
#include "ViewModels/Tags/TagErrorMessage.h"

#include <algorithm>

// Members initialise in the header's order, m_tags before m_transaction, so the tags are copied
// out before the transaction is moved from. Swapping those declarations would read a moved-from
// object.
TransactionTagsViewModel::TransactionTagsViewModel(Transaction transaction,
                                                   std::shared_ptr<TagServicing> service,
                                                   std::shared_ptr<TransactionChanges> changes,
                                                   TagWait wait, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_changes(std::move(changes))
    , m_wait(std::move(wait))
    , m_tags(transaction.tags.value_or(QList<TransactionTagRef>()))
    , m_transaction(std::move(transaction))
{ }

QCoro::Task<> TransactionTagsViewModel::add(Tag tag)
{
    // The request holds its own copies of the service and ids, so sending it needs no member of a
    // model that may be deleted meanwhile.
    const std::shared_ptr<TagServicing> service = m_service;
    const QString transactionID = m_transaction.id;
    return run([service, tagID = tag.id, transactionID](Async::CancellationToken token) {
        return service->add(tagID, transactionID, token);
    });
}

QCoro::Task<> TransactionTagsViewModel::remove(QString tagID)
{
    const std::shared_ptr<TagServicing> service = m_service;
    const QString transactionID = m_transaction.id;
    return run([service, tagID, transactionID](Async::CancellationToken token) {
        return service->remove(tagID, transactionID, token);
    });
}

QCoro::Task<> TransactionTagsViewModel::run(Write write)
{
    if (m_isWorking)
        co_return;
    const Async::CancellationToken token = m_work.token();
    setWorking(true);
    setError(std::nullopt);
    std::optional<TransactionTagsResponse> answer;
    std::exception_ptr failure;
    try {
        auto sending = sendRetryingOnce<TransactionTagsResponse>(
                [write, token] { return write(token); }, m_wait, token);
        answer = co_await sending;
    } catch (...) {
        // Kept rather than worded here, so that a cancelled request leaves no error, and so that
        // the sentence can be made later from the same failure.
        failure = std::current_exception();
    }
    // The model may be gone after the wait. The token lives in the coroutine's own frame, so it
    // can still be asked, and this check must come before any member is touched.
    if (token.isCancelled())
        co_return;
    if (answer) {
        setTags(answer->tags);
        Transaction changed = m_transaction;
        changed.tags = m_tags;
        setTransaction(changed);
        m_changes->publishTagChange(m_transaction);
    } else {
        setError(LocalizedText([failure] { return tagErrorMessage(failure); }));
    }
    // Last, after the change is published: an owner such as WriteOutliving deletes the model once
    // it reports that it is idle.
    setWorking(false);
}

bool TransactionTagsViewModel::hasTag(const Tag &tag) const
{
    return std::ranges::any_of(m_tags,
                               [&](const TransactionTagRef &held) { return held.id == tag.id; });
}

void TransactionTagsViewModel::adopt(const Transaction &newer)
{
    if (newer.tags)
        setTags(*newer.tags);
    Transaction adopted = newer;
    adopted.tags = m_tags;
    setTransaction(adopted);
}

void TransactionTagsViewModel::setTags(const QList<TransactionTagRef> &tags)
{
    if (m_tags == tags)
        return;
    m_tags = tags;
    Q_EMIT tagsChanged();
}

void TransactionTagsViewModel::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
}

void TransactionTagsViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

void TransactionTagsViewModel::setTransaction(const Transaction &transaction)
{
    if (m_transaction == transaction)
        return;
    m_transaction = transaction;
    Q_EMIT transactionChanged();
}
