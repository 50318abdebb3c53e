// Lets the goal screens make the goal form's and the goal detail's models, and read the host,
// plan card and transactions section they are handed.
#pragma once

#include "ViewModels/Goals/GoalDetailViewModel.h"
#include "ViewModels/Goals/GoalFormViewModel.h"
#include "ViewModels/Goals/GoalPlanCardModel.h"
#include "ViewModels/Goals/GoalTransactionsSectionModel.h"
#include "ViewModels/Goals/GoalsHost.h"

#include <QtQml/qqml.h>

struct GoalFormViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(GoalFormViewModel)
    QML_NAMED_ELEMENT(GoalFormViewModel)
};

struct GoalDetailViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(GoalDetailViewModel)
    QML_NAMED_ELEMENT(GoalDetailViewModel)
};

struct GoalTransactionsSectionModelForeign
{
    Q_GADGET
    QML_FOREIGN(GoalTransactionsSectionModel)
    QML_NAMED_ELEMENT(GoalTransactionsSectionModel)
    QML_UNCREATABLE("Made by the goal detail.")
};

struct GoalPlanCardModelForeign
{
    Q_GADGET
    QML_FOREIGN(GoalPlanCardModel)
    QML_NAMED_ELEMENT(GoalPlanCardModel)
    QML_UNCREATABLE("Made by the goal screens.")
};

struct GoalsHostForeign
{
    Q_GADGET
    QML_FOREIGN(GoalsHost)
    QML_NAMED_ELEMENT(GoalsHost)
    QML_UNCREATABLE("Made by the screen that opens the goal screens.")
};
