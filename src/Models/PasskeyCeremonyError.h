// How a security-key ceremony failed, with what the user is told about it.
#pragma once

#include "Models/PasskeyFailure.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

class PasskeyCeremonyError : public std::exception
{
public:
    enum class Kind {
        // The key or its library reported a failure; failure() tells which.
        system,
        // The user dismissed the prompt.
        cancelled,
        // A challenge or user id of the service's options is not base64url.
        malformedOptions,
        // The ceremony finished without the credential it needs.
        failed,
    };

    // cancelled for a cancelled failure, else system carrying the failure: a system error never
    // carries a cancellation.
    static PasskeyCeremonyError from(const PasskeyFailure &failure);
    static PasskeyCeremonyError cancelled();
    static PasskeyCeremonyError malformedOptions();
    static PasskeyCeremonyError failed();

    Kind kind() const { return m_kind; }
    // Present for system only.
    const std::optional<PasskeyFailure> &failure() const { return m_failure; }

    // What the user is told, in the language chosen at the moment of the call; none for a
    // cancellation, which shows nothing.
    std::optional<QString> message() const;

    // The kind, and a system failure's domain and code, for logs.
    const char *what() const noexcept override;

    friend bool operator==(const PasskeyCeremonyError &a, const PasskeyCeremonyError &b)
    {
        return a.m_kind == b.m_kind && a.m_failure == b.m_failure;
    }

private:
    PasskeyCeremonyError(Kind kind, const std::optional<PasskeyFailure> &failure);

    Kind m_kind;
    std::optional<PasskeyFailure> m_failure;
    QByteArray m_what;
};
