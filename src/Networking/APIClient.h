// The application's one client of the service: where requests go, the two sessions they travel
// on, and the three request families every service calls.
//
// - request<T>(router): accepts only a 2xx answer and gives its body decoded as T;
// - requestStatus(router): gives the status and raw body for the caller to judge; only a 401
//   (after session recovery) and a missing answer are errors;
// - send(router): accepts only a 2xx answer and gives nothing (a 200 needs a body; 204 needs
//   none).
// Every failure is thrown as an APIError. Two families are built on these:
// - requestData(router): accepts only a 2xx answer with a body and gives the bytes as they came;
// - requestCoded<T>(router): for the areas whose refusals carry the service's machine code: a
//   2xx body is decoded as T (ignored for void) and any other status is thrown as the
//   CodedRefusal of that answer. Cancelling the token aborts the transfer, and the call
// then fails as a request without an answer.
// requestData reads answers up to the data limit of AnswerLimits, every other family up to the
// JSON limit; a longer answer fails as one that never came.
// A large body decodes on a worker thread and the call resumes on the main thread with the
// value; cancelling the token while it decodes fails the call as a request without an answer.
// request<T> inflates a body and decodes it on the same trip to a worker, and may be handed work
// to run on the decoded value there, before the call resumes: what the caller would otherwise
// send to a worker on a trip of its own.
#pragma once

#include "Networking/APIError.h"
#include "Networking/CodedRefusal.h"
#include "Networking/DecodeFailureReport.h"
#include "Networking/HTTPSession.h"
#include "Networking/Routable.h"
#include "Platform/Decoder.h"
#include "Platform/Logging.h"
#include "Platform/MonotonicClock.h"
#include "Platform/WorkerPool.h"
#include "Shared/AnswerLimits.h"
#include "Shared/AppVersionVerdict.h"

#include <QCoroTask>
#include <QHash>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class SessionTokenStoring;

struct StatusAndBody
{
    int status = 0;
    QByteArray body;
};

class APIClient
{
public:
    struct Dependencies
    {
        std::shared_ptr<SessionTokenStoring> tokens;
        // Runs when session recovery ends the session (the application signs out).
        std::function<QCoro::Task<>()> onSessionEnded;
        // Where this client's requests and its session refresh go.
        QUrl baseURL;
        // How large an answer each family reads.
        AnswerLimits answerLimits = {};
        // Times session recovery's back-off after a failed refresh.
        std::shared_ptr<MonotonicClock> clock = MonotonicClock::bootTime();
    };

    explicit APIClient(Dependencies dependencies);
    ~APIClient();
    APIClient(const APIClient &) = delete;
    APIClient &operator=(const APIClient &) = delete;

    // The client the application installs at start-up, with its sign-out hook (tests install
    // their own). Asking before one is installed stops the program.
    static std::shared_ptr<APIClient> shared();
    static bool hasShared();
    static void setShared(std::shared_ptr<APIClient> client);

    // Called with every must-update verdict a failed answer carries, on any thread; must return at
    // once. The application's client hands the verdict to its update store; unset, none is told.
    std::function<void(const AppVersionVerdict &)> onUpdateRequired;

    // Environments. The production and staging hosts are build settings.
    static QUrl productionBaseURL();
    static QUrl stagingBaseURL();
    static QUrl productionWebOrigin();
    static QUrl stagingWebOrigin();
    static QString localBaseURLText();
    // Lower-case words a developer may give instead of a base URL ("staging", "local").
    static const QHash<QString, QString> &baseURLAliases();

    // A release build always gives production. A development build honours the "apiBaseURL"
    // preference (a launch argument included), remembering it under "apiBaseURL.remembered" until
    // a run gives "production", "prod" or "none"; plain http only to a loopback host.
    static QUrl resolveBaseURL(bool isReleaseBuild);
    static QUrl resolveWebAppOrigin(bool isReleaseBuild);
    static std::optional<QString> baseURLOverride();

