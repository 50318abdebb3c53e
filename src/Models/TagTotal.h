// One tag with what its transactions spent and received over a range of days, in the currency of
// the summary it belongs to. The totals stay the decimal text the service sent.
#pragma once

#include "Platform/Decimal.h"

#include <QString>

#include <optional>

class Decoder;

struct TagTotal
{
    QString id;
    QString name;
    // Tagged transactions in the range.
    int transactionCount = 0;
    QString totalOut;
    QString totalIn;
    // Tagged transactions in a currency without a conversion, left out of both totals.
    int unconvertedCount = 0;
    // A date-time as the service wrote it.
    std::optional<QString> lastOpenedAt;

    // "lastOpenedAt" may be absent or null; the others are required.
    static TagTotal decode(const Decoder &decoder);

    // What came in less what went out. A total that is not plain decimal text counts as zero, so
    // the other one still shows.
    Decimal net() const;

    friend bool operator==(const TagTotal &, const TagTotal &) = default;
};
