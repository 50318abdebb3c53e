// What the user can spare towards a goal, as far as the service can tell.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct GoalPlanSpare
{
    // Decimal texts; either may be unknown.
    std::optional<QString> perMonth;
    std::optional<QString> availableNow;

    static GoalPlanSpare decode(const Decoder &decoder);

    friend bool operator==(const GoalPlanSpare &, const GoalPlanSpare &) = default;
};
