// An occupation the user can record for the refund estimate, identified by its key.
#pragma once

#include <QString>

class Decoder;

struct TaxOccupation
{
    // Sent back when the user records it.
    QString key;
    QString label;
    // The service's icon name, shown unchanged.
    QString icon;

    static TaxOccupation decode(const Decoder &decoder);

    friend bool operator==(const TaxOccupation &, const TaxOccupation &) = default;
};
