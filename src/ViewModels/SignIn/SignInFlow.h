// What the sign-in screens ask of the flow they stand in: opening the next screen, going back,
// and starting the operations of the flow's AuthViewModel, which QML cannot await. The screens
// receive the view model as a QObject (their `authViewModel`); anything else is refused with a
// warning.
//
// Main thread only.
#pragma once

#include "ViewModels/SignIn/WebAppleSignInModel.h"

#include <QObject>

#include <memory>

class AppRouting;
class AuthViewModel;

class SignInFlow : public QObject
{
    Q_OBJECT

public:
    explicit SignInFlow(QObject *parent = nullptr);

    // Push one screen onto the sign-in path.
    Q_INVOKABLE void openLogin();
    Q_INVOKABLE void openSignUp();
    Q_INVOKABLE void openPasswordReset();
    // Removes the top screen; nothing on the first one.
    Q_INVOKABLE void goBack();

    // Starts the view model's sign-in with its e-mail and password.
    Q_INVOKABLE void logIn(QObject *authViewModel);

    // The flow's AuthViewModel as a screen holds it; null, with a warning, for anything else.
    static AuthViewModel *authViewModelOf(QObject *object);

    // The web Apple button's model, for a sign-up (the landing screen) or a sign-in; `owner`
    // deletes it, which ends its waiting attempt.
    Q_INVOKABLE static WebAppleSignInModel *makeWebAppleSignIn(bool forSignUp, QObject *owner);

private:
    static std::shared_ptr<AppRouting> router();
};
