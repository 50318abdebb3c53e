// Makes the behaviour objects of the login-code, verify e-mail and sign-up screens, each owned by
// its screen so that it lives exactly as long as the screen. The flow's AuthViewModel arrives as
// the QObject the screens hold; anything else gives null with a warning.
#pragma once

#include "ViewModels/SignIn/LoginCodeScreen.h"
#include "ViewModels/SignIn/LoginCodeViewModel.h"
#include "ViewModels/SignIn/ResendCountdown.h"
#include "ViewModels/SignIn/SignUpScreen.h"
#include "ViewModels/SignIn/VerifyEmailScreen.h"

#include <QObject>
#include <QtQml/qqml.h>

struct LoginCodeScreenForeign
{
    Q_GADGET
    QML_FOREIGN(LoginCodeScreen)
    QML_NAMED_ELEMENT(LoginCodeScreen)
    QML_UNCREATABLE("Made by SignInScreens.loginCode().")
};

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

class SignInScreens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SignInScreens(QObject *parent = nullptr);

    // Over a new sign-in service on the shared client; the session starts with the router.
    Q_INVOKABLE static LoginCodeScreen *loginCode(const QString &challengeId, QObject *owner);
    Q_INVOKABLE static VerifyEmailScreen *verifyEmail(QObject *authViewModel, const QString &email,
                                                      int cooldownSeconds, QObject *owner);
    Q_INVOKABLE static SignUpScreen *signUp(QObject *authViewModel, QObject *owner);
};
