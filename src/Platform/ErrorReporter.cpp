/*
 * Keeps one process-wide error reporter and offers free functions that package messages,
 * exceptions and breadcrumbs for it. Each of these fetches the current reporter at the time of the
 * call, so a reporter installed through setShared() receives whatever is sent afterwards. Reports
 * of a missing budget period are also limited to one per period type, using a set that is cleared
 * whenever a reporter is installed.
 */
#include "Platform/ErrorReporter.h"

#include "Platform/SharedInstance.h"

#include <QSet>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

class DroppingErrorReporter final : public ErrorReporter
{
public:
    void captureMessage(const QString &, const ReportScope &) override { }
    void captureError(const ReportError &, const ReportScope &) override { }
    void addBreadcrumb(const ReportBreadcrumb &) override { }
    void setUser(const std::optional<QString> &) override { }
};

SharedInstance<ErrorReporter> &sharedErrorReporter()
{
    static SharedInstance<ErrorReporter> shared("ErrorReporter");
    return shared;
}

QString demangled(const char *name)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    // A name that cannot be demangled is returned as it came.
    return QString::fromUtf8(status == 0 && readable ? readable.get() : name);
}

// The period types the installed reporter has been told of. Installing a reporter forgets them,
// under the same lock as the telling, so that each reporter hears of each type once.
struct ReportedPeriodTypes
{
    // Guards the set and also its pairing with the installed reporter, so both are read or changed
    // under one lock.
    std::mutex mutex;
    QSet<QString> types;
};

ReportedPeriodTypes &reportedMissingPeriodTypes()
{
    static ReportedPeriodTypes reported;
    return reported;
}

} // namespace

void ReportScope::setContexts(const QMap<QString, QString> &facts)
{
    // Each fact becomes a context of its own with a single entry: status = 503 gives the context
    // "status" holding {"value": "503"}.
    for (auto fact = facts.cbegin(); fact != facts.cend(); ++fact)
        contexts.insert(fact.key(), QVariantMap {{u"value"_s, fact.value()}});
}

ReportError ReportError::from(const std::exception &error)
{
    // typeid on a reference to a polymorphic type gives the dynamic type, so a DecodingError
    // caught as std::exception is still reported under its own name.
    return {demangled(typeid(error).name()), QString::fromUtf8(error.what())};
}

ErrorReporter::~ErrorReporter() = default;

std::shared_ptr<ErrorReporter> ErrorReporter::shared()
{
    return sharedErrorReporter().get();
}

void ErrorReporter::setShared(std::shared_ptr<ErrorReporter> reporter)
{
    ReportedPeriodTypes &reported = reportedMissingPeriodTypes();
    // Held across both steps so that no report falls between the swap and the clearing. The mutex
    // is not recursive, so nothing that runs inside set() may call
    // reportBudgetSuggestionMissingPeriod().
    const std::scoped_lock lock(reported.mutex);
    sharedErrorReporter().set(std::move(reporter));
    reported.types.clear();
}

std::shared_ptr<ErrorReporter> ErrorReporter::makeDropping()
{
    return std::make_shared<DroppingErrorReporter>();
}

void captureReporterMessage(const QString &message, const QMap<QString, QString> &facts)
{
    ReportScope scope;
    scope.setContexts(facts);
    ErrorReporter::shared()->captureMessage(message, scope);
}

void captureError(const std::exception &error, const QMap<QString, QString> &context)
{
    ReportScope scope;
    scope.setContexts(context);
    ErrorReporter::shared()->captureError(ReportError::from(error), scope);
}

void addSessionRefreshBreadcrumb(int status)
{
    ErrorReporter::shared()->addBreadcrumb({u"auth.refresh"_s, ReportLevel::warning,
                                            u"Session refresh unavailable"_s,
                                            QVariantMap {{u"status"_s, status}}});
}

void reportBudgetSuggestionMissingPeriod(const QString &periodType)
{
    std::shared_ptr<ErrorReporter> reporter;
    {
        ReportedPeriodTypes &reported = reportedMissingPeriodTypes();
        const std::scoped_lock lock(reported.mutex);
        if (reported.types.contains(periodType))
            return;
        // Recorded before the capture, so of two threads with the same type only one goes on.
        // "weekly" twice and "monthly" once send two messages.
        reported.types.insert(periodType);
        // Fetched under the lock so that the type is recorded for the very reporter that gets the
        // message. The shared pointer keeps that reporter alive if another is installed meanwhile.
        reporter = ErrorReporter::shared();
    }
    // The lock is not held while capturing: the reporter takes locks of its own.
    ReportScope scope;
    scope.level = ReportLevel::warning;
    scope.tags.insert(u"period_type"_s, periodType);
    reporter->captureMessage(u"Budget suggestion missing a period"_s, scope);
}
