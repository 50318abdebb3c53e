#include "Networking/Requests/SharedBudgetSplitMode.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

constexpr std::array<QStringView, 2> rawValues {u"equal", u"custom"};

} // namespace

std::optional<SharedBudgetSplitMode> SharedBudgetSplitMode::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(rawValues, rawValue);
}

QString SharedBudgetSplitMode::rawValue() const
{
    return rawValues[m_value].toString();
}
