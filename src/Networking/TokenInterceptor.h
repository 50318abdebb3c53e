// The authenticated session's adapter and retrier: stamps every request with the language and
// the bearer access token, and hands a 401 to session recovery.
#pragma once

#include "Networking/RequestAdapter.h"
#include "Networking/RequestRetrier.h"
#include "Networking/SessionRecovery.h"

#include <QUrl>

#include <memory>

class HTTPSession;
class MonotonicClock;
class SessionTokenStoring;

class TokenInterceptor
    : public RequestAdapter
    , public RequestRetrier
{
public:
    TokenInterceptor(std::shared_ptr<SessionTokenStoring> tokens, const QUrl &baseURL,
                     SessionRecovery::SessionEnded onSessionEnded,
                     std::shared_ptr<MonotonicClock> clock);

    void adapt(HTTPRequest &request) override;
    QCoro::Task<RetryDecision> retry(const HTTPResponse &failed, int retryCount) override;

    // One refresh request on the given session: POST auth/refresh/ with the refresh token.
    static QCoro::Task<RefreshExchangeResult>
    exchange(QString refreshToken, std::shared_ptr<HTTPSession> session, QUrl baseURL);

private:
    std::shared_ptr<SessionTokenStoring> m_tokens;
    std::shared_ptr<SessionRecovery> m_recovery;
};
