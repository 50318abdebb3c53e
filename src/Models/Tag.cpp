/*
 * Reads one tag from JSON. The date-times are not parsed, so a malformed one does not fail the
 * decode.
 */
#include "Models/Tag.h"

#include "Platform/Decoder.h"

Tag Tag::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .name = decoder.decode<QString>("name"),
            .transactionCount = decoder.decode<int>("transactionCount"),
            .lastOpenedAt = decoder.decodeIfPresent<QString>("lastOpenedAt"),
            .createdAt = decoder.decode<QString>("createdAt")};
}
