#include "ViewModels/Onboarding/WebSignInSession.h"

#include "Platform/SystemBrowser.h"

#include <utility>

namespace {

WebSignInSession::MakeSession &installedSessionMaker()
{
    static WebSignInSession::MakeSession make;
    return make;
}

std::unique_ptr<WebAuthenticationSession> makeSession()
{
    if (const auto &make = installedSessionMaker())
        return make();
    return WebAuthenticationSession::inBrowser(std::make_shared<SystemBrowser>());
}

} // namespace

WebSignInSession::WebSignInSession()
    : m_session(makeSession())
{ }

void WebSignInSession::setMakeSession(MakeSession make)
{
    installedSessionMaker() = std::move(make);
}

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
