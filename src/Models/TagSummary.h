// The totals of every tag of the user over one range of days.
#pragma once

#include "Models/TagTotal.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct TagSummary
{
    // The currency of every total.
    QString currency;
    // The first and last day of the range as the service echoes them.
    std::optional<QString> fromDate;
    std::optional<QString> toDate;
    // In the service's order.
    QList<TagTotal> tags;

    // "currency" and "tags" are required (one tag that does not decode fails the summary);
    // "fromDate" and "toDate" may be absent or null.
    static TagSummary decode(const Decoder &decoder);

    friend bool operator==(const TagSummary &, const TagSummary &) = default;
};
