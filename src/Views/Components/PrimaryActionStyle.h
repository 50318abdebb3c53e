// The look every main call to action shares. Only a destructive action may ask for its own
// colour: any other requested tint gives way to the brand colour, so screens cannot drift apart
// one colour at a time.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PrimaryActionStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PrimaryActionStyle(QObject *parent = nullptr);

    // The danger colour when `requested` is exactly it, the brand colour otherwise (an invalid
    // colour included).
    Q_INVOKABLE static QColor fill(const QColor &requested);
};
