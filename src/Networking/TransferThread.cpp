#include "Networking/TransferThread.h"

#include "Platform/AnswerBound.h"
#include "Platform/ContentDecoding.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QNetworkRequest networkRequest(const HTTPRequest &request)
{
    QNetworkRequest result(request.url());
    for (const auto &[name, value] : request.headers())
        result.setRawHeader(name, value);
    // Answers are asked compressed and the session inflates them itself, a large one on a worker
    // and to no more than the answer limit: a request that names the codings is one whose answer
    // Qt leaves as it came, where it would otherwise inflate it on the thread of the reply.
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

// What a finished reply came to.
HTTPResponse answerOf(QNetworkReply &reply, AnswerBound &bound, const QByteArray &method)
{
    HTTPResponse response;
    const auto status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (bound.wasPassed()) {
        response.error = HTTPError::noAnswer(
                QNetworkReply::ProtocolFailure,
                u"The answer passed its limit of %1 bytes"_s.arg(bound.limit()));
    } else if (!status.isValid() || brokeOff(reply)) {
        response.error = HTTPError::noAnswer(reply.error(), reply.errorString());
    } else if (QByteArray body = bound.takeBody(reply);
               !hasItsDeclaredLength(reply, method, body)) {
        response.error = HTTPError::noAnswer(QNetworkReply::RemoteHostClosedError,
                                             u"The answer ended before its declared length"_s);
    } else {
        response.status = status.toInt();
        response.headers = reply.rawHeaderPairs();
        response.body = std::move(body);
    }
    return response;
}

HTTPResponse withoutAnswer()
{
    HTTPResponse response;
    response.error
            = HTTPError::noAnswer(QNetworkReply::OperationCanceledError, u"Operation canceled"_s);
    return response;
}

} // namespace

// The transfers in flight, on the transfer thread, each known by the number the main thread gave
// it.
class TransferThread::Transfers : public QObject
{
public:
    using Ended = std::function<void(quint64 id, HTTPResponse response)>;

    explicit Transfers(Ended ended)
        : m_ended(std::move(ended))
    { }

    // The replies still running go with the access manager, none of them told of.
    ~Transfers() override
    {
        for (QNetworkReply *reply : std::as_const(m_replies))
            disconnect(reply, nullptr, this, nullptr);
        m_network.reset();
    }

    void start(quint64 id, const HTTPRequest &request)
    {
        const QByteArray &method = request.method();
        // A method that may carry a body but has none says so with "Content-Length: 0";
        // without it a server may wait for a body until it times out.
        const bool announcesEmptyBody
                = !request.body() && (method == "POST" || method == "PUT" || method == "PATCH");
        QNetworkReply *reply = request.body() || announcesEmptyBody
                ? m_network->sendCustomRequest(networkRequest(request), method,
                                               request.body().value_or(QByteArray()))
                : m_network->sendCustomRequest(networkRequest(request), method);
        auto bound = std::make_shared<AnswerBound>(*reply, method, *request.answerLimit());
        m_replies.insert(id, reply);
        connect(reply, &QNetworkReply::finished, this, [this, id, reply, bound, method] {
            m_replies.remove(id);
            reply->deleteLater();
            m_ended(id, answerOf(*reply, *bound, method));
        });
    }

    // Nothing of the transfer is told after this.
    void abort(quint64 id)
    {
        QNetworkReply *reply = m_replies.take(id);
        if (!reply)
            return;
        disconnect(reply, &QNetworkReply::finished, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }

    void clearCookies() { m_network->setCookieJar(new QNetworkCookieJar); }

    // As the thread starts, before anything is asked of it: the access manager is made there, so
    // that it lives on this thread, and while the main thread goes on with its own start.
    void makeNetwork()
    {
        m_network = std::make_unique<QNetworkAccessManager>();
        // No disk or memory cache is ever installed: every answer comes from the network.
        m_network->setCache(nullptr);
    }

private:
    Ended m_ended;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QHash<quint64, QNetworkReply *> m_replies;
};

class TransferThread::Awaiter
{
public:
    Awaiter(TransferThread &owner, HTTPRequest request, Async::CancellationToken token)
        : m_owner(owner)
        , m_request(std::move(request))
        , m_token(std::move(token))
    { }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        m_pending->awaiting = awaiting;
        m_owner.begin(m_pending, std::move(m_request), m_token);
    }

    // None when the token was cancelled first.
    std::optional<HTTPResponse> await_resume() const { return std::move(m_pending->response); }

private:
    TransferThread &m_owner;
    HTTPRequest m_request;
    Async::CancellationToken m_token;
    // On the heap: GCC 12 may copy an awaiter, so the owner refers to this, never to the awaiter.
    std::shared_ptr<Pending> m_pending = std::make_shared<Pending>();
};

TransferThread::TransferThread()
    : m_transfers(new Transfers([this](quint64 id, HTTPResponse response) {
        // Run on the main thread only while the receiver lives, which is as long as this does.
        QMetaObject::invokeMethod(
                &m_receiver,
                [this, id, response = std::move(response)]() mutable {
                    settle(id, std::exchange(response, {}));
                },
                Qt::QueuedConnection);
    }))
{
    m_thread.setObjectName(u"HTTP transfers"_s);
    m_transfers->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::started, m_transfers, &Transfers::makeNetwork);
    QObject::connect(&m_thread, &QThread::finished, m_transfers, &QObject::deleteLater);
    m_thread.start();
}

TransferThread::~TransferThread()
{
    while (!m_pending.empty())
        abandon(m_pending.begin()->first);
    m_thread.quit();
    m_thread.wait();
}

QCoro::Task<HTTPResponse> TransferThread::transfer(HTTPRequest request,
                                                   Async::CancellationToken token)
{
    if (token.isCancelled())
        co_return withoutAnswer();
    Awaiter awaiter(*this, std::move(request), std::move(token));
    std::optional<HTTPResponse> response = co_await awaiter;
    co_return response ? std::move(*response) : withoutAnswer();
}

void TransferThread::clearCookies()
{
    QMetaObject::invokeMethod(
            m_transfers, [transfers = m_transfers] { transfers->clearCookies(); },
            Qt::QueuedConnection);
}

void TransferThread::begin(std::shared_ptr<Pending> pending, HTTPRequest request,
                           const Async::CancellationToken &token)
{
    const quint64 id = ++m_lastId;
    pending->registration = token.onCancel([this, id] { abandon(id); });
    m_pending.emplace(id, std::move(pending));
    QMetaObject::invokeMethod(
            m_transfers,
            [transfers = m_transfers, id, request = std::move(request)] {
                transfers->start(id, request);
            },
            Qt::QueuedConnection);
}

std::shared_ptr<TransferThread::Pending> TransferThread::take(quint64 id)
{
    const auto found = m_pending.find(id);
    if (found == m_pending.end())
        return nullptr;
    std::shared_ptr<Pending> pending = std::move(found->second);
    m_pending.erase(found);
    pending->registration.reset();
    return pending;
}

void TransferThread::settle(quint64 id, HTTPResponse response)
{
    const std::shared_ptr<Pending> pending = take(id);
    if (!pending)
        return;
    pending->response = std::move(response);
    pending->awaiting.resume();
}

void TransferThread::abandon(quint64 id)
{
    const std::shared_ptr<Pending> pending = take(id);
    if (!pending)
        return;
    QMetaObject::invokeMethod(
            m_transfers, [transfers = m_transfers, id] { transfers->abort(id); },
            Qt::QueuedConnection);
    pending->awaiting.resume();
}
