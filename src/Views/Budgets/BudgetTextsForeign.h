// Lets the budget views make the texts and figures they show.
#pragma once

#include "ViewModels/Budgets/BudgetBadgeText.h"
#include "ViewModels/Budgets/BudgetFigures.h"
#include "ViewModels/Budgets/BudgetPeriodFigures.h"
#include "ViewModels/Budgets/BudgetTransactionText.h"

#include <QtQml/qqml.h>

// Unlike the models of the budget screens, the types here are not marked uncreatable, so a view
// declares its own instance in QML, which needs each to keep a default constructor.
struct BudgetBadgeTextForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetBadgeText)
    QML_NAMED_ELEMENT(BudgetBadgeText)
};

struct BudgetFiguresForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetFigures)
    QML_NAMED_ELEMENT(BudgetFigures)
};

struct BudgetPeriodFiguresForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetPeriodFigures)
    QML_NAMED_ELEMENT(BudgetPeriodFigures)
};

struct BudgetTransactionTextForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetTransactionText)
    QML_NAMED_ELEMENT(BudgetTransactionText)
};
