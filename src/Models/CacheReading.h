// How the local cache reads the texts of the service's models into its rows. The cache is only
// shown, never summed, so it reads numbers as the C library does rather than as money.
#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

namespace CacheReading {

// The whole text read by strtod in the POSIX locale, whatever the process's locale: an optional
// sign, digits with an optional fraction and exponent, and the forms strtod also takes
// (hexadecimal "0x1p3", "inf", "infinity", "nan"). None when the text is empty, begins with white
// space, or has anything left after the number ("1,234.50", "$12", "12.50 ").
std::optional<double> number(QStringView text);

// An internet date-time without a fraction of a second: "yyyy-MM-ddTHH:mm:ss" and 'Z' or a
// signed "hh:mm" offset, in UTC. None for a fraction ("…:00.250Z"), a date alone, a time without
// a zone, or anything the service's date reader refuses.
std::optional<QDateTime> internetDateTime(QStringView text);

} // namespace CacheReading
