// Lets the menus ask for the settings window through the application's settings router.
#pragma once

#include "ViewModels/App/SettingsRouter.h"
#include "Views/SharedSingleton.h"

#include <QtQml/qqml.h>

struct SettingsRouterForeign
{
    Q_GADGET
    QML_FOREIGN(SettingsRouter)
    QML_NAMED_ELEMENT(SettingsRouter)
    QML_SINGLETON

public:
    static SettingsRouter *create(QQmlEngine *, QJSEngine *)
    {
        return sharedSingleton<SettingsRouter>();
    }
};
