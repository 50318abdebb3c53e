/*
 * Reads the weekly and monthly amounts as required texts, the per-pay saving only when present.
 */
#include "Models/GoalPlanRequired.h"

#include "Platform/Decoder.h"

GoalPlanRequired GoalPlanRequired::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("perWeek"), decoder.decode<QString>("perMonth"),
            decoder.decodeIfPresent<GoalPlanPayPeriod>("perPayPeriod")};
}
