/*
 * Keeps the amount as text, so no conversion can round it.
 */
#include "Models/GoalPlanPayPeriod.h"

#include "Platform/Decoder.h"

GoalPlanPayPeriod GoalPlanPayPeriod::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("amount"), decoder.decode<QString>("cycle")};
}
