// How a preference's value is kept in a row of its store: as CBOR, which keeps every type of a
// preference apart (bool, integer, double, text, bytes, date) also inside arrays and maps, with
// the name of its type beside it. Encoding is canonical, so equal values have equal bytes: dates
// in UTC, map keys in order.
//
// A row is outside input: another program of the user, or an older or newer build, may have
// written anything there.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QVariant>

#include <optional>

namespace PreferenceValue {

struct Stored
{
    // The "type" column: lets a person reading the file see what each value is, and lets a
    // reader tell a row that was written whole from one that was not.
    QLatin1StringView type;
    QByteArray encoded;
    // The value as it reads back: an integer as qlonglong, a date in UTC, a list as a
    // QVariantList and a dictionary as a QVariantMap.
    QVariant value;
};

// The row for a value; none for a value no preference can hold: a type other than bool, integer,
// double, text, data, a valid date, or an array or dictionary of these.
std::optional<Stored> stored(const QVariant &value);

// The value of a row; none when its bytes are not the CBOR that stored() writes for a value of
// the type the row names.
std::optional<QVariant> read(QByteArrayView type, const QByteArray &encoded);

} // namespace PreferenceValue
