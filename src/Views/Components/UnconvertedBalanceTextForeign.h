// Lets the unconverted balance make its texts.
#pragma once

#include "ViewModels/Components/UnconvertedBalanceText.h"

#include <QtQml/qqml.h>

struct UnconvertedBalanceTextForeign
{
    Q_GADGET
    QML_FOREIGN(UnconvertedBalanceText)
    QML_NAMED_ELEMENT(UnconvertedBalanceText)
};
