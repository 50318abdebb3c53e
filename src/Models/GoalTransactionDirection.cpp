/*
 * Converts a direction to and from the service's text through one table.
 */
#include "Models/GoalTransactionDirection.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

// Indexed by Value, so the order must follow the enum: moneyIn is 0 and gives "in".
constexpr std::array<QStringView, 2> rawValues {u"in", u"all"};

} // namespace

std::optional<GoalTransactionDirection> GoalTransactionDirection::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(rawValues, rawValue);
}

QString GoalTransactionDirection::rawValue() const
{
    return rawValues[m_value].toString();
}
