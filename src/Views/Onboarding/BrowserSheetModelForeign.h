// Lets the browser sheet make its attempt.
#pragma once

#include "ViewModels/Onboarding/BrowserSheetModel.h"

#include <QtQml/qqml.h>

struct BrowserSheetModelForeign
{
    Q_GADGET
    QML_FOREIGN(BrowserSheetModel)
    QML_NAMED_ELEMENT(BrowserSheetModel)
};
