// The arm remembered between launches (under OnboardingKeys::onboardingArm), so the next launch
// knows it at once and onboarding events can say which arm they come from.
#pragma once

#include "Platform/UserDefaults.h"
#include "Services/OnboardingArm.h"

class OnboardingArmCache
{
public:
    // The store must outlive this object.
    explicit OnboardingArmCache(UserDefaults *defaults = UserDefaults::standard());

    // None when nothing is stored; any text but "bank_first" and "soft" reads as control, so a
    // damaged or retired arm never leaves the user without one.
    std::optional<OnboardingArm> read() const;
    void write(OnboardingArm arm) const;
    void clear() const;

private:
    UserDefaults *m_defaults;
};
