// How the local cache reads the dates of the service's models into its rows, and writes its
// figures and dates back as the service's texts. Figures are read as the wire writes numbers
// (WireNumber::parseDouble), so no row ever holds a NaN or an infinity.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

namespace CacheReading {

// An internet date-time without a fraction of a second: "yyyy-MM-ddTHH:mm:ss" and 'Z' or a
// signed "hh:mm" offset, in UTC. None for a fraction ("…:00.250Z"), a date alone, a time without
// a zone, or anything the service's date reader refuses.
std::optional<QDateTime> internetDateTime(QStringView text);

// The inverse for a row given back as the service's model: the moment in UTC without a fraction
// of a second, "2024-05-01T09:30:00Z"; empty for an invalid moment.
QString internetDateTimeText(const QDateTime &moment);

// A cached figure given back as decimal text: the shortest text that reads back as the same
// double, a whole number keeping one decimal place ("250.0", "12.5", "-0.0"), so that the text
// still reads as a figure that came with decimals. Very large and very small magnitudes keep
// their exponent form ("1e+21"). The value must be finite, as every cached figure is.
QString figureText(double value);

} // namespace CacheReading
