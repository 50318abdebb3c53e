/*
 * Decodes the budgets and then the limit, without comparing the two.
 */
#include "Models/SharedBudgetList.h"

#include "Platform/Decoder.h"

SharedBudgetList SharedBudgetList::decode(const Decoder &decoder)
{
    return {decoder.decode<QList<SharedBudgetSummary>>("budgets"),
            decoder.decode<int>("maxBudgets")};
}
