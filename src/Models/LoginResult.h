// The raw answer of a password sign-in or a Sign in with Apple, which carries either a session or
// a code challenge in one flat object; outcome() tells which.
#pragma once

#include "Models/LoginOutcome.h"
#include "Models/UserProfile.h"

#include <QString>

#include <optional>

class Decoder;

struct LoginResult
{
    std::optional<bool> mfaRequired;
    std::optional<QString> accessToken;
    std::optional<QString> refreshToken;
    std::optional<UserProfile> user;
    std::optional<QString> deviceToken;
    // The code challenge, when the service e-mailed a code.
    std::optional<QString> challengeId;
    std::optional<int> codeLength;
    std::optional<QString> sentTo;

    // Every key may be absent or null; a value of the wrong JSON type still fails.
    static LoginResult decode(const Decoder &decoder);

    // A session when both tokens and the user are present, whatever else the answer says; else a
    // challenge when mfaRequired is true and there is a challenge id, with a code length of 6
    // and an empty sentTo when the answer leaves them out; else none, which callers treat as a
    // failed sign-in.
    std::optional<LoginOutcome> outcome() const;

    friend bool operator==(const LoginResult &, const LoginResult &) = default;
};
