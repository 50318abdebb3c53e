// What the account layer, the bank connection flow and the home screen ask of the application's
// router: starting and ending the session, the sign-in screens' path, and the bank-connection
// flags. The router itself implements it; tests give a recording fake.
#pragma once

#include "ViewModels/App/AuthRoute.h"

#include <QList>
#include <QString>

#include <memory>

// Main thread only.
class AppRouting
{
public:
    virtual ~AppRouting() = default;

    // After every successful sign-in: stores the pair and leaves the signed-out screens.
    virtual void startSession(const QString &accessToken, const QString &refreshToken) = 0;
    // Clears every per-user store and returns to the sign-in flow. Never fails.
    virtual void signOut() = 0;

    // The pushed sign-in screens; setting an equal path changes nothing, an empty path returns
    // to the first screen.
    virtual QList<AuthRoute> authPath() const = 0;
    virtual void setAuthPath(const QList<AuthRoute> &path) = 0;
    void pushAuthRoute(const AuthRoute &route) { setAuthPath(authPath() << route); }

    // A bank connection has just become live.
    virtual void didConnectBank() = 0;
    virtual bool hasBankConnection() const = 0;
    // Raised by didConnectBank; the home screen lowers it when it asks for the disclosure.
    virtual bool pendingCDRDisclosurePrompt() const = 0;
    virtual void setPendingCDRDisclosurePrompt(bool pending) = 0;
    // The home screen has asked for the disclosure state in this session; the sign-out forgets it.
    virtual bool didAskDisclosureThisSession() const = 0;
    virtual void setDidAskDisclosureThisSession(bool asked) = 0;

    // The application's router, installed at start-up before any screen exists; tests install a
    // fake. Asked for while none is installed, it stops the program.
    static std::shared_ptr<AppRouting> shared();
    static void setShared(std::shared_ptr<AppRouting> router);
};
