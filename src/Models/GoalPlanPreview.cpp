/*
 * Decodes both nested records; a failure in either fails the preview.
 */
#include "Models/GoalPlanPreview.h"

#include "Platform/Decoder.h"

GoalPlanPreview GoalPlanPreview::decode(const Decoder &decoder)
{
    return {decoder.decode<GoalProgressReport>("progress"), decoder.decode<GoalPlan>("plan")};
}
