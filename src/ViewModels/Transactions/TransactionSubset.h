// Some transactions of one list, in an order of their own. The list is shared rather than copied,
// so grouping a long history costs a position for each transaction, not a copy of it.
#pragma once

#include "Models/Transaction.h"

#include <QList>

#include <cstddef>
#include <iterator>

class TransactionSubset
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Transaction;
        using difference_type = std::ptrdiff_t;
        using pointer = const Transaction *;
        using reference = const Transaction &;

        const_iterator() = default;

        reference operator*() const { return m_subset->at(m_index); }
        pointer operator->() const { return &m_subset->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;

    private:
        friend class TransactionSubset;
        const_iterator(const TransactionSubset *subset, qsizetype index)
            : m_subset(subset)
            , m_index(index)
        { }

        const TransactionSubset *m_subset = nullptr;
        qsizetype m_index = 0;
    };

    TransactionSubset() = default;
    // The transactions at `positions` of `list`, in that order; every position must be in the list.
    TransactionSubset(QList<Transaction> list, QList<qsizetype> positions);
    // The transactions at the `count` positions from `from` of `positions`: the subsets of one
    // grouping share one list of positions rather than each making its own.
    TransactionSubset(QList<Transaction> list, QList<qsizetype> positions, qsizetype from,
                      qsizetype count);

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const Transaction &at(qsizetype index) const
    {
        Q_ASSERT(index >= 0 && index < m_size);
        return m_list.at(m_positions.at(m_from + index));
    }
    const Transaction &operator[](qsizetype index) const { return at(index); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    QList<Transaction> m_list;
    QList<qsizetype> m_positions;
    qsizetype m_from = 0;
    qsizetype m_size = 0;
};
