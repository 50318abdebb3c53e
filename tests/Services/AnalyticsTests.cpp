/*
 * Checks what leaves the application as analytics, from the cleaning of parameters to the batches
 * a collector receives. An event passes through trackAnalyticsEvent(), which adds the stored
 * onboarding arm to some events, and goes to the shared client. One fixture puts a recorder there,
 * the other a real client that talks to a fake collector. That client queues events and sends them
 * on a flush or once enough of them wait. The client and the token store are shared state, so a
 * fixture installs what it needs before the test's first event.
 */
#include "Services/AnalyticsTracking.h"
#include "Services/ProductAnalyticsClient.h"

#include "FakeService.h"
#include "Platform/MemoryKeychain.h"
#include "Services/OnboardingArmCache.h"
#include "Services/TokenStore.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Six of the seventeen parameters go. The match is on keys, whatever their letter case: Email and
// TOKEN are dropped, while the values email and card under method and entry stay.
TEST(AnalyticsParameters, DropKeysNamingMoneyIdentityOrContactAndCutLongValues)
{
    // Exactly at the limit: this text is kept whole under variant and loses its added z under
    // slug.
    const QString sixtyFour(64, u'x');
    // 63 letters and one family emoji made of seven code points: 64 user-perceived characters.
    const QString withEmoji = QString(63, u'y') + u"👨‍👩‍👧"_s;
    const AnalyticsParameters given {
            {u"accountType"_s, u"savings"_s}, {u"username"_s, u"ana"_s},
            {u"cardLast4"_s, u"1234"_s},      {u"merchant_id"_s, u"m1"_s},
            {u"Email"_s, u"a@b.c"_s},         {u"TOKEN"_s, u"t"_s},
            {u"region"_s, u"AU"_s},           {u"suggested_region"_s, u"NZ"_s},
            {u"method"_s, u"email"_s},        {u"entry"_s, u"card"_s},
            {u"page"_s, u"tags"_s},           {u"reason"_s, u"timeout"_s},
            {u"route"_s, u"callback"_s},      {u"category"_s, u"Dining"_s},
            {u"slug"_s, sixtyFour + u'z'},    {u"variant"_s, sixtyFour},
            {u"emoji"_s, withEmoji + u'!'},
    };
    // The emoji takes several UTF-16 units, so withEmoji is longer than 64 of them and is still
    // kept whole. The cut counts characters as a reader sees them and doesn't split one.
    const AnalyticsParameters expected {
            {u"region"_s, u"AU"_s},      {u"suggested_region"_s, u"NZ"_s},
            {u"method"_s, u"email"_s},   {u"entry"_s, u"card"_s},
            {u"page"_s, u"tags"_s},      {u"reason"_s, u"timeout"_s},
            {u"route"_s, u"callback"_s}, {u"category"_s, u"Dining"_s},
            {u"slug"_s, sixtyFour},      {u"variant"_s, sixtyFour},
            {u"emoji"_s, withEmoji},
    };
    EXPECT_EQ(scrubbedAnalyticsParameters(given), expected);
}

TEST(AnalyticsParameters, RegionParametersLeaveOutWhatIsUnknown)
{
    // An unknown region gives no key at all, rather than a key with an empty value.
    EXPECT_EQ(regionAnalyticsParameters(std::nullopt, u"AU"_s),
              (AnalyticsParameters {{u"suggested_region"_s, u"AU"_s}}));
    EXPECT_TRUE(regionAnalyticsParameters(std::nullopt, std::nullopt).isEmpty());
}

// A signed-in or signed-out user with a stored arm, and a recording client.
class TrackAnalyticsEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts the test signed out, on a new in-memory keychain. Loading runs to its end here,
        // before a test signs in or tracks anything.
        TokenStore::setShared(
                TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard()));
        runTask(TokenStore::shared()->load());
    }

    void signIn() { TokenStore::shared()->storeSession(u"access"_s, u"refresh"_s); }
    // Reads back the newest capture, so it relies on the event being captured before
    // trackAnalyticsEvent() returns.
    QMap<QString, QString> sent(AnalyticsEvent event, const AnalyticsParameters &parameters)
    {
        trackAnalyticsEvent(event, parameters);
        return m_recording.client().captures.last().properties;
    }

    TestSupport::ScopedPreferences m_preferences;
    TestSupport::RecordingAnalyticsClient::Installation m_recording;
};

