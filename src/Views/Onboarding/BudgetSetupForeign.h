// Lets the budget-setup screen make its screen object, and read its model.
#pragma once

#include "ViewModels/Onboarding/BudgetSetup.h"
#include "ViewModels/Onboarding/BudgetSetupViewModel.h"

#include <QtQml/qqml.h>

struct BudgetSetupForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetSetup)
    QML_NAMED_ELEMENT(BudgetSetup)
};

struct BudgetSetupViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetSetupViewModel)
    QML_NAMED_ELEMENT(BudgetSetupViewModel)
    QML_UNCREATABLE("Made by BudgetSetup.")
};
