/*
 * Navigates the sign-in path and starts the flow's operations for QML. Opening and going back work
 * on the shared AppRouting, so this object keeps no path of its own, while authViewModelOf() is
 * the check that logIn() runs before it uses a screen's QObject.
 */
#include "ViewModels/SignIn/SignInFlow.h"

#include "ViewModels/App/AppRouting.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/SignIn/WebAppleSignInModel.h"

#include <QDebug>

SignInFlow::SignInFlow(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<AppRouting> SignInFlow::router()
{
    return AppRouting::shared();
}

void SignInFlow::openLogin()
{
    router()->pushAuthRoute(AuthRoute::of(AuthRoute::login));
}

void SignInFlow::openSignUp()
{
    router()->pushAuthRoute(AuthRoute::of(AuthRoute::signup));
}

void SignInFlow::openPasswordReset()
{
    router()->pushAuthRoute(AuthRoute::of(AuthRoute::passwordReset));
}

void SignInFlow::goBack()
{
    QList<AuthRoute> path = router()->authPath();
    // removeLast() needs a non-empty list; with one route left, the path becomes empty.
    if (path.isEmpty())
        return;
    path.removeLast();
    router()->setAuthPath(path);
}

void SignInFlow::logIn(QObject *authViewModel)
{
    auto *model = authViewModelOf(authViewModel);
    if (!model)
        return;
    // The operation keeps the model alive until it ends.
    auto signingIn = model->logIn();
}

AuthViewModel *SignInFlow::authViewModelOf(QObject *object)
{
    auto *model = qobject_cast<AuthViewModel *>(object);
    if (!model)
        qWarning() << "A sign-in screen was given no AuthViewModel:" << object;
    return model;
}

WebAppleSignInModel *SignInFlow::makeWebAppleSignIn(bool forSignUp, QObject *owner)
{
    // The empty dependencies make the model fill in its own defaults.
    return new WebAppleSignInModel(
            forSignUp ? AppleSignInIntent::signUp : AppleSignInIntent::signIn, {}, owner);
}