TEST_F(TrackAnalyticsEventTest, TagsTrackedEventsWithTheStoredArmOfASignedInUser)
{
    // The arm is stored from the start, so the first, empty result comes from being signed out and
    // not from a missing arm.
    UserDefaults::standard()->set(u"onboardingArm"_s, u"bank_first"_s);
    const AnalyticsParameters own {{u"variant"_s, u"mine"_s}};
    EXPECT_EQ(sent(AnalyticsEvent::introSkipped, {}), AnalyticsParameters {})
            << "signed out, no variant";

    signIn();
    // The stored arm replaces the variant that the caller passed.
    EXPECT_EQ(sent(AnalyticsEvent::introSkipped, own),
              (AnalyticsParameters {{u"variant"_s, u"bank_first"_s}}));
    EXPECT_EQ(sent(AnalyticsEvent::appOpened, own), own) << "not a tracked event";
    // A stored arm that isn't recognised is sent as control.
    UserDefaults::standard()->set(u"onboardingArm"_s, u"retired"_s);
    EXPECT_EQ(sent(AnalyticsEvent::bankConnectStarted, {}),
              (AnalyticsParameters {{u"variant"_s, u"control"_s}}));
    EXPECT_EQ(m_recording.client().captures.last().event, u"bank_connect_started"_s);
}

TEST(AnalyticsClientStart, LeavesAnalyticsOffWithoutAUsableKeyAndHost)
{
    const struct
    {
        const char *name;
        QString key;
        QString host;
        // Release rules hold unless a row says otherwise. The one development row shows that plain
        // http is refused there too when the host is another machine.
        bool isReleaseBuild = true;
    } cases[] = {
            {"no key", {}, u"https://collector.example"_s},
            {"no host", u"key"_s, {}},
            {"an unexpanded host", u"key"_s, u"$(ANALYTICS_HOST)"_s},
            {"plain http to another machine in a development build", u"key"_s,
             u"http://collector.example"_s, false},
            {"plain http to a loopback address in a release build", u"key"_s,
             u"http://127.0.0.1:8000/"_s},
            {"plain http to localhost in a release build", u"key"_s, u"http://localhost:8000/"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Turned on before each row, so that finding no product client afterwards shows that the
        // second start took it away.
        AnalyticsClient::start(u"key"_s, u"https://collector.example"_s, true);
        ASSERT_TRUE(std::dynamic_pointer_cast<ProductAnalyticsClient>(AnalyticsClient::shared()));
        AnalyticsClient::start(testCase.key, testCase.host, testCase.isReleaseBuild);
        EXPECT_FALSE(std::dynamic_pointer_cast<ProductAnalyticsClient>(AnalyticsClient::shared()));
    }
    // Tracking must simply return when analytics is off; getting past this call is the whole
    // check.
    trackAnalyticsEvent(AnalyticsEvent::appOpened);
}

// The fake service as the collector.
class ProductAnalyticsClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fake.start();
        // The fake listens on plain http on this computer, as a development build's collector.
        AnalyticsClient::start(u"project-key"_s, QString::fromStdString(m_fake.baseUrl()), false);
        ASSERT_TRUE(std::dynamic_pointer_cast<ProductAnalyticsClient>(AnalyticsClient::shared()));
    }

    void acceptBatches()
    {
        // Repeated, so that a test can send more than one batch.
        m_fake.script("POST", "batch/", {.body = "{}"}, FakeService::Repeat::Always);
    }
    ProductAnalyticsClient &client() const
    {
        // The cast holds because SetUp() has checked the type, and a fatal failure there keeps the
        // test body from running.
        return static_cast<ProductAnalyticsClient &>(*AnalyticsClient::shared());
    }
    // Every event received so far, in order.
    std::vector<nlohmann::json> received(std::size_t batches) const
    {
        // Waits for a number of requests, not of events. On a timeout the test is marked as failed
        // but goes on with what has arrived, so check the size before indexing the result.
        EXPECT_TRUE(runUntil([&] { return m_fake.requestCount("POST", "batch/") >= batches; }));
        std::vector<nlohmann::json> events;
        for (const auto &request : m_fake.requestsTo("POST", "batch/")) {
            const auto body = request.jsonBody();
            EXPECT_EQ(body.at("api_key"), "project-key");
            for (const auto &event : body.at("batch"))
                events.push_back(event);
        }
        return events;
    }

    FakeService m_fake {TestSupport::ordinaryServiceTime()};
};

