// The intro's question of what the user wants help with: the choices on offer and the user's picks.
#pragma once

#include "Models/OnboardingGoals.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QStringList>

class OnboardingGoalsServicing
{
public:
    virtual ~OnboardingGoalsServicing() = default;

    virtual QCoro::Task<OnboardingGoals> fetchOnboardingGoals(Async::CancellationToken token) = 0;
    // Replaces what was stored before; the ids go out in the given order.
    virtual QCoro::Task<OnboardingGoals> setOnboardingGoals(QStringList ids,
                                                            Async::CancellationToken token)
            = 0;
};
