/*
 * Decodes the net worth series and its change, plus the optional split into assets and
 * liabilities.
 */
#include "Models/NetWorthHistory.h"

#include "Platform/Decoder.h"

NetWorthHistory NetWorthHistory::decode(const Decoder &decoder)
{
    // Values follow the declaration order of the members; neighbours of one type, such as assets
    // and liabilities, could be swapped without a compile error.
    return {decoder.decode<QList<NetWorthPoint>>("data"),
            decoder.decode<double>("changeAmount"),
            decoder.decode<double>("changePercent"),
            decoder.decode<int>("periodDays"),
            decoder.decodeIfPresent<double>("assets"),
            decoder.decodeIfPresent<double>("liabilities"),
            decoder.decodeIfPresent<QList<NetWorthPoint>>("assetsData"),
            decoder.decodeIfPresent<QList<NetWorthPoint>>("liabilitiesData"),
            decoder.decodeIfPresent<QString>("currency")};
}
