// The user's shared budgets, and how many they may be in.
#pragma once

#include "Models/SharedBudgetSummary.h"

#include <QList>

class Decoder;

struct SharedBudgetList
{
    // In the service's order.
    QList<SharedBudgetSummary> budgets;
    int maxBudgets = 0;

    // Both required; one budget that does not decode fails the whole list.
    static SharedBudgetList decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetList &, const SharedBudgetList &) = default;
};
