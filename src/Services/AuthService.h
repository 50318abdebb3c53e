// Every way of signing in, over the API client: password and e-mailed code, sign-up and e-mail
// confirmation, password reset and change, and Sign in with Apple (the service's request, and the
// exchange of the one-time code that ends the web flow). It keeps nothing between calls: each
// holder makes its own. The one lasting effect is the remembered-device token, which a verified
// login code may bring and every later password sign-in sends.
//
// Passwords and names travel exactly as given: nothing is trimmed or changed in case, and no
// argument is ever logged. Failures are APIErrors: the client's own for a transport failure or a
// refusal, and a sentence for the user where an answer cannot sign anyone in.
#pragma once

#include "Models/LoginResponse.h"
#include "Networking/Requests/AppleSignInIntent.h"
#include "Networking/Requests/InstallSource.h"
#include "Services/LoginCodeVerifying.h"
#include "Services/LoginSubmitting.h"
#include "Services/PasswordChanging.h"
#include "Services/SignupVerifying.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class APIClient;

class AuthService final
    : public LoginSubmitting
    , public LoginCodeVerifying
    , public SignupVerifying
    , public PasswordChanging
{
public:
    // The name the user gave this computer, or none. Called on a worker thread, since asking
    // the desktop may take a moment.
    using ComputerNameSource = std::function<std::optional<QString>()>;

    // Over the shared client, naming the computer as the desktop does.
    AuthService();
    // The client must outlive every call.
    AuthService(APIClient &client, ComputerNameSource computerNameSource);

    // What the service is told the device is called: the computer's name, else "this computer"
    // in the application's language.
    static QString deviceLabel(const std::optional<QString> &name);

    QCoro::Task<LoginOutcome> submitLogin(const QString &email, const QString &password,
                                          Async::CancellationToken token) override;
    QCoro::Task<LoginResponse> verifyLoginCode(const QString &challengeId, const QString &code,
                                               bool rememberDevice,
                                               Async::CancellationToken token) override;
    QCoro::Task<> resendLoginCode(const QString &challengeId,
                                  Async::CancellationToken token) override;
    QCoro::Task<StatusAndBody> verifyEmail(const QString &code,
                                           Async::CancellationToken token) override;
    QCoro::Task<SessionTokens> changePassword(const QString &currentPassword,
                                              const QString &newPassword,
                                              Async::CancellationToken token) override;

    // Sends "product" "lumbry" and what is known of the install source.
    QCoro::Task<> signUp(const QString &email, const QString &password, const QString &firstName,
                         const QString &lastName, const InstallSource &installSource,
                         Async::CancellationToken token);
    QCoro::Task<> resendVerification(const QString &email, Async::CancellationToken token);
    QCoro::Task<> requestPasswordReset(const QString &email, Async::CancellationToken token);
    QCoro::Task<> confirmPasswordReset(const QString &code, const QString &newPassword,
                                       Async::CancellationToken token);

    // The service's Apple sign-in with the parts of an Apple credential; empty name parts are
    // left out. Gives a session only: an answer that asks for an e-mailed code fails, and a
    // device token in it is not remembered.
    QCoro::Task<LoginResponse> signInWithApple(const QString &identityToken,
                                               const std::optional<QString> &authorizationCode,
                                               const QString &nonce, const QString &firstName,
                                               const QString &lastName, AppleSignInIntent intent,
                                               const InstallSource &installSource,
                                               Async::CancellationToken token);
    // Exchanges the one-time code that ends a web Apple sign-in for a session. A code the service
    // calls invalid (400, "invalid_code") has outlived the attempt and fails with the sentence
    // that says so; an answer that does not decode fails as a decoding failure.
    QCoro::Task<LoginResponse> exchangeAppleAppCode(const QString &code,
                                                    Async::CancellationToken token);

private:
    APIClient &m_client;
    const ComputerNameSource m_computerNameSource;
};
