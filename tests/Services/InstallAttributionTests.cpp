/*
 * Drives AttributionTokenStore and gatherInstallSource with lambdas in place of the token fetch
 * and coroutines in place of the storefront query. The store keeps its token in the standard
 * preferences, so separate store objects made in one test share the same cached entry. The cache
 * tests fix the clock and count fetches to tell a cached answer from a fetched one. The gathering
 * tests choose a time-out far longer or far shorter than the sources need, then let a dropped
 * gathering finish while the locals it refers to still exist.
 */
#include "Services/AttributionTokenStore.h"
#include "Services/InstallSourceGathering.h"

#include "Platform/Async.h"
#include "Platform/MainThread.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <semaphore>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runTask;

namespace {

// Ages are subtracted from this fixed time, so the case of exactly 23 hours cannot drift while the
// test runs.
const QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);

class AttributionTokenStoreTest : public ::testing::Test
{
protected:
    // The fetch lambda counts through the fixture, so a count of 0 means that the answer came from
    // the cache.
    AttributionTokenStore storeFetching(std::optional<QString> fresh)
    {
        return AttributionTokenStore(
                UserDefaults::standard(),
                [this, fresh] {
                    ++m_fetches;
                    return fresh;
                },
                [] { return now; });
    }

    TestSupport::ScopedPreferences m_preferences;
    int m_fetches = 0;
};

// The limit itself already counts as expired: at exactly 23 hours the store fetches. Once expired,
// the old token is not a fallback either, so a failed refresh gives no token at all.
TEST_F(AttributionTokenStoreTest, UsesACachedTokenFor23HoursThenOnlyAFreshOne)
{
    const struct
    {
        const char *name;
        // The hours in the rows convert to seconds, the unit addSecs takes: 22h becomes 79200. The
        // row of -1h stamps the token 10:00 while the clock says 9:00, and it is still used.
        std::chrono::seconds age;
        std::optional<QString> fresh;
        std::optional<QString> expected;
        int fetches;
    } cases[] = {
            {"22 hours old", 22h, u"fresh"_s, u"cached"_s, 0},
            {"from the future", -1h, u"fresh"_s, u"cached"_s, 0},
            {"23 hours old", 23h, u"fresh"_s, u"fresh"_s, 1},
            {"expired and the refresh fails", 30h, std::nullopt, std::nullopt, 1},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fetches = 0;
        // Seeds the cache through a second store whose clock runs behind by the age. Its fetch
        // does not touch m_fetches, and its write replaces whatever the previous row left.
        AttributionTokenStore(
                UserDefaults::standard(), [] { return u"cached"_s; },
                [age = testCase.age] { return now.addSecs(-age.count()); })
                .fetchAndStore();

        const auto store = storeFetching(testCase.fresh);
        EXPECT_EQ(store.currentToken(), testCase.expected);
        EXPECT_EQ(m_fetches, testCase.fetches);
    }
}

TEST_F(AttributionTokenStoreTest, TheLaunchPrefetchLeavesAnyCachedTokenAlone)
{
    storeFetching(u"first"_s).prefetch();
    EXPECT_EQ(m_fetches, 1);
    ASSERT_TRUE(storeFetching(u"second"_s).loadStored());
    // loadStored only reads: the count is still 1 at the end of the test, after these calls as
    // well as the second prefetch.
    EXPECT_EQ(storeFetching(u"second"_s).loadStored()->token, u"first"_s);

    storeFetching(u"second"_s).prefetch();
    EXPECT_EQ(m_fetches, 1);
}

TEST_F(AttributionTokenStoreTest, UnreadableCachedDataCountsAsNone)
{
    // The three fail at different points: no JSON at all, a missing fetchedAt, and a token that is
    // a number instead of a string.
    for (const QByteArray &data : {QByteArray("not json"), QByteArray(R"({"token": "t"})"),
                                   QByteArray(R"({"token": 7, "fetchedAt": 1})")}) {
        SCOPED_TRACE(data.toStdString());
        UserDefaults::standard()->set(u"attributionToken"_s, data);
        EXPECT_FALSE(storeFetching(std::nullopt).loadStored());
    }
}

