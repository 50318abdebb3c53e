// A region in which the service connects banks, as the region picker lists it.
#pragma once

#include <QString>

class Decoder;
class JsonBody;

struct BankRegion
{
    // The region's identity, and what a consent link is asked for.
    QString code;
    QString name;
    // Shown beside the name.
    QString flag;

    // Every key is required.
    static BankRegion decode(const Decoder &decoder);
    JsonBody toJson() const;

    friend bool operator==(const BankRegion &, const BankRegion &) = default;
};
