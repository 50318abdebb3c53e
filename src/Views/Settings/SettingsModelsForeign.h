// Lets the settings tabs make their own models and hold the window's profile.
#pragma once

#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/Settings/GeneralSettingsModel.h"

#include <QtQml/qqml.h>

struct GeneralSettingsModelForeign
{
    Q_GADGET
    QML_FOREIGN(GeneralSettingsModel)
    QML_NAMED_ELEMENT(GeneralSettingsModel)
};

struct ProfileViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(ProfileViewModel)
    QML_NAMED_ELEMENT(ProfileViewModel)
};
