// Lets the locked feature card make what it says.
#pragma once

#include "ViewModels/Rewards/LockedFeature.h"

#include <QtQml/qqml.h>

struct LockedFeatureForeign
{
    Q_GADGET
    QML_FOREIGN(LockedFeature)
    QML_NAMED_ELEMENT(LockedFeature)
};
