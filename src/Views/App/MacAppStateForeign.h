// The application's activation and main-window state, for the views that follow them (the
// privacy veil, the menus, the help centre).
#pragma once

#include "ViewModels/App/MacAppState.h"
#include "Views/SharedSingleton.h"

#include <QtQml/qqml.h>

struct MacAppStateForeign
{
    Q_GADGET
    QML_FOREIGN(MacAppState)
    QML_NAMED_ELEMENT(MacAppState)
    QML_SINGLETON

public:
    static MacAppState *create(QQmlEngine *, QJSEngine *) { return sharedSingleton<MacAppState>(); }
};
