// The machine codes of a refused passkey request, part of the service's contract: the screens
// decide their next step by them, and each has a fixed sentence.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class PasskeyErrorCode
{
public:
    enum Value {
        passkeysUnavailable, // "passkeys_unavailable"
        passkeyChallengeExpired, // "passkey_challenge_expired"
        passkeyRegistrationFailed, // "passkey_registration_failed"
        passkeySignInFailed, // "passkey_sign_in_failed"
        passkeyAlreadyRegistered, // "passkey_already_registered"
        tooManyPasskeys, // "too_many_passkeys"
        lastSignInMethod, // "last_sign_in_method"
        incorrectCurrentPassword, // "incorrect_current_password"
        passkeyCodeRequired, // "passkey_code_required"
        passkeyCodeIncorrect, // "passkey_code_incorrect"
        passkeyCodeExpired, // "passkey_code_expired"
        passkeyCodeTooManyAttempts, // "passkey_code_too_many_attempts"
        passkeyCodeResendTooSoon, // "passkey_code_resend_too_soon"
        passkeyCodeNotNeeded, // "passkey_code_not_needed"
    };

    constexpr PasskeyErrorCode(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive, the whole text.
    static std::optional<PasskeyErrorCode> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // The sentence shown for this code, in the language chosen at the moment of the call.
    QString message() const;

    friend constexpr bool operator==(PasskeyErrorCode, PasskeyErrorCode) = default;

private:
    Value m_value;
};
