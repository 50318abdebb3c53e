// A transaction list as filter passes read it. What the filters compare is derived from every
// transaction once, when the list arrives, not again in every pass: the instant its date names,
// its amount (the original amount when there is one) read as a decimal, its type, category and
// tag ids as small codes, and its merchant name and description as codes of the list's distinct
// texts, which are lower-cased once each and laid end to end in one text. A pass then compares
// numbers and searches one run of memory, no longer than the distinct texts, rather than visiting
// several separate strings of every transaction; bench/TransactionFilterBench.cpp prints what the
// preparation costs beside what a pass costs.
#pragma once

#include "Models/Transaction.h"
#include "Platform/Decimal.h"

#include <QList>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

// Never changes once made; copies share the list and what was derived from it, so a pass on a
// worker reads them while the main thread keeps its copy.
class FilterableTransactions
{
public:
    FilterableTransactions();
    explicit FilterableTransactions(QList<Transaction> transactions);

    const QList<Transaction> &transactions() const;
    qsizetype size() const;

    // Equal texts among the rows' types, categories and tag ids share one code, and different
    // texts have different codes. A text no row holds gives a code that no row has.
    int codeOf(const QString &text) const;
    int typeCode(qsizetype row) const;
    // None for a row without a category.
    std::optional<int> categoryCode(qsizetype row) const;
    // Whether the row came with a tag list at all, even an empty one.
    bool carriesTagList(qsizetype row) const;
    bool carriesTag(qsizetype row, int tagIdCode) const;

    // The instant of the row's date as parseServerDate reads it; none when it does not read.
    std::optional<qint64> msecsSinceEpoch(qsizetype row) const;
    // The row's original amount when it has one, else its amount, read as a decimal unchanged;
    // none when it does not read.
    const std::optional<Decimal> &amount(qsizetype row) const;
    // Which of the list's distinct merchant names and descriptions, lower-cased as
    // QString::toLower() lower-cases them, contain `lowerCasedQuery` (not empty). A match runs
    // within one text, never from one into the next.
    using TextMatches = std::vector<bool>;
    TextMatches textsContaining(QStringView lowerCasedQuery) const;
    // Whether the row's merchant name or description is among the matches.
    bool rowContains(const TextMatches &matches, qsizetype row) const;

private:
    struct Columns;
    std::shared_ptr<const Columns> m_columns;
};
