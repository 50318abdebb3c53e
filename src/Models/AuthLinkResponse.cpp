/*
 * Reads the single required member "authLink" into the struct.
 */
#include "Models/AuthLinkResponse.h"

#include "Platform/Decoder.h"

AuthLinkResponse AuthLinkResponse::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("authLink")};
}
