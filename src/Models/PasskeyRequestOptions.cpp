/*
 * Reads the challenge and the optional relying party from the service's sign-in options.
 */
#include "Models/PasskeyRequestOptions.h"

#include "Platform/Decoder.h"

PasskeyRequestOptions PasskeyRequestOptions::decode(const Decoder &decoder)
{
    return {.challenge = decoder.decode<QString>("challenge"),
            .rpId = decoder.decodeIfPresent<QString>("rpId")};
}
