// What a sign-in led to, which the sign-in screens act on: the user is signed in, or must type
// the code the service e-mailed.
#pragma once

#include "Models/LoginChallenge.h"
#include "Models/LoginResponse.h"

#include <variant>

struct LoginOutcome
{
    // The session case (a LoginResponse) or the needs-code case (a LoginChallenge).
    std::variant<LoginResponse, LoginChallenge> value;

    friend bool operator==(const LoginOutcome &, const LoginOutcome &) = default;
};
