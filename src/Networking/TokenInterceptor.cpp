/*
 * Joins an HTTP session to session recovery in both directions. On the way out adapt() leaves the
 * access token and a count of ended refreshes on the request; when that request comes back with a
 * 401, retry() reads both from it and lets recovery decide. Recovery in turn reaches the server
 * through exchange(), which sorts each answer into refreshed, refused, update required or
 * unavailable. The interceptor and recovery share one token store.
 */
#include "Networking/TokenInterceptor.h"

#include "Networking/APIClient.h"
#include "Networking/APIError.h"
#include "Networking/AcceptLanguageAdapter.h"
#include "Networking/HTTPSession.h"
#include "Networking/RefreshAnswer.h"
#include "Networking/SessionRefreshUnavailable.h"
#include "Networking/SessionTokenStoring.h"
#include "Platform/Decoder.h"
#include "Platform/ErrorReporter.h"
#include "Platform/JsonBody.h"
#include "Platform/Overloaded.h"

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TokenInterceptor::TokenInterceptor(std::shared_ptr<SessionTokenStoring> tokens, const QUrl &baseURL,
                                   SessionRecovery::SessionEnded onSessionEnded,
                                   std::shared_ptr<MonotonicClock> clock)
    : m_tokens(tokens)
{
    // Its own session: the exchange never carries a bearer token, and its own 401 never starts
    // another recovery.
    auto configuration = APIClient::sessionConfiguration();
    configuration.requestTimeout = 20s;
    auto refreshSession = std::make_shared<HTTPSession>(configuration,
                                                        std::make_shared<AcceptLanguageAdapter>());
    // The initializer has already copied the store's pointer into m_tokens, so it can be moved
    // from here. The closure holds the refresh session by shared pointer, which keeps it alive for
    // as long as recovery may call.
    m_recovery = SessionRecovery::make(
            std::move(tokens),
            [refreshSession, baseURL](QString refreshToken) {
                return exchange(std::move(refreshToken), refreshSession, baseURL);
            },
            std::move(onSessionEnded), std::move(clock));
}

void TokenInterceptor::adapt(HTTPRequest &request)
{
    request.setHeader(QByteArrayLiteral("Accept-Language"), AcceptLanguageAdapter::currentValue());
    if (const auto token = m_tokens->accessToken())
        request.setHeader(QByteArrayLiteral("Authorization"), "Bearer " + token->toUtf8());
    // Read back in retry(), where a request that carries no mark counts as 0.
    request.setAdapterMark(m_recovery->refreshesEnded());
}

QCoro::Task<RetryDecision> TokenInterceptor::retry(const HTTPResponse &failed, int retryCount)
{
    // A response without a status differs from 401 as well, so a transfer that got no answer never
    // starts a recovery.
    if (failed.status != 401)
        co_return RetryDecision::doNotRetry();

    // The token this request was sent with, which may no longer be the stored one: "Bearer abc"
    // gives "abc". It stays empty when the request carried no Authorization header.
    std::optional<QString> failedToken;
    if (const auto authorization = failed.request.header("Authorization"))
        failedToken = QString::fromUtf8(*authorization).remove("Bearer "_L1);

    // Held here, so the recovery outlives this interceptor if the session goes first.
    const auto recovery = m_recovery;
    auto deciding
            = recovery->decide(failedToken, retryCount, failed.request.adapterMark().value_or(0));
    const auto decision = co_await deciding;
    co_return std::visit(
            Overloaded {
                    [](const RecoveryDecision::Retry &) { return RetryDecision::retry(); },
                    [](const RecoveryDecision::DoNotRetry &) {
                        return RetryDecision::doNotRetry();
                    },
                    [](const RecoveryDecision::FailWithUpdateRequired &update) {
                        return RetryDecision::doNotRetryWithError(
                                std::make_exception_ptr(APIError::updateRequired(update.verdict)));
                    },
                    [](const RecoveryDecision::FailWithConnectionError &connection) {
                        return RetryDecision::doNotRetryWithError(std::make_exception_ptr(
                                SessionRefreshUnavailable(connection.error)));
                    },
            },
            decision.outcome);
}

QCoro::Task<RefreshExchangeResult>
TokenInterceptor::exchange(QString refreshToken, std::shared_ptr<HTTPSession> session, QUrl baseURL)
{
    // The path is relative, so the base needs its trailing slash: a base path of /api/ gives
    // /api/auth/refresh/, while /api would give /auth/refresh/.
    HTTPRequest request(QByteArrayLiteral("POST"), baseURL.resolved(QUrl(u"auth/refresh/"_s)));
    request.setBody(JsonBody().set("refreshToken", refreshToken).toJson(),
                    QByteArrayLiteral("application/json"));
    auto sending = session->send(std::move(request), {});
    const auto response = co_await sending;

    if (response.hasAnswer()) {
        // Looked for before the 401, so that an answer recognised as a version refusal is not
        // reported as a refused token.
        if (auto verdict = AppVersionVerdict::fromRefusal(*response.status, response.body))
            co_return RefreshExchangeResult {RefreshExchangeResult::UpdateRequired {*verdict}};
        if (response.status == 401)
            co_return RefreshExchangeResult {RefreshExchangeResult::Refused {}};
    }

    // The breadcrumb is left only when the server answered, as there is no status to record
    // otherwise.
    const auto unavailable = [&](HTTPError error) {
        if (response.hasAnswer())
            addSessionRefreshBreadcrumb(*response.status);
        return RefreshExchangeResult {RefreshExchangeResult::Unavailable {std::move(error)}};
    };
    if (response.error)
        co_return unavailable(*response.error);
    std::optional<RefreshAnswer> answer;
    try {
        // Decoding comes before the status check, so a 503 whose body does not decode ends as
        // decodingFailed, and one whose body does as unacceptableStatus. Both are Unavailable.
        answer = Decoder::parse(response.body).value<RefreshAnswer>();
    } catch (const DecodingError &error) {
        co_return unavailable(HTTPError::decodingFailed(error));
    }
    if (*response.status >= 200 && *response.status <= 299)
        co_return RefreshExchangeResult {RefreshExchangeResult::Refreshed {answer->accessToken}};
    co_return unavailable(HTTPError::unacceptableStatus(*response.status));
}
