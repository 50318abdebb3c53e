/*
 * Builds the route for each step of signing in, gives it to the API client and turns the answer
 * into a session, a next step or an error. Password and Apple sign-in both decode a LoginResult
 * but accept different things: submitLogin passes on whatever outcome it holds, while appleSession
 * lets through only a session. Two calls are tied together by the shared TokenStore:
 * verifyLoginCode may write the device token there, and a later submitLogin reads it. Methods with
 * nothing to do after the answer return the client's task directly.
 */
#include "Services/AuthService.h"

#include "Models/LoginResult.h"
#include "Networking/APIClient.h"
#include "Networking/DecodedBody.h"
#include "Networking/ErrorCode.h"
#include "Networking/Routers/AuthRouter.h"
#include "Networking/Routers/PublicAuthRouter.h"
#include "Platform/Async.h"
#include "Platform/ComputerName.h"
#include "Platform/WorkerPool.h"
#include "Services/TokenStore.h"
#include "Services/WebAppleSignIn.h"
#include "Shared/AppLanguage.h"

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

// Nothing of the service is touched once a request is under way, so a caller may let the service
// go before the answer arrives: every operation takes what it needs of it before its first wait.

namespace {

// The service's name for the product this application signs up for.
constexpr auto signupProduct = "lumbry";

// Asking the desktop for the computer's name goes over D-Bus and may take a moment; the main
// thread does not wait for it. A source that fails gives no name.
QCoro::Task<std::optional<QString>> askOffMainThread(AuthService::ComputerNameSource source,
                                                     Async::CancellationToken token)
{
    // The closure owns its copy of the source, so the worker can call it even if the service has
    // gone in the meantime.
    auto asking = Async::runBlocking(
            [source = std::move(source)]() -> std::optional<QString> {
                // Caught inside the worker's function so that a failing source cannot be taken for
                // a cancellation: verifyLoginCode treats Async::Cancelled as the end of the whole
                // call, but a missing name as harmless.
                try {
                    return source();
                } catch (...) {
                    // No name: the label falls back to its generic wording.
                    return std::nullopt;
                }
            },
            std::move(token));
    co_return co_await asking;
}

QString appleSignInFailedMessage()
{
    return AppLanguage::localized("We could not sign you in with Apple. Try again.");
}

// Apple sign-in has no e-mailed code step: anything but a session is a failed sign-in.
LoginResponse appleSession(const LoginResult &result)
{
    const std::optional<LoginOutcome> outcome = result.outcome();
    // An answer without an outcome and one with another kind of outcome end in the same sentence
    // for the user. The kind is tested first because std::get throws its own exception on a
    // mismatch.
    if (!outcome || !std::holds_alternative<LoginResponse>(outcome->value))
        throw APIError::custom(appleSignInFailedMessage());
    return std::get<LoginResponse>(outcome->value);
}

bool isSuccess(int status)
{
    // Both ends count: 200 and 299 are successes, 199 and 300 are not.
    return status >= 200 && status <= 299;
}

} // namespace

// The shared client is looked up once, here; installing another later does not change the one this
// service uses.
AuthService::AuthService()
    : AuthService(*APIClient::shared(), [] { return computerName(); })
{ }

AuthService::AuthService(APIClient &client, ComputerNameSource computerNameSource)
    : m_client(client)
    , m_computerNameSource(std::move(computerNameSource))
{ }

QString AuthService::deviceLabel(const std::optional<QString> &name)
{
    // Trimming serves the test only: a name of three spaces falls back to the generic wording,
    // while " Desk " is sent with its spaces.
    if (name && !name->trimmed().isEmpty())
        return *name;
    return AppLanguage::localized("this computer");
}

QCoro::Task<LoginOutcome> AuthService::submitLogin(const QString &email, const QString &password,
                                                   Async::CancellationToken token)
{
    // Read anew for each sign-in, so a token that verifyLoginCode has just stored goes along with
    // the next attempt. Having none is normal and is passed to the route as such.
    const std::optional<QString> deviceToken = TokenStore::shared()->mfaDeviceToken();
    auto requesting = m_client.request<PublicAuthRouter, LoginResult>(
            PublicAuthRouter::login(email, password, deviceToken), std::move(token));
    const LoginResult result = co_await requesting;
    // An answer may decode and still hold no outcome; the sentence below covers that case, while
    // transport failures and refusals have already been thrown by the wait.
    if (std::optional<LoginOutcome> outcome = result.outcome())
        co_return std::move(*outcome);
    throw APIError::custom(AppLanguage::localized("We could not sign you in. Try again."));
}

