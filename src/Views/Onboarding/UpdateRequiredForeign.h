// Lets the update-required cover make what it says and does.
#pragma once

#include "ViewModels/Onboarding/UpdateRequired.h"

#include <QtQml/qqml.h>

struct UpdateRequiredForeign
{
    Q_GADGET
    QML_FOREIGN(UpdateRequired)
    QML_NAMED_ELEMENT(UpdateRequired)
};
