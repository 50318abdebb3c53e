// Figures whose digits read the same in every language: percent changes written as "%.1f" would
// write them, and whole numbers cut from their fraction, with no grouping. A percentage takes the
// one percent style of the application's language, the catalogue's "%1%" ("12 %" in Spanish), in
// the language of the moment of the call.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class FigureText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // "+2.5%" for 2.46 when `isPositive`, "-3.2%" for -3.21 ("+2.5 %", "-3.2 %" in Spanish): one
    // decimal digit after a point, "+" only when positive, a negative value keeping its own minus
    // sign.
    Q_INVOKABLE static QString changePercent(double percent, bool isPositive);
    // The whole number of `value`, its fraction dropped toward zero: "72" for 72.9, "-3" for
    // -3.7. "0" for a value no whole number can stand for (NaN, infinite, beyond an int).
    Q_INVOKABLE static QString wholeNumber(double value);
    // The whole number of `fraction` × 100 as a percentage: "85%" for 0.855, "85 %" in Spanish.
    Q_INVOKABLE static QString wholePercent(double fraction);

private:
    // The value as an int with its fraction dropped, when an int can hold it.
    static std::optional<int> truncated(double value);
};