TEST_F(ProductAnalyticsClientTest, SendsOnlyTheVocabularyScrubbedAndUnlocated)
{
    acceptBatches();
    // The accountName is dropped from this event, and the two names captured directly below aren't
    // in the vocabulary, which leaves a single event to send.
    trackAnalyticsEvent(AnalyticsEvent::dashboardConnectBankTapped,
                        {{u"entry"_s, u"card"_s}, {u"accountName"_s, u"Everyday"_s}});
    client().capture(u"$pageview"_s, {});
    client().capture(u"app_crashed"_s, {});
    client().flush();

    const auto events = received(1);
    ASSERT_EQ(events.size(), 1u);
    const auto &event = events.front();
    EXPECT_EQ(event.at("event"), "dashboard_connect_bank_tapped");
    // Compared whole, so any further property that the client added would fail here.
    EXPECT_EQ(event.at("properties"),
              (nlohmann::json {{"entry", "card"}, {"$geoip_disable", true}}));
    EXPECT_FALSE(event.at("uuid").get<std::string>().empty());
    EXPECT_FALSE(event.at("timestamp").get<std::string>().empty());
}

TEST_F(ProductAnalyticsClientTest, IdentifiesTheUserAndStartsAnonymousAgainAfterReset)
{
    acceptBatches();
    trackAnalyticsEvent(AnalyticsEvent::appOpened);
    client().identify(u"user-1"_s);
    trackAnalyticsEvent(AnalyticsEvent::goalCreated);
    client().reset();
    trackAnalyticsEvent(AnalyticsEvent::appOpened);
    client().flush();

    const auto events = received(1);
    // Three tracked events and the one that identify() adds: 0 is anonymous, 1 ties the anonymous
    // id to the user, 2 belongs to the user and 3 comes after the reset.
    ASSERT_EQ(events.size(), 4u);
    const auto anonymous = events[0].at("distinct_id").get<std::string>();
    EXPECT_EQ(events[1].at("event"), "$identify");
    EXPECT_EQ(events[1].at("properties").at("$anon_distinct_id"), anonymous);
    EXPECT_EQ(events[1].at("distinct_id"), "user-1");
    EXPECT_EQ(events[2].at("distinct_id"), "user-1");
    const auto afterReset = events[3].at("distinct_id").get<std::string>();
    EXPECT_NE(afterReset, anonymous);
    EXPECT_NE(afterReset, "user-1");
}

TEST_F(ProductAnalyticsClientTest, SendsABatchOnItsOwnOnceTwentyEventsWait)
{
    acceptBatches();
    // There is no flush() here: the last of these events brings the queue to flushCount, and that
    // sends it.
    for (int index = 0; index < ProductAnalyticsClient::flushCount; ++index)
        trackAnalyticsEvent(AnalyticsEvent::appOpened);
    EXPECT_EQ(received(1).size(), std::size_t(ProductAnalyticsClient::flushCount));
}

TEST_F(ProductAnalyticsClientTest, KeepsUndeliveredEventsForTheNextFlush)
{
    // Meant for the first batch alone, after which the accepting answer takes over.
    m_fake.script("POST", "batch/", Fake::Answer::json({{"detail", "busy"}}, 503));
    acceptBatches();
    trackAnalyticsEvent(AnalyticsEvent::appOpened);
    client().flush();
    // The refused batch is queued again when its answer arrives; the next flush sends it.
    ASSERT_TRUE(runUntil([&] {
        // One flush wouldn't do: made before the refusal has arrived, it finds nothing in the
        // queue to send.
        client().flush();
        return m_fake.requestCount("POST", "batch/") >= 2;
    }));
    const auto requests = m_fake.requestsTo("POST", "batch/");
    const auto resent = requests[1].jsonBody().at("batch");
    ASSERT_EQ(resent.size(), 1u);
    EXPECT_EQ(resent[0].at("event"), "app_opened");
    // The same uuid shows that the event was kept and sent again, not made anew.
    EXPECT_EQ(resent[0].at("uuid"), requests[0].jsonBody().at("batch")[0].at("uuid"));
}

} // namespace
