/*
 * Fills the result by position, so these values must keep the fields' order.
 */
#include "Models/XpBoostResult.h"

#include "Platform/Decoder.h"

XpBoostResult XpBoostResult::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("active"), decoder.decode<qint64>("multiplier"),
            decoder.decode<QString>("expiresAt")};
}
