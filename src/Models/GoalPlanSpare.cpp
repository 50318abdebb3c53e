/*
 * Reads two optional texts, so an empty object decodes with neither known.
 */
#include "Models/GoalPlanSpare.h"

#include "Platform/Decoder.h"

GoalPlanSpare GoalPlanSpare::decode(const Decoder &decoder)
{
    return {decoder.decodeIfPresent<QString>("perMonth"),
            decoder.decodeIfPresent<QString>("availableNow")};
}
