// Lets each window make its view of the help centre.
#pragma once

#include "ViewModels/Help/HelpSurfaceModel.h"

#include <QtQml/qqml.h>

struct HelpSurfaceModelForeign
{
    Q_GADGET
    QML_FOREIGN(HelpSurfaceModel)
    QML_NAMED_ELEMENT(HelpSurfaceModel)
};
