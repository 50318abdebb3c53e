// The cached accounts a savings goal can be linked to: the active ones, by position, each one line
// "<account name> · <type label>". It follows the cache, reading it again after each committed
// change, and keeps each account's row (by id) across those reads.
#pragma once

#include "Models/LocalCache.h"
#include "Platform/CancellationToken.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>

class CachedAccountList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        // The account's id.
        AccountIdRole = Qt::UserRole + 1,
        LineRole,
    };

    // Empty until the first read of the cache has come back.
    explicit CachedAccountList(std::shared_ptr<LocalCache> cache = LocalCache::container(),
                               QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Line
    {
        QString accountId;
        QString text;
    };

    QCoro::Task<> reload();
    void show(const QList<Line> &lines);

    const std::shared_ptr<LocalCache> m_cache;
    QList<Line> m_lines;
    quint64 m_latestRead = 0;
    // Last: destroying it stops a read in progress before anything else goes.
    Async::CancellationScope m_scope;
};
