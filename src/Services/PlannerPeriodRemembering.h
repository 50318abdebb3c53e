// What the planner needs to open with the period a user chose last time on this computer.
#pragma once

#include "Services/PlannerPeriod.h"

#include <QString>

#include <optional>

class PlannerPeriodRemembering
{
public:
    virtual ~PlannerPeriodRemembering() = default;

    // None when the user chose nothing yet, or what is stored is not a period.
    virtual std::optional<PlannerPeriod> rememberedPeriod(const QString &userId) const = 0;
    // Replaces the user's earlier choice; other users' choices stay.
    virtual void rememberPeriod(PlannerPeriod period, const QString &userId) = 0;

protected:
    PlannerPeriodRemembering() = default;
    PlannerPeriodRemembering(const PlannerPeriodRemembering &) = default;
    PlannerPeriodRemembering &operator=(const PlannerPeriodRemembering &) = default;
};
