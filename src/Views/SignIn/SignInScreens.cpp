/*
 * Builds the screen objects for the login-code, verify e-mail and sign-up views. The login code
 * gets a new view model from its challenge, while the other two work on an AuthViewModel the
 * caller passes in.
 */
#include "SignInScreens.h"

#include "ViewModels/SignIn/AuthViewModel.h"

#include <QDebug>

namespace {

// A null object fails the cast as a wrong type does, so both are logged and give null.
AuthViewModel *authModel(QObject *object)
{
    auto *model = qobject_cast<AuthViewModel *>(object);
    if (!model)
        qWarning() << "A sign-in screen was given no AuthViewModel:" << object;
    return model;
}

} // namespace

SignInScreens::SignInScreens(QObject *parent)
    : QObject(parent)
{ }

LoginCodeScreen *SignInScreens::loginCode(const QString &challengeId, QObject *owner)
{
    return new LoginCodeScreen(LoginCodeViewModel::create(challengeId), owner);
}

// Returns null without a usable model, so the calling view has to cope with having no screen
// object; signUp() does the same.
VerifyEmailScreen *SignInScreens::verifyEmail(QObject *authViewModel, const QString &email,
                                              int cooldownSeconds, QObject *owner)
{
    auto *model = authModel(authViewModel);
    return model ? new VerifyEmailScreen(model, email, cooldownSeconds, owner) : nullptr;
}

SignUpScreen *SignInScreens::signUp(QObject *authViewModel, QObject *owner)
{
    auto *model = authModel(authViewModel);
    return model ? new SignUpScreen(model, owner) : nullptr;
}
