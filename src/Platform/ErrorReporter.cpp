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
    static SharedInstance<ErrorReporter> shared(
            [] { return std::make_shared<DroppingErrorReporter>(); });
    return shared;
}

QString demangled(const char *name)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
            abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && readable ? readable.get() : name);
}

// Period types already reported in this run; never cleared.
struct ReportedPeriodTypes
{
    std::mutex mutex;
    QSet<QString> types;

    // Whether the type is new to the set.
    bool insert(const QString &type)
    {
        const std::scoped_lock lock(mutex);
        const auto size = types.size();
        types.insert(type);
        return types.size() != size;
    }
};

ReportedPeriodTypes &reportedMissingPeriodTypes()
{
    static ReportedPeriodTypes reported;
    return reported;
}

} // namespace

void ReportScope::setContexts(const QMap<QString, QString> &facts)
{
    for (auto fact = facts.cbegin(); fact != facts.cend(); ++fact)
        contexts.insert(fact.key(), QVariantMap {{u"value"_s, fact.value()}});
}

ReportError ReportError::from(const std::exception &error)
{
    return {demangled(typeid(error).name()), QString::fromUtf8(error.what())};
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
    // The lock is not held while capturing: the reporter takes locks of its own.
    if (!reportedMissingPeriodTypes().insert(periodType))
        return;
    ReportScope scope;
    scope.level = ReportLevel::warning;
    scope.tags.insert(u"period_type"_s, periodType);
    ErrorReporter::shared()->captureMessage(u"Budget suggestion missing a period"_s, scope);
}
