/*
 * Decodes a mission and works out the spent share of its budget.
 */
#include "Models/Mission.h"

#include "Models/AmountShare.h"
#include "Platform/Decoder.h"

Mission Mission::decode(const Decoder &decoder)
{
    // Filled by position, so swapping the two amounts would still compile.
    return {decoder.decode<QString>("category"), decoder.decode<QString>("actualSpend"),
            decoder.decode<QString>("budgetAmount"), decoder.decode<qint64>("daysRemaining"),
            decoder.decode<MissionReward>("reward")};
}

double Mission::spentFraction() const
{
    // Spend goes first: "50.00" of "200.00" gives 0.25.
    return amountShare(actualSpend, budgetAmount);
}
