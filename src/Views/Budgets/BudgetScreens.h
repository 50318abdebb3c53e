// Makes the models of the budget screens and sheets for the views that show them, each owned by
// the item it is made for, so that it goes, with its requests, when that item goes.
#pragma once

#include "ViewModels/Budgets/BudgetAlertsEditModel.h"
#include "ViewModels/Budgets/BudgetForm.h"
#include "ViewModels/Budgets/BudgetHistoryModel.h"
#include "ViewModels/Budgets/BudgetPeriodDetailModel.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class BudgetScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The records are given as QVariants of their types; a wrong record gives null with a
    // warning. `editing` and `prefill` may be null.
    Q_INVOKABLE static BudgetForm *form(GamificationViewModel *vm, const QVariant &editing,
                                        const QVariant &prefill, QObject *owner);
    Q_INVOKABLE static BudgetAlertsEditModel *alertsEdit(GamificationViewModel *vm,
                                                         const QVariant &budget, QObject *owner);
    Q_INVOKABLE static BudgetHistoryModel *history(GamificationViewModel *vm,
                                                   const QVariant &budget, QObject *owner);
    Q_INVOKABLE static BudgetPeriodDetailModel *
    periodDetail(const QVariant &period, const QVariant &budget, QObject *owner);
};
