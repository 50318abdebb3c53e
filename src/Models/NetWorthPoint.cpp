#include "Models/NetWorthPoint.h"

#include "Platform/Decoder.h"
#include "Platform/WireDate.h"

#include <QDate>

#include <optional>

using namespace Qt::StringLiterals;

NetWorthPoint NetWorthPoint::decode(const Decoder &decoder)
{
    const QString date = decoder.decode<QString>("date");
    // A point stands on its day: one that names no day could only be drawn somewhere it is not.
    if (!WireDate::parseDate(date))
        throw decoder.nested("date").dataCorruptedError(u"Not a day: \""_s + date + u'"');
    return {date, decoder.decode<double>("netWorth")};
}

QDateTime NetWorthPoint::parsedDate() const
{
    if (const std::optional<QDate> day = WireDate::parseDate(date))
        return day->startOfDay();
    return {};
}
