/*
 * Unwraps the creation options from the required "options" key around them.
 */
#include "Models/PasskeyCreationResponse.h"

#include "Platform/Decoder.h"

PasskeyCreationResponse PasskeyCreationResponse::decode(const Decoder &decoder)
{
    return {.options = decoder.decode<PasskeyCreationOptions>("options")};
}
