// The bank deposit a pay was matched to.
#pragma once

#include <QString>

class Decoder;

struct TaxPayDeposit
{
    QString id;
    QString date;
    QString name;
    // A decimal amount as text.
    QString amount;

    static TaxPayDeposit decode(const Decoder &decoder);

    friend bool operator==(const TaxPayDeposit &, const TaxPayDeposit &) = default;
};
