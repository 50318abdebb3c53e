// Lets the home screen make its screen object, and read the inbox model it holds.
#pragma once

#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Dashboard/NotificationsViewModel.h"

#include <QtQml/qqml.h>

struct DashboardScreenForeign
{
    Q_GADGET
    QML_FOREIGN(DashboardScreen)
    QML_NAMED_ELEMENT(DashboardScreen)
};

struct NotificationsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(NotificationsViewModel)
    QML_NAMED_ELEMENT(NotificationsViewModel)
    QML_UNCREATABLE("Made by DashboardScreen.")
};
