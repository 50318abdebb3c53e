/*
 * Reduces the sign-in, lock and onboarding flags to a single access level, then gives the title
 * and message that go with it. Both texts switch over the same level, so a new level needs a case
 * in each.
 */
#include "ViewModels/App/SettingsAccess.h"

#include "Shared/AppLanguage.h"

SettingsAccess SettingsAccess::of(const Situation &situation)
{
    if (!situation.isAuthenticated)
        return signedOut;
    if (situation.isLocked)
        return locked;
    // Reached only when signed in and unlocked: a locked user whose intro is still due gets
    // locked, not accountOnly.
    if (situation.needsIntro || situation.needsBankStep || situation.isResolvingArm)
        return accountOnly;
    return full;
}

std::optional<QString> SettingsAccess::title() const
{
    switch (m_value) {
    case signedOut:
        return AppLanguage::localized("Not signed in");
    case locked:
        return AppLanguage::localized("Orvanta is locked");
    case accountOnly:
        return AppLanguage::localized("Finish setting up first");
    case full:
        return std::nullopt;
    }
    Q_UNREACHABLE();
}

std::optional<QString> SettingsAccess::message() const
{
    switch (m_value) {
    case signedOut:
        return AppLanguage::localized("Sign in to Orvanta to see your account here.");
    case locked:
        return AppLanguage::localized("Unlock Orvanta to see your account here.");
    case accountOnly:
        return AppLanguage::localized("This shows here once you are into Orvanta.");
    case full:
        return std::nullopt;
    }
    Q_UNREACHABLE();
}
