// The commands of the menu bar, for MainMenuBar.
#pragma once

#include "ViewModels/App/HelpCommands.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/UpdateCommands.h"
#include "Views/SharedSingleton.h"

#include <QtQml/qqml.h>

// The foreign macros below register MainCommands under its own name from this header, as a
// singleton QML cannot construct by itself.
struct MainCommandsForeign
{
    Q_GADGET
    QML_FOREIGN(MainCommands)
    QML_NAMED_ELEMENT(MainCommands)
    QML_SINGLETON

public:
    // The QML engine finds this factory by its name and signature and calls it in place of a
    // constructor; neither engine argument is used, so the object does not depend on which engine
    // asks.
    static MainCommands *create(QQmlEngine *, QJSEngine *)
    {
        return sharedSingleton<MainCommands>();
    }
};

struct HelpCommandsForeign
{
    Q_GADGET
    QML_FOREIGN(HelpCommands)
    QML_NAMED_ELEMENT(HelpCommands)
    QML_SINGLETON

public:
    static HelpCommands *create(QQmlEngine *, QJSEngine *)
    {
        return sharedSingleton<HelpCommands>();
    }
};

struct UpdateCommandsForeign
{
    Q_GADGET
    QML_FOREIGN(UpdateCommands)
    QML_NAMED_ELEMENT(UpdateCommands)
    QML_SINGLETON

public:
    static UpdateCommands *create(QQmlEngine *, QJSEngine *)
    {
        return sharedSingleton<UpdateCommands>();
    }
};
