/*
 * Builds a challenge from the service's record by filling the members by position. The calls must
 * therefore follow the header's declaration order: swapping two of the same type, such as the XP
 * and coin rewards, would still compile and mix up their values.
 */
#include "Models/ChallengeDefinition.h"

#include "Platform/Decoder.h"

ChallengeDefinition ChallengeDefinition::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("name"),
            decoder.decode<QString>("description"),
            decoder.decode<QString>("challengeType"),
            decoder.decodeIfPresent<QString>("targetValue"),
            decoder.decode<qint64>("xpReward"),
            decoder.decode<qint64>("coinReward"),
            decoder.decode<qint64>("durationDays"),
            decoder.decode<bool>("isEnrolled"),
            decoder.decodeIfPresent<bool>("isDaily"),
            decoder.decodeIfPresent<QString>("icon"),
            decoder.decodeIfPresent<QString>("actionLabel"),
            decoder.decodeIfPresent<QString>("interaction"),
            decoder.decodeIfPresent<QString>("destination")};
}
