// The answer of the registration-options request.
#pragma once

#include "Models/PasskeyCreationOptions.h"

class Decoder;

struct PasskeyCreationResponse
{
    PasskeyCreationOptions options;

    // "options" is required.
    static PasskeyCreationResponse decode(const Decoder &decoder);

    friend bool operator==(const PasskeyCreationResponse &, const PasskeyCreationResponse &)
            = default;
};
