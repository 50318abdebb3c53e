/*
 * Puts a table model of its own in front of a TransactionTableModel, with a count of places that
 * may differ from the count of rows. As the source removes or inserts rows, markChanged() only
 * widens one marked range. sendChanges(), run on transactionsChanged or layoutChanged, then fits
 * the places to the rows and emits one data change over the range. data() reads straight from the
 * source, so a place holds no value of its own.
 */
#include "ViewModels/Transactions/TransactionTablePlaces.h"

#include <algorithm>
#include <utility>

namespace {

// What a place without a row shows for `role`: nothing, in the type a cell takes it as.
QVariant blankValue(int role)
{
    switch (role) {
    case TransactionTableModel::IsPositiveRole:
    case TransactionTableModel::IsSelectedRole:
    case TransactionTableModel::IsInSharedBudgetRole:
        return false;
    case TransactionTableModel::TransactionIdRole:
    case TransactionTableModel::DateTextRole:
    case TransactionTableModel::AmountTextRole:
        return QString();
    default:
        return {};
    }
}

} // namespace

TransactionTablePlaces::TransactionTablePlaces(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void TransactionTablePlaces::setRows(TransactionTableModel *rows)
{
    if (m_rows == rows)
        return;
    beginResetModel();
    // Drops every connection from the old rows to this object, lambdas included, as this is their
    // context. Otherwise the old rows could still mark places that now belong to the new ones.
    if (m_rows)
        m_rows->disconnect(this);
    m_rows = rows;
    m_places = 0;
    m_firstChanged = 0;
    m_lastChanged = -1;
    const int shownBefore = m_shownRows;
    m_shownRows = 0;
    if (m_rows) {
        m_places = m_rows->rowCount();
        m_shownRows = m_places;
        connect(m_rows, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    // The rows are gone by now, so this works out the last index from before the
                    // removal. With rows 2 to 4 of 10 removed, the count is 7, and 7 + (4 - 2) = 9
                    // marks places 2 to 9.
                    markChanged(first, m_rows->rowCount() + (last - first));
                });
        connect(m_rows, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int) {
                    // Every row from the first inserted one on has moved, so the mark runs to the
                    // new end.
                    markChanged(first, m_rows->rowCount() - 1);
                });
        connect(m_rows, &QAbstractItemModel::layoutChanged, this, [this] {
            markChanged(0, m_rows->rowCount() - 1);
            sendChanges();
        });
        connect(m_rows, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QList<int> &roles) {
                    // Within a change of the rows, it is part of the change sent as they are whole.
                    if (m_firstChanged <= m_lastChanged) {
                        markChanged(topLeft.row(), bottomRight.row());
                        return;
                    }
                    Q_EMIT dataChanged(index(topLeft.row(), topLeft.column()),
                                       index(bottomRight.row(), bottomRight.column()), roles);
                });
        connect(m_rows, &TransactionTableModel::transactionsChanged, this,
                &TransactionTablePlaces::sendChanges);
        // The QPointer is already null when destroyed is emitted, so only the counts and marks are
        // left to clear.
        connect(m_rows, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_places = 0;
            m_firstChanged = 0;
            m_lastChanged = -1;
            endResetModel();
            if (std::exchange(m_shownRows, 0) != 0)
                Q_EMIT shownRowsChanged();
        });
    }
    endResetModel();
    Q_EMIT rowsChanged();
    if (m_shownRows != shownBefore)
        Q_EMIT shownRowsChanged();
}

void TransactionTablePlaces::markChanged(int first, int last)
{
    // A layout change of an empty table comes as 0 to -1 and marks nothing.
    if (first > last)
        return;
    if (m_firstChanged > m_lastChanged) {
        // An empty mark is replaced, not merged: a minimum taken with its 0 would stretch every
        // change back to the first place.
        m_firstChanged = first;
        m_lastChanged = last;
        return;
    }
    m_firstChanged = std::min(m_firstChanged, first);
    m_lastChanged = std::max(m_lastChanged, last);
}

void TransactionTablePlaces::sendChanges()
{
    const int rows = m_rows->rowCount();
    // The places added or taken away below read their rows as they come.
    const int first = m_firstChanged;
    // With 5 places, 8 rows and 3 to 7 marked, this gives 4: places 5 to 7 are inserted, and the
    // data change covers 3 to 4.
    int last = std::min(m_lastChanged, m_places - 1);
    m_firstChanged = 0;
    m_lastChanged = -1;
    if (rows > m_places) {
        beginInsertRows({}, m_places, rows - 1);
        m_places = rows;
        endInsertRows();
    } else if (m_places - rows > spare(rows)) {
        // For 10 rows spare() is 266, so 300 places lose 10 to 299, while 200 places would all
        // stay.
        beginRemoveRows({}, rows, m_places - 1);
        m_places = rows;
        endRemoveRows();
        last = std::min(last, m_places - 1);
    }
    if (first <= last)
        Q_EMIT dataChanged(index(first, 0), index(last, columnCount() - 1));
    if (std::exchange(m_shownRows, rows) != rows)
        Q_EMIT shownRowsChanged();
}

int TransactionTablePlaces::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_places;
}

int TransactionTablePlaces::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TransactionTableModel::columnTotal;
}

QVariant TransactionTablePlaces::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Compared with the live count, not m_shownRows, as rows may have gone before sendChanges()
    // runs.
    if (!m_rows || index.row() >= m_rows->rowCount())
        return blankValue(role);
    return m_rows->data(m_rows->index(index.row(), index.column()), role);
}

QHash<int, QByteArray> TransactionTablePlaces::roleNames() const
{
    return m_rows ? m_rows->roleNames() : QHash<int, QByteArray>();
}
