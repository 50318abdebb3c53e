/*
 * Stores a shared list, a shared list of positions and the window of those positions that belongs
 * to this subset, and asserts that the window and its positions are in range.
 */
#include "ViewModels/Transactions/TransactionSubset.h"

#include <algorithm>
#include <utility>

// Positions are passed on by copy, not moved, because the same call also reads their size and
// arguments have no fixed evaluation order.
TransactionSubset::TransactionSubset(QList<Transaction> list, QList<qsizetype> positions)
    : TransactionSubset(std::move(list), positions, 0, positions.size())
{ }

TransactionSubset::TransactionSubset(QList<Transaction> list, QList<qsizetype> positions,
                                     qsizetype from, qsizetype count)
    : m_list(std::move(list))
    , m_positions(std::move(positions))
    , m_from(from)
    , m_size(count)
{
    Q_ASSERT(from >= 0 && count >= 0 && from + count <= m_positions.size());
    Q_ASSERT(std::all_of(
            m_positions.cbegin() + from, m_positions.cbegin() + from + count,
            [this](qsizetype position) { return position >= 0 && position < m_list.size(); }));
}
