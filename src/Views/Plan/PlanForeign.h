// Lets the period planner screen make its screen object and read the models it holds.
#pragma once

#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Plan/OtherSpendingTransactionsScreen.h"
#include "ViewModels/Plan/PeriodPlannerScreen.h"
#include "ViewModels/Plan/PeriodPlannerViewModel.h"
#include "ViewModels/Plan/PlanScreenController.h"
#include "ViewModels/Plan/PlannerBillDetailScreen.h"

#include <QtQml/qqml.h>

// The planner's entry point in QML; the view model below cannot be declared and comes from this
// object.
struct PeriodPlannerScreenForeign
{
    Q_GADGET
    QML_FOREIGN(PeriodPlannerScreen)
    QML_NAMED_ELEMENT(PeriodPlannerScreen)
};

struct PeriodPlannerViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(PeriodPlannerViewModel)
    QML_NAMED_ELEMENT(PeriodPlannerViewModel)
    QML_UNCREATABLE("Made by PeriodPlannerScreen.")
};

// A value type, hence the lowercase name: QML works with it as a value, with no object identity or
// owner to mind.
struct PlannerTotalsForeign
{
    Q_GADGET
    QML_FOREIGN(PlannerTotals)
    QML_VALUE_TYPE(plannerTotals)
};

// Also a value type, so it needs no QML_UNCREATABLE message naming a maker.
struct PlannerSummaryForeign
{
    Q_GADGET
    QML_FOREIGN(PlannerSummary)
    QML_VALUE_TYPE(plannerSummary)
};

// Declared by QML in its own right, not obtained from the PeriodPlannerScreen.
struct OtherSpendingTransactionsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(OtherSpendingTransactionsScreen)
    QML_NAMED_ELEMENT(OtherSpendingTransactionsScreen)
};

struct PlannerBillDetailScreenForeign
{
    Q_GADGET
    QML_FOREIGN(PlannerBillDetailScreen)
    QML_NAMED_ELEMENT(PlannerBillDetailScreen)
};

// Creatable too: a QML_UNCREATABLE added here would break any QML that declares one.
struct PlanScreenControllerForeign
{
    Q_GADGET
    QML_FOREIGN(PlanScreenController)
    QML_NAMED_ELEMENT(PlanScreenController)
};
