// Lets the main window make its own view of the shared navigation state and of the handoff
// banner, and type the stores of the sheets it offers.
#pragma once

#include "Services/ReviewPromptStore.h"
#include "Services/WhatsNewStore.h"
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

struct WhatsNewStoreForeign
{
    Q_GADGET
    QML_FOREIGN(WhatsNewStore)
    QML_NAMED_ELEMENT(WhatsNewStore)
    QML_UNCREATABLE("Shared by the application.")
};

struct ReviewPromptStoreForeign
{
    Q_GADGET
    QML_FOREIGN(ReviewPromptStore)
    QML_NAMED_ELEMENT(ReviewPromptStore)
    QML_UNCREATABLE("Shared by the application.")
};
