/*
 * Converts onboarding arms to and from their stored text.
 */
#include "Services/OnboardingArm.h"

#include "Platform/RawValues.h"

#include <array>

namespace {

// In the order of Value, because rawValue() uses the enum's number as index: bankFirst is 1 and
// gives "bank_first".
constexpr std::array<QStringView, 3> onboardingArmRawValues {u"control", u"bank_first", u"soft"};

} // namespace

QList<OnboardingArm> OnboardingArm::allCases()
{
    return {control, bankFirst, soft};
}

std::optional<OnboardingArm> OnboardingArm::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(onboardingArmRawValues, rawValue);
}

QString OnboardingArm::rawValue() const
{
    return onboardingArmRawValues[m_value].toString();
}
