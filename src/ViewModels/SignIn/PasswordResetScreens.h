// Makes the behaviour objects of the password reset and new password screens, each owned by its
// screen so that it lives exactly as long as the screen. The flow's AuthViewModel arrives as the
// QObject the screens hold; anything else gives null with a warning.
#pragma once

#include "ViewModels/SignIn/NewPasswordScreen.h"
#include "ViewModels/SignIn/PasswordResetScreen.h"

#include <QObject>
#include <QString>

class PasswordResetScreens : public QObject
{
    Q_OBJECT

public:
    explicit PasswordResetScreens(QObject *parent = nullptr);

    Q_INVOKABLE static PasswordResetScreen *passwordReset(QObject *authViewModel, QObject *owner);
    Q_INVOKABLE static NewPasswordScreen *newPassword(QObject *authViewModel, const QString &code,
                                                      QObject *owner);
};
