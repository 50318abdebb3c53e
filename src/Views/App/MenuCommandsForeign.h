// The commands of the menu bar, for MainMenuBar.
#pragma once

#include "App/HelpCommands.h"
#include "App/MainCommands.h"
#include "App/UpdateCommands.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

namespace MenuCommandsForeign {

template<typename Commands> Commands *sharedForQml()
{
    Commands *commands = Commands::shared().get();
    QJSEngine::setObjectOwnership(commands, QJSEngine::CppOwnership);
    return commands;
}

} // namespace MenuCommandsForeign

struct MainCommandsForeign
{
    Q_GADGET
    QML_FOREIGN(MainCommands)
    QML_NAMED_ELEMENT(MainCommands)
    QML_SINGLETON

public:
    static MainCommands *create(QQmlEngine *, QJSEngine *)
    {
        return MenuCommandsForeign::sharedForQml<MainCommands>();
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
        return MenuCommandsForeign::sharedForQml<HelpCommands>();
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
        return MenuCommandsForeign::sharedForQml<UpdateCommands>();
    }
};
