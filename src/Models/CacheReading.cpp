#include "Models/CacheReading.h"

#include "Platform/WireDate.h"

namespace {

// Where the fraction would start in an internet date-time: right after "yyyy-MM-ddTHH:mm:ss".
constexpr qsizetype zoneOrFractionPosition = 19;

} // namespace

namespace CacheReading {

std::optional<QDateTime> internetDateTime(QStringView text)
{
    if (text.size() > zoneOrFractionPosition && text[zoneOrFractionPosition] == u'.')
        return std::nullopt;
    return WireDate::parseDateTime(text);
}

} // namespace CacheReading