    // The headers every session stamps on every request: platform, distribution and version.
    static SessionConfiguration sessionConfiguration();

    const QUrl &baseURL() const { return m_baseURL; }
    HTTPSession &session(RouterSession kind);

    // Sign-out: forget cookies, the only thing the sessions keep between requests.
    void clearForSignOut();

    template<Routable Router, typename T>
    QCoro::Task<T> request(Router router, Async::CancellationToken token);
    // `onDecoded` runs on the thread that decoded the body (a worker for a large one), and only
    // when it decoded; it must touch nothing of the main thread's.
    template<Routable Router, typename T>
    QCoro::Task<T> request(Router router, std::function<void(T &)> onDecoded,
                           Async::CancellationToken token);

    template<Routable Router>
    QCoro::Task<StatusAndBody> requestStatus(Router router, bool unauthorizedOn401,
                                             Async::CancellationToken token);

    template<Routable Router> QCoro::Task<> send(Router router, Async::CancellationToken token);

    template<Routable Router>
    QCoro::Task<QByteArray> requestData(Router router, Async::CancellationToken token);

    // Only a missing answer and a 401 (after session recovery) arrive as an APIError; a 2xx body
    // that does not decode throws the DecodingError itself, neither described nor reported.
    template<Routable Router, typename T = void>
    QCoro::Task<T> requestCoded(Router router, Async::CancellationToken token);

private:
    enum class Reading { decoded, raw, statusAndBody };

    // Builds the router's request and sends it on its session with the family's validation;
    // `decoding` reads the body of a decoded family's answer.
    QCoro::Task<HTTPResponse> transfer(RouterSession session, std::optional<HTTPRequest> request,
                                       Reading reading, qint64 answerLimit,
                                       Async::CancellationToken token,
                                       HTTPSession::BodyReading decoding = {});
    APIError apiError(const HTTPResponse &response) const;
    APIError statusFamilyError(const HTTPResponse &response, bool unauthorizedOn401) const;

    template<Routable Router> std::optional<HTTPRequest> built(const Router &router) const;

    // Bodies up to this size decode on the main thread, where they arrived: handing one to a
    // worker and back takes about 60 µs, in which an optimised build decodes some 2 KB
    // (bench/WorkerPoolBench.cpp, bench/TransactionPageBench.cpp). Twice that keeps every hop
    // worth making, and what stays behind holds the main thread for well under a millisecond.
    static constexpr qsizetype inlineDecodeLimit = 4 * 1024;

    // The body decoded as T, with `onDecoded` (when given) run on it; throws DecodingError.
    template<typename T>
    static T decodedValue(const QByteArray &body, const std::function<void(T &)> &onDecoded);

    // Decodes the body as T, a large one on a worker thread. Throws DecodingError, or
    // Async::Cancelled when the token is cancelled during an off-thread decode.
    template<typename T>
    static QCoro::Task<T> decoded(QByteArray body, Async::CancellationToken token);

    QUrl m_baseURL;
    AnswerLimits m_answerLimits;
    std::unique_ptr<HTTPSession> m_publicSession;
    std::unique_ptr<HTTPSession> m_authenticatedSession;
};

template<Routable Router> std::optional<HTTPRequest> APIClient::built(const Router &router) const
{
    // A request the router cannot build (a refused path value) never leaves: it fails as one
    // without an answer.
    try {
        return router.buildRequest(m_baseURL);
    } catch (const std::exception &error) {
        qCWarning(lcNetwork) << "Not sending" << router.pathTemplate() << "-" << error.what();
        return std::nullopt;
    }
}

template<typename T>
T APIClient::decodedValue(const QByteArray &body, const std::function<void(T &)> &onDecoded)
{
    T value = Decoder::parse(body).template value<T>();
    if (onDecoded)
        onDecoded(value);
    return value;
}

