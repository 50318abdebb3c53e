/*
 * Checks the two texts of the profile summary: the initials made from a user's names, and the line
 * with the versions of the program and its service. Both are plain functions of their arguments,
 * so each test is a table of inputs and exact results.
 */
#include "ViewModels/Account/ProfileSummaryText.h"

#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

UserProfile profileSummaryTextUser(const QString &firstName, const QString &lastName)
{
    return {.id = u"u-1"_s,
            .email = u"ana@example.com"_s,
            .firstName = firstName,
            .lastName = lastName};
}

TEST(ProfileSummaryTextTest, InitialsKeepWholeCharacters)
{
    struct Case
    {
        const char *name;
        std::optional<UserProfile> user;
        QString expected;
    };
    const QList<Case> cases {
            {"no user", std::nullopt, u"?"_s},
            {"both names", profileSummaryTextUser(u"ana"_s, u"Reyes"_s), u"aR"_s},
            {"both names empty", profileSummaryTextUser({}, {}), QString()},
            {"only a last name", profileSummaryTextUser({}, u"Reyes"_s), u"R"_s},
            {"a decomposed accented letter",
             profileSummaryTextUser(u"E\u0301lodie"_s, u"\u00C1lvarez"_s), u"E\u0301\u00C1"_s},
            {"an emoji sequence",
             profileSummaryTextUser(u"\U0001F469\u200D\U0001F4BB Ana"_s, u"Reyes"_s),
             u"\U0001F469\u200D\U0001F4BBR"_s},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(ProfileSummaryText::initials(testCase.user), testCase.expected);
    }
}

TEST(ProfileSummaryTextTest, VersionLineNamesWhatIsKnown)
{
    using ProfileSummaryText::VersionSources;
    const VersionSources full {.shortVersion = u"1.4"_s,
                               .buildVersion = u"88"_s,
                               .gitCommit = u"abc123"_s,
                               .backendVersion = u"2.0"_s};
    const BackendVersionInfo server {.version = u"3.1"_s, .commit = u"f00d"_s};

    struct Case
    {
        const char *name;
        std::optional<BackendVersionInfo> server;
        VersionSources sources;
        QString expected;
    };
    // A missing version or build number shows as a dash, while a missing commit or service version
    // drops its whole part with the separator. Set but empty isn't the same as missing: an empty
    // commit is left out when it comes from the build, but one in the service's answer still adds
    // its separator. With an answer at hand, the build's 2.0 gives way to 3.1.
    const QList<Case> cases {
            {"nothing known", std::nullopt, {}, u"Orvanta v\u2014 (\u2014)"_s},
            {"the service's answer wins over the build's", server, full,
             u"Orvanta v1.4 (88) \u00B7 abc123 \u00B7 API v3.1 \u00B7 f00d"_s},
            {"the build's service version without an answer", std::nullopt, full,
             u"Orvanta v1.4 (88) \u00B7 abc123 \u00B7 API v2.0"_s},
            {"an empty commit of the build is left out",
             std::nullopt,
             {.shortVersion = u"1.4"_s, .buildVersion = u"88"_s, .gitCommit = QString()},
             u"Orvanta v1.4 (88)"_s},
            {"an empty service version of the build still shows",
             std::nullopt,
             {.backendVersion = QString()},
             u"Orvanta v\u2014 (\u2014) \u00B7 API v"_s},
            {"an answer without a commit",
             BackendVersionInfo {.version = u"3.1"_s},
             {},
             u"Orvanta v\u2014 (\u2014) \u00B7 API v3.1"_s},
            {"an answer with an empty commit",
             BackendVersionInfo {.version = u"3.1"_s, .commit = QString()},
             {},
             u"Orvanta v\u2014 (\u2014) \u00B7 API v3.1 \u00B7 "_s},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(ProfileSummaryText::versionText(testCase.server, testCase.sources),
                  testCase.expected);
    }
}

} // namespace
