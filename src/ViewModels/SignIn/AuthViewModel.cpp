/*
 * Runs the signed-out account operations one at a time and passes their results to the router. An
 * operation copies its input into a lambda and hands that to gatedRun, which refuses it while
 * another runs, shows loading and turns an exception into the error. Sign-up leaves the address
 * and password in memory and the pending step in PendingAuthStore; verifyEmail signs in with the
 * first two, or else returns to the sign-in screen. Both ways of signing in go on to
 * continueSignIn, which starts a session or opens the code screen.
 */
#include "ViewModels/SignIn/AuthViewModel.h"

#include "Models/LoginOutcome.h"
#include "Networking/APIClient.h"
#include "Platform/Logging.h"
#include "Services/AnalyticsTracking.h"
#include "Services/AttributionTokenStore.h"
#include "Services/AuthService.h"
#include "Services/InstallSourceGathering.h"
#include "Services/PendingAuthStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/BlankText.h"
#include "ViewModels/App/AppRouting.h"
#include "ViewModels/SignIn/SignInFailure.h"

#include <QChar>

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>
#include <variant>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Sign-up never waits longer than this for where the application was installed from.
constexpr auto installSourceTimeout = 2s;

QCoro::Task<InstallSource> gatherThisInstallSource()
{
    return gatherInstallSource(*AttributionTokenStore::shared(),
                               InstallSource::storefrontCountryCode, installSourceTimeout);
}

AnalyticsParameters emailMethod()
{
    return {{u"method"_s, u"email"_s}};
}

} // namespace

// m_service is declared first and so is already set when the next two fall back to it. They must
// read the member, because dependencies.service has been moved from by then.
AuthViewModel::AuthViewModel(Dependencies dependencies)
    : m_service(std::move(dependencies.service))
    , m_loginService(dependencies.loginService ? std::move(dependencies.loginService) : m_service)
    , m_emailVerifier(dependencies.emailVerifier ? std::move(dependencies.emailVerifier)
                                                 : m_service)
    , m_installSource(dependencies.installSource ? std::move(dependencies.installSource)
                                                 : gatherThisInstallSource)
{ }

// The constructor is private, which rules out std::make_shared. A shared_ptr must own the object
// from the start, or shared_from_this in the operations would throw.
std::shared_ptr<AuthViewModel> AuthViewModel::create(Dependencies dependencies)
{
    return std::shared_ptr<AuthViewModel>(new AuthViewModel(std::move(dependencies)));
}

