// The cached accounts a savings goal can be linked to: the active ones, by position, each one line
// "<account name> · <type label>". It follows the cache, reading it again after each committed
// change; the rows are keyed by the account's id, so that a read which brings an account back
// keeps its row (and a selection on it) while others come, go or move.
#pragma once

#include "Models/LocalCache.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

struct CachedAccountLine
{
    QString accountId;
    QString line;

    static std::array<ListRole<CachedAccountLine>, 2> roles()
    {
        return {listRole<&CachedAccountLine::accountId>("accountId"),
                listRole<&CachedAccountLine::line>("line")};
    }
};

class CachedAccountList : public QObject
{
    Q_OBJECT
    // One row per active account, with the roles `accountId` and `line`.
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)

public:
    // Empty until the first read of the cache has come back.
    explicit CachedAccountList(std::shared_ptr<LocalCache> cache = LocalCache::container(),
                               QObject *parent = nullptr);

    KeyedListModelBase *rows() { return &m_rows; }

private:
    QCoro::Task<> reload();

    const std::shared_ptr<LocalCache> m_cache;
    KeyedListModel<CachedAccountLine, &CachedAccountLine::accountId> m_rows;
    quint64 m_latestRead = 0;
    // Last: destroying it stops a read in progress before anything else goes.
    Async::CancellationScope m_scope;
};
