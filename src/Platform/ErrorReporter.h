// The crash and error reporter as the application uses it: messages and errors captured with a
// scope of their own, breadcrumbs that later captures carry, and the user reports are about.
// Reporting is off unless the build configures a reporter (CrashReporting.h): then the process
// installs one that drops every report.
//
// Nothing that identifies the user's data goes into a report: no body, token, code or header
// value, and no path with an inserted id or code in it.
#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <exception>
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

// An error as a report carries it: its type, as the program names it, and what it says.
struct ReportError
{
    QString type;
    QString description;

    static ReportError from(const std::exception &error);
};

// Calls are safe from any thread.
class ErrorReporter
{
public:
    virtual ~ErrorReporter();
    ErrorReporter(const ErrorReporter &) = delete;
    ErrorReporter &operator=(const ErrorReporter &) = delete;

    virtual void captureMessage(const QString &message, const ReportScope &scope) = 0;
    virtual void captureError(const ReportError &error, const ReportScope &scope) = 0;
    // Kept for the captures that follow; only the latest ones are.
    virtual void addBreadcrumb(const ReportBreadcrumb &breadcrumb) = 0;
    // The user later reports are about, by the service's id; none clears it.
    virtual void setUser(const std::optional<QString> &userId) = 0;

    // The reporter of the process, installed with setShared() at start-up; asking before one was
    // installed stops the program.
    static std::shared_ptr<ErrorReporter> shared();
    // Installs the reporter of the process; none uninstalls it. Holders of the reporter it
    // replaces may go on using it. The new reporter has heard of no missing period type
    // (reportBudgetSuggestionMissingPeriod).
    static void setShared(std::shared_ptr<ErrorReporter> reporter);
    // One that drops every report: the process's when reporting is off.
    static std::shared_ptr<ErrorReporter> makeDropping();

protected:
    ErrorReporter() = default;
};

// Captures the message with each fact as a context of that one capture (see
// ReportScope::setContexts); no level, tag or breadcrumb of its own.
void captureReporterMessage(const QString &message, const QMap<QString, QString> &facts);

// Captures the error with each entry of the context as a context of that one capture (see
// ReportScope::setContexts).
void captureError(const std::exception &error, const QMap<QString, QString> &context);

// Leaves the trace of a session refresh that failed although the service answered: a warning
// breadcrumb in the category "auth.refresh", "Session refresh unavailable", with the status as a
// number under "status".
void addSessionRefreshBreadcrumb(int status);

// Tells the installed reporter, once per period type (once per run for the application's one
// reporter), that a budget suggestion lacked that period: the warning message "Budget suggestion
// missing a period" with the tag "period_type". Safe from any thread.
void reportBudgetSuggestionMissingPeriod(const QString &periodType);
