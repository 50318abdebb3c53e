// Lets QML make the root's model and the sign-in host, and name the covers (RootCover.Lock, ...).
#pragma once

#include "ViewModels/App/RootCover.h"
#include "ViewModels/App/RootViewModel.h"
#include "ViewModels/SignIn/AuthFlowHost.h"

#include <QObject>
#include <QtQml/qqml.h>

struct RootViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(RootViewModel)
    QML_NAMED_ELEMENT(RootViewModel)
};

namespace RootCoverForeign {
Q_NAMESPACE
QML_NAMESPACE_EXTENDED(RootCover)
QML_NAMED_ELEMENT(RootCover)
} // namespace RootCoverForeign

struct AuthFlowHostForeign
{
    Q_GADGET
    QML_FOREIGN(AuthFlowHost)
    QML_NAMED_ELEMENT(AuthFlowHost)
};
