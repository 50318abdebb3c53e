// Lets the login-code, verify e-mail and sign-up screens make their behaviour objects, and
// read them.
#pragma once

#include "ViewModels/SignIn/LoginCodeScreen.h"
#include "ViewModels/SignIn/LoginCodeViewModel.h"
#include "ViewModels/SignIn/ResendCountdown.h"
#include "ViewModels/SignIn/SignInScreens.h"
#include "ViewModels/SignIn/SignUpScreen.h"
#include "ViewModels/SignIn/VerifyEmailScreen.h"

#include <QtQml/qqml.h>

// Registers SignInScreens as a singleton that serves as the factory for the screen classes below
// it. Views call its methods with the arguments a screen needs, which an element written in QML
// could not pass to a constructor. The screen classes are named here so that views can type their
// properties and read them. verifyEmail() and signUp() may give null, so a property holding their
// result can be empty.
struct SignInScreensForeign
{
    Q_GADGET
    QML_FOREIGN(SignInScreens)
    QML_NAMED_ELEMENT(SignInScreens)
    QML_SINGLETON
};

struct LoginCodeScreenForeign
{
    Q_GADGET
    QML_FOREIGN(LoginCodeScreen)
    QML_NAMED_ELEMENT(LoginCodeScreen)
    QML_UNCREATABLE("Made by SignInScreens.loginCode().")
};

// loginCode() creates this model from the challenge and gives it to the screen in the same step,
// so views reach it through the screen.
struct LoginCodeViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(LoginCodeViewModel)
    QML_NAMED_ELEMENT(LoginCodeViewModel)
    QML_UNCREATABLE("Owned by its LoginCodeScreen.")
};

struct ResendCountdownForeign
{
    Q_GADGET
    QML_FOREIGN(ResendCountdown)
    QML_NAMED_ELEMENT(ResendCountdown)
    QML_UNCREATABLE("Owned by its screen.")
};

struct VerifyEmailScreenForeign
{
    Q_GADGET
    QML_FOREIGN(VerifyEmailScreen)
    QML_NAMED_ELEMENT(VerifyEmailScreen)
    QML_UNCREATABLE("Made by SignInScreens.verifyEmail().")
};

struct SignUpScreenForeign
{
    Q_GADGET
    QML_FOREIGN(SignUpScreen)
    QML_NAMED_ELEMENT(SignUpScreen)
    QML_UNCREATABLE("Made by SignInScreens.signUp().")
};
