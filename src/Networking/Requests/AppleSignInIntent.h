// Why Sign in with Apple runs: the user started it from the sign-in screen or from the sign-up
// screen. The service is told which with every Apple sign-in.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <optional>

class AppleSignInIntent
{
public:
    enum Value { signIn, signUp };

    constexpr AppleSignInIntent(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "sign_in" or "sign_up".
    static std::optional<AppleSignInIntent> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(AppleSignInIntent, AppleSignInIntent) = default;
    friend size_t qHash(AppleSignInIntent intent, size_t seed = 0) noexcept
    {
        return qHash(int(intent.m_value), seed);
    }

private:
    Value m_value;
};
