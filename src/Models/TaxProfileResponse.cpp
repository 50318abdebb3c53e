/*
 * Reads the tax profile; a missing or null occupation decodes as none.
 */
#include "Models/TaxProfileResponse.h"

#include "Platform/Decoder.h"

TaxProfileResponse TaxProfileResponse::decode(const Decoder &decoder)
{
    return {.occupation = decoder.decodeIfPresent<QString>("occupation")};
}
