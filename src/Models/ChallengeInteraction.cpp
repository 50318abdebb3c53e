/*
 * Converts interactions to and from their wire texts through one shared table.
 */
#include "Models/ChallengeInteraction.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

// Indexed by the enum's values: ratePurchase is 4 and finds "rate_purchase". A new value needs its
// text at the same position.
constexpr std::array<QStringView, 9> challengeInteractionRawValues {
        u"automatic",           u"claim",         u"trivia",
        u"review_transactions", u"rate_purchase", u"view_spending",
        u"view_insight",        u"view_goals",    u"unknown"};

} // namespace

std::optional<ChallengeInteraction> ChallengeInteraction::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(challengeInteractionRawValues, rawValue);
}

QString ChallengeInteraction::rawValue() const
{
    return challengeInteractionRawValues[m_value].toString();
}
