// Lets the passkey button make its state, and its dialog read the security key's steps.
#pragma once

#include "ViewModels/SignIn/PasskeySignIn.h"
#include "ViewModels/SignIn/SecurityKeyDialogState.h"

#include <QtQml/qqml.h>

struct PasskeySignInForeign
{
    Q_GADGET
    QML_FOREIGN(PasskeySignIn)
    QML_NAMED_ELEMENT(PasskeySignIn)
};

struct SecurityKeyDialogStateForeign
{
    Q_GADGET
    QML_FOREIGN(SecurityKeyDialogState)
    QML_NAMED_ELEMENT(SecurityKeyDialogState)
    QML_UNCREATABLE("Held by a PasskeySignIn.")
};
