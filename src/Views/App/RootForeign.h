// Lets QML make the root's model and the sign-in host, name the covers (RootCover.Lock, ...) and
// type the sign-in flow's model that the host hands to the screens.
#pragma once

#include "ViewModels/App/RootCover.h"
#include "ViewModels/App/RootViewModel.h"
#include "ViewModels/SignIn/AuthFlowHost.h"
#include "ViewModels/SignIn/AuthViewModel.h"

#include <QObject>
#include <QtQml/qqml.h>

struct RootViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(RootViewModel)
    QML_NAMED_ELEMENT(RootViewModel)
};

// The covers come as an extension of a namespace of our own: the QML tools read a foreign class
// as a value type, whose enumerations they do not find by the type's name.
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

struct AuthViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(AuthViewModel)
    QML_NAMED_ELEMENT(AuthViewModel)
    QML_UNCREATABLE("Owned by the sign-in flow.")
};
