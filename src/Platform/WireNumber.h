// Numbers as the service and our stored records write them: plain ASCII decimal text that reads
// the same whatever the user's locale is.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace WireNumber {

// The parsers read the whole text or nothing: no blanks, no '+', no digit grouping, no hexadecimal,
// no digits other than ASCII. An empty text or a value beyond the type's range gives no number.
// A leading '-' and leading zeros are accepted. Doubles take a decimal point and an exponent
// ("1.5", "-0.25", "2e-3", ".5", "5."), and refuse "inf", "nan" and values that overflow or
// underflow a double.
std::optional<double> parseDouble(QByteArrayView text);
std::optional<double> parseDouble(QStringView text);
std::optional<qint64> parseInt64(QByteArrayView text);
std::optional<qint64> parseInt64(QStringView text);
std::optional<qint32> parseInt32(QByteArrayView text);
std::optional<qint32> parseInt32(QStringView text);

// The shortest text that parseDouble reads back as the same double, bit for bit ("0.1", "100",
// "-0"). Zero and magnitudes from 1e-7 up to, not including, 1e21 are written in plain
// decimals, as JavaScript's JSON writer does; others in exponent form with a signed exponent of at
// least two digits ("1e+21", "1.5e-08"). The value must be finite: the wire has no text for
// infinity or NaN.
QString formatDouble(double value);
// An amount as "%.2f" writes it in the C locale ("150.00", "-0.50", "1250.75"): the form the
// service takes for typed amounts. The value must be finite.
QString formatCents(double value);

QString formatInteger(qint64 value);

} // namespace WireNumber
