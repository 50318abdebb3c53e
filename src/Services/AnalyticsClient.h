// The product-analytics client as the application uses it. Analytics runs only in a build that
// names a project key and a host; otherwise the shared client drops every report on the spot.
#pragma once

#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>

class AnalyticsClient
{
public:
    virtual ~AnalyticsClient() = default;

    // Hands one event to the client; names outside the vocabulary never leave.
    virtual void capture(const QString &event, const QMap<QString, QString> &properties) = 0;
    // Later events are attributed to the signed-in user's id.
    virtual void identify(const QString &userId) = 0;
    // Forgets the user: later events carry a new anonymous id.
    virtual void reset() = 0;

    // Run once at launch, after the crash reporter: makes the shared client, one that sends when
    // the build configures analytics and one that drops everything otherwise.
    static void start();
    // The same with explicit settings: a key or host that is empty, unexpanded ("$(…") or not
    // https (plain http only to this machine, and only in a development build) leaves analytics
    // off.
    static void start(const QString &projectKey, const QString &host, bool isReleaseBuild);
    // The client of analytics that is off: it keeps and sends nothing.
    static std::shared_ptr<AnalyticsClient> makeDropping();

    // Asked for before start() or a test installed one, it stops the program.
    static std::shared_ptr<AnalyticsClient> shared();
    static void setShared(std::shared_ptr<AnalyticsClient> client);

protected:
    AnalyticsClient() = default;
};
