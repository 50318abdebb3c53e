// A sign-in that stopped halfway because the service e-mailed something the user has to read: the
// step to put the user back on when they return.
#pragma once

#include <QString>

#include <chrono>
#include <variant>

class Decoder;
class JsonBody;

struct PendingAuthStep
{
    // The service e-mailed a login code for a challenge.
    struct LoginCode
    {
        QString challengeId;
        // Where the code went, as shown to the user.
        QString sentTo;

        friend bool operator==(const LoginCode &, const LoginCode &) = default;
    };

    // The service e-mailed a link that verifies a new account's address.
    struct VerifyEmail
    {
        QString email;

        friend bool operator==(const VerifyEmail &, const VerifyEmail &) = default;
    };

    std::variant<LoginCode, VerifyEmail> value;

    // How long after it was saved the step can still be resumed, which is as long as what the
    // service e-mailed stays usable: 540 seconds for a login code, one day for a verification.
    std::chrono::seconds lifetime() const;

    // The JSON form is an object with exactly one key naming the case, "loginCode" or
    // "verifyEmail", whose value holds the case's members under their own names. Extra members
    // inside the case are ignored; any other shape is a DecodingError.
    static PendingAuthStep decode(const Decoder &decoder);
    JsonBody toJson() const;

    friend bool operator==(const PendingAuthStep &, const PendingAuthStep &) = default;
};
