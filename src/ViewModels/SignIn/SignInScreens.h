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

class SignInScreens : public QObject
{
    Q_OBJECT

public:
    explicit SignInScreens(QObject *parent = nullptr);

    // Over a new sign-in service on the shared client; the session starts with the router.
    Q_INVOKABLE static LoginCodeScreen *loginCode(const QString &challengeId, QObject *owner);
    Q_INVOKABLE static VerifyEmailScreen *verifyEmail(QObject *authViewModel, const QString &email,
                                                      int cooldownSeconds, QObject *owner);
    Q_INVOKABLE static SignUpScreen *signUp(QObject *authViewModel, QObject *owner);
};
