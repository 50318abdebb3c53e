/*
 * Decodes the three flags by position; all are bools, so a swapped pair would still compile.
 */
#include "Models/GoalPlanAssumptions.h"

#include "Platform/Decoder.h"

GoalPlanAssumptions GoalPlanAssumptions::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("incomeKnown"), decoder.decode<bool>("payCycleKnown"),
            decoder.decode<bool>("incomplete")};
}
