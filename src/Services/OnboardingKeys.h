// Where onboarding keeps its steps between launches: the steps that write them, the router that
// reads them at launch and the resets that forget them all name the same key.
#pragma once

#include <QString>

namespace OnboardingKeys {

inline const QString didSeeIntro = QStringLiteral("didSeeIntro");
inline const QString bankStepOwed = QStringLiteral("bankStepOwed");
inline const QString didSetupBudgets = QStringLiteral("didSetupBudgets");
// The arm the service assigned, as OnboardingArmCache writes it.
inline const QString onboardingArm = QStringLiteral("onboardingArm");

} // namespace OnboardingKeys
