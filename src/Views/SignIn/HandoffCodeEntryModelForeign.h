// Lets the handoff code entry make its model.
#pragma once

#include "ViewModels/Recurring/HandoffCodeEntryModel.h"

#include <QtQml/qqml.h>

struct HandoffCodeEntryModelForeign
{
    Q_GADGET
    QML_FOREIGN(HandoffCodeEntryModel)
    QML_NAMED_ELEMENT(HandoffCodeEntryModel)
};
