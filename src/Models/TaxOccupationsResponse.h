// The occupations the user can choose from, in the service's order.
#pragma once

#include "Models/TaxOccupation.h"

#include <QList>

class Decoder;

struct TaxOccupationsResponse
{
    QList<TaxOccupation> occupations;

    static TaxOccupationsResponse decode(const Decoder &decoder);

    friend bool operator==(const TaxOccupationsResponse &, const TaxOccupationsResponse &)
            = default;
};
