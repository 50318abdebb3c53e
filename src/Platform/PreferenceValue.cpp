/*
 * Turns a preference's QVariant into the type name and CBOR bytes of a row, and back. stored()
 * narrows the value to a few CBOR kinds with encode(), then runs decode() on the result, so that
 * its caller sees the value as a later read gives it. read() parses the bytes, compares their kind
 * with the name in the row and hands them to decode(). Both directions recurse into arrays and
 * maps, and one element they cannot take refuses the whole value.
 */
#include "Platform/PreferenceValue.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

std::optional<QCborValue> encode(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return QCborValue(value.toBool());
    // An int 7 and a qlonglong 7 give the same bytes, while a double 7.0 stays a double. A quint64
    // falls to the default and is refused: qint64 cannot hold its upper half.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return QCborValue(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double:
        return QCborValue(value.toDouble());
    case QMetaType::QString:
        return QCborValue(value.toString());
    case QMetaType::QByteArray:
        return QCborValue(value.toByteArray());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        if (!moment.isValid())
            return std::nullopt;
        return QCborValue(moment.toUTC());
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QCborArray array;
        for (const QVariant &element : value.toList()) {
            const auto encoded = encode(element);
            if (!encoded)
                return std::nullopt;
            array.append(*encoded);
        }
        return QCborValue(array);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QCborMap map;
        // toMap() also sorts a hash by key, and QCborMap keeps the order of insertion, so a hash
        // and a map with equal entries give the same bytes.
        const QVariantMap entries = value.toMap();
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            const auto encoded = encode(entry.value());
            if (!encoded)
                return std::nullopt;
            map.insert(entry.key(), *encoded);
        }
        return QCborValue(map);
    }
    default:
        return std::nullopt;
    }
}

// The inverse of encode(); none for anything encode() does not make, such as CBOR written by
// another program.
std::optional<QVariant> decode(const QCborValue &value)
{
    switch (value.type()) {
    case QCborValue::False:
    case QCborValue::True:
        return QVariant(value.toBool());
    case QCborValue::Integer:
        return QVariant(value.toInteger());
    case QCborValue::Double:
        return QVariant(value.toDouble());
    case QCborValue::String:
        return QVariant(value.toString());
    case QCborValue::ByteArray:
        return QVariant(value.toByteArray());
    case QCborValue::DateTime:
        return QVariant(value.toDateTime().toUTC());
    case QCborValue::Array: {
        QVariantList list;
        for (const QCborValue &element : value.toArray()) {
            const auto decoded = decode(element);
            if (!decoded)
                return std::nullopt;
            list.append(*decoded);
        }
        return QVariant(list);
    }
    case QCborValue::Map: {
        QVariantMap map;
        const QCborMap entries = value.toMap();
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
            const auto decoded = decode(entry.value());
            // encode() writes text keys only, so a map with another kind of key, such as the
            // integer 1, is refused.
            if (!entry.key().isString() || !decoded)
                return std::nullopt;
            map.insert(entry.key().toString(), *decoded);
        }
        return QVariant(map);
    }
    default:
        return std::nullopt;
    }
}

// The "type" column: lets a person reading the file see what each value is, and lets a reader
// tell a row that was written whole from one that was not.
QLatin1StringView typeName(const QCborValue &value)
{
    // Only the outermost kind counts: a list of two texts is an "array". Rows keep these names and
    // read() compares them, so changing one makes rows already stored unreadable.
    switch (value.type()) {
    case QCborValue::False:
    case QCborValue::True:
        return "bool"_L1;
    case QCborValue::Integer:
        return "integer"_L1;
    case QCborValue::Double:
        return "double"_L1;
    case QCborValue::String:
        return "text"_L1;
    case QCborValue::ByteArray:
        return "data"_L1;
    case QCborValue::DateTime:
        return "date"_L1;
    case QCborValue::Array:
        return "array"_L1;
    case QCborValue::Map:
        return "dictionary"_L1;
    default:
        return "unknown"_L1;
    }
}

} // namespace

namespace PreferenceValue {

std::optional<Stored> stored(const QVariant &value)
{
    const std::optional<QCborValue> encoded = encode(value);
    if (!encoded)
        return std::nullopt;
    // The dereference relies on decode() taking whatever encode() makes: a kind added to one must
    // be added to the other.
    return Stored {typeName(*encoded), encoded->toCbor(), *decode(*encoded)};
}

std::optional<QVariant> read(QByteArrayView type, const QByteArray &encoded)
{
    QCborParserError error;
    const QCborValue value = QCborValue::fromCbor(encoded, &error);
    // Bytes cut short give a parser error, and an integer in a row marked "text" fails the
    // comparison. A null in a row marked "unknown" passes both, and decode() then refuses it.
    if (error.error != QCborError::NoError || typeName(value) != QLatin1StringView(type))
        return std::nullopt;
    return decode(value);
}

} // namespace PreferenceValue
