// What a banner reports, and the symbol and tint that say it. Failures and successes carry the
// palette's danger and brand colours; work in progress and neutral notices share the secondary
// text colour and differ only in their symbol.
#pragma once

#include "Shared/Palette.h"

#include <QColor>
#include <QObject>
#include <QString>

class BannerTone : public QObject
{
    Q_OBJECT

public:
    // Capitalised so that QML can read them (BannerTone.Error).
    enum Value { Error, Success, Pending, Info };
    Q_ENUM(Value)

    using QObject::QObject;

    Q_INVOKABLE static QString symbolName(BannerTone::Value tone);
    Q_INVOKABLE static QColor tint(const Palette &palette, BannerTone::Value tone);
};
