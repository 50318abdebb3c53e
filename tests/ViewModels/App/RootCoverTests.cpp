/*
 * Checks the rules that choose what covers the root window and when a recommended update may be
 * offered. A required update comes first, then the lock if a user is signed in, otherwise nothing.
 * The offer waits until the splash is gone and no cover stands. Both rules depend only on their
 * arguments, so each is tested as a table of rows.
 */
#include "ViewModels/App/RootCover.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Fills in status and version only; the remaining fields stay empty, so two verdicts built alike
// compare equal.
AppVersionVerdict rootCoverVerdict(AppUpdateStatus status, const QString &version)
{
    return {status, std::nullopt, version, std::nullopt, std::nullopt};
}

const AppVersionVerdict required = rootCoverVerdict(AppUpdateStatus::required, u"9.0"_s);
const AppVersionVerdict recommended = rootCoverVerdict(AppUpdateStatus::recommended, u"8.1"_s);

TEST(RootCoverTest, ARequiredUpdateWinsOverTheLockWhichNeedsASignedInUser)
{
    struct Case
    {
        const char *name;
        std::optional<AppVersionVerdict> required;
        bool isAuthenticated;
        bool isLocked;
        RootCover expected;
    };
    const Case cases[] = {
            {"required while locked", required, true, true, RootCover::updateRequired(required)},
            {"required while signed out", required, false, false,
             RootCover::updateRequired(required)},
            {"locked and signed in", std::nullopt, true, true, RootCover::lock()},
            {"locked before anyone signed in", std::nullopt, false, true, RootCover::none()},
            {"nothing", std::nullopt, true, false, RootCover::none()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With a required update the other two flags do not matter. Without one, the lock needs
        // both flags to be true.
        EXPECT_EQ(RootCover::from(c.required, c.isAuthenticated, c.isLocked), c.expected);
    }
}

TEST(RootCoverTest, CoversAreEqualOnlyWithTheSameVerdict)
{
    // Differs from the original in its error text alone, so equality has to compare the whole
    // verdict, not just kind, status or version.
    AppVersionVerdict otherMessage = required;
    otherMessage.error = u"Please update."_s;
    EXPECT_EQ(RootCover::updateRequired(required), RootCover::updateRequired(required));
    EXPECT_NE(RootCover::updateRequired(required), RootCover::updateRequired(otherMessage));
    EXPECT_NE(RootCover::lock(), RootCover::none());
    EXPECT_EQ(RootCover::lock().kind(), RootCover::Kind::Lock);
}

TEST(RootCoverTest, TheUpdateOfferWaitsForTheSplashAndEveryCover)
{
    struct Case
    {
        const char *name;
        std::optional<AppVersionVerdict> recommended;
        bool showSplash;
        RootCover cover;
        bool expected;
    };
    const Case cases[] = {
            {"bare window", recommended, false, RootCover::none(), true},
            {"no recommendation", std::nullopt, false, RootCover::none(), false},
            {"splash", recommended, true, RootCover::none(), false},
            {"lock", recommended, false, RootCover::lock(), false},
            {"required update", recommended, false, RootCover::updateRequired(required), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each refused row changes one condition of the bare window, so a failure names the
        // condition that was ignored.
        EXPECT_EQ(RootCover::showsUpdateAlert(c.recommended, c.showSplash, c.cover), c.expected);
    }
}

} // namespace
