#include "Networking/HTTPSession.h"

#include "Networking/RequestAdapter.h"
#include "Networking/RequestRetrier.h"
#include "Networking/TransferThread.h"
#include "Platform/Async.h"
#include "Platform/ContentDecoding.h"
#include "Platform/WorkerPool.h"

#include <QNetworkReply>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A compressed body this small inflates in less time than the trip to a worker and back.
constexpr qsizetype inflatedHereUpTo = 1024;

// Undoes the body's codings in place, to no more than the limit; it then has none.
ContentDecoding::Outcome inflateInPlace(QByteArray &contentEncoding, QByteArray &body, qint64 limit)
{
    if (contentEncoding.isEmpty())
        return ContentDecoding::Outcome::inflated;
    ContentDecoding::Inflated inflated = ContentDecoding::inflate(contentEncoding, body, limit);
    body = std::move(inflated.body);
    contentEncoding.clear();
    return inflated.outcome;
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

// What came is no answer.
void dropAnswer(HTTPResponse &response, HTTPError error)
{
    response.status.reset();
    response.headers.clear();
    response.error = std::move(error);
}

// The body inflated: what they said of it as it came over the wire no longer holds.
void forgetWireCoding(HTTPResponse &response)
{
    response.headers.removeIf([](const QPair<QByteArray, QByteArray> &header) {
        return header.first.compare("Content-Encoding", Qt::CaseInsensitive) == 0
                || header.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
    });
}

QByteArray contentEncoding(const HTTPResponse &response)
{
    return response.header("Content-Encoding").value_or(QByteArray());
}

// Undoes the answer's content codings; a body that does not inflate within the answer limit
// leaves the response without an answer.
QCoro::Task<> inflate(HTTPResponse &response, Async::CancellationToken token)
{
    QByteArray coding = contentEncoding(response);
    if (coding.isEmpty())
        co_return;
    const qint64 limit = *response.request.answerLimit();
    ContentDecoding::Outcome outcome = ContentDecoding::Outcome::inflated;
    try {
        auto inflating = Async::runHereOrOnWorker(
                response.body.size() <= inflatedHereUpTo,
                [coding, body = std::exchange(response.body, {}), limit]() mutable {
                    const auto inflation = inflateInPlace(coding, body, limit);
                    return std::pair(inflation, std::move(body));
                },
                std::move(token));
        std::tie(outcome, response.body) = co_await inflating;
    } catch (const Async::Cancelled &) {
        dropAnswer(response, HTTPError::noAnswer(QNetworkReply::OperationCanceledError, {}));
        co_return;
    }
    if (auto error = inflationError(outcome, limit)) {
        dropAnswer(response, std::move(*error));
        co_return;
    }
    forgetWireCoding(response);
}

// What a run of a reading came to: whether the body inflated, and what reading it gave.
struct ReadOutcome
{
    ContentDecoding::Outcome inflation = ContentDecoding::Outcome::inflated;
    std::optional<HTTPError> error;
};

// Inflates the body of an answer the validators passed and hands it to the reading, with one trip
// to a worker at most: a short compressed body is inflated here first, and read here when it is
// short inflated too. A body that does not inflate leaves the response without an answer; the
// reading's error fails it.
QCoro::Task<> inflateAndRead(HTTPResponse &response, HTTPSession::BodyReading reading,
                             Async::CancellationToken token)
{
    QByteArray coding = contentEncoding(response);
    QByteArray body = std::exchange(response.body, {});
    const qint64 limit = *response.request.answerLimit();
    ReadOutcome outcome;
    if (body.size() <= inflatedHereUpTo)
        outcome.inflation = inflateInPlace(coding, body, limit);
    if (outcome.inflation == ContentDecoding::Outcome::inflated) {
        const bool here = coding.isEmpty() && body.size() <= reading.readHereUpTo;
        try {
            auto running = Async::runHereOrOnWorker(
                    here,
                    [coding, body = std::move(body), limit,
                     read = std::move(reading.read)]() mutable {
                        // Taken out, so that the body as it came and as it inflated are both
                        // freed where this runs: a page's is large enough that freeing it on the
                        // main thread has malloc gather up every small free block there first.
                        QByteArray taken = std::exchange(body, {});
                        ReadOutcome result {inflateInPlace(coding, taken, limit)};
                        if (result.inflation == ContentDecoding::Outcome::inflated)
                            result.error = read(std::move(taken));
                        return result;
                    },
                    std::move(token));
            outcome = co_await running;
        } catch (const Async::Cancelled &) {
            dropAnswer(response, HTTPError::noAnswer(QNetworkReply::OperationCanceledError, {}));
            co_return;
        }
    }
    if (auto error = inflationError(outcome.inflation, limit)) {
        dropAnswer(response, std::move(*error));
        co_return;
    }
    forgetWireCoding(response);
    response.error = std::move(outcome.error);
}

// The first validator's error, for an answer.
void validate(HTTPResponse &response, const std::vector<ResponseValidator> &validators)
{
    if (!response.hasAnswer())
        return;
    for (const auto &validator : validators) {
        if ((response.error = validator(response)))
            return;
    }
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
    , m_transfers(std::make_unique<TransferThread>())
{ }

HTTPSession::~HTTPSession() = default;

void HTTPSession::clearCookies()
{
    m_transfers->clearCookies();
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
    return sendReading(std::move(request), std::move(validators), std::nullopt, std::move(token));
}

QCoro::Task<HTTPResponse> HTTPSession::send(HTTPRequest request,
                                            std::vector<ResponseValidator> validators,
                                            BodyReading reading, Async::CancellationToken token)
{
    return sendReading(std::move(request), std::move(validators), std::move(reading),
                       std::move(token));
}

QCoro::Task<HTTPResponse> HTTPSession::sendReading(HTTPRequest request,
                                                   std::vector<ResponseValidator> validators,
                                                   std::optional<BodyReading> reading,
                                                   Async::CancellationToken token)
{
    // Stopped by the caller's token or by the end of the session, whichever comes first.
    Async::CancellationScope scope;
    scope.link(token);
    scope.link(m_scope.token());

    for (int retryCount = 0;; ++retryCount) {
        auto sending = transfer(prepared(request), scope.token());
        auto response = co_await sending;
        if (reading) {
            validate(response, validators);
            if (response.hasAnswer() && !response.error) {
                auto readingBody = inflateAndRead(response, *reading, scope.token());
                co_await readingBody;
                // Read, well or not: a body that does not read is no failed try.
                if (response.hasAnswer())
                    co_return response;
            } else {
                // A refusal's body says why.
                auto inflating = inflate(response, scope.token());
                co_await inflating;
            }
        } else {
            auto inflating = inflate(response, scope.token());
            co_await inflating;
            validate(response, validators);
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
    // Stopped by the caller's token or by the whole-transfer deadline, whichever comes first.
    Async::CancellationScope stopping;
    stopping.link(token);
    bool overdue = false;
    // Ended with the transfer: the deadline goes before what it stops.
    Async::CancellationScope deadline;
    if (const auto timeout = request.timeout()) {
        // However steadily the transfer progresses.
        Async::afterWaitingOut(*timeout * wholeTransferTimeouts, m_waitOut, deadline.token(),
                               [&overdue, &stopping] {
                                   overdue = true;
                                   stopping.cancel();
                               });
    }
    auto transferring = m_transfers->transfer(request, stopping.token());
    HTTPResponse response = co_await transferring;
    if (overdue)
        response.error = HTTPError::noAnswer(QNetworkReply::TimeoutError,
                                             u"The transfer outlasted its deadline"_s);
    response.request = std::move(request);
    co_return response;
}
