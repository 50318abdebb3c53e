/*
 * Reads a tag summary out of a decoder, key by key.
 */
#include "Models/TagSummary.h"

#include "Platform/Decoder.h"

TagSummary TagSummary::decode(const Decoder &decoder)
{
    // These values are positional: fromDate and toDate share a type, so swapping them would still
    // compile.
    return {decoder.decode<QString>("currency"), decoder.decodeIfPresent<QString>("fromDate"),
            decoder.decodeIfPresent<QString>("toDate"), decoder.decode<QList<TagTotal>>("tags")};
}
