/*
 * Converts split modes to and from their texts through one table.
 */
#include "Networking/Requests/SharedBudgetSplitMode.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

// Indexed by the enum value, so the order must match Value: custom is 1.
constexpr std::array<QStringView, 2> sharedBudgetSplitModeRawValues {u"equal", u"custom"};

} // namespace

std::optional<SharedBudgetSplitMode> SharedBudgetSplitMode::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(sharedBudgetSplitModeRawValues, rawValue);
}

QString SharedBudgetSplitMode::rawValue() const
{
    return sharedBudgetSplitModeRawValues[m_value].toString();
}
