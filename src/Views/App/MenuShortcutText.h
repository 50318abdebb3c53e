// How a menu row names its shortcut: the key sequence of an action written the way the desktop
// writes it ("Ctrl+R"), whether the action was given a sequence text or a standard key.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class MenuShortcutText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The desktop's text of `shortcut` (an action's shortcut: a sequence text, a QKeySequence or
    // a QKeySequence::StandardKey); empty when it names no keys.
    Q_INVOKABLE static QString of(const QVariant &shortcut);
};
