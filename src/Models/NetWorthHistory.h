// The user's net worth over a recent period, day by day, with its change and, when the service
// splits it, the assets and liabilities it is made of.
//
// Its figures travel as JSON numbers, unlike the decimal text of accounts and transactions.
#pragma once

#include "Models/NetWorthPoint.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct NetWorthHistory
{
    // Net worth by day.
    QList<NetWorthPoint> data;
    // The change over the period.
    double changeAmount = 0;
    double changePercent = 0;
    int periodDays = 0;
    std::optional<double> assets;
    std::optional<double> liabilities;
    std::optional<QList<NetWorthPoint>> assetsData;
    std::optional<QList<NetWorthPoint>> liabilitiesData;
    // A currency code.
    std::optional<QString> currency;

    // "data", "changeAmount", "changePercent" and "periodDays" (an integer) are required; the
    // others may be absent or null, and an absent list stays absent rather than empty.
    static NetWorthHistory decode(const Decoder &decoder);
};
