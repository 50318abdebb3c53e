// Lets the password reset and new password screens make their behaviour objects, and read
// them.
#pragma once

#include "ViewModels/SignIn/NewPasswordScreen.h"
#include "ViewModels/SignIn/PasswordResetScreen.h"
#include "ViewModels/SignIn/PasswordResetScreens.h"

#include <QtQml/qqml.h>

struct PasswordResetScreensForeign
{
    Q_GADGET
    QML_FOREIGN(PasswordResetScreens)
    QML_NAMED_ELEMENT(PasswordResetScreens)
    QML_SINGLETON
};

struct PasswordResetScreenForeign
{
    Q_GADGET
    QML_FOREIGN(PasswordResetScreen)
    QML_NAMED_ELEMENT(PasswordResetScreen)
    QML_UNCREATABLE("Made by PasswordResetScreens.passwordReset().")
};

struct NewPasswordScreenForeign
{
    Q_GADGET
    QML_FOREIGN(NewPasswordScreen)
    QML_NAMED_ELEMENT(NewPasswordScreen)
    QML_UNCREATABLE("Made by PasswordResetScreens.newPassword().")
};
