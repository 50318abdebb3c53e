// Lets the settings window make its own view of how much of the account it may show.
#pragma once

#include "ViewModels/Settings/SettingsWindowModel.h"

#include <QtQml/qqml.h>

struct SettingsWindowModelForeign
{
    Q_GADGET
    QML_FOREIGN(SettingsWindowModel)
    QML_NAMED_ELEMENT(SettingsWindowModel)
};
