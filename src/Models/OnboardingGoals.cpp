/*
 * Reads the offered options and the earlier selection, without checking that each selected id
 * names an option.
 */
#include "Models/OnboardingGoals.h"

#include "Platform/Decoder.h"

OnboardingGoals OnboardingGoals::decode(const Decoder &decoder)
{
    return {decoder.decode<QList<OnboardingGoalOption>>("options"),
            decoder.decode<QStringList>("selected")};
}
