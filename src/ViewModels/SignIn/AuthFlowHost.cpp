/*
 * Turns the router's sign-in path into descriptions that QML can stack, and moves codes waiting on
 * the router into the sign-in flow. A path change first clears the last screen's messages and,
 * when no screen showing it remains, the password; then the new screens are announced. A
 * verification code goes to the shared view model, which submits it; a reset code becomes a new
 * path, and so passes through the same path handler.
 */
#include "AuthFlowHost.h"

#include "ViewModels/App/AppRouter.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SignIn/AuthViewModel.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A kind added to AuthRoute needs a case here and in propertiesFor: both end in Q_UNREACHABLE, so
// an unlisted kind is undefined behaviour, not an empty result.
QString typeName(AuthRoute::Kind kind)
{
    switch (kind) {
    case AuthRoute::verifyEmail:
        return u"VerifyEmailView"_s;
    case AuthRoute::loginCode:
        return u"LoginCodeView"_s;
    case AuthRoute::newPassword:
        return u"NewPasswordView"_s;
    case AuthRoute::login:
        return u"LoginView"_s;
    case AuthRoute::signup:
        return u"SignUpView"_s;
    case AuthRoute::passwordReset:
        return u"PasswordResetView"_s;
    }
    Q_UNREACHABLE();
}

QVariantMap propertiesFor(const AuthRoute &route)
{
    switch (route.kind()) {
    case AuthRoute::verifyEmail:
        return {{u"email"_s, route.email()},
                {u"cooldownSeconds"_s, AuthFlowHost::verificationResendCooldown}};
    case AuthRoute::loginCode:
        return {{u"challengeId"_s, route.challengeId()}, {u"sentTo"_s, route.sentTo()}};
    case AuthRoute::newPassword:
        return {{u"code"_s, route.code()}};
    case AuthRoute::login:
    case AuthRoute::signup:
    case AuthRoute::passwordReset:
        return {};
    }
    Q_UNREACHABLE();
}

} // namespace

AuthFlowHost::AuthFlowHost(QObject *parent)
    : AuthFlowHost(ScreenWiring<AuthFlowHost>::dependencies(), parent)
{ }

AuthFlowHost::AuthFlowHost(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_router(std::move(dependencies.router))
    , m_authViewModel(std::move(dependencies.authViewModel))
{
    // Clearing comes before screensChanged, so listeners that rebuild the stack find neither the
    // old error nor a leftover password.
    connect(m_router.get(), &AppRouter::authPathChanged, this, [this] {
        m_authViewModel->clearScreenMessages();
        forgetPasswordWithoutItsScreens();
        Q_EMIT screensChanged();
    });
    connect(m_router.get(), &AppRouter::pendingVerificationCodeChanged, this,
            &AuthFlowHost::takePendingVerificationCode);
    connect(m_router.get(), &AppRouter::pendingPasswordResetCodeChanged, this,
            &AuthFlowHost::takePendingPasswordResetCode);
    // Called once the connections exist, so a path set for a waiting reset code also reaches the
    // handler above.
    takePendingVerificationCode();
    takePendingPasswordResetCode();
}

AuthFlowHost::~AuthFlowHost() = default;

QVariantList AuthFlowHost::screens() const
{
    QVariantList screens;
    for (const AuthRoute &route : m_router->authPath())
        screens.append(screenFor(route));
    return screens;
}

QVariantMap AuthFlowHost::screenFor(const AuthRoute &route)
{
    const QString type = typeName(route.kind());
    const QVariantMap properties = propertiesFor(route);
    QString key = type;
    // QVariantMap iterates in key order, so equal routes give equal text: a login code route gives
    // LoginCodeView, then challengeId=c1, then sentTo=x, each on its own line.
    for (auto value = properties.cbegin(); value != properties.cend(); ++value)
        key += u'\n' + value.key() + u'=' + value.value().toString();
    return {{u"type"_s, type}, {u"key"_s, key}, {u"properties"_s, properties}};
}

void AuthFlowHost::forgetPasswordWithoutItsScreens()
{
    // The sign-in and sign-up screens show the same typed password, so it outlives either one
    // while the other stays stacked, and no longer.
    const auto showsPassword = [](const AuthRoute &route) {
        return route.kind() == AuthRoute::login || route.kind() == AuthRoute::signup;
    };
    if (!std::ranges::any_of(m_router->authPath(), showsPassword))
        m_authViewModel->setPassword({});
}

void AuthFlowHost::takePendingVerificationCode()
{
    const std::optional<QString> code = m_router->pendingVerificationCode();
    if (!code)
        return;
    // Cleared before use: if clearing signals a change, the re-entered call finds no code and
    // returns, so the code is submitted once.
    m_router->setPendingVerificationCode(std::nullopt);
    m_authViewModel->setVerificationCode(*code);
    // The confirmation keeps the model alive until it ends, whatever the screens do meanwhile.
    auto verifying = m_authViewModel->verifyEmail();
}

void AuthFlowHost::takePendingPasswordResetCode()
{
    const std::optional<QString> code = m_router->pendingPasswordResetCode();
    if (!code)
        return;
    m_router->setPendingPasswordResetCode(std::nullopt);
    // Replaces the whole path. Neither sign-in nor sign-up is left in it, so the path handler
    // empties the password field that the new-password screen shares.
    m_router->setAuthPath({AuthRoute::newPasswordWith(*code)});
}
