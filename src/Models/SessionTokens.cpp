/*
 * Reads both tokens from one object; neither has a fallback.
 */
#include "Models/SessionTokens.h"

#include "Platform/Decoder.h"

SessionTokens SessionTokens::decode(const Decoder &decoder)
{
    return {.access = decoder.decode<QString>("access"),
            .refresh = decoder.decode<QString>("refresh")};
}
