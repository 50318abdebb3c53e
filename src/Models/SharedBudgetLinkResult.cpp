/*
 * Reads the flag and the refund count, in the struct's member order.
 */
#include "Models/SharedBudgetLinkResult.h"

#include "Platform/Decoder.h"

SharedBudgetLinkResult SharedBudgetLinkResult::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("linked"), decoder.decode<int>("refundsLinked")};
}
