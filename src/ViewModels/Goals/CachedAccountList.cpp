/*
 * Starts a read of the cache at construction and at each change it signals, and replaces the rows
 * only when the latest read has ended.
 */
#include "ViewModels/Goals/CachedAccountList.h"

#include "Platform/Async.h"

using namespace Qt::StringLiterals;

CachedAccountList::CachedAccountList(std::shared_ptr<LocalCache> cache, QObject *parent)
    : QObject(parent)
    , m_cache(std::move(cache))
{
    connect(m_cache.get(), &LocalCache::changed, this, [this] { reload(); });
    reload();
}

QCoro::Task<> CachedAccountList::reload()
{
    // Reads can overlap: when read 2 starts before read 1 has ended, 1 no longer matches the
    // counter and its accounts are dropped.
    const quint64 read = ++m_latestRead;
    QList<CachedAccount> accounts;
    try {
        auto reading = Async::withCancellation(m_cache->accounts(), m_scope.token());
        accounts = co_await reading;
    } catch (const Async::Cancelled &) {
        // The scope goes with the list, so no member may be touched here.
        co_return;
    }
    // A newer read, started by a later change, is on its way.
    if (read != m_latestRead)
        co_return;
    QList<CachedAccountLine> lines;
    for (const CachedAccount &account : std::as_const(accounts)) {
        if (account.isActive)
            lines.append({account.id, account.accountName + u" · "_s + account.typeLabel()});
    }
    m_rows.replace(std::move(lines));
}
