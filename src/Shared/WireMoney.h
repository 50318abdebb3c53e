// Money as the service writes it: decimal text with a point, read exactly and the same way
// wherever a figure is read, whatever the user's locale is.
//
// An amount that does not read is unreadable, never zero: read() gives none, and a screen shows
// that it could not read the figure. A few totals add up what they can read and leave the rest
// out (a sum that one bad row would otherwise blank); they say so at the call with
// readCountingUnreadableAsZero(), so that the choice is visible where it is made.
#pragma once

#include "Platform/Decimal.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace WireMoney {

// The whole text as one number: an optional '-', ASCII digits with at most one '.', and a
// power of ten after them ("1.5e3", "2E-2"), as the service's number writers may send. Nothing
// else reads: an empty text, blanks, '+', grouping, a comma, "nan", "inf", and a value a Decimal
// cannot hold exactly. An absent text does not read either.
std::optional<Decimal> read(QStringView text);
inline std::optional<Decimal> read(const QString &text)
{
    return read(QStringView(text));
}
std::optional<Decimal> read(const std::optional<QString> &text);

// read() as the nearest double, for figures a view formats or draws as a number.
std::optional<double> readAsDouble(const std::optional<QString> &text);

// read(), with an absent or unreadable amount taken as zero: only for figures whose screen
// counts such an amount as nothing.
Decimal readCountingUnreadableAsZero(QStringView text);
inline Decimal readCountingUnreadableAsZero(const QString &text)
{
    return readCountingUnreadableAsZero(QStringView(text));
}
Decimal readCountingUnreadableAsZero(const std::optional<QString> &text);

} // namespace WireMoney
