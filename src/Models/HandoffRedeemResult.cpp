/*
 * Decodes into named members, which keeps the two int counts from being swapped unnoticed.
 */
#include "Models/HandoffRedeemResult.h"

#include "Platform/Decoder.h"

HandoffRedeemResult HandoffRedeemResult::decode(const Decoder &decoder)
{
    return {.imported = decoder.decode<int>("imported"),
            .alreadyTracked = decoder.decode<int>("alreadyTracked"),
            .source = decoder.decodeIfPresent<QString>("source")};
}
