// Lets the main window make its own view of the shared navigation state and of the handoff
// banner.
#pragma once

#include "ViewModels/Recurring/HandoffNoticeBanner.h"
#include "ViewModels/Window/MainTabModel.h"

#include <QtQml/qqml.h>

struct MainTabModelForeign
{
    Q_GADGET
    QML_FOREIGN(MainTabModel)
    QML_NAMED_ELEMENT(MainTabModel)
};

struct HandoffNoticeBannerForeign
{
    Q_GADGET
    QML_FOREIGN(HandoffNoticeBanner)
    QML_NAMED_ELEMENT(HandoffNoticeBanner)
};
