/*
 * Holds the region list, puts the suggested region first and converts both to and from JSON.
 * orderedRegions() builds on suggestedRegion(), so a suggestion that matches no code leaves the
 * order alone.
 */
#include "Models/BankRegionList.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"

#include <algorithm>

std::optional<BankRegion> BankRegionList::suggestedRegion() const
{
    if (!suggested)
        return std::nullopt;
    const auto region = std::ranges::find(regions, *suggested, &BankRegion::code);
    if (region == regions.end())
        return std::nullopt;
    return *region;
}

QList<BankRegion> BankRegionList::orderedRegions() const
{
    const std::optional<BankRegion> first = suggestedRegion();
    if (!first)
        return regions;
    // With regions A, B, C and C suggested, the result is C, A, B.
    QList<BankRegion> ordered {*first};
    for (const BankRegion &region : regions) {
        // Compares whole regions, not codes: exact repeats of the first are dropped, but one
        // sharing just its code stays.
        if (region != *first)
            ordered.append(region);
    }
    return ordered;
}

BankRegionList BankRegionList::decode(const Decoder &decoder)
{
    return {decoder.decode<QList<BankRegion>>("regions"),
            decoder.decodeIfPresent<QString>("suggested")};
}

JsonBody BankRegionList::toJson() const
{
    QList<JsonBody> encodedRegions;
    encodedRegions.reserve(regions.size());
    for (const BankRegion &region : regions)
        encodedRegions.append(region.toJson());
    return JsonBody().set("regions", encodedRegions).setIfPresent("suggested", suggested);
}
