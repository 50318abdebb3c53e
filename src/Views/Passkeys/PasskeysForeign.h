// Lets the passkey screens make their state, read their models' phases, and the offer's sheet
// turn its store off.
#pragma once

#include "Services/PasskeyPromptStore.h"
#include "ViewModels/Passkeys/PasskeyAddScreen.h"
#include "ViewModels/Passkeys/PasskeyAddViewModel.h"
#include "ViewModels/Passkeys/PasskeysScreen.h"
#include "ViewModels/Passkeys/PasskeysViewModel.h"

#include <QtQml/qqml.h>

// QML declares this holder and reads the add model's phase through it.
struct PasskeyAddScreenForeign
{
    Q_GADGET
    QML_FOREIGN(PasskeyAddScreen)
    QML_NAMED_ELEMENT(PasskeyAddScreen)
};

// Registered so QML can name the type and its phases; the model itself exists only with its
// holding screen object.
struct PasskeyAddViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(PasskeyAddViewModel)
    QML_NAMED_ELEMENT(PasskeyAddViewModel)
    QML_UNCREATABLE("Held by a PasskeyAddScreen.")
};

// Follows the same pairing as the add screen: QML makes the holder, never the model.
struct PasskeysScreenForeign
{
    Q_GADGET
    QML_FOREIGN(PasskeysScreen)
    QML_NAMED_ELEMENT(PasskeysScreen)
};

struct PasskeysViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(PasskeysViewModel)
    QML_NAMED_ELEMENT(PasskeysViewModel)
    QML_UNCREATABLE("Held by a PasskeysScreen.")
};

// Not tied to a screen as the models are: refusing creation keeps QML from making a second store
// beside the application's.
struct PasskeyPromptStoreForeign
{
    Q_GADGET
    QML_FOREIGN(PasskeyPromptStore)
    QML_NAMED_ELEMENT(PasskeyPromptStore)
    QML_UNCREATABLE("Shared by the application.")
};
