/*
 * Keeps the arm in the preferences as its raw text.
 */
#include "Services/OnboardingArmCache.h"

#include "Services/OnboardingKeys.h"

OnboardingArmCache::OnboardingArmCache(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

std::optional<OnboardingArm> OnboardingArmCache::read() const
{
    const auto stored = m_defaults->string(OnboardingKeys::onboardingArm);
    if (!stored)
        return std::nullopt;
    // Absence was ruled out above, so control stands in only for text that fromRawValue() does not
    // know, such as "Soft" with a capital.
    return OnboardingArm::fromRawValue(*stored).value_or(OnboardingArm::control);
}

void OnboardingArmCache::write(OnboardingArm arm) const
{
    m_defaults->set(OnboardingKeys::onboardingArm, arm.rawValue());
}

void OnboardingArmCache::clear() const
{
    m_defaults->remove(OnboardingKeys::onboardingArm);
}
