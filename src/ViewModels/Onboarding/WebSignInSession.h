// The application's own web sessions: a page of the service opens in the desktop's browser and
// comes back through a link of the application's scheme, which the desktop hands to the running
// instance. The bank's consent page and the web sign-in screens use one each.
//
// The desktop's browser is the user's everyday one: it shares cookies with the user's other
// browsing, and nobody can close the page for the user afterwards.
//
// Main thread only.
#pragma once

#include "Platform/WebAuthenticationSession.h"

#include <QCoroTask>
#include <QLatin1StringView>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class WebSignInSession
{
public:
    // The scheme the desktop knows as ours.
    static constexpr QLatin1StringView callbackScheme {"lumbry"};

    struct Dependencies
    {
        // This object's own.
        std::unique_ptr<WebAuthenticationSession> session;
    };

    // Over the session of its installed wiring. Destroying the object cancels its waiting
    // attempt.
    WebSignInSession();

    // Opens `page` and waits for "lumbry://<callbackHost>...", which must carry `state` when one
    // is given. Ends as the session layer says: returned with the link unchanged, cancelled
    // (also when the page is not https or no browser took it), or expired.
    QCoro::Task<WebAuthenticationSession::Result>
    start(QUrl page, QString callbackHost, std::optional<QString> state = std::nullopt);
    // Ends the waiting attempt as cancelled; nothing when none waits.
    void cancel();

private:
    std::unique_ptr<WebAuthenticationSession> m_session;
};
