// Whether a transaction belongs to a shared budget: when its sharedBudgetId is present and not
// empty; nothing else is consulted.
#pragma once

#include "Models/Transaction.h"

inline bool isInSharedBudget(const Transaction &transaction)
{
    return transaction.sharedBudgetId && !transaction.sharedBudgetId->isEmpty();
}
