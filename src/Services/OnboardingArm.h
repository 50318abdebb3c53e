// The arm of the onboarding experiment the service placed the user in.
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class OnboardingArm
{
public:
    enum Value {
        control,
        // The bank-connection step comes before the rest of onboarding.
        bankFirst,
        soft,
    };

    constexpr OnboardingArm(Value value)
        : m_value(value)
    { }

    static QList<OnboardingArm> allCases();
    // Exact: "control", "bank_first" or "soft".
    static std::optional<OnboardingArm> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(OnboardingArm, OnboardingArm) = default;
    friend size_t qHash(OnboardingArm arm, size_t seed = 0) noexcept
    {
        return qHash(int(arm.m_value), seed);
    }

private:
    Value m_value;
};
