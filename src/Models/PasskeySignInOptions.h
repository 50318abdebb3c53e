// The answer of the sign-in-options request: one passkey sign-in attempt.
#pragma once

#include "Models/PasskeyRequestOptions.h"

#include <QString>

class Decoder;

struct PasskeySignInOptions
{
    // The service's handle of this attempt, sent back with the assertion.
    QString sessionId;
    PasskeyRequestOptions options;

    // Both required.
    static PasskeySignInOptions decode(const Decoder &decoder);

    friend bool operator==(const PasskeySignInOptions &, const PasskeySignInOptions &) = default;
};
