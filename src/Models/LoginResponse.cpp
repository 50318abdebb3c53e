/*
 * Builds a session from an answer, with the nested user object decoded as a UserProfile.
 */
#include "Models/LoginResponse.h"

#include "Platform/Decoder.h"

LoginResponse LoginResponse::decode(const Decoder &decoder)
{
    // Only deviceToken may be missing, which leaves it without a value.
    return {.accessToken = decoder.decode<QString>("accessToken"),
            .refreshToken = decoder.decode<QString>("refreshToken"),
            .user = decoder.decode<UserProfile>("user"),
            .deviceToken = decoder.decodeIfPresent<QString>("deviceToken")};
}
