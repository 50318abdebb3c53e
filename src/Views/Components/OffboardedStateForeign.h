// Lets the placeholder for a disconnected bank make what it says and does.
#pragma once

#include "ViewModels/BankConnect/OffboardedState.h"

#include <QtQml/qqml.h>

struct OffboardedStateForeign
{
    Q_GADGET
    QML_FOREIGN(OffboardedState)
    QML_NAMED_ELEMENT(OffboardedState)
};
