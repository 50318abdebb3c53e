// What the keyboard has focused, for the views' focus rings and hand-backs.
#pragma once

#include "Shared/Keyboard/KeyboardFocus.h"
#include "Views/SharedSingleton.h"

#include <QtQml/qqml.h>

struct KeyboardFocusForeign
{
    Q_GADGET
    QML_FOREIGN(KeyboardFocus)
    QML_NAMED_ELEMENT(KeyboardFocus)
    QML_SINGLETON

public:
    static KeyboardFocus *create(QQmlEngine *, QJSEngine *)
    {
        return sharedSingleton<KeyboardFocus>();
    }
};
