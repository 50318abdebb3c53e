// The window of months the transaction list offers and the period planner stays within: the
// current month and the eleven before it.
#pragma once

#include <QDateTime>
#include <QList>

namespace OfferedMonths {

// The first instants of the current month and the eleven months before it, in local time,
// newest first.
QList<QDateTime> offeredMonths(const QDateTime &now = QDateTime::currentDateTime());
// The oldest of them; `now` itself when there are none.
QDateTime earliestOfferedMonth(const QDateTime &now = QDateTime::currentDateTime());

} // namespace OfferedMonths
