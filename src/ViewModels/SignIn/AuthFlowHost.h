// The host of the sign-in screens: one AuthViewModel shared by every screen of the flow, the
// screens of the router's sign-in path, and the two codes links leave on the router for the flow
// (an e-mail confirmation code, which is submitted at once, and a password-reset code, which opens
// the new-password screen straight above the landing screen). A code waiting on the router before
// the flow is first shown is taken when the host is made.
//
// Main thread only.
#pragma once

#include "ViewModels/App/AuthRoute.h"
#include "ViewModels/SignIn/AuthViewModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class AppRouter;

class AuthFlowHost : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AuthViewModel *authViewModel READ authViewModel CONSTANT)
    // The pushed screens above the landing screen, bottom first (see screenFor).
    Q_PROPERTY(QVariantList screens READ screens NOTIFY screensChanged)

public:
    static constexpr int verificationResendCooldown = 30;

    struct Dependencies
    {
        std::shared_ptr<AppRouter> router;
        std::shared_ptr<AuthViewModel> authViewModel;
    };

    // Over its installed wiring.
    explicit AuthFlowHost(QObject *parent = nullptr);
    explicit AuthFlowHost(Dependencies dependencies, QObject *parent = nullptr);
    ~AuthFlowHost() override;

    AuthViewModel *authViewModel() const { return m_authViewModel.get(); }
    QVariantList screens() const;

    // What a route shows: "type", the name of the screen's QML type; "key", the same for the same
    // route only, so a stack can tell which screens it may keep; "properties", the values the
    // screen is given.
    static QVariantMap screenFor(const AuthRoute &route);

Q_SIGNALS:
    void screensChanged();

private:
    void forgetPasswordWithoutItsScreens();
    void takePendingVerificationCode();
    void takePendingPasswordResetCode();

    const std::shared_ptr<AppRouter> m_router;
    const std::shared_ptr<AuthViewModel> m_authViewModel;
};
