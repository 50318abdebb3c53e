#include "Models/ChallengeInteraction.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

constexpr std::array<QStringView, 9> rawValues {
        u"automatic",           u"claim",         u"trivia",
        u"review_transactions", u"rate_purchase", u"view_spending",
        u"view_insight",        u"view_goals",    u"unknown"};

} // namespace

std::optional<ChallengeInteraction> ChallengeInteraction::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(rawValues, rawValue);
}

QString ChallengeInteraction::rawValue() const
{
    return rawValues[m_value].toString();
}
