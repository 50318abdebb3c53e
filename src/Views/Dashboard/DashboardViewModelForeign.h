// The home screen's model as the QML singleton DashboardViewModel: the application's one model,
// which stays owned by C++.
#pragma once

#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "Views/SharedSingleton.h"

#include <QtQml/qqml.h>

struct DashboardViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(DashboardViewModel)
    QML_NAMED_ELEMENT(DashboardViewModel)
    QML_SINGLETON

public:
    static DashboardViewModel *create(QQmlEngine *, QJSEngine *)
    {
        return sharedSingleton<DashboardViewModel>();
    }
};
