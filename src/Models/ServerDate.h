// The moment of a date text from the service, whichever of its shapes the text has.
#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

// Tries in turn: an internet date-time with or without a fraction of the second
// ("2026-03-01T09:30:00.123+10:00", "2026-03-01T23:30:00Z"); the same with every run of '.' and
// digits removed, for fractions longer than the reader takes; and a calendar day "yyyy-MM-dd",
// meaning its midnight in UTC. The first that reads gives the moment, in UTC; none when no shape
// fits.
std::optional<QDateTime> parseServerDate(QStringView text);
