/*
 * Maps each class of security-key failure to what the user reads. The class alone decides: the
 * code and reason recorded in a PasskeyFailure do not reach these sentences.
 */
#include "Models/PasskeyFailureKind.h"

#include "Shared/AppLanguage.h"

std::optional<QString> PasskeyFailureKind::message() const
{
    switch (m_value) {
    case cancelled:
        // Callers must test for a value before they show anything.
        return std::nullopt;
    case notLinked:
        return AppLanguage::localized(
                "This app is not linked to the site yet. Try again later, or update the app.");
    case noPasskey:
        return AppLanguage::localized("There is no passkey for this site on this device.");
    case alreadyHasPasskey:
        return AppLanguage::localized("This device already has a passkey for this account.");
    case notInteractive:
        return AppLanguage::localized(
                "The passkey sheet could not open. Bring the app to the front and try again.");
    case notHandled:
        return AppLanguage::localized("This device did not act on the passkey request. Try again.");
    case invalidResponse:
        return AppLanguage::localized(
                "This device sent back a passkey answer we could not read. Try again.");
    // Also the default kind of a PasskeyFailure, so the wording has to fit a cause that nobody has
    // classified.
    case other:
        return AppLanguage::localized("We could not use a passkey on this device. Check that your "
                                      "security key is plugged in and try again.");
    case pinRequired:
        return AppLanguage::localized(
                "This security key needs a PIN. Set one up for it, then try again.");
    case pinInvalid:
        return AppLanguage::localized("That PIN is not right. Check it and try again.");
    // Kept apart from pinInvalid because entering another PIN does not help here.
    case pinBlocked:
        return AppLanguage::localized("This security key is locked after too many wrong PINs. "
                                      "Unplug it and plug it back in; if it stays locked, reset "
                                      "it.");
    case libraryMissing:
        return AppLanguage::localized("Security keys cannot be used on this computer because "
                                      "libfido2 is not installed. Install the libfido2-1 package, "
                                      "then try again.");
    }
    // Reached only by a value without a case, which is undefined behaviour; with no default above,
    // a compiler can warn about a missing one.
    Q_UNREACHABLE();
}
