/*
 * Reads the three parts of a challenge by key; one missing key fails the whole decode.
 */
#include "Models/LoginChallenge.h"

#include "Platform/Decoder.h"

LoginChallenge LoginChallenge::decode(const Decoder &decoder)
{
    return {.challengeId = decoder.decode<QString>("challengeId"),
            .codeLength = decoder.decode<int>("codeLength"),
            .sentTo = decoder.decode<QString>("sentTo")};
}
