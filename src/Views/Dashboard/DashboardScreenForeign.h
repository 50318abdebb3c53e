// Lets the home screen make its screen object, read the inbox, net worth card, progress strip,
// celebration and sheet models it holds, and turn the game cards' tones into colours
// (HomeTone.color).
#pragma once

#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Dashboard/HomeCelebrationState.h"
#include "ViewModels/Dashboard/HomeSheets.h"
#include "ViewModels/Dashboard/HomeTone.h"
#include "ViewModels/Dashboard/NetWorthCardModel.h"
#include "ViewModels/Dashboard/NotificationsViewModel.h"
#include "ViewModels/Dashboard/ProgressStripModel.h"

#include <QtQml/qqml.h>

struct DashboardScreenForeign
{
    Q_GADGET
    QML_FOREIGN(DashboardScreen)
    QML_NAMED_ELEMENT(DashboardScreen)
};

struct HomeCelebrationStateForeign
{
    Q_GADGET
    QML_FOREIGN(HomeCelebrationState)
    QML_NAMED_ELEMENT(HomeCelebrationState)
    QML_UNCREATABLE("Made by DashboardScreen.")
};

struct HomeSheetsForeign
{
    Q_GADGET
    QML_FOREIGN(HomeSheets)
    QML_NAMED_ELEMENT(HomeSheets)
    QML_UNCREATABLE("Made by DashboardScreen.")
};

struct NotificationsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(NotificationsViewModel)
    QML_NAMED_ELEMENT(NotificationsViewModel)
    QML_UNCREATABLE("Made by DashboardScreen.")
};

struct NetWorthCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(NetWorthCardModel)
    QML_NAMED_ELEMENT(NetWorthCardModel)
    QML_UNCREATABLE("Made by DashboardScreen.")
};

struct ProgressStripModelForeign
{
    Q_GADGET
    QML_FOREIGN(ProgressStripModel)
    QML_NAMED_ELEMENT(ProgressStripModel)
    QML_UNCREATABLE("Made by DashboardScreen.")
};

struct HomeToneForeign
{
    Q_GADGET
    QML_FOREIGN(HomeTone)
    QML_NAMED_ELEMENT(HomeTone)
    QML_SINGLETON
};
