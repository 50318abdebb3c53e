/*
 * Wraps the session taken from the installed wiring: start() builds the callback from the
 * application's scheme, the given host and state, then awaits that session's result, and cancel()
 * goes to the same session.
 */
#include "ViewModels/Onboarding/WebSignInSession.h"

#include "ViewModels/ScreenWiring.h"

#include <utility>

WebSignInSession::WebSignInSession()
    : m_session(ScreenWiring<WebSignInSession>::dependencies().session)
{ }

QCoro::Task<WebAuthenticationSession::Result>
WebSignInSession::start(QUrl page, QString callbackHost, std::optional<QString> state)
{
    WebAuthenticationSession::Callback callback {QString(callbackScheme), std::move(callbackHost),
                                                 std::move(state)};
    co_return co_await m_session->start(std::move(page), std::move(callback));
}

void WebSignInSession::cancel()
{
    m_session->cancel();
}
