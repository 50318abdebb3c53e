/*
 * Reads the history in member order; the total is taken as sent, not summed from the results.
 */
#include "Models/DonationHistoryResponse.h"

#include "Platform/Decoder.h"

DonationHistoryResponse DonationHistoryResponse::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("totalDonated"),
            decoder.decode<QList<CharityDonation>>("results")};
}
