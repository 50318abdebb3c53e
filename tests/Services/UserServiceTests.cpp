/*
 * Runs UserService against a fake HTTP service and checks how far a profile answer travels. A
 * fetched profile reaches the user store, the crash reporter, analytics and the language sync; an
 * updated one reaches the store alone; a failed request, or an answer that comes after sign-out,
 * reaches none of them. The fixture installs its own store and language sync as the shared ones
 * before each test, and the tests then read the traces left in them.
 */
#include "Services/UserService.h"

#include "FakeProfileService.h"
#include "Networking/APIError.h"
#include "Platform/UserDefaults.h"
#include "ServiceOverFake.h"
#include "Services/LanguageSync.h"
#include "Services/UserStore.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingErrorReporter.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

constexpr auto userProfilePath = "auth/user/";
const QString pendingKey = u"appLanguagePendingSync"_s;

// The demo user the fake service answers with.
const QString demoUserID = u"3f6b1d2e-8a47-4c59-b0e3-91d7c2a5f864"_s;

// Differs from the demo user in its id, so a test can tell a profile that was stored beforehand
// from one that was fetched.
const UserProfile someoneElse {.id = u"u-previous"_s,
                               .email = u"previous@example.com"_s,
                               .firstName = u"Pat"_s,
                               .lastName = u"Previous"_s};

// The coroutine holds the pointer in its own frame. The lambda that calls it is not a coroutine
// itself, so nothing here depends on the lambda object staying alive while the task runs.
QCoro::Task<> counting(int *count)
{
    ++*count;
    co_return;
}

// The service over the fake, with the store, the crash reporter and the language sync of the
// test's own. The language sync has a choice waiting that the demo profile already holds, so a
// profile handed to it removes the mark and reloads the catalogue without a request.
class UserServiceTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        UserStore::setShared(m_store);
        const auto reloadCatalogue = [this] {
            return counting(&m_catalogueReloads);
        };
        LanguageSync::setShared(LanguageSync::create({.profiles = m_languageProfiles,
                                                      .isSignedIn = [] { return true; },
                                                      .defaults = UserDefaults::standard(),
                                                      .languageReachedAccount = reloadCatalogue}));
        // Both values are needed: the stored choice is what the profile is compared with, and the
        // mark says that it still has to reach the account. The mark then serves as a probe: gone
        // means that a profile was handed to the language sync, still there means that none was.
        ASSERT_TRUE(UserDefaults::standard()->set(u"appLanguage"_s, u"en"_s));
        ASSERT_TRUE(UserDefaults::standard()->set(pendingKey, true));
    }

    static bool languageSyncPending()
    {
        // A mark that is absent counts as not pending, which is how a finished sync looks.
        return UserDefaults::standard()->boolValue(pendingKey).value_or(false);
    }

    // The demo answer to the request, held until the test releases it.
    Fake::Answer heldDemoAnswer(const char *method, const std::string &body = {})
    {
        // Starts from the answer that the fake would give by itself, so a held request differs
        // from a plain one in its timing alone.
        auto answer = m_over.fake.routeAnswer(method, userProfilePath, body);
        if (!answer) {
            // ADD_FAILURE with a return takes the place of ASSERT, which can be used only in
            // functions that return void.
            ADD_FAILURE() << "the fake service does not answer " << method << ' '
                          << userProfilePath;
            return {};
        }
        answer->held = true;
        return *answer;
    }

    ServiceOverFake<UserService> m_over;
    // Refers into m_over, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    UserService &m_service = m_over.service();
    std::shared_ptr<UserStore> m_store = std::make_shared<UserStore>();
    // Kept apart from the fake behind m_service, so a change sent by the language sync shows up in
    // sentChanges and is not mixed with the requests of the service under test.
    std::shared_ptr<FakeProfileService> m_languageProfiles = std::make_shared<FakeProfileService>();
    int m_catalogueReloads = 0;
    TestSupport::RecordingErrorReporter::Installation m_reporter;
};

