/*
 * Reads "available" before anything else, since the breakdown may only be decoded when it is true.
 */
#include "Models/SafeToSpendResponse.h"

#include "Platform/Decoder.h"

SafeToSpendResponse SafeToSpendResponse::decode(const Decoder &decoder)
{
    if (!decoder.decode<bool>("available"))
        return {};
    return {SafeToSpendBreakdown::decode(decoder)};
}
