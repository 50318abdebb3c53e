// Lets the sign-in screens ask the flow they stand in, and read the web Apple button's model.
#pragma once

#include "ViewModels/SignIn/SignInFlow.h"
#include "ViewModels/SignIn/WebAppleSignInModel.h"

#include <QtQml/qqml.h>

struct SignInFlowForeign
{
    Q_GADGET
    QML_FOREIGN(SignInFlow)
    QML_NAMED_ELEMENT(SignInFlow)
    QML_SINGLETON
};

struct WebAppleSignInModelForeign
{
    Q_GADGET
    QML_FOREIGN(WebAppleSignInModel)
    QML_NAMED_ELEMENT(WebAppleSignInModel)
    QML_UNCREATABLE("Made by SignInFlow.makeWebAppleSignIn().")
};
