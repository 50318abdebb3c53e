/*
 * Holds the process-wide reporter and the helpers that report through it. The helpers ask for the
 * shared reporter at each call, so one installed later receives the calls that follow.
 */
#include "Services/ErrorReporter.h"

#include "Platform/SharedInstance.h"

using namespace Qt::StringLiterals;

namespace {

class DroppingErrorReporter final : public ErrorReporter
{
public:
    void captureMessage(const QString &, const ReportScope &) override { }
    void addBreadcrumb(const ReportBreadcrumb &) override { }
};

SharedInstance<ErrorReporter> &sharedErrorReporter()
{
    // The function given here makes the reporter used while none is installed, so callers of
    // shared() need no null check.
    static SharedInstance<ErrorReporter> shared(
            [] { return std::make_shared<DroppingErrorReporter>(); });
    return shared;
}

} // namespace

void ReportScope::setContexts(const QMap<QString, QString> &facts)
{
    // The fact "step" with the text "login" becomes the context "step" holding {"value": "login"};
    // a context already under that name is replaced.
    for (auto fact = facts.cbegin(); fact != facts.cend(); ++fact)
        contexts.insert(fact.key(), QVariantMap {{u"value"_s, fact.value()}});
}

ErrorReporter::~ErrorReporter() = default;

std::shared_ptr<ErrorReporter> ErrorReporter::shared()
{
    return sharedErrorReporter().get();
}

void ErrorReporter::setShared(std::shared_ptr<ErrorReporter> reporter)
{
    sharedErrorReporter().set(std::move(reporter));
}

void captureReporterMessage(const QString &message, const QMap<QString, QString> &facts)
{
    ReportScope scope;
    scope.setContexts(facts);
    ErrorReporter::shared()->captureMessage(message, scope);
}

void recordRefreshUnavailable(int status)
{
    // Sends nothing by itself: the breadcrumb only travels with a later report.
    ErrorReporter::shared()->addBreadcrumb({u"auth.refresh"_s, ReportLevel::warning,
                                            u"Session refresh unavailable"_s,
                                            QVariantMap {{u"status"_s, status}}});
}
