// The confetti of a celebration: the random pieces of a shower, their colours and where a fall
// starts and ends. The overlay draws and animates what this makes.
#pragma once

#include "Shared/Palette.h"
#include "Views/Components/ConfettiParticle.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QRandomGenerator;

class ConfettiShower : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double startY READ startY CONSTANT)

public:
    using QObject::QObject;

    // A shower's size when the caller names none.
    static constexpr int defaultCount = 65;

    // `count` pieces (none for a count below 1), each drawn independently from `random`: the
    // centre within 4 % to 96 % of the width, a delay of 0 to 0.75 s, a fall of 2 to 3.6 s, one
    // of the colours with equal chances, a width of 7 to 13 points and a final turn of -540° to
    // 540°, every range closed.
    static QList<ConfettiParticle> makeParticles(int count, QRandomGenerator &random);
    // The same from the system's random source, as a list QML can hold.
    Q_INVOKABLE static QVariantList shower(int count = defaultCount);

    // The colours a piece's colorIndex picks from, in `palette`.
    static QList<QColor> colors(const Palette &palette);
    Q_INVOKABLE static QVariantList colorsOf(const Palette &palette);

    // Where a piece's centre starts: far enough above the top edge that no piece shows before it
    // falls.
    static double startY() { return -16; }
    // Where a piece's centre ends in an overlay `height` high: far enough below the bottom edge
    // that no piece shows once it has fallen.
    Q_INVOKABLE static double endY(double height) { return height + 50; }
};
