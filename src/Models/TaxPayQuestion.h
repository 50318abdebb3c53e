// The question the service asks about a pay it did not see reach the bank.
#pragma once

#include "Models/TaxPayChoice.h"

#include <QList>
#include <QString>

class Decoder;

struct TaxPayQuestion
{
    QString text;
    QList<TaxPayChoice> choices;

    static TaxPayQuestion decode(const Decoder &decoder);

    friend bool operator==(const TaxPayQuestion &, const TaxPayQuestion &) = default;
};
