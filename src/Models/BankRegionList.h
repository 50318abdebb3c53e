// The regions the service connects banks in, and the one it suggests for the user.
#pragma once

#include "Models/BankRegion.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;
class JsonBody;

struct BankRegionList
{
    // In the service's order.
    QList<BankRegion> regions;
    // The code of the suggested region.
    std::optional<QString> suggested;

    // The first region whose code is the suggested one; none without a suggestion or when it
    // names no listed region.
    std::optional<BankRegion> suggestedRegion() const;
    // The suggested region first, then every other region in the service's order; the regions
    // unchanged when there is no suggested region.
    QList<BankRegion> orderedRegions() const;

    // "regions" is required; "suggested" may be absent or null.
    static BankRegionList decode(const Decoder &decoder);
    // Leaves "suggested" out when there is none.
    JsonBody toJson() const;

    friend bool operator==(const BankRegionList &, const BankRegionList &) = default;
};
