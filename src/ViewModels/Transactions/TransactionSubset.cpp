#include "ViewModels/Transactions/TransactionSubset.h"

#include <algorithm>
#include <utility>

TransactionSubset::TransactionSubset(QList<Transaction> list, QList<qsizetype> positions)
    : m_list(std::move(list))
    , m_positions(std::move(positions))
{
    Q_ASSERT(std::ranges::all_of(m_positions, [this](qsizetype position) {
        return position >= 0 && position < m_list.size();
    }));
}
