// Lets the insights screen make its screen object and read the insights model it holds.
#pragma once

#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Insights/InsightsViewModel.h"

#include <QtQml/qqml.h>

struct InsightsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(InsightsScreen)
    QML_NAMED_ELEMENT(InsightsScreen)
};

struct InsightsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(InsightsViewModel)
    QML_NAMED_ELEMENT(InsightsViewModel)
    QML_UNCREATABLE("Made by InsightsScreen.")
};
