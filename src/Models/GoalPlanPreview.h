// The figures and the plan a goal would have with the values being edited.
#pragma once

#include "Models/GoalPlan.h"
#include "Models/GoalProgressReport.h"

class Decoder;

struct GoalPlanPreview
{
    GoalProgressReport progress;
    GoalPlan plan;

    // Both are required here, although a goal may come without them.
    static GoalPlanPreview decode(const Decoder &decoder);

    friend bool operator==(const GoalPlanPreview &, const GoalPlanPreview &) = default;
};
