/*
 * Shows the cache's active accounts as list rows and keeps them current. Each change signal starts
 * reload(), which reads the accounts asynchronously, builds the new lines and hands them to
 * show(), which edits the existing rows instead of resetting the model. Reads may overlap, so a
 * counter lets only the latest one reach the rows.
 */
#include "Models/CachedAccountList.h"

#include "Platform/Async.h"

#include <algorithm>

using namespace Qt::StringLiterals;

CachedAccountList::CachedAccountList(std::shared_ptr<LocalCache> cache, QObject *parent)
    : QAbstractListModel(parent)
    , m_cache(std::move(cache))
{
    connect(m_cache.get(), &LocalCache::changed, this, [this] { reload(); });
    reload();
}

int CachedAccountList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant CachedAccountList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line &line = m_lines[index.row()];
    switch (role) {
    case AccountIdRole:
        return line.accountId;
    case LineRole:
        return line.text;
    default:
        return {};
    }
}

QHash<int, QByteArray> CachedAccountList::roleNames() const
{
    return {{AccountIdRole, "accountId"}, {LineRole, "line"}};
}

QCoro::Task<> CachedAccountList::reload()
{
    // Each read keeps its own number: if read 2 starts while read 1 is waiting, read 1 finds 1 !=
    // 2 on return and drops its result.
    const quint64 read = ++m_latestRead;
    QList<CachedAccount> accounts;
    try {
        auto reading = Async::withCancellation(m_cache->accounts(), m_scope.token());
        accounts = co_await reading;
    } catch (const Async::Cancelled &) {
        // Cancellation comes with the list's destruction, so no member may be touched from here
        // on.
        co_return;
    }
    // A newer read, started by a later change, is on its way.
    if (read != m_latestRead)
        co_return;
    QList<Line> lines;
    for (const CachedAccount &account : std::as_const(accounts)) {
        if (account.isActive)
            lines.append({account.id, account.accountName + u" · "_s + account.typeLabel()});
    }
    show(lines);
}

// Brings the rows to the new lines one change at a time, so that a view keeps an account's row
// (and the selection on it) while others come, go or move.
void CachedAccountList::show(const QList<Line> &lines)
{
    const auto hasAccount = [](const QList<Line> &list, const QString &accountId) {
        return std::any_of(list.cbegin(), list.cend(),
                           [&accountId](const Line &line) { return line.accountId == accountId; });
    };
    // Goes from the last row up, so that a removal does not shift the rows still to be checked.
    for (qsizetype row = m_lines.size() - 1; row >= 0; --row) {
        if (!hasAccount(lines, m_lines[row].accountId)) {
            beginRemoveRows({}, int(row), int(row));
            m_lines.removeAt(row);
            endRemoveRows();
        }
    }
    // Rows before `row` already match the new lines, so the search starts at `row`. With A, C
    // shown and C, A, D wanted, C moves from 1 to 0, A is then in place and D is inserted at 2.
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const Line &line = lines[row];
        const auto found
                = std::find_if(m_lines.cbegin() + row, m_lines.cend(), [&line](const Line &shown) {
                      return shown.accountId == line.accountId;
                  });
        if (found == m_lines.cend()) {
            beginInsertRows({}, int(row), int(row));
            m_lines.insert(row, line);
            endInsertRows();
            continue;
        }
        // `from` can only be greater than `row` here, so `row` serves unadjusted as the
        // destination that beginMoveRows() expects.
        if (const qsizetype from = found - m_lines.cbegin(); from != row) {
            beginMoveRows({}, int(from), int(from), {}, int(row));
            m_lines.move(from, row);
            endMoveRows();
        }
        if (m_lines[row].text != line.text) {
            m_lines[row].text = line.text;
            Q_EMIT dataChanged(index(int(row)), index(int(row)), {LineRole});
        }
    }
}
