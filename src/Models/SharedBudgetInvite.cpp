/*
 * Decodes an invitation; the two use counts are read as optional, so one left out stays distinct
 * from a count of zero.
 */
#include "Models/SharedBudgetInvite.h"

#include "Platform/Decoder.h"

SharedBudgetInvite SharedBudgetInvite::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .code = decoder.decode<QString>("code"),
            .url = decoder.decode<QString>("url"),
            .expiresAt = decoder.decode<QString>("expiresAt"),
            .maxUses = decoder.decodeIfPresent<int>("maxUses"),
            .usesRemaining = decoder.decodeIfPresent<int>("usesRemaining")};
}
