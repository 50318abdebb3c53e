// The tags of one transaction: a tag put on or taken off through the service, the service's
// answer taken as the transaction's tags, and every change announced so that lists and tag
// totals elsewhere follow.
//
// Main thread only. One add or remove at a time: a call while one runs is dropped. Destroying the
// model stops its request, which then changes and announces nothing. Every property notifies only
// on a real change.
#pragma once

#include "Models/Tag.h"
#include "Models/Transaction.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Tags/TagRetry.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class TagServicing;
class TransactionChanges;
struct TransactionTagsResponse;

class TransactionTagsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    // Empty when there is nothing to show.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // The tags start as the transaction's own (none when it carries none). `wait` is the pause
    // before a write is sent again after a conflict.
    TransactionTagsViewModel(Transaction transaction, std::shared_ptr<TagServicing> service,
                             std::shared_ptr<TransactionChanges> changes,
                             TagWait wait = &Async::sleep, QObject *parent = nullptr);

    // In the service's order.
    const QList<TransactionTagRef> &tags() const { return m_tags; }
    bool isWorking() const { return m_isWorking; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    // Its tags always equal tags().
    const Transaction &transaction() const { return m_transaction; }

    // Never throw. A failure keeps the tags and the transaction, announces nothing and leaves its
    // sentence in error.
    QCoro::Task<> add(Tag tag);
    QCoro::Task<> remove(QString tagID);
    // By id alone: a tag renamed elsewhere still counts.
    bool hasTag(const Tag &tag) const;
    // A newer copy of the same transaction; the owner checks the id. A copy without a tag list
    // keeps the tags held; an empty list clears them.
    void adopt(const Transaction &newer);

Q_SIGNALS:
    void tagsChanged();
    void isWorkingChanged();
    void errorChanged();
    void transactionChanged();

private:
    using Write = std::function<QCoro::Task<TransactionTagsResponse>(Async::CancellationToken)>;
    QCoro::Task<> run(Write write);

    void setTags(const QList<TransactionTagRef> &tags);
    void setWorking(bool working);
    void setError(const std::optional<LocalizedText> &error);
    void setTransaction(const Transaction &transaction);

    const std::shared_ptr<TagServicing> m_service;
    const std::shared_ptr<TransactionChanges> m_changes;
    const TagWait m_wait;
    QList<TransactionTagRef> m_tags;
    bool m_isWorking = false;
    LocalizedMessage m_error {this, &TransactionTagsViewModel::errorChanged};
    Transaction m_transaction;
    // Last: destroying the model stops its request while every other member still stands.
    Async::CancellationScope m_work;
};
