// One budget's line in a pay period: what it is expected to take and what it has taken.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct PeriodBudgetSummary
{
    // The line's identity in lists.
    QString id;
    // The `id` of the CategoryBudget.
    QString budgetId;
    QString category;
    std::optional<QString> categoryLabel;
    // Decimal texts.
    QString projectedAmount;
    QString actualSpend;
    QString excess;
    // Plain text; the planner sets "over" apart from every other value.
    QString status;
    // Both set when the line is a shared budget's.
    std::optional<QString> sharedBudgetId;
    std::optional<QString> sharedBudgetName;

    // The category as a screen names it: see categoryDisplayName().
    QString categoryName() const;

    // Required: every key but "categoryLabel", "sharedBudgetId" and "sharedBudgetName", which may
    // be absent or null. Amounts are JSON strings, never numbers.
    static PeriodBudgetSummary decode(const Decoder &decoder);
};
