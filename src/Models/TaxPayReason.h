// A reason the user can give for a difference between a pay and what reached the bank.
#pragma once

#include <QString>

class Decoder;

struct TaxPayReason
{
    // Sent back in a pay change's reasons.
    QString key;
    QString label;

    static TaxPayReason decode(const Decoder &decoder);

    friend bool operator==(const TaxPayReason &, const TaxPayReason &) = default;
};
