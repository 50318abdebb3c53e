/*
 * Builds the card rows from the service's models, one static function for each kind of card. A
 * mission takes its icon and action label from a resolved presentation, a joinable challenge is
 * copied field by field, and a joined one also has its labels, tints and countdown worked out on
 * the way.
 */
#include "ViewModels/Challenges/ChallengeCardRows.h"

#include "Models/ChallengeCardPresentation.h"
#include "Models/ChallengeCountdown.h"
#include "ViewModels/Challenges/ChallengeCardTint.h"

#include <algorithm>

DailyMissionRow DailyMissionRow::from(const UserChallenge &mission)
{
    const ChallengeCardPresentation presentation = ChallengeCardPresentation::resolve(
            mission.challengeSlug, mission.challengeType, mission.icon, mission.actionLabel,
            mission.interaction, mission.destination);
    return {.id = mission.id,
            .name = mission.challengeName,
            .coinReward = mission.coinReward,
            .progressFraction = mission.progressFraction(),
            .icon = presentation.listIcon,
            .actionLabel = presentation.actionLabel};
}

JoinableChallengeRow JoinableChallengeRow::from(const ChallengeDefinition &definition)
{
    return {.id = definition.id,
            .name = definition.name,
            .description = definition.description,
            .durationDays = definition.durationDays,
            .xpReward = definition.xpReward,
            .coinReward = definition.coinReward};
}

JoinedChallengeRow JoinedChallengeRow::from(const UserChallenge &challenge, const QDateTime &now)
{
    // The clamp holds the bar to its track: a fraction of 1.3 is stored as 1.0. The tint is worked
    // out from the challenge itself, not from the clamped value. Countdown text and urgency are
    // asked with the same `now`, so both speak of one moment.
    return {.id = challenge.id,
            .name = challenge.challengeName,
            .description = challenge.challengeDescription,
            .statusLabel = challengeStatusLabel(challenge.status),
            .statusTint = challengeStatusTint(challenge.status),
            .progressText = challenge.progressText().value_or(QString()),
            .progressFraction = std::clamp(challenge.progressFraction(), 0.0, 1.0),
            .progressTint = challengeProgressTint(challenge),
            .countdown = ChallengeCountdown {challenge.status, challenge.expiresAt}.label(now),
            .countdownUrgent
            = ChallengeCountdown {challenge.status, challenge.expiresAt}.isUrgent(now),
            .xpReward = challenge.xpReward,
            .coinReward = challenge.coinReward};
}
