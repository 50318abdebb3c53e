// The rules of the insight cards that pick a look or a length from the service's values.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class InsightRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // By the alert's exact `type`: "danger" red with a triangle, "warning" amber with a circle,
    // any other text (other letter cases too) green with the information symbol.
    Q_INVOKABLE static QColor alertTint(const QString &type);
    Q_INVOKABLE static QString alertSymbol(const QString &type);

    // The money moment's badge by the moment's exact `type` ("payday", not "Payday"); any other
    // text, the empty one among them, gets the sparkles.
    Q_INVOKABLE static QString momentSymbol(const QString &type);

    // A health score's colour, the overall score's and each component's alike: green from 71 to
    // 100, amber from 51 to 70, red for anything else (70.5 and 100.5 among it).
    Q_INVOKABLE static QColor scoreTint(double score);

    // The length of a bar `length` long showing `share` of it: longer than the bar above 1, and
    // nothing for a negative share or one that is not a number.
    Q_INVOKABLE static double barLength(double length, double share);
    // `amount` against `total`, capped at 1; 0 when the total is not above 0.
    Q_INVOKABLE static double shareOfTotal(double amount, double total);
};
