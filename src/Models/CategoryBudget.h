// A budget on one spending category: its limit for a period, the figures of the period under
// way and its alert settings.
//
// Amounts are decimal text kept exactly as they came; a reader that needs a figure parses it.
// Dates are the service's text, never parsed here.
#pragma once

#include "Shared/BudgetStatus.h"

#include <QList>
#include <QString>

#include <cstddef>
#include <optional>

class Decoder;

struct CategoryBudget
{
    // The budget's identity, in lists too.
    QString id;
    // The category key the budget covers, and the service's label for it.
    QString category;
    std::optional<QString> categoryLabel;
    // The limit for one period.
    QString amount;
    // A key of PeriodKeys as a rule, but any text the service sends.
    QString periodType;
    bool isActive = false;
    // The period under way: what was spent, what is left, the share of the limit spent (1 is
    // the whole limit), its standing, its last day and the days left.
    std::optional<QString> spent;
    std::optional<QString> remaining;
    std::optional<double> fraction;
    std::optional<BudgetStatus> status;
    std::optional<QString> periodEnd;
    std::optional<int> daysLeft;
    // Alert thresholds in whole percents of the limit (100 is over budget), and the pace alert.
    std::optional<QList<qint64>> alertPoints;
    std::optional<bool> paceAlert;

    // The category as a screen names it: see categoryDisplayName().
    QString categoryName() const;

    // What is left to spend, never below 0: `remaining` when it reads as a number, else `amount`
    // when that does, else 0. Reading takes the whole text by WireNumber's rules, so a text with
    // blanks, grouping or words falls through to the next one.
    double remainingValue() const;

    // Required: "id", "category", "amount", "periodType" (texts, amounts as JSON strings, never
    // numbers) and "isActive". Every other key may be absent or null. "status" takes any text (see
    // BudgetStatus::decode).
    static CategoryBudget decode(const Decoder &decoder);

    friend bool operator==(const CategoryBudget &, const CategoryBudget &) = default;
};

// Over every member in declaration order, so equal budgets hash alike.
std::size_t qHash(const CategoryBudget &budget, std::size_t seed = 0);
