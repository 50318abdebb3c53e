// A record or a list that QML hands a C++ property as a QVariant.
#pragma once

#include <QJSValue>
#include <QMetaType>
#include <QQmlInfo>
#include <QVariant>
#include <QVariantList>

#include <optional>

// The record itself, or an empty optional for null or undefined. Anything else is a mistake in
// the QML: it is warned about on the receiving object and refused (the outer optional is empty),
// so the property keeps its value.
template<typename Record>
std::optional<std::optional<Record>> recordFromQml(const QObject *receiver, const char *property,
                                                   const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Record>())
        return std::optional<Record>(value.value<Record>());
    if (!value.isValid() || value.isNull())
        return std::optional<Record>();
    qmlWarning(receiver) << property << " must be a " << QMetaType::fromType<Record>().name()
                         << " or null, not " << value.metaType().name();
    return std::nullopt;
}

// The elements of a list: a QVariantList, or a JavaScript array still wrapped as QML hands it.
inline QVariantList listFromQml(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant().toList();
    return value.toList();
}
