#include "Services/ErrorReporter.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

class DroppingErrorReporter final : public ErrorReporter
{
public:
    void captureMessage(const QString &, const ReportScope &) override { }
    void addBreadcrumb(const ReportBreadcrumb &) override { }
};

struct SharedErrorReporter
{
    std::mutex mutex;
    std::shared_ptr<ErrorReporter> reporter;
};

SharedErrorReporter &sharedErrorReporter()
{
    static SharedErrorReporter shared;
    return shared;
}

} // namespace

void ReportScope::setContexts(const QMap<QString, QString> &facts)
{
    for (auto fact = facts.cbegin(); fact != facts.cend(); ++fact)
        contexts.insert(fact.key(), QVariantMap {{u"value"_s, fact.value()}});
}

ErrorReporter::~ErrorReporter() = default;

std::shared_ptr<ErrorReporter> ErrorReporter::shared()
{
    auto &shared = sharedErrorReporter();
    const std::lock_guard lock(shared.mutex);
    if (!shared.reporter)
        shared.reporter = std::make_shared<DroppingErrorReporter>();
    return shared.reporter;
}

void ErrorReporter::setShared(std::shared_ptr<ErrorReporter> reporter)
{
    auto &shared = sharedErrorReporter();
    const std::lock_guard lock(shared.mutex);
    shared.reporter = std::move(reporter);
}

void captureReporterMessage(const QString &message, const QMap<QString, QString> &facts)
{
    ReportScope scope;
    scope.setContexts(facts);
    ErrorReporter::shared()->captureMessage(message, scope);
}

void recordRefreshUnavailable(int status)
{
    ErrorReporter::shared()->addBreadcrumb({u"auth.refresh"_s, ReportLevel::warning,
                                            u"Session refresh unavailable"_s,
                                            QVariantMap {{u"status"_s, status}}});
}
