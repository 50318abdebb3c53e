/*
 * Posts the queued reports one at a time, oldest first. A pass starts in sendPending(), and
 * finish() carries it on from each reply to the next report until the queue has nothing to send or
 * a report fails; passEnded then tells flush() to stop waiting. A set m_reply marks a request
 * under way and keeps a second pass from starting.
 */
#include "Services/CrashReportSender.h"

#include "Platform/Logging.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

enum class Outcome { delivered, refused, failed };

// A refusal is final and costs the report its place, so 408 (timeout) and 429 (too many requests),
// which may pass, count as failures instead. So do redirects, server errors and a reply with no
// status at all.
Outcome outcomeOf(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return Outcome::failed;
    const int code = status.toInt();
    if (code >= 200 && code <= 299)
        return Outcome::delivered;
    if (code >= 400 && code <= 499 && code != 408 && code != 429)
        return Outcome::refused;
    return Outcome::failed;
}

} // namespace

CrashReportSender::CrashReportSender(Collector collector, std::shared_ptr<CrashReportQueue> queue,
                                     Async::Sleep sleep)
    : m_collector(std::move(collector))
    , m_queue(std::move(queue))
    , m_sleep(std::move(sleep))
{
    // A redirect is not followed, so the report and its key go to the configured address only.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

CrashReportSender::~CrashReportSender()
{
    if (m_reply) {
        // abort() emits finished() at once, which would run finish() on an object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void CrashReportSender::sendPending()
{
    if (!m_reply)
        sendOldest();
}

bool CrashReportSender::flush(std::chrono::milliseconds timeout)
{
    sendPending();
    // With nothing to post, passEnded has already been emitted, and a loop started now would wait
    // out the whole timeout. The timeout ends the wait, not the request.
    if (m_reply) {
        QEventLoop loop;
        connect(this, &CrashReportSender::passEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_queue->pending().isEmpty();
}

void CrashReportSender::sendOldest()
{
    for (const QString &name : m_queue->pending()) {
        // Dropped to make room since it was listed: the next one is as old as any.
        const std::optional<QByteArray> report = m_queue->read(name);
        if (!report)
            continue;
        QNetworkRequest request(m_collector.address);
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/json"));
        if (!m_collector.key.isEmpty())
            request.setRawHeader(QByteArrayLiteral("X-Pelfin-Report-Key"), m_collector.key);
        m_reply = m_network.post(request, *report);
        connect(m_reply, &QNetworkReply::finished, this, [this, name] { finish(name); });
        // A report the collector has not answered in time stays for a later pass.
        Async::abortWhenOverdue(m_reply, m_collector.timeout, Async::quietly(m_sleep),
                                m_timeout.token());
        return;
    }
    Q_EMIT passEnded();
}

void CrashReportSender::finish(const QString &name)
{
    QNetworkReply *reply = m_reply;
    // Cleared before anything below can start the next request, which sets m_reply anew.
    m_reply.clear();
    m_timeout.renew();
    // The reply is still emitting the signal that led here, so its deletion is deferred; it also
    // stays readable below.
    reply->deleteLater();
    switch (outcomeOf(*reply)) {
    case Outcome::refused:
        qCWarning(lcPlatform).nospace()
                << "The crash collector refused a report with the status "
                << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                << "; it is dropped";
        [[fallthrough]];
    case Outcome::delivered:
        // Removal comes first, or sendOldest() would list the same report and post it again.
        m_queue->remove(name);
        sendOldest();
        return;
    case Outcome::failed:
        qCInfo(lcPlatform) << "A crash report stays queued:" << reply->errorString();
        // Ends the pass, since going on would pick this same report again at once.
        Q_EMIT passEnded();
        return;
    }
}
