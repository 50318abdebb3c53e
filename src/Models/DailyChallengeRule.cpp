/*
 * Lets the sent flag decide, even when false, before the challenge type.
 */
#include "Models/DailyChallengeRule.h"

bool countsAsDailyChallenge(std::optional<bool> isDaily, QStringView challengeType)
{
    if (isDaily)
        return *isDaily;
    return challengeType == u"action" || challengeType == u"trivia";
}
