#include "Services/OnboardingArmCache.h"

using namespace Qt::StringLiterals;

namespace {

const auto armKey = u"onboardingArm"_s;

} // namespace

OnboardingArmCache::OnboardingArmCache(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

std::optional<OnboardingArm> OnboardingArmCache::read() const
{
    const auto stored = m_defaults->string(armKey);
    if (!stored)
        return std::nullopt;
    return OnboardingArm::fromRawValue(*stored).value_or(OnboardingArm::control);
}

void OnboardingArmCache::write(OnboardingArm arm) const
{
    m_defaults->set(armKey, arm.rawValue());
}

void OnboardingArmCache::clear() const
{
    m_defaults->remove(armKey);
}
