// Signing in and making an account: everything asked before a session exists. These requests
// travel without a bearer token, and a refusal never starts a session refresh.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/AppleSignInIntent.h"
#include "Networking/Requests/InstallSource.h"

#include <optional>

class PublicAuthRouter : public EndpointRouter<RouterSession::publicAccess>
{
public:
    // The device token of a remembered computer lets the service skip the e-mailed code.
    // Answered with a LoginResult.
    static PublicAuthRouter login(const QString &email, const QString &password,
                                  const std::optional<QString> &deviceToken);
    // Answered with a LoginResponse.
    static PublicAuthRouter verifyLoginCode(const QString &challengeId, const QString &code,
                                            bool rememberDevice, const QString &deviceLabel);
    static PublicAuthRouter resendLoginCode(const QString &challengeId);
    // Names are sent even when empty.
    static PublicAuthRouter signup(const QString &email, const QString &password,
                                   const QString &firstName, const QString &lastName,
                                   const QString &product, const InstallSource &installSource);
    // The caller reads the status.
    static PublicAuthRouter verifyEmail(const QString &code);
    static PublicAuthRouter resendVerification(const QString &email);
    static PublicAuthRouter passwordReset(const QString &email);
    static PublicAuthRouter passwordResetConfirm(const QString &code, const QString &newPassword);
    // Empty name parts, which Apple gives when it shares no name, are left out. Answered with a
    // LoginResult.
    static PublicAuthRouter appleSignIn(const QString &identityToken,
                                        const std::optional<QString> &authorizationCode,
                                        const QString &nonce, const QString &firstName,
                                        const QString &lastName, AppleSignInIntent intent,
                                        const InstallSource &installSource);
    // The one-time code that ends a web sign-in. The caller reads the status.
    static PublicAuthRouter appleAppCode(const QString &code);

private:
    using EndpointRouter::EndpointRouter;
};