TEST_F(UserServiceTest, AFetchedProfileNamesTheUserEverywhereAndFinishesThePendingLanguage)
{
    for (const bool analyticsRuns : {false, true}) {
        SCOPED_TRACE(analyticsRuns ? "analytics runs" : "analytics is off");
        // Installed in the second pass only and removed when that pass ends. The first pass shows
        // that a fetch also works with no analytics client to name the user to.
        std::optional<TestSupport::RecordingAnalyticsClient::Installation> analytics;
        if (analyticsRuns)
            analytics.emplace();
        // The first pass removes the mark that SetUp wrote, so it has to be set again for the
        // second one.
        ASSERT_TRUE(UserDefaults::standard()->set(pendingKey, true));
        QSignalSpy published(m_store.get(), &UserStore::userChanged);

        const UserProfile profile = runTask(m_service.fetchProfile({}));

        EXPECT_EQ(profile.id, demoUserID);
        EXPECT_EQ(m_store->user(), profile);
        EXPECT_EQ(published.count(), 1);
        EXPECT_EQ(m_reporter.reporter().userId, demoUserID);
        if (analytics) {
            EXPECT_EQ(analytics->client().identities, QStringList {demoUserID});
        }
        // The fetch may return before the language sync has finished, so the test keeps the event
        // loop running until the mark is gone and does not check it at once.
        EXPECT_TRUE(runUntil([] { return !languageSyncPending(); }))
                << "the profile already holds the stored choice";
        EXPECT_EQ(m_languageProfiles->sentChanges.size(), 0);
        EXPECT_EQ(m_over.lastRequest("GET", userProfilePath).header("Authorization"),
                  "Bearer access");
    }
    // The counter is not reset between the passes: one reload in each makes two.
    EXPECT_EQ(m_catalogueReloads, 2);
}

TEST_F(UserServiceTest, AnUpdatePublishesTheAnswerToTheStoreAlone)
{
    // With a recording client in place, the empty list of identities below means that the update
    // named nobody, not that analytics was off.
    TestSupport::RecordingAnalyticsClient::Installation analytics;
    // The request asks for USD and the scripted answer says NZD. A service that stored the
    // requested change instead of the answer would leave USD in the store and fail here.
    UserProfile answered = someoneElse;
    answered.displayCurrency = u"NZD"_s;
    m_over.fake.script("PATCH", userProfilePath,
                       Fake::Answer::json({{"id", "u-previous"},
                                           {"email", "previous@example.com"},
                                           {"firstName", "Pat"},
                                           {"lastName", "Previous"},
                                           {"displayCurrency", "NZD"}}));

    const UserProfile profile = runTask(m_service.updateProfile({.displayCurrency = u"USD"_s}, {}));

    EXPECT_EQ(profile, answered);
    EXPECT_EQ(m_store->user(), answered) << "the answer's currency, not the one asked for";
    EXPECT_EQ(m_over.lastRequest("PATCH", userProfilePath).jsonBody(),
              (nlohmann::json {{"displayCurrency", "USD"}}));
    EXPECT_EQ(m_reporter.reporter().userId, std::nullopt);
    EXPECT_TRUE(analytics.client().identities.isEmpty());
    EXPECT_TRUE(languageSyncPending()) << "an update is not handed to the language sync";
}

TEST_F(UserServiceTest, AFailedRequestThrowsTheClientsErrorAndPublishesNothing)
{
    struct Case
    {
        const char *method;
        // Both calls are reduced to a task without a result, so one loop can run them.
        std::function<QCoro::Task<>(UserService &)> call;
    };
    const Case cases[] {
            {"GET",
             [](UserService &service) {
                 return completion(service.fetchProfile({}));
             }},
            {"PATCH",
             [](UserService &service) {
                 return completion(service.updateProfile({.firstName = u"Ana"_s}, {}));
             }},
    };
    // A user is stored beforehand to show that a failure leaves the former profile in place and
    // does not clear it.
    m_store->setUser(someoneElse);
    for (const Case &row : cases) {
        SCOPED_TRACE(row.method);
        m_over.fake.script(row.method, userProfilePath,
                           Fake::Answer::json({{"detail", "Down for a moment."}}, 503));
        // Made after setUser, whose own signal would otherwise be counted.
        QSignalSpy published(m_store.get(), &UserStore::userChanged);
        // The catch is written out because the text of the error is checked too. Without the
        // failure after the call, a request that succeeded would pass unnoticed.
        try {
            runTask(row.call(m_service));
            ADD_FAILURE() << "the request did not fail";
        } catch (const APIError &error) {
            EXPECT_EQ(error.errorDescription(), u"Down for a moment."_s);
        }
        EXPECT_EQ(published.count(), 0);
    }
    EXPECT_EQ(m_store->user(), someoneElse);
    EXPECT_EQ(m_reporter.reporter().userId, std::nullopt);
    EXPECT_TRUE(languageSyncPending());
}

