/*
 * Collects events in a queue in memory and posts them in batches, in the background while the
 * application runs and with a short wait when it quits. capture() and identify() both go through
 * enqueue(), which filters by name, stamps the event and may ask for an early flush; a timer
 * starts one as well. A flush takes the whole queue, and a batch that fails comes back to the
 * front of it. The mutex guards the queue and the current id, which calls from other threads
 * touch, while the network work stays on the main thread.
 */
#include "Services/ProductAnalyticsClient.h"

#include "Platform/Logging.h"
#include "Platform/WireDate.h"
#include "Services/AnalyticsEvent.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

QString newAnonymousId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// nlohmann::json expects UTF-8 in its strings, which is what toStdString() gives.
std::string text(const QString &value)
{
    return value.toStdString();
}

} // namespace

// The batch address is resolved relative to the host, so a trailing slash matters: a path of /a/
// gives /a/batch/, but /a gives /batch/.
ProductAnalyticsClient::ProductAnalyticsClient(QString projectKey, QUrl host)
    : m_projectKey(std::move(projectKey))
    , m_batchURL(host.resolved(QUrl(u"batch/"_s)))
    , m_network(new QNetworkAccessManager(this))
    , m_distinctId(newAnonymousId())
{
    m_network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_flushTimer.setInterval(flushInterval);
    connect(&m_flushTimer, &QTimer::timeout, this, &ProductAnalyticsClient::flush);
    m_flushTimer.start();
    if (auto *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this,
                &ProductAnalyticsClient::flushBeforeQuit);
}

ProductAnalyticsClient::~ProductAnalyticsClient() = default;

bool ProductAnalyticsClient::isAllowed(const QString &event)
{
    return AnalyticsEvent::fromRawValue(event) || event == "$identify"_L1
            || event == "$snapshot"_L1;
}

void ProductAnalyticsClient::capture(const QString &event, const QMap<QString, QString> &properties)
{
    nlohmann::json values = nlohmann::json::object();
    for (auto property = properties.cbegin(); property != properties.cend(); ++property)
        values[text(property.key())] = text(property.value());
    enqueue(event, std::move(values));
}

void ProductAnalyticsClient::identify(const QString &userId)
{
    QString anonymousId;
    {
        // The lock must end before enqueue(), which takes the same non-recursive mutex and would
        // otherwise deadlock. The id is swapped first, so the "$identify" event carries the new id
        // and names the previous one in its properties.
        const QMutexLocker lock(&m_mutex);
        anonymousId = std::exchange(m_distinctId, userId);
    }
    enqueue(u"$identify"_s, {{"$anon_distinct_id", text(anonymousId)}});
}

void ProductAnalyticsClient::reset()
{
    const QMutexLocker lock(&m_mutex);
    // Events already queued keep the id they were stamped with.
    m_distinctId = newAnonymousId();
}

void ProductAnalyticsClient::enqueue(const QString &event, nlohmann::json properties)
{
    if (!isAllowed(event))
        return;
    properties["$geoip_disable"] = true;
    const QMutexLocker lock(&m_mutex);
    // The uuid, time and id are fixed here, so an event that is sent again after a failure is
    // still the same event.
    m_pending.append(nlohmann::json {
            {"event", text(event)},
            {"uuid", text(newAnonymousId())},
            {"timestamp", text(WireDate::formatDateTime(QDateTime::currentDateTimeUtc()))},
            {"distinct_id", text(m_distinctId)},
            {"properties", std::move(properties)},
    });
    while (m_pending.size() > queueLimit)
        m_pending.removeFirst();
    // Queued, because this may run on another thread while the network manager belongs to the main
    // one. Several such calls can pile up; the later ones find an empty queue and send nothing.
    if (m_pending.size() >= flushCount)
        QMetaObject::invokeMethod(this, &ProductAnalyticsClient::flush, Qt::QueuedConnection);
}

void ProductAnalyticsClient::flush()
{
    QList<nlohmann::json> batch;
    {
        // Only the swap is locked, so threads that capture events don't wait while the batch is
        // serialized and posted.
        const QMutexLocker lock(&m_mutex);
        batch.swap(m_pending);
    }
    if (!batch.isEmpty())
        send(batch, false);
}

void ProductAnalyticsClient::flushBeforeQuit()
{
    QList<nlohmann::json> batch;
    {
        const QMutexLocker lock(&m_mutex);
        batch.swap(m_pending);
    }
    if (!batch.isEmpty())
        send(batch, true);
}

void ProductAnalyticsClient::send(const QList<nlohmann::json> &batch, bool waitForAnswer)
{
    nlohmann::json events = nlohmann::json::array();
    for (const auto &event : batch)
        events.push_back(event);
    const nlohmann::json body {{"api_key", text(m_projectKey)}, {"batch", std::move(events)}};

    QNetworkRequest request(m_batchURL);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json"_ba);
    request.setTransferTimeout(int(std::chrono::milliseconds(flushInterval).count()));
    QNetworkReply *reply = m_network->post(request, QByteArray::fromStdString(body.dump()));
    connect(reply, &QNetworkReply::finished, this, [this, reply, batch] {
        reply->deleteLater();
        if (reply->error() == QNetworkReply::NoError)
            return;
        qCInfo(lcAnalytics) << "Analytics events not delivered, kept for the next flush:"
                            << reply->errorString();
        const QMutexLocker lock(&m_mutex);
        // The failed batch is older, so it goes in front and is trimmed first: 20 failed events
        // before 490 newer ones make 510, and the first 10 are dropped.
        m_pending = batch + m_pending;
        while (m_pending.size() > queueLimit)
            m_pending.removeFirst();
    });
    if (!waitForAnswer)
        return;
    // Quitting waits a moment for the last events, never longer.
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Whichever comes first, the answer or the limit, ends the loop.
    QTimer::singleShot(quitFlushLimit, &loop, &QEventLoop::quit);
    loop.exec();
}
