/*
 * Reads a sign-in attempt's handle together with the nested options for the key.
 */
#include "Models/PasskeySignInOptions.h"

#include "Platform/Decoder.h"

PasskeySignInOptions PasskeySignInOptions::decode(const Decoder &decoder)
{
    return {.sessionId = decoder.decode<QString>("sessionId"),
            .options = decoder.decode<PasskeyRequestOptions>("options")};
}
