// The colours the home screen's game cards choose by status or stage, named for the palette
// entry they stand for; the view turns them into the palette's colour of the current appearance.
#pragma once

#include "Shared/Palette.h"

#include <QColor>
#include <QObject>

class HomeTone : public QObject
{
    Q_OBJECT

public:
    // Capitalised so that QML can read them (HomeTone.Brand).
    enum Value { Brand, Danger, Indigo, Blue, Cyan, Amber, SystemRed, SystemOrange, Secondary };
    Q_ENUM(Value)

    using QObject::QObject;

    Q_INVOKABLE static QColor color(const Palette &palette, HomeTone::Value tone);
};
