// What a form states about the input of its text fields. The fields keep these values with the
// rest of their configuration; a desktop keyboard has no kinds and capitalises nothing by
// itself, so nothing acts on them.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace UIKeyboardType {
Q_NAMESPACE
QML_ELEMENT

// QML reads an enumerator only by a name that starts with a capital (UIKeyboardType.DecimalPad),
// and "default" is taken in C++.
enum Value { Default, EmailAddress, DecimalPad, NumberPad };
Q_ENUM_NS(Value)

} // namespace UIKeyboardType

// How a field would capitalise what is typed. There is only the one behaviour on the desktop, so
// every value is the same value.
struct TextInputAutocapitalization
{
    Q_GADGET
    QML_VALUE_TYPE(textInputAutocapitalization)

public:
    friend constexpr bool operator==(TextInputAutocapitalization, TextInputAutocapitalization)
            = default;
};
