// The build's identity and configuration, as CMake was configured.
#pragma once

#include <optional>
#include <string_view>

// The values are defined in one source CMake generates (BuildInfo.cpp.in), so that a build of
// another configuration or commit recompiles that one file and takes every other object from
// the compiler cache.
namespace BuildInfo {

extern const std::string_view bundleIdentifier;
extern const std::string_view widgetsBundleIdentifier;
extern const std::string_view shortVersion;
extern const std::string_view buildNumber;
// Absent when the build could not read its commit or was given no service version; either may
// also be present and empty, which the version line shows differently.
extern const std::optional<std::string_view> gitCommit;
extern const std::optional<std::string_view> backendVersion;
extern const std::string_view appIdentifierPrefix;

extern const std::string_view productionApiHost;
extern const std::string_view stagingApiHost;
extern const std::string_view productionWebHost;
extern const std::string_view stagingWebHost;
extern const std::string_view linkHost;
extern const std::string_view makerWebHost;
extern const std::string_view productSiteURL;
extern const std::string_view downloadPageURL;

// Empty unless a release build is configured with them: the clients they feed stay off.
extern const std::string_view analyticsProjectKey;
extern const std::string_view analyticsHost;
extern const std::string_view crashReporterDsn;

// Only a development build may honour overrides of where the service lives.
extern const bool isReleaseBuild;
// A copy configured for beta testers (PELFIN_BETA_BUILD), whose crash reports are kept apart.
extern const bool isBetaBuild;

} // namespace BuildInfo
