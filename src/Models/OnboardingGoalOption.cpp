/*
 * Reads a goal option, and turns the set of chosen ids into an ordered list.
 */
#include "Models/OnboardingGoalOption.h"

#include "Platform/Decoder.h"

OnboardingGoalOption OnboardingGoalOption::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"), decoder.decode<QString>("title"),
            decoder.decode<QString>("subtitle")};
}

QStringList OnboardingGoalOption::chosenIDs(const QSet<QString> &chosen,
                                            const QList<OnboardingGoalOption> &options)
{
    QStringList ids;
    // Walks the options, not the set, because a QSet has no defined order: options a, b, c with c,
    // a, x chosen give a, c.
    for (const OnboardingGoalOption &option : options) {
        if (chosen.contains(option.id))
            ids.append(option.id);
    }
    return ids;
}
