// Lets the insights screen and its breakdown sheet make their screen objects and read the models
// they hold.
#pragma once

#include "ViewModels/Insights/DailyInsightCards.h"
#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Insights/InsightsViewModel.h"
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"
#include "ViewModels/Insights/SafeToSpendBreakdownViewModel.h"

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

struct DailyInsightCardsForeign
{
    Q_GADGET
    QML_FOREIGN(DailyInsightCards)
    QML_NAMED_ELEMENT(DailyInsightCards)
    QML_UNCREATABLE("Made by InsightsScreen.")
};

struct SafeToSpendBreakdownScreenForeign
{
    Q_GADGET
    QML_FOREIGN(SafeToSpendBreakdownScreen)
    QML_NAMED_ELEMENT(SafeToSpendBreakdownScreen)
};

struct SafeToSpendBreakdownViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(SafeToSpendBreakdownViewModel)
    QML_NAMED_ELEMENT(SafeToSpendBreakdownViewModel)
    QML_UNCREATABLE("Made by SafeToSpendBreakdownScreen.")
};
