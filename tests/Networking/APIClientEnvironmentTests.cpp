/*
 * Checks how APIClient picks its API base URL and web origin from stored overrides. The flag
 * passed to the resolve functions separates release builds (true), which ignore the overrides,
 * from development builds (false), which use them. A development run also writes: it copies a
 * usable override to a remembered key, which serves when no override is given, or clears that key.
 * The tests share one defaults store, so the fixture empties the three keys before and after a
 * test.
 */
#include "Networking/APIClient.h"

#include "Platform/UserDefaults.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class APIClientEnvironment : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }

    static UserDefaults &defaults() { return *UserDefaults::standard(); }
    static void clear()
    {
        // The remembered key is in the list although most tests do not set it:
        // resolveBaseURL(false) writes it itself, and a leftover would change what the next test
        // resolves.
        for (const auto &key : {u"apiBaseURL"_s, u"apiBaseURL.remembered"_s, u"webAppOrigin"_s})
            defaults().remove(key);
    }
};

} // namespace

TEST_F(APIClientEnvironment, ReleaseBuildsAlwaysTalkToProductionAndWriteNothing)
{
    defaults().set(u"apiBaseURL"_s, u"staging"_s);
    defaults().set(u"webAppOrigin"_s, u"https://web.example"_s);
    EXPECT_EQ(APIClient::resolveBaseURL(true), APIClient::productionBaseURL());
    EXPECT_EQ(APIClient::resolveWebAppOrigin(true), APIClient::productionWebOrigin());
    EXPECT_FALSE(defaults().contains(u"apiBaseURL.remembered"_s));
}

TEST_F(APIClientEnvironment, DevelopmentOverridesResolveAndAreRemembered)
{
    const struct
    {
        QString given;
        QString resolved;
        std::optional<QString> remembered;
    } cases[] = {
            {u"  Staging\t"_s, APIClient::stagingBaseURL().toString(), u"Staging"_s},
            {u"LOCAL"_s, u"http://localhost:8000/"_s, u"LOCAL"_s},
            {u"127.0.0.1:9000"_s, u"http://127.0.0.1:9000/"_s, u"127.0.0.1:9000"_s},
            {u"https://api.test.example"_s, u"https://api.test.example/"_s,
             u"https://api.test.example"_s},
            {u"http://"_s, APIClient::productionBaseURL().toString(), u"http://"_s},
            {u"pRoD"_s, APIClient::productionBaseURL().toString(), std::nullopt},
            {u"none"_s, APIClient::productionBaseURL().toString(), std::nullopt},
            {u"   "_s, APIClient::productionBaseURL().toString(), std::nullopt},
            // Plain http leaves this machine only never: tokens would travel in the clear.
            {u"192.0.2.10:8000"_s, APIClient::productionBaseURL().toString(), u"192.0.2.10:8000"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.given.toStdString());
        // With an earlier value in place, a nullopt in the table proves that the key was removed,
        // not merely left unwritten.
        defaults().set(u"apiBaseURL.remembered"_s, u"earlier"_s);
        defaults().set(u"apiBaseURL"_s, testCase.given);
        EXPECT_EQ(APIClient::resolveBaseURL(false).toString(), testCase.resolved);
        EXPECT_EQ(defaults().string(u"apiBaseURL.remembered"_s), testCase.remembered);
    }
}

TEST_F(APIClientEnvironment, RememberedOverrideServesLaterRunsUntilCleared)
{
    // Only the remembered key is set, which is the state a later run starts from.
    defaults().set(u"apiBaseURL.remembered"_s, u"local"_s);
    EXPECT_EQ(APIClient::resolveBaseURL(false).toString(), u"http://localhost:8000/"_s);
    EXPECT_EQ(defaults().string(u"apiBaseURL.remembered"_s), u"local"_s);
}

TEST_F(APIClientEnvironment, WebOriginPairsWithStagingOnlyForTheStagingOverride)
{
    // The steps build on each other. At the last one apiBaseURL is still "local", so the result
    // shows that an explicit webAppOrigin wins over the pairing.
    EXPECT_EQ(APIClient::resolveWebAppOrigin(false), APIClient::productionWebOrigin());
    defaults().set(u"apiBaseURL"_s, u"staging"_s);
    EXPECT_EQ(APIClient::resolveWebAppOrigin(false), APIClient::stagingWebOrigin());
    defaults().set(u"apiBaseURL"_s, u"local"_s);
    EXPECT_EQ(APIClient::resolveWebAppOrigin(false), APIClient::productionWebOrigin());
    defaults().set(u"webAppOrigin"_s, u"https://web.test.example"_s);
    EXPECT_EQ(APIClient::resolveWebAppOrigin(false), QUrl(u"https://web.test.example"_s));
}
