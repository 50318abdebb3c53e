// Figures of the screens' small labels: percentages in the locale's percent style
// (PercentText, in the language of the moment of the call), and whole numbers cut from their
// fraction, with no grouping.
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

    // "+2.5%" for 2.46 when `isPositive`, "-3.2%" for -3.21 ("+2.5 %", "-3.2 %" in Latin
    // American Spanish): one fraction digit, "+" only when positive, a negative value keeping its
    // own minus sign.
    Q_INVOKABLE static QString changePercent(double percent, bool isPositive);
    // The whole number of `value`, its fraction dropped toward zero: "72" for 72.9, "-3" for
    // -3.7. "0" for a value no whole number can stand for (NaN, infinite, beyond an int).
    Q_INVOKABLE static QString wholeNumber(double value);
    // The whole number of `fraction` × 100, its fraction dropped, as a percentage: "85%" for
    // 0.855 ("85 %" in Latin American Spanish).
    Q_INVOKABLE static QString wholePercent(double fraction);
    // The same of a value already in percent: "29%" for 29.7.
    Q_INVOKABLE static QString wholeOfPercent(double percent);

private:
    // The value as an int with its fraction dropped, when an int can hold it.
    static std::optional<int> truncated(double value);
};
