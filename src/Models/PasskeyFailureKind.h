// The class of a security-key failure, which decides what the user is told and whether the
// failure is logged and reported.
#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

class PasskeyFailureKind
{
public:
    enum Value {
        // The user dismissed the prompt, or the key was not touched in time.
        cancelled,
        // The relying party the service named is not the one this application serves.
        notLinked,
        // The key holds no passkey for the relying party.
        noPasskey,
        // The key already holds a passkey of this account.
        alreadyHasPasskey,
        // The prompt could not be shown.
        notInteractive,
        // The key did not act on the request.
        notHandled,
        // The key's answer could not be read.
        invalidResponse,
        other,
        // The security key needs a PIN that it does not have, or that was not given.
        pinRequired,
        // The PIN given is not the key's.
        pinInvalid,
        // The key refuses PINs after too many wrong ones.
        pinBlocked,
        // libfido2, through which the keys are reached, is not installed.
        libraryMissing,
    };

    constexpr PasskeyFailureKind(Value value)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }

    // What the user is told, in the language chosen at the moment of the call; none for
    // cancelled, which shows nothing.
    std::optional<QString> message() const;

    friend constexpr bool operator==(PasskeyFailureKind, PasskeyFailureKind) = default;
    friend size_t qHash(PasskeyFailureKind kind, size_t seed = 0) noexcept
    {
        return qHash(int(kind.m_value), seed);
    }

private:
    Value m_value;
};
