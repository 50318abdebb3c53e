#include "Networking/HTTPSession.h"

#include "Networking/RequestAdapter.h"
#include "Networking/RequestRetrier.h"
#include "Platform/AnswerBound.h"
#include "Platform/Async.h"
#include "Platform/ContentDecoding.h"
#include "Platform/WorkerPool.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

QNetworkRequest networkRequest(const HTTPRequest &request)
{
    QNetworkRequest result(request.url());
    for (const auto &[name, value] : request.headers())
        result.setRawHeader(name, value);
    // Answers are asked compressed and the session inflates them itself, a large one on a worker
    // and to no more than the answer limit: a request that names the codings is one whose answer
    // Qt leaves as it came, where it would otherwise inflate it on the main thread.
    if (!request.header("Accept-Encoding"))
        result.setRawHeader("Accept-Encoding", ContentDecoding::acceptedEncodings());
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::SameOriginRedirectPolicy);
    result.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    result.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    if (const auto timeout = request.timeout())
        result.setTransferTimeout(int(timeout->count()));
    return result;
}

// Qt flags every 4xx and 5xx status as an error of the reply too, and a redirect the session
// does not follow as another; those answers came whole. Any other error means the transfer broke
// off (the connection closed early, the time-out fired during the body, the request was aborted),
// and whatever came before it, status included, is not an answer.
bool brokeOff(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::NoError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::AuthenticationRequiredError:
    case QNetworkReply::ContentAccessDenied:
    case QNetworkReply::ContentNotFoundError:
    case QNetworkReply::ContentOperationNotPermittedError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ContentConflictError:
    case QNetworkReply::ContentGoneError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::InternalServerError:
    case QNetworkReply::OperationNotImplementedError:
    case QNetworkReply::ServiceUnavailableError:
    case QNetworkReply::UnknownServerError:
        return false;
    default:
        return true;
    }
}

// Qt may also finish a reply whose connection closed part-way through the body as though the
// body ended there, without an error; the declared length tells.
bool hasItsDeclaredLength(const QNetworkReply &reply, const QByteArray &method,
                          const QByteArray &body)
{
    const auto declared = AnswerBound::declaredLength(reply, method);
    return !declared || *declared == body.size();
}

// A compressed body this small inflates in less time than the trip to a worker and back.
constexpr qsizetype inflatedHereUpTo = 1024;

QCoro::Task<ContentDecoding::Inflated> inflated(QByteArray contentEncoding, QByteArray body,
                                                qint64 limit, Async::CancellationToken token)
{
    auto inflating = Async::runHereOrOnWorker(
            contentEncoding.isEmpty() || body.size() <= inflatedHereUpTo,
            [contentEncoding, body, limit] {
                return ContentDecoding::inflate(contentEncoding, body, limit);
            },
            std::move(token));
    co_return co_await inflating;
}

std::optional<HTTPError> inflationError(ContentDecoding::Outcome outcome, qint64 limit)
{
    switch (outcome) {
    case ContentDecoding::Outcome::inflated:
        return std::nullopt;
    case ContentDecoding::Outcome::corrupt:
        return HTTPError::noAnswer(QNetworkReply::ProtocolFailure,
                                   u"The answer's compressed body did not inflate"_s);
    case ContentDecoding::Outcome::pastLimit:
        return HTTPError::noAnswer(QNetworkReply::ProtocolFailure,
                                   u"The answer passed its limit of %1 bytes"_s.arg(limit));
    case ContentDecoding::Outcome::unknownCoding:
        return HTTPError::noAnswer(QNetworkReply::ProtocolFailure,
                                   u"The answer came in a coding this client does not read"_s);
    }
    Q_UNREACHABLE();
}

// Undoes the answer's content codings; a body that does not inflate within the answer limit
// leaves the response without an answer.
QCoro::Task<> inflate(HTTPResponse &response, Async::CancellationToken token)
{
    const QByteArray contentEncoding = response.header("Content-Encoding").value_or(QByteArray());
    if (contentEncoding.isEmpty())
        co_return;
    const qint64 limit = *response.request.answerLimit();
    std::optional<HTTPError> error;
    try {
        auto inflating = inflated(contentEncoding, std::exchange(response.body, {}), limit,
                                  std::move(token));
        const ContentDecoding::Inflated result = co_await inflating;
        error = inflationError(result.outcome, limit);
        response.body = result.body;
    } catch (const Async::Cancelled &) {
        error = HTTPError::noAnswer(QNetworkReply::OperationCanceledError, {});
    }
    if (error) {
        // What came is no answer.
        response.status.reset();
        response.headers.clear();
        response.error = std::move(error);
        co_return;
    }
    // What they said of the body as it came over the wire.
    response.headers.removeIf([](const QPair<QByteArray, QByteArray> &header) {
        return header.first.compare("Content-Encoding", Qt::CaseInsensitive) == 0
                || header.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
    });
}

} // namespace

