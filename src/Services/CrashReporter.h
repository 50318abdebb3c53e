// Our crash and error reporter: each capture becomes a report (CrashReportEvent) kept in a private
// queue (CrashReportQueue) and sent to the collector off the capture's path (CrashReportSender);
// a crash of the process is recorded by CrashCapture and reported at the next start. A report
// carries the release, the environment, the user's id, the last 100 breadcrumbs, the system's
// contexts and what its capture's scope adds, and nothing that names the computer or its user.
#pragma once

#include "Platform/Async.h"
#include "Platform/ErrorReporter.h"
#include "Services/CrashReportQueue.h"

#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

class CrashReportEvent;
class CrashReportSender;

class CrashReporter final : public ErrorReporter
{
public:
    struct Options
    {
        // The collector's address: https, or in a development build also http to a loopback
        // host. A user part in it is the project's key, which travels in a header and never in
        // the address.
        QString dataSourceName;
        // Which build the reporter runs in; unset, the stricter rule of a release build holds.
        bool isReleaseBuild = true;
        QString environment;
        QString release;
        // This reporter sends neither personal information nor performance traces: options that
        // ask for them do not start it.
        bool sendDefaultPii = false;
        double tracesSampleRate = 0;
        QString queueDirectory = CrashReportQueue::defaultDirectory();
        // Record crashes of this process (signal, terminate and fatal Qt message handlers); they
        // are process-wide, so only the application's own reporter installs them.
        bool capturesCrashes = true;
        // How long a report waits for the collector's answer before it is kept for later, and
        // how that time is waited out.
        std::chrono::milliseconds sendTimeout = std::chrono::seconds(30);
        Async::Sleep sleep = Async::sleep;
    };

    // A reporter with these options, or none when they are not valid or the queue cannot be kept
    // (with a warning). It reports the crash a previous run recorded in the queue's directory and
    // starts sending what is queued. Its sending lives on the calling thread, which runs an event
    // loop.
    static std::shared_ptr<CrashReporter> start(const Options &options);
    ~CrashReporter() override;

    void captureMessage(const QString &message, const ReportScope &scope) override;
    void captureError(const ReportError &error, const ReportScope &scope) override;
    void addBreadcrumb(const ReportBreadcrumb &breadcrumb) override;
    void setUser(const std::optional<QString> &userId) override;

    // Sends what is queued, running the event loop of the starting thread until done or the
    // timeout; for the end of a run. True when nothing is left to send.
    bool flush(std::chrono::milliseconds timeout);

private:
    struct SenderDeleter
    {
        void operator()(CrashReportSender *sender) const;
    };

    CrashReporter(const Options &options, std::shared_ptr<CrashReportQueue> queue,
                  std::unique_ptr<CrashReportSender, SenderDeleter> sender);

    void recordCrashesInto(const QString &recordPath);
    // Callers hold m_mutex.
    QJsonObject common() const;
    void updateCrashContext() const;
    void keep(const CrashReportEvent &event);

    const QString m_release;
    const QString m_environment;
    const QJsonObject m_systemContexts;
    const std::shared_ptr<CrashReportQueue> m_queue;
    const std::unique_ptr<CrashReportSender, SenderDeleter> m_sender;
    mutable QMutex m_mutex;
    std::optional<QString> m_userId;
    std::deque<QJsonObject> m_breadcrumbs;
    bool m_capturesCrashes = false;
};
