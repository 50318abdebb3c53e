// The saving a goal's plan asks for on each pay day.
#pragma once

#include <QString>

class Decoder;

struct GoalPlanPayPeriod
{
    // Decimal text.
    QString amount;
    // The user's pay cycle: "weekly", "fortnightly" or "monthly" are the ones screens word.
    QString cycle;

    static GoalPlanPayPeriod decode(const Decoder &decoder);

    friend bool operator==(const GoalPlanPayPeriod &, const GoalPlanPayPeriod &) = default;
};