void SessionConfiguration::setHeader(const QByteArray &name, const QByteArray &value)
{
    for (auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    headers.append({name, value});
}

HTTPSession::HTTPSession(SessionConfiguration configuration,
                         std::shared_ptr<RequestAdapter> adapter,
                         std::shared_ptr<RequestRetrier> retrier, WaitOut waitOut)
    : m_configuration(std::move(configuration))
    , m_adapter(std::move(adapter))
    , m_retrier(std::move(retrier))
    , m_waitOut(std::move(waitOut))
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    // No disk or memory cache is ever installed: every answer comes from the network.
    m_network->setCache(nullptr);
}

HTTPSession::~HTTPSession() = default;

void HTTPSession::clearCookies()
{
    m_network->setCookieJar(new QNetworkCookieJar(m_network.get()));
}

HTTPRequest HTTPSession::prepared(const HTTPRequest &request) const
{
    HTTPRequest result(request.method(), request.url());
    for (const auto &[name, value] : m_configuration.headers)
        result.setHeader(name, value);
    for (const auto &[name, value] : request.headers())
        result.setHeader(name, value);
    if (request.body())
        result.setBody(*request.body(), request.header("Content-Type").value_or(QByteArray()));
    if (request.timeout())
        result.setTimeout(*request.timeout());
    else if (m_configuration.requestTimeout)
        result.setTimeout(*m_configuration.requestTimeout);
    result.setAnswerLimit(request.answerLimit().value_or(m_configuration.answerLimit));
    if (m_adapter)
        m_adapter->adapt(result);
    return result;
}

QCoro::Task<HTTPResponse> HTTPSession::send(HTTPRequest request,
                                            std::vector<ResponseValidator> validators,
                                            Async::CancellationToken token)
{
    // Stopped by the caller's token or by the end of the session, whichever comes first.
    Async::CancellationScope scope;
    scope.link(token);
    scope.link(m_scope.token());

    for (int retryCount = 0;; ++retryCount) {
        auto sending = transfer(prepared(request), scope.token());
        auto response = co_await sending;
        if (response.hasAnswer()) {
            for (const auto &validate : validators) {
                if ((response.error = validate(response)))
                    break;
            }
        }
        if (!response.error || !m_retrier || scope.isCancelled())
            co_return response;

        RetryDecision decision = RetryDecision::doNotRetry();
        try {
            auto asking = Async::withCancellation(m_retrier->retry(response, retryCount),
                                                  scope.token());
            decision = co_await asking;
        } catch (const Async::Cancelled &) {
            response.error = HTTPError::noAnswer(QNetworkReply::OperationCanceledError, {});
            co_return response;
        }
        switch (decision.kind()) {
        case RetryDecision::Kind::retry:
            continue;
        case RetryDecision::Kind::doNotRetry:
            co_return response;
        case RetryDecision::Kind::doNotRetryWithError:
            response.error = HTTPError::failedRetry(decision.error());
            co_return response;
        }
    }
}

QCoro::Task<HTTPResponse> HTTPSession::transfer(HTTPRequest request, Async::CancellationToken token)
{
    const auto qtRequest = networkRequest(request);
    // A method that may carry a body but has none says so with "Content-Length: 0"; without it a
    // server may wait for a body until it times out.
    const bool announcesEmptyBody = !request.body()
            && (request.method() == "POST" || request.method() == "PUT"
                || request.method() == "PATCH");
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(
            request.body() || announcesEmptyBody
                    ? m_network->sendCustomRequest(qtRequest, request.method(),
                                                   request.body().value_or(QByteArray()))
                    : m_network->sendCustomRequest(qtRequest, request.method()));
    AnswerBound bound(*reply, request.method(), *request.answerLimit());
    // Ended with the transfer: the scope goes before the reply.
    Async::CancellationScope deadline;
    const auto overdue = std::make_shared<bool>(false);
    if (const auto timeout = request.timeout()) {
        // However steadily the transfer progresses.
        Async::abortWhenOverdue(reply.get(), *timeout * wholeTransferTimeouts, m_waitOut,
                                deadline.token(), [overdue] { *overdue = true; });
    }
    co_await Async::finished(reply.get(), token);

    HTTPResponse response;
    const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*overdue) {
        response.error = HTTPError::noAnswer(QNetworkReply::TimeoutError,
                                             u"The transfer outlasted its deadline"_s);
    } else if (bound.wasPassed()) {
        response.error = HTTPError::noAnswer(
                QNetworkReply::ProtocolFailure,
                u"The answer passed its limit of %1 bytes"_s.arg(*request.answerLimit()));
    } else if (!status.isValid() || brokeOff(*reply)) {
        response.error = HTTPError::noAnswer(reply->error(), reply->errorString());
    } else if (QByteArray body = bound.takeBody(*reply);
               !hasItsDeclaredLength(*reply, request.method(), body)) {
        response.error = HTTPError::noAnswer(QNetworkReply::RemoteHostClosedError,
                                             u"The answer ended before its declared length"_s);
    } else {
        response.status = status.toInt();
        response.headers = reply->rawHeaderPairs();
        response.body = std::move(body);
    }
    response.request = std::move(request);
    if (response.hasAnswer())
        co_await inflate(response, token);
    co_return response;
}
