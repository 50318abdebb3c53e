// Lets the lock screen make its hold on the unlock prompt.
#pragma once

#include "ViewModels/App/LockPrompt.h"

#include <QtQml/qqml.h>

struct LockPromptForeign
{
    Q_GADGET
    QML_FOREIGN(LockPrompt)
    QML_NAMED_ELEMENT(LockPrompt)
};
