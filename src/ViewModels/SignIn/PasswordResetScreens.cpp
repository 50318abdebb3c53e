/*
 * Checks the QObject a screen passes in with SignInFlow::authViewModelOf(), which logs a refusal
 * itself, and builds the reset or new-password object only for a real AuthViewModel, passing the
 * null on otherwise.
 */
#include "ViewModels/SignIn/PasswordResetScreens.h"

#include "ViewModels/SignIn/SignInFlow.h"

PasswordResetScreens::PasswordResetScreens(QObject *parent)
    : QObject(parent)
{ }

PasswordResetScreen *PasswordResetScreens::passwordReset(QObject *authViewModel, QObject *owner)
{
    auto *model = SignInFlow::authViewModelOf(authViewModel);
    return model ? new PasswordResetScreen(model, owner) : nullptr;
}

NewPasswordScreen *PasswordResetScreens::newPassword(QObject *authViewModel, const QString &code,
                                                     QObject *owner)
{
    auto *model = SignInFlow::authViewModelOf(authViewModel);
    return model ? new NewPasswordScreen(model, code, owner) : nullptr;
}
