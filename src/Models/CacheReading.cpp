/*
 * Converts between the service's date and figure texts and the values held in cache rows, at
 * whole-second precision for dates.
 */
#include "Models/CacheReading.h"

#include "Platform/WireDate.h"
#include "Platform/WireNumber.h"

namespace {

// Where the fraction would start in an internet date-time: right after "yyyy-MM-ddTHH:mm:ss".
constexpr qsizetype zoneOrFractionPosition = 19;

} // namespace

namespace CacheReading {

std::optional<QDateTime> internetDateTime(QStringView text)
{
    // Checked before parsing, so that a fraction is refused whatever the date reader itself
    // accepts.
    if (text.size() > zoneOrFractionPosition && text[zoneOrFractionPosition] == u'.')
        return std::nullopt;
    return WireDate::parseDateTime(text);
}

QString internetDateTimeText(const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    QDateTime wholeSecond = moment.toUTC();
    // Rebuilding the time from three parts drops the milliseconds: 09:30:00.250 becomes 09:30:00.
    wholeSecond.setTime(QTime(wholeSecond.time().hour(), wholeSecond.time().minute(),
                              wholeSecond.time().second()));
    return WireDate::formatDateTime(wholeSecond);
}

QString figureText(double value)
{
    QString text = WireNumber::formatDouble(value);
    // Text with an exponent is left alone, since "1e+21.0" would be no number.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text;
}

} // namespace CacheReading
