/*
 * Converts periods to their raw texts and back through a single table.
 */
#include "Services/PlannerPeriod.h"

#include "Platform/RawValues.h"

namespace {

// In the order of PlannerPeriod::Value.
constexpr std::array<QStringView, 3> plannerPeriodRawValues {u"weekly", u"fortnightly", u"monthly"};

} // namespace

QList<PlannerPeriod> PlannerPeriod::allCases()
{
    return {weekly, fortnightly, monthly};
}

std::optional<PlannerPeriod> PlannerPeriod::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(plannerPeriodRawValues, rawValue);
}

QString PlannerPeriod::rawValue() const
{
    // The enum value is the index: monthly is 2 and gives "monthly". A case without a table entry
    // would read past the end.
    return plannerPeriodRawValues[m_value].toString();
}
