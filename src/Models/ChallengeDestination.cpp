/*
 * Converts destinations to and from their wire texts through one shared table.
 */
#include "Models/ChallengeDestination.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

// Indexed by the enum's values, so the order must match: moneyMoment is 4 and finds
// "money_moment".
constexpr std::array<QStringView, 7> challengeDestinationRawValues {
        u"home", u"transactions", u"spending", u"goals", u"money_moment", u"budgets", u"unknown"};

} // namespace

std::optional<ChallengeDestination> ChallengeDestination::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(challengeDestinationRawValues, rawValue);
}

QString ChallengeDestination::rawValue() const
{
    return challengeDestinationRawValues[m_value].toString();
}