TEST_F(UserServiceTest, AnAnswerThatArrivesAfterSignOutPublishesNothing)
{
    TestSupport::RecordingAnalyticsClient::Installation analytics;
    // Two GET answers are scripted because two of the calls fetch the profile: fetchProfile
    // itself, and currentUserID, which finds the store empty.
    m_over.fake.script("GET", userProfilePath, heldDemoAnswer("GET"));
    m_over.fake.script("PATCH", userProfilePath,
                       heldDemoAnswer("PATCH", R"({"firstName": "Ana"})"));
    m_over.fake.script("GET", userProfilePath, heldDemoAnswer("GET"));

    auto fetching = m_service.fetchProfile({});
    auto updating = m_service.updateProfile({.firstName = u"Ana"_s}, {});
    auto identifying = m_service.currentUserID({});
    // All three requests must be waiting at the fake before the sign-out. One sent after it would
    // belong to the new session and would not test a late answer.
    ASSERT_TRUE(runUntil([&] { return m_over.fake.heldCount() == 3; }));
    UserStore::clearForSignOut();
    // Made after the clear, because the clear emits userChanged itself and the count below has to
    // be 0.
    QSignalSpy published(m_store.get(), &UserStore::userChanged);
    for (const auto request : m_over.fake.heldRequests())
        m_over.fake.release(request);

    // The tasks are awaited only now, since none of them could finish while its answer was held.
    EXPECT_EQ(runTask(std::move(fetching)).id, demoUserID) << "the caller still gets its answer";
    EXPECT_EQ(runTask(std::move(updating)).firstName, u"Ana"_s);
    EXPECT_EQ(runTask(std::move(identifying)), std::nullopt)
            << "the old user's id never reaches the next session";
    EXPECT_EQ(published.count(), 0);
    EXPECT_EQ(m_store->user(), std::nullopt);
    EXPECT_EQ(m_reporter.reporter().userId, std::nullopt);
    EXPECT_TRUE(analytics.client().identities.isEmpty());
    EXPECT_TRUE(languageSyncPending());
}

TEST_F(UserServiceTest, TheCurrentUserIDIsTheStoredOneElseAFetchedOne)
{
    m_store->setUser(someoneElse);
    EXPECT_EQ(runTask(m_service.currentUserID({})), u"u-previous"_s);
    EXPECT_EQ(m_over.fake.requestCount("GET", userProfilePath), 0U)
            << "a stored user needs no request";

    UserStore::clearForSignOut();
    // The scripted failure serves one request; the next GET gets the demo answer again. Unlike
    // fetchProfile, currentUserID turns the error into an empty result and does not throw.
    m_over.fake.script("GET", userProfilePath, Fake::Answer::json({{"detail", "Down."}}, 503));
    EXPECT_EQ(runTask(m_service.currentUserID({})), std::nullopt);
    EXPECT_EQ(m_store->user(), std::nullopt);

    EXPECT_EQ(runTask(m_service.currentUserID({})), demoUserID);
    EXPECT_EQ(m_store->user()->id, demoUserID) << "the fetch filled the store";
    // Counts the whole test: none for the stored user, one that failed and one that was answered.
    EXPECT_EQ(m_over.fake.requestCount("GET", userProfilePath), 2U);
}

} // namespace
