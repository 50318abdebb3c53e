// The application's crash reporter: started at launch, before any other reporting service, when
// the build configures its data-source name (BuildInfo::crashReporterDsn, empty unless a release
// build injects it). Without one nothing is sent and nothing is written: every capture goes to the
// reporter that drops it.
#pragma once

#include "Services/CrashReporter.h"

#include <QString>

#include <memory>
#include <string_view>

// "orvanta-ios@<short version>+<build number>", either one "0" when the build has none.
QString crashReportReleaseName();
QString crashReportReleaseName(std::string_view shortVersion, std::string_view buildNumber);

// Fills the options the reporter starts with: the data-source name, the environment of the
// build's release channel, the release name, no personal information and no performance traces.
void configureCrashReporter(CrashReporter::Options &options, const QString &dataSourceName);

// Starts the reporter with the build's data-source name and kind, or the given ones, and makes it
// the shared one. Returns it; none when the name is empty (or, the build's, left unexpanded) or
// the reporter cannot start.
std::shared_ptr<CrashReporter> startCrashReporting();
std::shared_ptr<CrashReporter> startCrashReporting(const QString &dataSourceName,
                                                   bool isReleaseBuild);
