/*
 * Reads the profile from one JSON object in field order, so the first required text that fails
 * ends the decoding by exception and no half-filled profile gets out.
 */
#include "Models/UserProfile.h"

#include "Platform/Decoder.h"

UserProfile UserProfile::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .email = decoder.decode<QString>("email"),
            .firstName = decoder.decode<QString>("firstName"),
            .lastName = decoder.decode<QString>("lastName"),
            .displayCurrency = decoder.decodeIfPresent<QString>("displayCurrency"),
            .hasPassword = decoder.decodeIfPresent<bool>("hasPassword"),
            .language = decoder.decodeIfPresent<QString>("language")};
}
