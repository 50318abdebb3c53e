/*
 * Turns the service's refusal codes into enumerators and back, and into sentences for the user.
 * One table, ordered like the enumeration, serves both directions between text and value, while a
 * switch picks the sentence. A new code therefore needs an enumerator, a table entry at the same
 * position and a case in the switch.
 */
#include "Models/PasskeyErrorCode.h"

#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <array>

namespace {

// The order must be that of Value, because rawValue() uses the enumerator as an index:
// tooManyPasskeys is 5, and entry 5 is "too_many_passkeys". An entry out of place would give codes
// the wrong text without a compile error.
constexpr std::array<QStringView, 14> passkeyErrorCodeRawValues {
        u"passkeys_unavailable",         u"passkey_challenge_expired",
        u"passkey_registration_failed",  u"passkey_sign_in_failed",
        u"passkey_already_registered",   u"too_many_passkeys",
        u"last_sign_in_method",          u"incorrect_current_password",
        u"passkey_code_required",        u"passkey_code_incorrect",
        u"passkey_code_expired",         u"passkey_code_too_many_attempts",
        u"passkey_code_resend_too_soon", u"passkey_code_not_needed",
};

} // namespace

// Searches the table for the text; a code that is not in it gives no value, so callers must be
// ready for codes the application does not know.
std::optional<PasskeyErrorCode> PasskeyErrorCode::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(passkeyErrorCodeRawValues, rawValue);
}

QString PasskeyErrorCode::rawValue() const
{
    return passkeyErrorCodeRawValues[m_value].toString();
}

QString PasskeyErrorCode::message() const
{
    switch (m_value) {
    case passkeysUnavailable:
        return AppLanguage::localized("Passkeys are not available right now.");
    case passkeyChallengeExpired:
        return AppLanguage::localized("That took too long. Please try again.");
    case passkeyRegistrationFailed:
        return AppLanguage::localized("We could not save that passkey. Please try again.");
    case passkeySignInFailed:
        return AppLanguage::localized("We could not sign you in with that passkey.");
    case passkeyAlreadyRegistered:
        return AppLanguage::localized("This device already has a passkey for your account.");
    case tooManyPasskeys:
        return AppLanguage::localized(
                "You have reached the limit of passkeys. Remove one to add another.");
    case lastSignInMethod:
        return AppLanguage::localized("This is your only way to sign in, so it cannot be removed.");
    case incorrectCurrentPassword:
        return AppLanguage::localized("That is not your current password. Check it and try again.");
    case passkeyCodeRequired:
        return AppLanguage::localized("Enter the code we emailed you.");
    case passkeyCodeIncorrect:
        return AppLanguage::localized("That code is not right. Check the email and try again.");
    case passkeyCodeExpired:
        return AppLanguage::localized("That code has expired. Send a new code and try again.");
    case passkeyCodeTooManyAttempts:
        return AppLanguage::localized("Too many wrong tries. Send a new code and try again.");
    case passkeyCodeResendTooSoon:
        return AppLanguage::localized("Wait a minute before asking for another code.");
    case passkeyCodeNotNeeded:
        return AppLanguage::localized("Your account does not need a code. Try again.");
    }
    // Each enumerator returns above. A value without a case would get here, which is undefined
    // behaviour.
    Q_UNREACHABLE();
}
