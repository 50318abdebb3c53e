// A started session: the token pair and the user it belongs to. The answer of a verified login
// code and of a passkey sign-in, and what a password sign-in gives when no code is needed.
#pragma once

#include "Models/UserProfile.h"

#include <QString>

#include <optional>

class Decoder;

struct LoginResponse
{
    QString accessToken;
    QString refreshToken;
    UserProfile user;
    // Lets this computer skip the e-mailed code at its next sign-in; only issued when the user
    // asked the service to remember the device.
    std::optional<QString> deviceToken;

    // "accessToken", "refreshToken" (texts) and "user" (an object) are required; "deviceToken"
    // may be absent or null.
    static LoginResponse decode(const Decoder &decoder);

    friend bool operator==(const LoginResponse &, const LoginResponse &) = default;
};
