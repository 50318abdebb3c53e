// Sends the queued reports to the collector: each report's JSON POSTed to the collector's address,
// oldest first and one at a time, from the thread the sender lives on and without blocking it.
// A report the collector takes (2xx), or refuses for good (4xx other than 408 and 429), leaves the
// queue. On any other outcome (no answer within the timeout, 408, 429, 3xx, 5xx) the report stays
// for a later pass and this pass ends: the next capture or the next start tries again.
#pragma once

#include "Platform/Async.h"
#include "Platform/CancellationToken.h"
#include "Services/CrashReportQueue.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkReply;

class CrashReportSender : public QObject
{
    Q_OBJECT

public:
    struct Collector
    {
        QUrl address;
        // Sent as X-Pelfin-Report-Key when not empty; never part of the address.
        QByteArray key;
        // How long a report may wait for the collector's answer, from the moment it is sent.
        std::chrono::milliseconds timeout;
    };

    // The sleep waits out each report's timeout.
    CrashReportSender(Collector collector, std::shared_ptr<CrashReportQueue> queue,
                      Async::Sleep sleep);
    ~CrashReportSender() override;

    // Starts a pass over the queue unless one is running. On the sender's thread only: other
    // threads queue the call.
    void sendPending();
    // Starts a pass if none is running and runs the event loop until it ends or the timeout
    // passes. True when the queue is empty then.
    bool flush(std::chrono::milliseconds timeout);

Q_SIGNALS:
    void passEnded();

private:
    void sendOldest();
    void finish(const QString &name);

    const Collector m_collector;
    const std::shared_ptr<CrashReportQueue> m_queue;
    const Async::Sleep m_sleep;
    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    // Last: ends the wait for the timeout of the report in flight before anything else goes.
    Async::CancellationScope m_timeout;
};
