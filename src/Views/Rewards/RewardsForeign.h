// Lets the coin store make its state.
#pragma once

#include "ViewModels/Rewards/MarketplaceScreen.h"

#include <QtQml/qqml.h>

struct MarketplaceScreenForeign
{
    Q_GADGET
    QML_FOREIGN(MarketplaceScreen)
    QML_NAMED_ELEMENT(MarketplaceScreen)
};
