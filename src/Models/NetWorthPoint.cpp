#include "Models/NetWorthPoint.h"

#include "Platform/Decoder.h"
#include "Platform/WireDate.h"

#include <QDate>

#include <optional>

NetWorthPoint NetWorthPoint::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("date"), decoder.decode<double>("netWorth")};
}

QDateTime NetWorthPoint::parsedDate() const
{
    if (const std::optional<QDate> day = WireDate::parseDate(date))
        return day->startOfDay();
    return QDateTime::currentDateTime();
}
