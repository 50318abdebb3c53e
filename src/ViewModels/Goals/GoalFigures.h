// The saved, target, remaining and percent figures of a savings goal: the service's progress
// report when the goal carries one, else worked out from the goal's own amounts.
#pragma once

#include "Models/SavingsGoal.h"

#include <QString>

#include <optional>

struct GoalFigures
{
    double saved = 0;
    double target = 0;
    double remaining = 0;
    // Whole percent: the report's as sent, else the saved share of the target capped at 100 and
    // truncated toward zero (negative for a negative saved amount; 0 for no target).
    qint64 percent = 0;
    // The figures may be out of date: the report says so, or the goal has no linked account.
    bool isStale = false;
    std::optional<QString> currency;

    // Amounts that do not read as numbers count as 0.
    static GoalFigures of(const SavingsGoal &goal);
};
