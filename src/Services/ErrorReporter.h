// The crash and error reporter as the application uses it: messages captured with a scope of
// their own, and breadcrumbs that later captures carry. Reporting is off unless the build
// configures a reporter; until one is installed every call goes to a reporter that drops it.
//
// Nothing that identifies the user's data goes into a report: no body, token, code or header
// value, and no path with an inserted id or code in it.
#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

enum class ReportLevel { debug, info, warning, error, fatal };

struct ReportBreadcrumb
{
    QString category;
    ReportLevel level;
    QString message;
    QVariantMap data;
};

// What one capture carries besides its message; it applies to that capture only.
struct ReportScope
{
    std::optional<ReportLevel> level;
    QMap<QString, QString> tags;
    // Named contexts, each a small map of its own.
    QMap<QString, QVariantMap> contexts;

    // Sets, for each fact, a context named by the fact's key whose one member "value" holds the
    // fact's text.
    void setContexts(const QMap<QString, QString> &facts);
};

// Calls are safe from any thread.
class ErrorReporter
{
public:
    virtual ~ErrorReporter();
    ErrorReporter(const ErrorReporter &) = delete;
    ErrorReporter &operator=(const ErrorReporter &) = delete;

    virtual void captureMessage(const QString &message, const ReportScope &scope) = 0;
    virtual void addBreadcrumb(const ReportBreadcrumb &breadcrumb) = 0;

    // The reporter of the process: the one installed with setShared(), else one that drops
    // every report.
    static std::shared_ptr<ErrorReporter> shared();
    // Installs the reporter of the process; none restores the default. Holders of the reporter
    // it replaces may go on using it.
    static void setShared(std::shared_ptr<ErrorReporter> reporter);

protected:
    ErrorReporter() = default;
};

// Captures the message with each fact as a context of that one capture (see
// ReportScope::setContexts); no level, tag or breadcrumb of its own.
void captureReporterMessage(const QString &message, const QMap<QString, QString> &facts);

// Leaves the trace of a session refresh that failed although the service answered: a warning
// breadcrumb in the category "auth.refresh", "Session refresh unavailable", with the status as a
// number under "status".
void recordRefreshUnavailable(int status);
