/*
 * Turns a libfido2 status into a passkey failure: kindOf sorts it into a kind and reasonOf finds
 * its text. The number itself is kept as the code, so statuses that share a kind can still be told
 * apart.
 */
#include "Services/Fido2Failure.h"

#include "Platform/Fido2Library.h"

using namespace Qt::StringLiterals;

namespace {

PasskeyFailureKind kindOf(int status)
{
    switch (status) {
    case FIDO_ERR_KEEPALIVE_CANCEL:
    case FIDO_ERR_ACTION_TIMEOUT:
    case FIDO_ERR_USER_ACTION_TIMEOUT:
    // The user declined on the key itself.
    case FIDO_ERR_OPERATION_DENIED:
        return PasskeyFailureKind::cancelled;
    case FIDO_ERR_NO_CREDENTIALS:
        return PasskeyFailureKind::noPasskey;
    case FIDO_ERR_CREDENTIAL_EXCLUDED:
        return PasskeyFailureKind::alreadyHasPasskey;
    case FIDO_ERR_UNSUPPORTED_OPTION:
    case FIDO_ERR_UNSUPPORTED_ALGORITHM:
        return PasskeyFailureKind::notHandled;
    case FIDO_ERR_RX_NOT_CBOR:
    case FIDO_ERR_RX_INVALID_CBOR:
    case FIDO_ERR_INVALID_CBOR:
    case FIDO_ERR_CBOR_UNEXPECTED_TYPE:
        return PasskeyFailureKind::invalidResponse;
    case FIDO_ERR_PIN_REQUIRED:
    case FIDO_ERR_PIN_NOT_SET:
    // Built-in verification, such as a fingerprint, is locked out here, which leaves the PIN as
    // the way in; hence pinRequired and not pinBlocked.
    case FIDO_ERR_UV_BLOCKED:
        return PasskeyFailureKind::pinRequired;
    case FIDO_ERR_PIN_INVALID:
        return PasskeyFailureKind::pinInvalid;
    case FIDO_ERR_PIN_BLOCKED:
    case FIDO_ERR_PIN_AUTH_BLOCKED:
        return PasskeyFailureKind::pinBlocked;
    case fido2LibraryMissing:
        return PasskeyFailureKind::libraryMissing;
    // A status without a case above, such as one a newer libfido2 adds, lands here.
    default:
        return PasskeyFailureKind::other;
    }
}

// The library names its own statuses; it names none when it is not there.
std::optional<QString> reasonOf(int status)
{
    // This status means there is no library to ask, so its text is given here.
    if (status == fido2LibraryMissing)
        return u"libfido2 could not be loaded"_s;
    const Fido2Library &fido = Fido2Library::system();
    // There is no fido_strerr to call without the library; the failure still carries its code and
    // kind.
    if (!fido.loaded())
        return std::nullopt;
    return QString::fromLatin1(fido.fido_strerr(status));
}

} // namespace

PasskeyFailure fido2Failure(int status)
{
    return {.domain = u"libfido2"_s,
            .code = status,
            .reason = reasonOf(status),
            .kind = kindOf(status)};
}
