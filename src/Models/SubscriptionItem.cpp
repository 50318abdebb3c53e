/*
 * Reads one detected subscription from JSON.
 */
#include "Models/SubscriptionItem.h"

#include "Platform/Decoder.h"

SubscriptionItem SubscriptionItem::decode(const Decoder &decoder)
{
    // Values are matched to fields by position, and the first three are all texts, so a swap would
    // still compile.
    return {decoder.decode<QString>("merchant"),
            decoder.decode<QString>("amount"),
            decoder.decode<QString>("monthlyEquivalent"),
            decoder.decodeIfPresent<QString>("frequency"),
            decoder.decodeIfPresent<QString>("nextExpected"),
            decoder.decode<bool>("dormant")};
}
