#include "Services/PlannerPeriod.h"

#include "Platform/RawValues.h"

namespace {

// In the order of PlannerPeriod::Value.
constexpr std::array<QStringView, 3> rawValues {u"weekly", u"fortnightly", u"monthly"};

} // namespace

QList<PlannerPeriod> PlannerPeriod::allCases()
{
    return {weekly, fortnightly, monthly};
}

std::optional<PlannerPeriod> PlannerPeriod::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(rawValues, rawValue);
}

QString PlannerPeriod::rawValue() const
{
    return rawValues[m_value].toString();
}
