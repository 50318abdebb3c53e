// How much the settings window may show, worked out from the application's state each time the
// window draws. Where content is not available the window shows the level's title and message.
#pragma once

#include <QString>

#include <optional>

class SettingsAccess
{
public:
    enum Value { signedOut, locked, accountOnly, full };

    // What the access depends on, as the application's router and lock report it.
    struct Situation
    {
        bool isAuthenticated = false;
        bool isLocked = false;
        bool needsIntro = false;
        bool needsBankStep = false;
        bool isResolvingArm = false;
    };

    constexpr SettingsAccess(Value value)
        : m_value(value)
    { }

    // The first that holds: signed out, then locked, then onboarding unfinished (the intro or
    // the bank step still due, or the onboarding experiment still being resolved): account
    // only; else full.
    static SettingsAccess of(const Situation &situation);

    constexpr Value value() const { return m_value; }
    // In the application's language; none for full access.
    std::optional<QString> title() const;
    std::optional<QString> message() const;

    friend constexpr bool operator==(SettingsAccess, SettingsAccess) = default;

private:
    Value m_value;
};
