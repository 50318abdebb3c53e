// The user's donations, and the dollars given in all.
#pragma once

#include "Models/CharityDonation.h"

#include <QList>
#include <QString>

class Decoder;

struct DonationHistoryResponse
{
    // Decimal text.
    QString totalDonated;
    QList<CharityDonation> results;

    // Both members are required; one donation that does not decode fails the whole history.
    static DonationHistoryResponse decode(const Decoder &decoder);
};
