// Lets the insights screen, its breakdown and settings sheets and its pushed screens make their
// screen objects and read the models they hold.
#pragma once

#include "ViewModels/Insights/AssistantScreen.h"
#include "ViewModels/Insights/AssistantViewModel.h"
#include "ViewModels/Insights/CategoryTransactionsScreen.h"
#include "ViewModels/Insights/DailyInsightCards.h"
#include "ViewModels/Insights/InsightsScreen.h"
#include "ViewModels/Insights/InsightsViewModel.h"
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"
#include "ViewModels/Insights/SafeToSpendBreakdownViewModel.h"
#include "ViewModels/Insights/SafeToSpendBudgetDetail.h"
#include "ViewModels/Insights/SafeToSpendSettingsForm.h"
#include "ViewModels/Insights/SafeToSpendSettingsSheetModel.h"

#include <QtQml/qqml.h>

// Creatable from QML, as nothing here forbids it; the insights and daily card models below are
// then read from the object made.
struct InsightsScreenForeign
{
    // The gadget gives the struct the meta-object the QML macros need, and QML_FOREIGN points them
    // at InsightsScreen instead of this struct.
    Q_GADGET
    QML_FOREIGN(InsightsScreen)
    QML_NAMED_ELEMENT(InsightsScreen)
};

// Registered although QML may not make one, so that QML can still name the type, for instance in a
// typed property.
struct InsightsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(InsightsViewModel)
    QML_NAMED_ELEMENT(InsightsViewModel)
    QML_UNCREATABLE("Made by InsightsScreen.")
};

// Comes from the same InsightsScreen as the view model above, so QML reads the cards and never
// declares them.
struct DailyInsightCardsForeign
{
    Q_GADGET
    QML_FOREIGN(DailyInsightCards)
    QML_NAMED_ELEMENT(DailyInsightCards)
    QML_UNCREATABLE("Made by InsightsScreen.")
};

// The object the breakdown sheet declares; the view model registered next is made by it.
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

// The sheet has to be handed this model by the screen that opens it, since declaring one in QML is
// an error.
struct SafeToSpendSettingsSheetModelForeign
{
    Q_GADGET
    QML_FOREIGN(SafeToSpendSettingsSheetModel)
    QML_NAMED_ELEMENT(SafeToSpendSettingsSheetModel)
    QML_UNCREATABLE("Made by the screen that opens the settings sheet.")
};

// Made along with its sheet model, so QML cannot put together a form that lacks one.
struct SafeToSpendSettingsFormForeign
{
    Q_GADGET
    QML_FOREIGN(SafeToSpendSettingsForm)
    QML_NAMED_ELEMENT(SafeToSpendSettingsForm)
    QML_UNCREATABLE("Made with its SafeToSpendSettingsSheetModel.")
};

// Unlike the form above, QML can declare this one directly, without a holder.
struct SafeToSpendBudgetDetailForeign
{
    Q_GADGET
    QML_FOREIGN(SafeToSpendBudgetDetail)
    QML_NAMED_ELEMENT(SafeToSpendBudgetDetail)
};

struct CategoryTransactionsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(CategoryTransactionsScreen)
    QML_NAMED_ELEMENT(CategoryTransactionsScreen)
};

// Declared by QML, which then reaches the AssistantViewModel through it.
struct AssistantScreenForeign
{
    Q_GADGET
    QML_FOREIGN(AssistantScreen)
    QML_NAMED_ELEMENT(AssistantScreen)
};

struct AssistantViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(AssistantViewModel)
    QML_NAMED_ELEMENT(AssistantViewModel)
    QML_UNCREATABLE("Made by AssistantScreen.")
};
