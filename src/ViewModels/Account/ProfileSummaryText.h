// The texts of the profile summary shared by the profile screen and the account tab: the avatar's
// initials and the version line.
#pragma once

#include "Models/BackendVersionInfo.h"
#include "Models/UserProfile.h"

#include <QString>

#include <optional>

namespace ProfileSummaryText {

// "?" without a user; else the first user-perceived character of each name, so an accented
// letter or an emoji stays whole. Two empty names give empty text.
QString initials(const std::optional<UserProfile> &user);

// What the version line is made of; each is absent when the build does not know it.
struct VersionSources
{
    std::optional<QString> shortVersion;
    std::optional<QString> buildVersion;
    std::optional<QString> gitCommit;
    std::optional<QString> backendVersion;

    // This build's own values.
    static VersionSources ofThisBuild();
};

// "Orvanta v1.2 (34) · <commit> · API v<version>": the service's answer wins over the version the
// build was made against; an empty commit of the build is left out.
QString versionText(const std::optional<BackendVersionInfo> &server,
                    const VersionSources &sources = VersionSources::ofThisBuild());

} // namespace ProfileSummaryText
