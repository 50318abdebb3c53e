/*
 * Picks the card's colours from the challenge's status and, for a spending cap, from how full it
 * is. The bar's tint asks the cap first, and an empty answer lets the status decide.
 */
#include "ViewModels/Challenges/ChallengeCardTint.h"

ChallengeCardTint::Value challengeStatusTint(QStringView status)
{
    if (status == u"completed")
        return ChallengeCardTint::Accent;
    if (status == u"failed" || status == u"expired")
        return ChallengeCardTint::Red;
    return ChallengeCardTint::SoftAccent;
}

std::optional<ChallengeCardTint::Value> challengeCapTint(const UserChallenge &challenge)
{
    if (challenge.progressKind != u"cap")
        return std::nullopt;
    const double fraction = challenge.progressFraction();
    // Tested from the highest bound down: 0.8 gives red, 0.79 orange and 0.49 green. In the other
    // order 0.9 would stop at orange.
    if (fraction >= 0.8)
        return ChallengeCardTint::Red;
    if (fraction >= 0.5)
        return ChallengeCardTint::Orange;
    return ChallengeCardTint::Green;
}

ChallengeCardTint::Value challengeProgressTint(const UserChallenge &challenge)
{
    if (const auto cap = challengeCapTint(challenge))
        return *cap;
    return challenge.status == u"completed" ? ChallengeCardTint::Accent
                                            : ChallengeCardTint::SoftAccent;
}
