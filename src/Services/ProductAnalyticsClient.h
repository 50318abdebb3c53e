// Our product-analytics client: events kept in memory in small capped batches and POSTed as JSON
// to the configured host. Nothing is written to disk, nothing describes the computer (no system,
// host name, locale or person properties) and the service is told not to locate the sender.
#pragma once

#include "Services/AnalyticsClient.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <chrono>

class QNetworkAccessManager;

// Lives on the main thread; capture, identify and reset may be called from any thread.
class ProductAnalyticsClient final
    : public QObject
    , public AnalyticsClient
{
    Q_OBJECT

public:
    static constexpr int flushCount = 20;
    static constexpr std::chrono::seconds flushInterval {30};
    static constexpr std::chrono::seconds quitFlushLimit {1};
    // Events beyond this wait in memory only while sending fails; the oldest go first.
    static constexpr int queueLimit = 500;

    // `host` must already be checked (https, or http to this machine).
    ProductAnalyticsClient(QString projectKey, QUrl host);
    ~ProductAnalyticsClient() override;

    // The names the client lets out: every event of the vocabulary, "$identify" and
    // "$snapshot".
    static bool isAllowed(const QString &event);

    void capture(const QString &event, const QMap<QString, QString> &properties) override;
    void identify(const QString &userId) override;
    void reset() override;

    // Sends what is queued now.
    void flush();

private:
    void enqueue(const QString &event, nlohmann::json properties);
    void flushBeforeQuit();
    void send(const QList<nlohmann::json> &batch, bool waitForAnswer);

    const QString m_projectKey;
    const QUrl m_batchURL;
    QNetworkAccessManager *m_network;
    QTimer m_flushTimer;
    QMutex m_mutex;
    QList<nlohmann::json> m_pending;
    QString m_distinctId;
};