QCoro::Task<LoginResponse> AuthService::verifyLoginCode(const QString &challengeId,
                                                        const QString &code, bool rememberDevice,
                                                        Async::CancellationToken token)
{
    // What is needed after the first wait is gathered here. The challenge and the code arrive as
    // references to the caller's strings, which may be gone when this coroutine resumes, so they
    // are copied; the client is reached through a local reference because the member belongs to
    // the service.
    APIClient &client = m_client;
    const std::shared_ptr<TokenStore> tokens = TokenStore::shared();
    const QString challenge = challengeId;
    const QString typedCode = code;
    std::optional<QString> name;
    try {
        // The token is copied here, not moved, because the request further down still needs it.
        auto naming = askOffMainThread(m_computerNameSource, token);
        name = co_await naming;
    } catch (const Async::Cancelled &) {
        // Stopped before the code went out: the call ends as the request would have.
        throw APIError::noResponse();
    }

    auto verifying = client.request<PublicAuthRouter, LoginResponse>(
            PublicAuthRouter::verifyLoginCode(challenge, typedCode, rememberDevice,
                                              deviceLabel(name)),
            std::move(token));
    // A refusal or transport failure throws here, before the store is touched, so a wrong code
    // leaves an earlier device token in place.
    LoginResponse response = co_await verifying;
    // The service decides whether this computer is remembered: a token it sends is kept even
    // when the user did not ask, and replaces any earlier one.
    if (response.deviceToken)
        tokens->store(response.deviceToken, TokenStore::Key::mfaDeviceToken);
    co_return response;
}

QCoro::Task<> AuthService::resendLoginCode(const QString &challengeId,
                                           Async::CancellationToken token)
{
    return m_client.send(PublicAuthRouter::resendLoginCode(challengeId), std::move(token));
}

QCoro::Task<StatusAndBody> AuthService::verifyEmail(const QString &code,
                                                    Async::CancellationToken token)
{
    // The caller gets the status and body undecoded and has to judge them itself, as
    // exchangeAppleAppCode does for its own answer.
    return m_client.requestStatus(PublicAuthRouter::verifyEmail(code), false, std::move(token));
}

QCoro::Task<SessionTokens> AuthService::changePassword(const QString &currentPassword,
                                                       const QString &newPassword,
                                                       Async::CancellationToken token)
{
    // The new tokens are only returned; this method does not put them into the TokenStore.
    return m_client.request<AuthRouter, SessionTokens>(
            AuthRouter::changePassword(currentPassword, newPassword), std::move(token));
}

QCoro::Task<> AuthService::signUp(const QString &email, const QString &password,
                                  const QString &firstName, const QString &lastName,
                                  const InstallSource &installSource,
                                  Async::CancellationToken token)
{
    // The task carries no value, so a finished sign-up gives the caller no session.
    return m_client.send(PublicAuthRouter::signup(email, password, firstName, lastName,
                                                  QString::fromLatin1(signupProduct),
                                                  installSource),
                         std::move(token));
}

QCoro::Task<> AuthService::resendVerification(const QString &email, Async::CancellationToken token)
{
    return m_client.send(PublicAuthRouter::resendVerification(email), std::move(token));
}

QCoro::Task<> AuthService::requestPasswordReset(const QString &email,
                                                Async::CancellationToken token)
{
    return m_client.send(PublicAuthRouter::passwordReset(email), std::move(token));
}

QCoro::Task<> AuthService::confirmPasswordReset(const QString &code, const QString &newPassword,
                                                Async::CancellationToken token)
{
    return m_client.send(PublicAuthRouter::passwordResetConfirm(code, newPassword),
                         std::move(token));
}

QCoro::Task<LoginResponse>
AuthService::signInWithApple(const QString &identityToken,
                             const std::optional<QString> &authorizationCode, const QString &nonce,
                             const QString &firstName, const QString &lastName,
                             AppleSignInIntent intent, const InstallSource &installSource,
                             Async::CancellationToken token)
{
    // The reference parameters are read only to build the route; after the wait nothing but the
    // result is used.
    auto requesting = m_client.request<PublicAuthRouter, LoginResult>(
            PublicAuthRouter::appleSignIn(identityToken, authorizationCode, nonce, firstName,
                                          lastName, intent, installSource),
            std::move(token));
    const LoginResult result = co_await requesting;
    co_return appleSession(result);
}

QCoro::Task<LoginResponse> AuthService::exchangeAppleAppCode(const QString &code,
                                                             Async::CancellationToken token)
{
    // Asks for the raw status because one particular refusal must be recognised by its body before
    // it becomes an error.
    auto requesting
            = m_client.requestStatus(PublicAuthRouter::appleAppCode(code), false, std::move(token));
    const StatusAndBody answer = co_await requesting;
    if (!isSuccess(answer.status)) {
        // Both parts must match: a 400 with another code, or a 401 with "invalid_code", goes on to
        // the general error made from status and body.
        if (answer.status == 400 && errorCode(answer.body) == u"invalid_code"_s)
            throw APIError::custom(webSignInCodeTooOldMessage());
        throw APIError::fromStatus(answer.status, answer.body);
    }
    // Reached only for a status from 200 to 299. A body that decodes but holds no session still
    // fails, in appleSession.
    co_return appleSession(decodedBody<LoginResult>(answer.body));
}
