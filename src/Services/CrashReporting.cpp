/*
 * Connects the build's settings to the crash reporter. The start without arguments reads them from
 * BuildInfo and hands them to the other overload, which fills the options, starts the reporter and
 * installs it as the shared one.
 */
#include "Services/CrashReporting.h"

#include "Services/ReleaseChannel.h"

#include "Platform/BuildInfo.h"

using namespace Qt::StringLiterals;

namespace {

QString versionPart(std::string_view text)
{
    // The length is passed on because a string_view need not end in a null character.
    return text.empty() ? u"0"_s : QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString crashReportReleaseName()
{
    return crashReportReleaseName(BuildInfo::shortVersion, BuildInfo::buildNumber);
}

QString crashReportReleaseName(std::string_view shortVersion, std::string_view buildNumber)
{
    return u"orvanta-ios@"_s + versionPart(shortVersion) + u'+' + versionPart(buildNumber);
}

void configureCrashReporter(CrashReporter::Options &options, const QString &dataSourceName)
{
    options.dataSourceName = dataSourceName;
    options.environment = ReleaseChannel::current().name();
    options.release = crashReportReleaseName();
    // CrashReporter::start() refuses options that ask for either of these two, so they are set
    // here whatever the caller's options held.
    options.sendDefaultPii = false;
    options.tracesSampleRate = 0;
}

std::shared_ptr<CrashReporter> startCrashReporting()
{
    const std::string_view configured = BuildInfo::crashReporterDsn;
    // A setting the build left unexpanded is no setting.
    if (configured.starts_with("$("))
        return nullptr;
    return startCrashReporting(QString::fromUtf8(configured.data(), qsizetype(configured.size())),
                               BuildInfo::isReleaseBuild);
}

std::shared_ptr<CrashReporter> startCrashReporting(const QString &dataSourceName,
                                                   bool isReleaseBuild)
{
    if (dataSourceName.isEmpty())
        return nullptr;
    CrashReporter::Options options;
    configureCrashReporter(options, dataSourceName);
    // configureCrashReporter() leaves the build kind alone, and its default is a release build; a
    // development build has to be named before the start for its looser address rule to hold.
    options.isReleaseBuild = isReleaseBuild;
    auto reporter = CrashReporter::start(options);
    if (reporter)
        ErrorReporter::setShared(reporter);
    // When the start fails, the shared reporter stays as it was and the caller gets none.
    return reporter;
}