template<typename T>
QCoro::Task<T> APIClient::decoded(QByteArray body, Async::CancellationToken token)
{
    if (body.size() <= inlineDecodeLimit)
        co_return decodedValue<T>(body, {});
    // The worker holds the body's only reference and lets it go itself: a page's answer is some
    // 64 KB, and freeing a block that large on the main thread has malloc gather up every small
    // free block there first.
    auto decoding = Async::runOnWorker(
            [body = std::move(body)]() mutable {
                const QByteArray taken = std::exchange(body, {});
                return decodedValue<T>(taken, {});
            },
            std::move(token));
    co_return co_await decoding;
}

template<Routable Router, typename T>
QCoro::Task<T> APIClient::request(Router router, Async::CancellationToken token)
{
    return request<Router, T>(std::move(router), {}, std::move(token));
}

template<Routable Router, typename T>
QCoro::Task<T> APIClient::request(Router router, std::function<void(T &)> onDecoded,
                                  Async::CancellationToken token)
{
    // Filled where the body is read, a worker for a large one; read here only from a response
    // without an error, which comes back once that reading has ended.
    const auto value = std::make_shared<std::optional<T>>();
    HTTPSession::BodyReading decoding {
            [value, onDecoded = std::move(onDecoded)](QByteArray body) -> std::optional<HTTPError> {
                // No answer type has an empty value.
                if (body.isEmpty())
                    return HTTPError::emptyBody();
                try {
                    value->emplace(decodedValue<T>(body, onDecoded));
                } catch (const DecodingError &error) {
                    // A 2xx body that fails to decode is named by the error, never read again.
                    return HTTPError::decodingFailed(error);
                }
                return std::nullopt;
            },
            inlineDecodeLimit};
    auto transferring = transfer(Router::session, built(router), Reading::decoded,
                                 m_answerLimits.json, std::move(token), std::move(decoding));
    auto response = co_await transferring;
    if (!response.error)
        co_return std::move(**value);
    reportDecodeFailure<T>(router.pathTemplate(), response);
    throw apiError(response);
}

template<Routable Router>
QCoro::Task<StatusAndBody> APIClient::requestStatus(Router router, bool unauthorizedOn401,
                                                    Async::CancellationToken token)
{
    auto transferring = transfer(Router::session, built(router), Reading::statusAndBody,
                                 m_answerLimits.json, std::move(token));
    const auto response = co_await transferring;
    if (response.hasAnswer() && *response.status != 401)
        co_return StatusAndBody {*response.status, response.body};
    throw statusFamilyError(response, unauthorizedOn401);
}

template<Routable Router>
QCoro::Task<> APIClient::send(Router router, Async::CancellationToken token)
{
    auto transferring = transfer(Router::session, built(router), Reading::raw, m_answerLimits.json,
                                 std::move(token));
    const auto response = co_await transferring;
    if (response.error)
        throw apiError(response);
}

template<Routable Router>
QCoro::Task<QByteArray> APIClient::requestData(Router router, Async::CancellationToken token)
{
    auto transferring = transfer(Router::session, built(router), Reading::raw, m_answerLimits.data,
                                 std::move(token));
    const auto response = co_await transferring;
    if (response.error)
        throw apiError(response);
    if (response.body.isEmpty())
        throw APIError::noResponse();
    co_return response.body;
}

template<Routable Router, typename T>
QCoro::Task<T> APIClient::requestCoded(Router router, Async::CancellationToken token)
{
    auto requesting = requestStatus(std::move(router), false, token);
    StatusAndBody answer = co_await requesting;
    if (answer.status < 200 || answer.status > 299)
        throw CodedRefusal::fromStatus(answer.status, answer.body);
    if constexpr (!std::is_void_v<T>) {
        try {
            auto decoding = decoded<T>(std::exchange(answer.body, {}), std::move(token));
            co_return co_await decoding;
        } catch (const Async::Cancelled &) {
            // As a cancelled transfer fails.
            throw APIError::noResponse();
        }
    }
}
