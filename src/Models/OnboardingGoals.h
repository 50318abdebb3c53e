// The intro's goal question: the answers the service offers and the ones the user chose before.
#pragma once

#include "Models/OnboardingGoalOption.h"

#include <QList>
#include <QStringList>

class Decoder;

struct OnboardingGoals
{
    QList<OnboardingGoalOption> options;
    // Option ids; empty until the user has answered.
    QStringList selected;

    // Both keys are required, an empty "selected" list included.
    static OnboardingGoals decode(const Decoder &decoder);

    friend bool operator==(const OnboardingGoals &, const OnboardingGoals &) = default;
};
