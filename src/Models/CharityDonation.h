// One donation of coins the user made to a charity.
#pragma once

#include <QString>

class Decoder;

// Identified by `id`; the record has no equality.
struct CharityDonation
{
    QString id;
    QString charityName;
    qint64 coinsSpent = 0;
    // The dollars given, as decimal text.
    QString dollarAmount;
    // A date as the service writes it.
    QString createdAt;

    // Every member is required; the amount must be a JSON string.
    static CharityDonation decode(const Decoder &decoder);
};
