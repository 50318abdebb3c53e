// The user's net worth on one day.
#pragma once

#include <QDateTime>
#include <QString>

class Decoder;

struct NetWorthPoint
{
    // A day written "yyyy-MM-dd", kept as it came.
    QString date;
    double netWorth = 0;

    // Both members are required; "date" must read as a day and "netWorth" is a JSON number.
    static NetWorthPoint decode(const Decoder &decoder);

    // A point is identified in lists by its day, so two points of one day are the same point.
    const QString &id() const { return date; }

    // The start of the point's day in the local time zone; invalid for a point not decoded, whose
    // date does not read as a day.
    QDateTime parsedDate() const;
};
