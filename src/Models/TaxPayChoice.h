// One answer to the question the service asks about a pay.
#pragma once

#include <QString>

class Decoder;

struct TaxPayChoice
{
    // Sent back as the pay's answer.
    QString key;
    QString label;

    static TaxPayChoice decode(const Decoder &decoder);

    friend bool operator==(const TaxPayChoice &, const TaxPayChoice &) = default;
};