// As in the other field setters, writing the value already held emits nothing, so a text field
// bound in both directions does not loop.
void AuthViewModel::setEmail(const QString &email)
{
    if (m_email == email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void AuthViewModel::setPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
}

void AuthViewModel::setFirstName(const QString &firstName)
{
    if (m_firstName == firstName)
        return;
    m_firstName = firstName;
    Q_EMIT firstNameChanged();
}

void AuthViewModel::setLastName(const QString &lastName)
{
    if (m_lastName == lastName)
        return;
    m_lastName = lastName;
    Q_EMIT lastNameChanged();
}

void AuthViewModel::setVerificationCode(const QString &code)
{
    if (m_verificationCode == code)
        return;
    m_verificationCode = code;
    Q_EMIT verificationCodeChanged();
}

bool AuthViewModel::requireFilled(const QStringList &texts)
{
    // An empty list passes. A passing check leaves an older error in place; gatedRun clears it
    // when the operation starts.
    if (std::ranges::none_of(texts,
                             [](const QString &text) { return BlankText::isBlankOnly(text); }))
        return true;
    setError(LocalizedText([] { return AppLanguage::localized("Please fill in all fields."); }));
    return false;
}

QCoro::Task<> AuthViewModel::logIn()
{
    if (!requireFilled({m_email, m_password}))
        co_return;
    // The lambda below holds only a raw this; self, kept in this coroutine's frame until the end,
    // is what keeps the model alive across the waits.
    const auto self = shared_from_this();
    // The captured copies are what gets sent, so typing while the request runs does not alter it.
    auto running = gatedRun([this, email = m_email, password = m_password]() -> QCoro::Task<> {
        auto submitting
                = m_loginService->submitLogin(email, password, Async::CancellationToken::never());
        // A failed sign-in throws here, so the password held for a confirmation survives it.
        const LoginOutcome outcome = co_await submitting;
        // Whatever account waited for its confirmation here has been left behind.
        m_pendingPassword.clear();
        continueSignIn(outcome);
    });
    co_await running;
}

QCoro::Task<> AuthViewModel::signUp()
{
    if (!requireFilled({m_firstName, m_lastName, m_email, m_password}))
        co_return;
    trackAnalyticsEvent(AnalyticsEvent::signupStarted, emailMethod());
    const auto self = shared_from_this();
    auto running = gatedRun([this, email = m_email, password = m_password, firstName = m_firstName,
                             lastName = m_lastName]() -> QCoro::Task<> {
        auto gathering = m_installSource();
        // Gathered inside the gate, so loading already shows during this wait.
        const InstallSource installSource = co_await gathering;
        auto signingUp = m_service->signUp(email, password, firstName, lastName, installSource,
                                           Async::CancellationToken::never());
        co_await signingUp;
        trackAnalyticsEvent(AnalyticsEvent::signupCompleted, emailMethod());

        // The gate stays shut after a successful confirmation; without this reset, a second
        // account made in the same flow could not be confirmed.
        m_verifyGate.reset();
        m_pendingVerificationEmail = email;
        m_pendingPassword = password;
        // Only the address is stored. After a restart, returnToSignInAfterVerification can read it
        // back, while the password is gone.
        PendingAuthStore::save({PendingAuthStep::VerifyEmail {email}});
        router().pushAuthRoute(AuthRoute::verifyEmailFor(email));
    });
    co_await running;
}

QCoro::Task<> AuthViewModel::verifyEmail()
{
    // The blank check goes first, so a blank code never begins an attempt. Once tryBegin succeeds,
    // finishAttempt must follow at the end.
    if (!requireFilled({m_verificationCode}) || !m_verifyGate.tryBegin())
        co_return;
    const auto self = shared_from_this();
    auto running = gatedRun([this, code = m_verificationCode]() -> QCoro::Task<> {
        auto verifying = m_emailVerifier->verifyEmail(code, Async::CancellationToken::never());
        const StatusAndBody answer = co_await verifying;
        const bool confirmedBefore = SignupVerifyGate::alreadyVerified(answer.status, answer.body);
        m_verifyGate.markVerified();
        // A repeated confirmation still counts as success and signs in below; only the event is
        // left out.
        if (!confirmedBefore)
            trackAnalyticsEvent(AnalyticsEvent::verificationCompleted);

        // Taken out before the sign-in is tried, so the password is used at most once, whether
        // that sign-in works or fails.
        const QString password = std::exchange(m_pendingPassword, QString());
        if (m_pendingVerificationEmail && !password.isEmpty()) {
            std::optional<LoginOutcome> outcome;
            // Caught here because gatedRun would show an error and the return to the sign-in
            // screen below would be skipped.
            try {
                auto signingIn = m_loginService->submitLogin(*m_pendingVerificationEmail, password,
                                                             Async::CancellationToken::never());
                outcome = co_await signingIn;
            } catch (const std::exception &error) {
                // The address is confirmed all the same; the user signs in on the sign-in screen.
                qCInfo(lcAuth) << "Signing in after the e-mail confirmation failed:"
                               << error.what();
            }
            if (outcome) {
                continueSignIn(*outcome);
                co_return;
            }
        }
        returnToSignInAfterVerification();
    });
    co_await running;
    // Also reached when the request failed or gatedRun refused to run, so the attempt begun above
    // does not stay open.
    m_verifyGate.finishAttempt();
}

// email is a reference held across a suspension. QCoro tasks start at once, so the lambda copies
// it while the caller's string still exists; do not read it after the co_await.
QCoro::Task<bool> AuthViewModel::resendVerification(const QString &email)
{
    const auto self = shared_from_this();
    auto running = gatedRun([this, email]() -> QCoro::Task<> {
        auto sending = m_service->resendVerification(email, Async::CancellationToken::never());
        co_await sending;
    });
    // True means the request ran, not that it succeeded; a failure shows only in error.
    co_return co_await running;
}

QCoro::Task<bool> AuthViewModel::requestPasswordReset()
{
    if (!requireFilled({m_email}))
        co_return false;
    const auto self = shared_from_this();
    auto running = gatedRun([this, email = m_email]() -> QCoro::Task<> {
        auto sending = m_service->requestPasswordReset(email, Async::CancellationToken::never());
        co_await sending;
        // Reached only when the request did not throw; asking again while the flag is set emits
        // nothing.
        if (!m_passwordResetSent) {
            m_passwordResetSent = true;
            Q_EMIT passwordResetSentChanged();
        }
    });
    co_return co_await running;
}

QCoro::Task<bool> AuthViewModel::confirmPasswordReset(const QString &code)
{
    if (!requireFilled({m_password}))
        co_return false;
    const auto self = shared_from_this();
    auto running = gatedRun([this, code, password = m_password]() -> QCoro::Task<> {
        auto sending = m_service->confirmPasswordReset(code, password,
                                                       Async::CancellationToken::never());
        co_await sending;
        // The sign-in screen opened below shares this field and would otherwise show the new
        // password.
        setPassword({});
        // A new password makes any password held for a confirmation sign-in worthless.
        m_pendingPassword.clear();
        // Emptying the path first leaves sign-in as its only screen. The notice survives both path
        // changes because clearScreenMessages does not touch it.
        router().setAuthPath({});
        m_notice.set(LocalizedText([] {
            return AppLanguage::localized("Password updated. Sign in with your new password.");
        }));
        router().pushAuthRoute(AuthRoute::of(AuthRoute::login));
    });
    co_return co_await running;
}

QCoro::Task<bool> AuthViewModel::gatedRun(std::function<QCoro::Task<>()> body)
{
    // Nothing suspends between this test and setLoading(true), so on the main thread two
    // operations cannot both pass.
    if (m_isLoading)
        co_return false;
    setError(std::nullopt);
    m_notice.clear();
    setLoading(true);
    std::optional<LocalizedText> failure;
    try {
        // body is a by-value parameter and lives in this coroutine's frame. The lambda's captures
        // live inside it, so it must outlast the wait; taking it by reference could leave them
        // dangling.
        auto running = body();
        co_await running;
    } catch (const std::exception &error) {
        failure = signInFailureSentence(error);
    }
    // Set before loading ends, so a listener to isLoadingChanged already finds the error.
    if (failure)
        setError(failure);
    setLoading(false);
    co_return true;
}

void AuthViewModel::continueSignIn(const LoginOutcome &outcome)
{
    if (const auto *session = std::get_if<LoginResponse>(&outcome.value)) {
        router().startSession(session->accessToken, session->refreshToken);
        return;
    }
    // The screen always takes six digits, whatever length the challenge names.
    const auto &challenge = std::get<LoginChallenge>(outcome.value);
    // Saved before the screen opens, with the same two values the route carries, so the stored
    // step matches what is shown.
    PendingAuthStore::save({PendingAuthStep::LoginCode {challenge.challengeId, challenge.sentTo}});
    router().pushAuthRoute(AuthRoute::loginCodeFor(challenge.challengeId, challenge.sentTo));
}

// The password lived in memory only, so after a restart (or a failed sign-in) the user signs in
// by hand, with the address of the account just confirmed when it is known.
void AuthViewModel::returnToSignInAfterVerification()
{
    // The address in memory wins; the stored step is read only when there is none, as after a
    // restart.
    std::optional<QString> email = m_pendingVerificationEmail;
    if (!email) {
        if (const auto step = PendingAuthStore::load()) {
            if (const auto *verification = std::get_if<PendingAuthStep::VerifyEmail>(&step->value))
                email = verification->email;
        }
    }
    // Must follow the load above, which needs the stored step.
    PendingAuthStore::clearForSignOut();
    router().setAuthPath({});
    if (email)
        setEmail(*email);
    m_notice.set(LocalizedText([] {
        return AppLanguage::localized("Email verified. Sign in to finish setting up.");
    }));
    router().pushAuthRoute(AuthRoute::of(AuthRoute::login));
}

// Leaves the notice alone: the operations that set one push the sign-in screen right after, and
// the path change calls this method.
void AuthViewModel::clearScreenMessages()
{
    setError(std::nullopt);
    if (m_passwordResetSent) {
        m_passwordResetSent = false;
        Q_EMIT passwordResetSentChanged();
    }
}

void AuthViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void AuthViewModel::setError(const std::optional<LocalizedText> &error)
{
    m_error.set(error);
}

AppRouting &AuthViewModel::router()
{
    return *AppRouting::shared();
}
