// What a text field holds, as a form states it. The desktop has no autofill to offer a value;
// the kind still tells the input method what not to learn or correct (FieldRules).
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace TextContentType {
Q_NAMESPACE
QML_ELEMENT

// Capitalised so that QML can read them (TextContentType.EmailAddress).
enum Value { None, EmailAddress, Password, NewPassword, GivenName, FamilyName, OneTimeCode };
Q_ENUM_NS(Value)

} // namespace TextContentType
