#include "Services/OnboardingArm.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

constexpr std::array<QStringView, 3> rawValues {u"control", u"bank_first", u"soft"};

} // namespace

QList<OnboardingArm> OnboardingArm::allCases()
{
    return {control, bankFirst, soft};
}

std::optional<OnboardingArm> OnboardingArm::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(rawValues, rawValue);
}

QString OnboardingArm::rawValue() const
{
    return rawValues[m_value].toString();
}
