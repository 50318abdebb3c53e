// One HTTP session over its own QNetworkAccessManager: configuration headers stamped on every
// request, an adapter run before every send (and again before a retry), a retrier asked about
// every failed try, validation of answers, cancellation and time-outs.
//
// Policies every session keeps: answers are never cached, redirects are followed only to the
// same origin, TLS errors are never ignored, the cookie jar can be cleared (sign-out), and no
// answer is read past the request's answer limit. Answers are asked compressed, and the session
// inflates them itself (a large one on a worker thread), to no more than the answer limit; a caller
// may hand it the reading of the body too, done where the body was inflated.
// Lives on the main thread; its transfers are made on a thread of its own (TransferThread), so
// that the main thread hears of each try once, as it ends.
#pragma once

#include "Networking/HTTPRequest.h"
#include "Networking/HTTPResponse.h"
#include "Networking/ResponseValidation.h"
#include "Platform/Async.h"
#include "Platform/CancellationToken.h"
#include "Shared/AnswerLimits.h"

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RequestAdapter;
class RequestRetrier;
class TransferThread;

struct SessionConfiguration
{
    // Set on every request by name; a header the request sets itself takes precedence.
    QList<QPair<QByteArray, QByteArray>> headers;
    // For requests that carry no time-out of their own.
    std::optional<std::chrono::milliseconds> requestTimeout;
    // For requests that carry no answer limit of their own.
    qint64 answerLimit = AnswerLimits {}.json;

    void setHeader(const QByteArray &name, const QByteArray &value);
};

class HTTPSession
{
public:
    // A request's time-out counts silence only, so a body that keeps trickling in never trips it:
    // the whole transfer of one try may last this many time-outs, then ends without an answer
    // (QNetworkReply::TimeoutError).
    static constexpr int wholeTransferTimeouts = 5;

    // Gives true after the duration, or false once the token is cancelled: how the session waits
    // out the whole-transfer deadline, a wait called off as every transfer ends in time.
    using WaitOut = Async::WaitOut;

    explicit HTTPSession(SessionConfiguration configuration,
                         std::shared_ptr<RequestAdapter> adapter = {},
                         std::shared_ptr<RequestRetrier> retrier = {},
                         WaitOut waitOut = Async::waitOut);
    ~HTTPSession();
    HTTPSession(const HTTPSession &) = delete;
    HTTPSession &operator=(const HTTPSession &) = delete;

    const SessionConfiguration &configuration() const { return m_configuration; }

    // What a caller does with the body of an answer its validators passed, on the thread that
    // inflated the body: a body large enough for a worker then makes one trip there, not one to
    // inflate and another to be read, and each trip costs the main thread a hand-over and a
    // wake-up.
    struct BodyReading
    {
        // Given the body inflated (perhaps empty); gives the error that fails the response, or
        // none. Runs on a worker thread for a large body, so it touches nothing of the main
        // thread's.
        std::function<std::optional<HTTPError>(QByteArray body)> read;
        // A body that is this long at most once inflated, and came no longer than the session
        // inflates in place, is read on the calling thread.
        qsizetype readHereUpTo = 0;
    };

    // Sends the request until it succeeds, fails without a retry, or is cancelled; never throws.
    // An answer is validated by every validator in turn; the first error fails the try and goes
    // to the retrier. Cancelling the token (or destroying the session) aborts the transfer: the
    // response then has no answer.
    QCoro::Task<HTTPResponse> send(HTTPRequest request, std::vector<ResponseValidator> validators,
                                   Async::CancellationToken token = {});
    // The same, and the body of an answer the validators pass is given to the reading, not kept
    // in the response; the reading's error fails the response without going to the retrier. The
    // validators then judge the answer before its body is inflated: to them a compressed body is
    // never empty. A body that does not inflate leaves the response without an answer, as it
    // does in send().
    QCoro::Task<HTTPResponse> send(HTTPRequest request, std::vector<ResponseValidator> validators,
                                   BodyReading reading, Async::CancellationToken token);

    void clearCookies();

private:
    HTTPRequest prepared(const HTTPRequest &request) const;
    QCoro::Task<HTTPResponse> sendReading(HTTPRequest request,
                                          std::vector<ResponseValidator> validators,
                                          std::optional<BodyReading> reading,
                                          Async::CancellationToken token);
    // One try, its body as it came.
    QCoro::Task<HTTPResponse> transfer(HTTPRequest request, Async::CancellationToken token);

    SessionConfiguration m_configuration;
    std::shared_ptr<RequestAdapter> m_adapter;
    std::shared_ptr<RequestRetrier> m_retrier;
    WaitOut m_waitOut;
    std::unique_ptr<TransferThread> m_transfers;
    Async::CancellationScope m_scope;
};
