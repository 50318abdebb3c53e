// An analytics client that keeps what it is given, installed as the shared client for the
// lifetime of a RecordingAnalyticsClient::Installation, which puts back the one it replaced.
#pragma once

#include "Services/AnalyticsClient.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace TestSupport {

class RecordingAnalyticsClient final : public AnalyticsClient
{
public:
    struct Capture
    {
        QString event;
        QMap<QString, QString> properties;
    };

    class Installation
    {
    public:
        Installation()
            : m_client(std::make_shared<RecordingAnalyticsClient>())
            , m_replaced(AnalyticsClient::shared())
        {
            AnalyticsClient::setShared(m_client);
        }
        ~Installation() { AnalyticsClient::setShared(m_replaced); }
        Installation(const Installation &) = delete;
        Installation &operator=(const Installation &) = delete;

        RecordingAnalyticsClient &client() const { return *m_client; }

    private:
        std::shared_ptr<RecordingAnalyticsClient> m_client;
        std::shared_ptr<AnalyticsClient> m_replaced;
    };

    void capture(const QString &event, const QMap<QString, QString> &properties) override
    {
        captures.append({event, properties});
    }
    void identify(const QString &userId) override { identities.append(userId); }
    void reset() override { ++resets; }

    // The names of the events captured so far, in order.
    QStringList events() const
    {
        QStringList names;
        for (const Capture &capture : captures)
            names << capture.event;
        return names;
    }

    QList<Capture> captures;
    QStringList identities;
    int resets = 0;
};

} // namespace TestSupport
