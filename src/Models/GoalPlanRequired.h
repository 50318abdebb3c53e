// The saving a goal's plan asks for, per week, per month and per pay.
#pragma once

#include "Models/GoalPlanPayPeriod.h"

#include <QString>

#include <optional>

class Decoder;

struct GoalPlanRequired
{
    // Decimal texts.
    QString perWeek;
    QString perMonth;
    // Absent while the user's pay cycle is unknown.
    std::optional<GoalPlanPayPeriod> perPayPeriod;

    static GoalPlanRequired decode(const Decoder &decoder);

    friend bool operator==(const GoalPlanRequired &, const GoalPlanRequired &) = default;
};
