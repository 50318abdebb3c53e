/*
 * Runs one web sign-in at a time as a coroutine. start() sets the working flag and launches run()
 * with a fresh state; run() waits for the browser session, turns its result into a code or a
 * failure, then exchanges the code and starts the session. Both waits can outlive the model, so
 * run() holds the shared `m_alive` flag and checks it before touching members again. The setters
 * emit only on change.
 */
#include "ViewModels/SignIn/WebAppleSignInModel.h"

#include "Networking/APIClient.h"
#include "Services/AuthService.h"
#include "Services/WebAppleSignIn.h"
#include "Shared/AppLanguage.h"
#include "ViewModels/Onboarding/WebSignInSession.h"
#include "ViewModels/SignIn/LoginCodeViewModel.h"
#include "ViewModels/SignIn/SignInFailure.h"

#include <QUrlQuery>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr auto callbackHost = "apple-sign-in"_L1;

// Fills each dependency left empty except onFinished, so run() and pageAddress() can use the other
// three without checking.
WebAppleSignInModel::Dependencies completed(WebAppleSignInModel::Dependencies dependencies)
{
    if (!dependencies.webAppOrigin)
        dependencies.webAppOrigin = APIClient::resolveWebAppOrigin(true);
    if (!dependencies.exchangeCode) {
        dependencies.exchangeCode = [](QString code) -> QCoro::Task<LoginResponse> {
            // The service is a local of the coroutine, so it lives until the exchange has ended.
            AuthService service;
            co_return co_await service.exchangeAppleAppCode(code,
                                                            Async::CancellationToken::never());
        };
    }
    if (!dependencies.signIn)
        dependencies.signIn = LoginCodeViewModel::defaultSignInAction;
    return dependencies;
}

} // namespace

WebAppleSignInModel::WebAppleSignInModel(AppleSignInIntent intent, Dependencies dependencies,
                                         QObject *parent)
    : QObject(parent)
    , m_intent(intent)
    , m_dependencies(completed(std::move(dependencies)))
    , m_session(std::make_unique<WebSignInSession>())
{ }

WebAppleSignInModel::~WebAppleSignInModel()
{
    // Before the session goes: its cancellation resumes the waiting attempt, which must then
    // leave this object alone.
    *m_alive = false;
}

QUrl WebAppleSignInModel::pageAddress(const QString &state) const
{
    QUrl page = *m_dependencies.webAppOrigin;
    QString path = page.path();
    // An origin without a path gives /app-sign-in/apple; one with the path /web gives
    // /web/app-sign-in/apple, because the missing slash is added first.
    if (!path.endsWith(u'/'))
        path += u'/';
    page.setPath(path + u"app-sign-in/apple"_s);
    QUrlQuery query;
    query.addQueryItem(u"state"_s, state);
    query.addQueryItem(u"intent"_s, m_intent.rawValue());
    page.setQuery(query);
    return page;
}

void WebAppleSignInModel::start()
{
    if (m_isWorking)
        return;
    setFailure(std::nullopt);
    setWorking(true);
    auto attempt = run(makeWebSignInState());
}

QCoro::Task<> WebAppleSignInModel::run(QString state)
{
    // A copy in the coroutine's own frame, still readable after the model and its `m_alive` member
    // are gone.
    const std::shared_ptr<bool> alive = m_alive;
    setWaitingForBrowser(true);
    const QUrl page = pageAddress(state);
    const auto result = co_await m_session->start(page, QString(callbackHost), state);
    if (!*alive)
        co_return;
    setWaitingForBrowser(false);

    std::optional<QString> code;
    switch (result.kind()) {
    // Neither a code nor a failure is set, so the attempt ends silently below.
    case WebAuthenticationSession::Result::Kind::cancelled:
        break;
    case WebAuthenticationSession::Result::Kind::expired:
        setFailure(LocalizedText(&webSignInCodeTooOldMessage));
        break;
    case WebAuthenticationSession::Result::Kind::notOpened:
        setFailure(LocalizedText([] {
                       return AppLanguage::localized(
                               "No browser opened the sign-in page. Copy its address into a "
                               "browser.");
                   }),
                   page);
        break;
    case WebAuthenticationSession::Result::Kind::returned: {
        const WebAppleSignInOutcome outcome
                = parseWebAppleSignInCallback(result.callbackLink(), state);
        // A link that gives neither a code nor a failure ends as quietly as a cancel.
        if (outcome.kind() == WebAppleSignInOutcome::Kind::code)
            code = outcome.text();
        else if (outcome.kind() == WebAppleSignInOutcome::Kind::failed)
            // Read again when shown, so that the sentence follows the language.
            setFailure(LocalizedText([link = result.callbackLink(), state] {
                return parseWebAppleSignInCallback(link, state).text();
            }));
        break;
    }
    }
    if (!code) {
        setWorking(false);
        co_return;
    }

    // Kept apart from the object: a code that was spent starts its session even when the screen
    // went meanwhile.
    const auto signIn = m_dependencies.signIn;
    const auto onFinished = m_dependencies.onFinished;
    std::optional<LocalizedText> failure;
    try {
        auto exchanging = m_dependencies.exchangeCode(*code);
        const LoginResponse session = co_await exchanging;
        // Runs even with the model gone, whereas onFinished runs only while it lives.
        signIn(session);
        if (*alive && onFinished)
            onFinished();
    } catch (const std::exception &error) {
        failure = signInFailureSentence(error);
    }
    // The exchange was a second wait, so the model may have gone since the first check.
    if (!*alive)
        co_return;
    // Set before isWorking drops, so a listener to that change already finds the failure.
    if (failure)
        setFailure(failure);
    setWorking(false);
}

void WebAppleSignInModel::cancel()
{
    m_session->cancel();
}

void WebAppleSignInModel::setWorking(bool working)
{
    if (m_isWorking == working)
        return;
    m_isWorking = working;
    Q_EMIT isWorkingChanged();
}

void WebAppleSignInModel::setWaitingForBrowser(bool waiting)
{
    if (m_isWaitingForBrowser == waiting)
        return;
    m_isWaitingForBrowser = waiting;
    Q_EMIT isWaitingForBrowserChanged();
}

void WebAppleSignInModel::setFailure(const std::optional<LocalizedText> &failure,
                                     const QUrl &unopenedPage)
{
    // The page is swapped first, so whoever reads on failureChanged finds both values new. The
    // same failure with another page still has to signal, because unopenedPage notifies through
    // failureChanged as well.
    const bool pageChanged = std::exchange(m_unopenedPage, unopenedPage) != unopenedPage;
    if (m_failure.cause() != failure)
        m_failure.set(failure);
    else if (pageChanged)
        Q_EMIT failureChanged();
}
