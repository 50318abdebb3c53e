// Lets views switch on a screen's state (ScreenState.Failed) and take it as a property type.
#pragma once

#include "ViewModels/Components/ScreenState.h"

#include <QtQml/qqml.h>

struct ScreenStateForeign
{
    Q_GADGET
    QML_FOREIGN(ScreenState)
    QML_NAMED_ELEMENT(ScreenState)
    QML_UNCREATABLE("Each screen has its own.")
};
