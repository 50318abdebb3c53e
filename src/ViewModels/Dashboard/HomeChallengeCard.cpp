/*
 * Turns a joined challenge into plain values that a list can compare and show. The challenge's
 * texts and icon pass through a shared presentation lookup, its progress gives the bar and the
 * tones, and its status and expiry give the countdown. The countdown is worked out for the moment
 * passed in, so a card does not age by itself and has to be made again to stay right.
 */
#include "ViewModels/Dashboard/HomeChallengeCard.h"

#include "Models/ChallengeCardPresentation.h"
#include "Models/ChallengeCountdown.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::optional<HomeTone::Value> HomeChallengeCard::capTone(const UserChallenge &challenge)
{
    // No tone, rather than a default one, lets the bar and the caption each fall back to their own
    // colour.
    if (challenge.progressKind != u"cap"_s)
        return std::nullopt;
    const double fraction = challenge.progressFraction();
    // The higher bound has to be tested first, since 0.85 also passes the lower one. A share of
    // 0.8 is red, 0.79 orange and 0.49 brand; a NaN fails both tests and ends as brand.
    if (fraction >= 0.8)
        return HomeTone::SystemRed;
    if (fraction >= 0.5)
        return HomeTone::SystemOrange;
    return HomeTone::Brand;
}

HomeChallengeCard HomeChallengeCard::from(const UserChallenge &challenge, const QDateTime &now)
{
    const auto presentation = ChallengeCardPresentation::resolve(
            challenge.challengeSlug, challenge.challengeType, challenge.icon, challenge.actionLabel,
            challenge.interaction, challenge.destination);
    // Asked once for two uses: a cap at 0.6 makes both bar and caption orange, while any other
    // kind gets a brand bar and a secondary caption.
    const auto tone = capTone(challenge);
    // The bar gets this clamped: 1.3 fills it, and a negative share or NaN leaves it empty. The
    // tone is chosen from the unclamped share.
    const double fraction = challenge.progressFraction();
    return {.id = challenge.id,
            .name = challenge.challengeName,
            .description = challenge.challengeDescription,
            .symbol = presentation.cardIcon,
            .actionLabel = presentation.actionLabel,
            .isCompleted = challenge.status == u"completed"_s,
            .coinsText = u'+' + QString::number(challenge.coinReward),
            .coins = challenge.coinReward,
            .barFraction = fraction > 0 ? std::min(fraction, 1.0) : 0,
            .barTone = tone.value_or(HomeTone::Brand),
            .caption = challenge.progressText().value_or(QString()),
            .captionTone = tone.value_or(HomeTone::Secondary),
            .countdown = ChallengeCountdown {challenge.status, challenge.expiresAt}.label(now)};
}

std::array<ListRole<HomeChallengeCard>, 13> HomeChallengeCard::roles()
{
    // The count in the return type goes with this list and has to grow with it: a fourteenth entry
    // does not compile against 13.
    return {listRole<&HomeChallengeCard::id>("challengeId"),
            listRole<&HomeChallengeCard::name>("name"),
            listRole<&HomeChallengeCard::description>("description"),
            listRole<&HomeChallengeCard::symbol>("symbol"),
            listRole<&HomeChallengeCard::actionLabel>("actionLabel"),
            listRole<&HomeChallengeCard::isCompleted>("isCompleted"),
            listRole<&HomeChallengeCard::coinsText>("coinsText"),
            listRole<&HomeChallengeCard::coins>("coins"),
            listRole<&HomeChallengeCard::barFraction>("barFraction"),
            listRole<&HomeChallengeCard::barTone>("barTone"),
            listRole<&HomeChallengeCard::caption>("caption"),
            listRole<&HomeChallengeCard::captionTone>("captionTone"),
            listRole<&HomeChallengeCard::countdown>("countdown")};
}
