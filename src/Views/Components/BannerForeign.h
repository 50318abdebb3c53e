// Lets the banners name their tones (BannerTone.Error) and screens make a presenter of their
// own.
#pragma once

#include "ViewModels/Components/BannerPresenter.h"
#include "ViewModels/Components/BannerTone.h"

#include <QtQml/qqml.h>

struct BannerToneForeign
{
    Q_GADGET
    QML_FOREIGN(BannerTone)
    QML_NAMED_ELEMENT(BannerTone)
    QML_SINGLETON
};

struct BannerPresenterForeign
{
    Q_GADGET
    QML_FOREIGN(BannerPresenter)
    QML_NAMED_ELEMENT(BannerPresenter)
};
