/*
 * Builds the objects behind three sign-in screens. The verify and sign-up ones wrap the flow's
 * shared AuthViewModel and exist only if SignInFlow accepts the QObject; the login-code one needs
 * no such model and gets a LoginCodeViewModel of its own, made for the given challenge.
 */
#include "ViewModels/SignIn/SignInScreens.h"

#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SignIn/SignInFlow.h"

#include <utility>

SignInScreens::SignInScreens(QObject *parent)
    : QObject(parent)
{ }

LoginCodeScreen *SignInScreens::loginCode(const QString &challengeId, QObject *owner)
{
    // A local, so that its service and sign-in action can be moved into the view model.
    LoginCodeScreen::Dependencies dependencies = ScreenWiring<LoginCodeScreen>::dependencies();
    return new LoginCodeScreen(LoginCodeViewModel::create(challengeId,
                                                          std::move(dependencies.service),
                                                          std::move(dependencies.signIn)),
                               owner);
}

VerifyEmailScreen *SignInScreens::verifyEmail(QObject *authViewModel, const QString &email,
                                              int cooldownSeconds, QObject *owner)
{
    auto *model = SignInFlow::authViewModelOf(authViewModel);
    return model ? new VerifyEmailScreen(model, email, cooldownSeconds, owner) : nullptr;
}

SignUpScreen *SignInScreens::signUp(QObject *authViewModel, QObject *owner)
{
    auto *model = SignInFlow::authViewModelOf(authViewModel);
    return model ? new SignUpScreen(model, owner) : nullptr;
}
