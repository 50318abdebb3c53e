/*
 * Reads an offer key by key into named fields. The initializers must follow the order in which the
 * struct declares them, as C++ requires.
 */
#include "Models/AdvanceOffer.h"

#include "Platform/Decoder.h"

AdvanceOffer AdvanceOffer::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .eligibilityScore = decoder.decode<double>("eligibilityScore"),
            .maxAmount = decoder.decode<double>("maxAmount"),
            .feePercentage = decoder.decode<QString>("feePercentage"),
            .expiresAt = decoder.decode<QString>("expiresAt"),
            .status = decoder.decode<QString>("status")};
}
