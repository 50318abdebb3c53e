#include "Models/CacheReading.h"

#include "Platform/WireDate.h"

#include <QByteArray>

#include <cstring>
#include <locale.h>
#include <stdlib.h>

namespace {

// Made once and kept for the process: strtod_l needs a locale object, and the process's own
// locale is the user's (Qt sets it), where the decimal separator may be a comma.
locale_t posixLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// The white space strtod would skip in the POSIX locale.
bool isSpace(char character)
{
    return character != '\0' && std::strchr(" \t\n\v\f\r", character) != nullptr;
}

// Where the fraction would start in an internet date-time: right after "yyyy-MM-ddTHH:mm:ss".
constexpr qsizetype zoneOrFractionPosition = 19;

} // namespace

namespace CacheReading {

std::optional<double> number(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.isEmpty() || isSpace(utf8.front()))
        return std::nullopt;
    char *stop = nullptr;
    // Out of range values come out as strtod gives them (infinity, or zero and the subnormals).
    const double value = strtod_l(utf8.constData(), &stop, posixLocale());
    if (stop != utf8.constData() + utf8.size())
        return std::nullopt;
    return value;
}

std::optional<QDateTime> internetDateTime(QStringView text)
{
    if (text.size() > zoneOrFractionPosition && text[zoneOrFractionPosition] == u'.')
        return std::nullopt;
    return WireDate::parseDateTime(text);
}

} // namespace CacheReading
