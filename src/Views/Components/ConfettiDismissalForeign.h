// Lets the confetti overlay make the rule of its own going.
#pragma once

#include "ViewModels/Components/ConfettiDismissal.h"

#include <QtQml/qqml.h>

struct ConfettiDismissalForeign
{
    Q_GADGET
    QML_FOREIGN(ConfettiDismissal)
    QML_NAMED_ELEMENT(ConfettiDismissal)
};
