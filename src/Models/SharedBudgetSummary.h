// One shared budget as the list of the user's shared budgets shows it. Amounts stay the decimal
// text the service sent; days stay text too.
#pragma once

#include "Models/SharedBudgetAccess.h"

#include <QString>

#include <optional>

class Decoder;

struct SharedBudgetSummary
{
    QString id;
    QString name;
    // The key of the spending category the budget counts.
    QString category;
    // The currency of every amount of the budget.
    QString currency;
    QString limit;
    // Counted so far in the current period.
    QString spent;
    int percentUsed = 0;
    // The name of the period kind ("monthly"); the list may leave it out.
    std::optional<QString> period;
    // The first and last day of the current period.
    QString periodStart;
    QString periodEnd;
    int daysLeft = 0;
    int memberCount = 0;
    bool isOwner = false;
    SharedBudgetAccess access = SharedBudgetAccess::full;

    // Every member under its own name; "period" may be absent or null, the others are required.
    static SharedBudgetSummary decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetSummary &, const SharedBudgetSummary &) = default;
};
