// What a goal's plan could rely on when the service worked it out.
#pragma once

class Decoder;

struct GoalPlanAssumptions
{
    bool incomeKnown = false;
    bool payCycleKnown = false;
    // The plan rests on data the service knows to be incomplete.
    bool incomplete = false;

    // All three are required.
    static GoalPlanAssumptions decode(const Decoder &decoder);

    friend bool operator==(const GoalPlanAssumptions &, const GoalPlanAssumptions &) = default;
};
