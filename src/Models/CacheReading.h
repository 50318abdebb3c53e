// How the local cache reads the dates of the service's models into its rows. Figures are read as
// the wire writes numbers (WireNumber::parseDouble), so no row ever holds a NaN or an infinity.
#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

namespace CacheReading {

// An internet date-time without a fraction of a second: "yyyy-MM-ddTHH:mm:ss" and 'Z' or a
// signed "hh:mm" offset, in UTC. None for a fraction ("…:00.250Z"), a date alone, a time without
// a zone, or anything the service's date reader refuses.
std::optional<QDateTime> internetDateTime(QStringView text);

} // namespace CacheReading
