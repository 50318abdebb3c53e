/*
 * Builds ceremony errors through named factories and derives two texts from them: a log line made
 * once at construction, and a user message translated at each call. The constructor is private,
 * and the factories keep a failure present exactly when the kind is system.
 */
#include "Models/PasskeyCeremonyError.h"

#include "Shared/AppLanguage.h"

namespace {

QByteArray describe(PasskeyCeremonyError::Kind kind, const std::optional<PasskeyFailure> &failure)
{
    switch (kind) {
    case PasskeyCeremonyError::Kind::system:
        // Reads the failure unchecked, so the system kind must not be built without one. Domain
        // "usb" and code 5 end the line with "domain=usb code=5".
        return "passkey ceremony failed: domain=" + failure->domain.toUtf8()
                + " code=" + QByteArray::number(failure->code);
    case PasskeyCeremonyError::Kind::cancelled:
        return "passkey ceremony cancelled";
    case PasskeyCeremonyError::Kind::malformedOptions:
        return "passkey options malformed";
    case PasskeyCeremonyError::Kind::failed:
        return "passkey ceremony ended without a credential";
    }
    Q_UNREACHABLE();
}

} // namespace

// The log text is stored because what() may not throw and returns a pointer that has to outlive
// the call.
PasskeyCeremonyError::PasskeyCeremonyError(Kind kind, const std::optional<PasskeyFailure> &failure)
    : m_kind(kind)
    , m_failure(failure)
    , m_what(describe(kind, failure))
{ }

PasskeyCeremonyError PasskeyCeremonyError::from(const PasskeyFailure &failure)
{
    // The failure's domain and code are dropped here, so the result equals a plain cancelled().
    if (failure.kind == PasskeyFailureKind::cancelled)
        return cancelled();
    return PasskeyCeremonyError(Kind::system, failure);
}

PasskeyCeremonyError PasskeyCeremonyError::cancelled()
{
    return PasskeyCeremonyError(Kind::cancelled, std::nullopt);
}

PasskeyCeremonyError PasskeyCeremonyError::malformedOptions()
{
    return PasskeyCeremonyError(Kind::malformedOptions, std::nullopt);
}

PasskeyCeremonyError PasskeyCeremonyError::failed()
{
    return PasskeyCeremonyError(Kind::failed, std::nullopt);
}

std::optional<QString> PasskeyCeremonyError::message() const
{
    switch (m_kind) {
    case Kind::system:
        return m_failure->kind.message();
    case Kind::cancelled:
        return std::nullopt;
    case Kind::malformedOptions:
        return AppLanguage::localized("Something went wrong. Please try again.");
    case Kind::failed:
        // This kind carries no failure to ask, so it borrows the message of the general failure
        // kind.
        return PasskeyFailureKind(PasskeyFailureKind::other).message();
    }
    Q_UNREACHABLE();
}

const char *PasskeyCeremonyError::what() const noexcept
{
    return m_what.constData();
}
