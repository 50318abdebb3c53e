// Lets the budget screens and sheets read the models that BudgetScreens makes for them, and the
// game model their opener hands them.
#pragma once

#include "ViewModels/Budgets/BudgetAlertsEditModel.h"
#include "ViewModels/Budgets/BudgetAlertsEditor.h"
#include "ViewModels/Budgets/BudgetForm.h"
#include "ViewModels/Budgets/BudgetHistoryModel.h"
#include "ViewModels/Budgets/BudgetPeriodDetailModel.h"
#include "ViewModels/Budgets/BudgetTransactionRows.h"
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

#include <QtQml/qqml.h>

// Registered so that QML can name the type and read its properties; an attempt to create one in
// QML fails with the text given here.
struct BudgetFormForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetForm)
    QML_NAMED_ELEMENT(BudgetForm)
    QML_UNCREATABLE("Made by BudgetScreens.form.")
};

struct BudgetAlertsEditorForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetAlertsEditor)
    QML_NAMED_ELEMENT(BudgetAlertsEditor)
    QML_UNCREATABLE("Made by the budget form and the alerts sheet's model.")
};

struct BudgetAlertsEditModelForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetAlertsEditModel)
    QML_NAMED_ELEMENT(BudgetAlertsEditModel)
    QML_UNCREATABLE("Made by BudgetScreens.alertsEdit.")
};

// BudgetScreens.history may return a model it made earlier, when the owner already has one for the
// same budget id, so a view must not count on a fresh one.
struct BudgetHistoryModelForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetHistoryModel)
    QML_NAMED_ELEMENT(BudgetHistoryModel)
    QML_UNCREATABLE("Made by BudgetScreens.history.")
};

// Needs both a period and a budget; the factory returns null when either is missing.
struct BudgetPeriodDetailModelForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetPeriodDetailModel)
    QML_NAMED_ELEMENT(BudgetPeriodDetailModel)
    QML_UNCREATABLE("Made by BudgetScreens.periodDetail.")
};

// BudgetScreens has no factory for these rows; views reach them through the models that hold them.
struct BudgetTransactionRowsForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetTransactionRows)
    QML_NAMED_ELEMENT(BudgetTransactionRows)
    QML_UNCREATABLE("Made by the budget screens' models.")
};

struct BudgetTransactionsViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(BudgetTransactionsViewModel)
    QML_NAMED_ELEMENT(BudgetTransactionsViewModel)
    QML_UNCREATABLE("Made by the budget screens' models.")
};

// The views pass this model on as the first argument of form, alertsEdit and history; periodDetail
// does without it.
struct GamificationViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(GamificationViewModel)
    QML_NAMED_ELEMENT(GamificationViewModel)
    QML_UNCREATABLE("Made by the screen that opens the budget screens.")
};
