/*
 * Reads a donation into its members by position, so the calls must keep the header's order.
 */
#include "Models/CharityDonation.h"

#include "Platform/Decoder.h"

CharityDonation CharityDonation::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("id"), decoder.decode<QString>("charityName"),
            decoder.decode<qint64>("coinsSpent"), decoder.decode<QString>("dollarAmount"),
            decoder.decode<QString>("createdAt")};
}
