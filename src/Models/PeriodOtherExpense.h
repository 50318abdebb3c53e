// Spending of one category outside every budget in a pay period; the uncategorised spending
// has a line of its own.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>

class Decoder;

struct PeriodOtherExpense
{
    // None for uncategorised spending.
    std::optional<QString> category;
    std::optional<QString> categoryLabel;
    // Decimal texts: spent so far, still expected, and projected for the whole period.
    QString actualSpend;
    QString upcomingAmount;
    QString projectedAmount;
    int transactionCount = 0;
    int billCount = 0;

    // The line's identity in lists: the category key, or "uncategorised" without one (so two
    // uncategorised lines share it). Never shown: see uncategorisedLabel().
    QString id() const;

    // "Uncategorised" in the application's language: the name of a line without a category.
    static QString uncategorisedLabel();

    // Required: the amounts, "transactionCount" and "billCount"; "category" and "categoryLabel"
    // may be absent or null. Amounts are JSON strings, never numbers.
    static PeriodOtherExpense decode(const Decoder &decoder);

    friend bool operator==(const PeriodOtherExpense &, const PeriodOtherExpense &) = default;
};

// Over every member in declaration order, so equal lines hash alike.
std::size_t qHash(const PeriodOtherExpense &expense, std::size_t seed = 0);