TEST(InstallSourceRegionCode, MapsThreeLetterStorefrontsToTwoLetterRegions)
{
    EXPECT_EQ(InstallSource::regionCode(u"AUS"), u"AU"_s);
    EXPECT_EQ(InstallSource::regionCode(u"ESP"), u"ES"_s);
    // A code that already has two letters is refused rather than passed through, and ZZZ has the
    // right length but no region.
    for (const QStringView code : {u"AU", u"AUST", u"", u"ZZZ"})
        EXPECT_EQ(InstallSource::regionCode(code), std::nullopt) << code.toString().toStdString();
}

TEST(InstallSourceCurrent, GivesWhatIsGatheredInTimeAndNothingOnceTheTimeIsUp)
{
    TestSupport::ScopedPreferences preferences;
    const AttributionTokenStore tokens(UserDefaults::standard(), [] { return u"token"_s; });

    const InstallSource::StorefrontCode quick = []() -> QCoro::Task<std::optional<QString>> {
        co_return u"AUS"_s;
    };
    // A time-out that would outlast the test: whatever is gathered comes in time.
    EXPECT_EQ(runTask(gatherInstallSource(tokens, quick, 24h)),
              (InstallSource {u"token"_s, u"AU"_s}));

    // Ends with the test, so that the dropped gathering does not outlive it.
    Async::CancellationScope slowness;
    bool storefrontAsked = false;
    const InstallSource::StorefrontCode slow
            = [&slowness, &storefrontAsked]() -> QCoro::Task<std::optional<QString>> {
        storefrontAsked = true;
        co_await Async::sleep(5s, slowness.token());
        co_return u"AUS"_s;
    };
    // The token is at hand at once, yet the result is wholly empty: a time-out gives up
    // everything, not just the late part.
    EXPECT_EQ(runTask(gatherInstallSource(tokens, slow, 20ms)), InstallSource {});
    // The storefront may be asked only after the wait has ended, so the loop runs until the
    // coroutine has written to the local flag.
    EXPECT_TRUE(TestSupport::runUntil([&storefrontAsked] { return storefrontAsked; }));

    const AttributionTokenStore linux(UserDefaults::standard(),
                                      &AttributionTokenStore::attributionTokenFromSystem);
    // The earlier gatherings left a token in the cache, and the store would answer from it without
    // asking the system.
    UserDefaults::standard()->remove(u"attributionToken"_s);
    // With a day to wait, an empty result means that both sources had nothing to give, not that
    // the time ran out.
    EXPECT_EQ(runTask(gatherInstallSource(linux, &InstallSource::storefrontCountryCode, 24h)),
              InstallSource {});
}

// With an attribution framework the token is a call that may block for a while; the time-out
// must still end the wait, and the token that comes later is dropped.
TEST(InstallSourceCurrent, ASlowTokenSourceIsCutOffByTheTimeOut)
{
    TestSupport::ScopedPreferences preferences;
    // Starts at 0, so the token source blocks in acquire until the test calls release.
    std::binary_semaphore answer(0);
    bool readOnMainThread = false;
    const AttributionTokenStore tokens(UserDefaults::standard(), [&answer, &readOnMainThread] {
        // Waiting here on the main thread would stall the loop the time-out runs on, and the test
        // with it: answer at once, so that the result shows the wait was not cut off.
        if (isOnMainThread()) {
            readOnMainThread = true;
            return std::optional(u"token"_s);
        }
        answer.acquire();
        return std::optional(u"late token"_s);
    });
    bool storefrontAsked = false;
    const InstallSource::StorefrontCode quick
            = [&storefrontAsked]() -> QCoro::Task<std::optional<QString>> {
        storefrontAsked = true;
        co_return u"AUS"_s;
    };

    EXPECT_EQ(runTask(gatherInstallSource(tokens, quick, 20ms)), InstallSource {});
    EXPECT_FALSE(readOnMainThread);

    // The dropped gathering runs on to its end before the store and the flag go.
    answer.release();
    EXPECT_TRUE(TestSupport::runUntil([&storefrontAsked] { return storefrontAsked; }));
}

} // namespace
