/*
 * Drives BankConnectViewModel end to end through a real APIClient and BankingService, with a
 * scripted HTTP service answering in place of the bank backend. Time comes from a manual clock, so
 * the 3 s poll waits, the 120 s limit and the 1.5 s pause before routing pass only when a test
 * advances it. A typical test scripts the answers first, then hands over a callback or calls
 * connect, waits until the model sleeps on the clock, and advances step by step. Results are read
 * from the phase, the recorded requests, and the analytics, router and widget recorders. Those
 * recorders and the request log keep growing through a test, so table-driven tests compare against
 * counts taken before each case.
 */
#include "ViewModels/BankConnect/BankConnectViewModel.h"

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "Services/BankConsentRelay.h"
#include "Services/BankingService.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/BankConnect/ManualClock.h"

#include <QMetaEnum>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using nlohmann::json;
using Phase = BankConnectState::Phase;
using Params = QMap<QString, QString>;
using TestSupport::runTask;
using TestSupport::runUntil;

// GoogleTest finds this by argument-dependent lookup, so it stands beside BankConnectState and
// outside the anonymous namespace below. With it a failed comparison of states prints the phase
// name instead of raw bytes.
void PrintTo(const BankConnectState &state, std::ostream *out)
{
    *out << QMetaEnum::fromType<Phase>().valueToKey(int(state.phase()));
    // The message is added in the error phase because two error states can differ in their text
    // alone, for example between the cases of the failed link test.
    if (state.phase() == Phase::error)
        *out << " \"" << state.errorMessage().toStdString() << '"';
}

namespace {

constexpr auto connectionsPath = "bank/connections/";
constexpr auto callbackPath = "bank/callback/";
constexpr auto authLinkPath = "bank/connections/auth-link/";

const QString timeoutText
        = u"Connection is taking longer than expected. Check back shortly or try again."_s;

// One page of the connection list in its paged envelope, holding a single bank. The model decides
// from status whether that bank counts as connected, and from awaitingFirstData which connected
// message it shows.
Fake::Answer connectionsPage(const std::string &status, bool awaitingFirstData = false)
{
    const json connection = {{"id", "c0ffee00-0000-4000-8000-000000000001"},
                             {"institutionName", "Harbour Bank"},
                             {"status", status},
                             {"awaitingFirstData", awaitingFirstData}};
    return Fake::Answer::json(
            {{"count", 1}, {"next", nullptr}, {"previous", nullptr}, {"results", {connection}}});
}

Fake::Answer callbackTaken()
{
    return Fake::Answer::json({{"success", true}, {"message", "Consent received."}});
}

// The fixture shared by every test here. Members are destroyed in reverse order of declaration, so
// the fake service outlives the client, the client outlives the service built from it, and the
// recorders and the clock outlive the model.
class BankConnectViewModelTest : public ::testing::Test
{
protected:
    BankConnectViewModelTest()
    {
        // The test's own relay takes the shared place before the first model is built, so what the
        // relay tests deliver through m_relay reaches the model under test and not one from
        // another test.
        BankConsentRelay::setShared(m_relay);
        m_fake.start();
        m_client = std::make_unique<APIClient>(APIClient::Dependencies {
                std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
                []() -> QCoro::Task<> { co_return; },
                QUrl(QString::fromStdString(m_fake.baseUrl()))});
        m_service = std::make_shared<BankingService>(*m_client);
        m_model = makeModel();
    }

    // The model goes first, while everything it may still call exists. Destroying it is not
    // passive: during the pause after a connected bank it calls the router at once, as
    // ClosingTheScreenStopsItsWork shows.
    ~BankConnectViewModelTest() override { m_model.reset(); }

    // The one BankingService fills both service arguments, so callback posts, auth links and list
    // requests all arrive at the same fake. Assigning the result to m_model builds the new model
    // before the old one is destroyed, so for a moment both exist.
    std::unique_ptr<BankConnectViewModel> makeModel()
    {
        return std::make_unique<BankConnectViewModel>(m_service, m_service, m_clock.clock());
    }

    // The connection list answers a bank still connecting until the given poll, which sees it
    // connected.
    void scriptConnectedOnPoll(int poll, bool awaitingFirstData = false)
    {
        // Answers are used up in the order they were scripted. With poll = 3 this queues
        // connecting, connecting, connected; with poll = 1 the loop does not run and the first
        // list already shows the connected bank.
        for (int earlier = 1; earlier < poll; ++earlier)
            m_fake.script("GET", connectionsPath, connectionsPage("connecting"));
        m_fake.script("GET", connectionsPath, connectionsPage("connected", awaitingFirstData));
    }

    // Hands over the callback and returns once its post is answered and the poller waits.
    void startPolling(const Params &params = {{u"code"_s, u"consent-code"_s}})
    {
        m_model->handleCallback(params);
        // A sleeper on the clock is the sign that the post has been answered and the first 3 s
        // wait has begun. The count must be exactly one, so a wait left over from an earlier
        // poller would be noticed. A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(runUntil([&] { return m_clock.sleepers() == 1; }));
    }

    // The 3 s wait ends and the list is asked; returns once the poller waits again or stopped
    // polling.
    void poll()
    {
        // Advancing resumes the waiting poller before it returns, so the old sleeper no longer
        // counts when the condition below is first checked. Otherwise runUntil could return before
        // the list was answered.
        m_clock.advance(3s);
        // Both halves are needed: a poller that goes on sleeps again, while one that hit the time
        // limit ends in the error phase without sleeping.
        ASSERT_TRUE(runUntil(
                [&] { return m_clock.sleepers() > 0 || m_model->phase() != Phase::polling; }));
    }

    std::size_t listRequests() const { return m_fake.requestCount("GET", connectionsPath); }

    // The properties of each event of that name; the experiment arm it may carry is left out.
    QList<QMap<QString, QString>> events(const QString &name) const
    {
        QList<QMap<QString, QString>> found;
        for (const auto &capture : m_analytics.client().captures) {
            if (capture.event == name) {
                auto properties = capture.properties;
                properties.remove(u"variant"_s);
                found.append(properties);
            }
        }
        return found;
    }

    // An empty optional means the event was never captured, which differs from an event captured
    // without properties. The connect test relies on this when it expects an empty map for a start
    // without a region.
    std::optional<QMap<QString, QString>> lastEvent(const QString &name) const
    {
        const auto found = events(name);
        if (found.isEmpty())
            return std::nullopt;
        return found.last();
    }

    FakeService m_fake {TestSupport::ordinaryServiceTime()};
    std::unique_ptr<APIClient> m_client;
    std::shared_ptr<BankingService> m_service;
    ManualClock m_clock;
    // The model is not handed these recorders by makeModel, yet its calls end up in them, so they
    // must be in place before a model does any work.
    TestSupport::RecordingAppRouting m_router;
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<BankConsentRelay> m_relay = std::make_shared<BankConsentRelay>();
    std::unique_ptr<BankConnectViewModel> m_model;
};

TEST_F(BankConnectViewModelTest, ConnectedOnTheThirdPollAnnouncesTheBankThenTellsTheRouter)
{
    m_fake.script("POST", callbackPath, callbackTaken());
    scriptConnectedOnPoll(3);
    // The sheet is opened by hand so that the check after the callback proves handleCallback
    // closed it, and not that it was closed all along.
    m_model->setShowConsentSheet(true);

    startPolling({{u"code"_s, u"consent-code"_s}, {u"state"_s, u"s-42"_s}});
    EXPECT_FALSE(m_model->showConsentSheet());
    EXPECT_EQ(m_model->phase(), Phase::polling);
    const auto posted = m_fake.requestsTo("POST", callbackPath);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted.front().jsonBody(),
              json({{"params", {{"code", "consent-code"}, {"state", "s-42"}}}}));
    EXPECT_EQ(listRequests(), 0u) << "the first poll waits 3 s";

    for (std::size_t pollNumber = 1; pollNumber <= 2; ++pollNumber) {
        poll();
        EXPECT_EQ(listRequests(), pollNumber);
        EXPECT_EQ(m_model->phase(), Phase::polling);
    }
    poll();
    EXPECT_EQ(m_model->phase(), Phase::connected);
    EXPECT_FALSE(m_model->callbackFailed());
    EXPECT_FALSE(m_model->isAwaitingFirstData());
    EXPECT_EQ(events(u"bank_connect_completed"_s),
              (QList<QMap<QString, QString>> {{{u"route"_s, u"callback"_s}}}));
    EXPECT_EQ(m_widgets.reloads, 1);

    // The announcement is due 1500 ms after the connected poll. Stopping at 1499 ms and then
    // adding 1 ms pins both sides of that limit, while the event and the widget reload checked
    // above happen before the pause.
    m_clock.advance(1499ms);
    EXPECT_EQ(m_router.bankConnections, 0) << "the connected message is shown first";
    m_clock.advance(1ms);
    EXPECT_EQ(m_router.bankConnections, 1);
    EXPECT_EQ(listRequests(), 3u) << "polling stopped at the connected bank";
    EXPECT_TRUE(events(u"bank_connect_abandoned"_s).isEmpty());
}

// A callback that failed does not shorten the polling; it only changes the reason reported at the
// end. A taken callback gives session_stuck, a refused or undecodable one gives provider_error,
// and the user sees the same timeout text in all three cases.
TEST_F(BankConnectViewModelTest, NoConnectedBankWithin120SecondsEndsWithTheReasonOfTheCallback)
{
    // Repeated without end, since three cases of 40 polls each ask for this list 120 times.
    m_fake.script("GET", connectionsPath, connectionsPage("connecting"),
                  FakeService::Repeat::Always);
    const struct
    {
        const char *name;
        Fake::Answer callbackAnswer;
        bool callbackFailed;
        QString reason;
    } cases[] = {
            {"callback taken", callbackTaken(), false, u"session_stuck"_s},
            {"callback refused", Fake::Answer::json({{"detail", "Consent expired."}}, 400), true,
             u"provider_error"_s},
            {"callback answer that does not decode", Fake::Answer::json(json::object()), true,
             u"provider_error"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_model = makeModel();
        m_fake.script("POST", callbackPath, testCase.callbackAnswer);
        const auto listedBefore = listRequests();
        const auto abandonedBefore = events(u"bank_connect_abandoned"_s).size();

        startPolling();
        EXPECT_EQ(m_model->callbackFailed(), testCase.callbackFailed);
        // The bound of 50 lies above the expected 40 polls (120 s / 3 s), so a model that never
        // gives up fails the count below instead of looping forever.
        for (int polls = 0; polls < 50 && m_model->phase() == Phase::polling; ++polls)
            poll();

        EXPECT_EQ(listRequests() - listedBefore, 40u) << "one list every 3 s for 120 s";
        EXPECT_EQ(m_model->phase(), Phase::error);
        EXPECT_EQ(m_model->errorMessage(), timeoutText);
        // Events of earlier cases are still recorded, so only those added since this case began
        // are compared. Exactly one must have been added.
        const auto abandoned = events(u"bank_connect_abandoned"_s).mid(abandonedBefore);
        EXPECT_EQ(abandoned, (QList<QMap<QString, QString>> {{{u"reason"_s, testCase.reason}}}));
    }
    EXPECT_EQ(m_router.bankConnections, 0);
    EXPECT_TRUE(events(u"bank_connect_completed"_s).isEmpty());
    EXPECT_EQ(m_widgets.reloads, 0);
}

TEST_F(BankConnectViewModelTest, AFailedCallbackPostStillPollsAndIsLoggedWithoutTheServiceText)
{
    m_fake.script("POST", callbackPath,
                  Fake::Answer::json({{"detail", "Harbour Bank refused consent c-77."}}, 502));
    scriptConnectedOnPoll(1);
    TestSupport::WarningCapture warnings;

    startPolling();
    EXPECT_TRUE(m_model->callbackFailed());
    // The warning has to say which step failed, but must not repeat the service's own words, which
    // here contain the bank's name and a consent number.
    EXPECT_NE(warnings.all().find("callback"), std::string::npos) << warnings.all();
    EXPECT_EQ(warnings.all().find("Harbour"), std::string::npos) << warnings.all();

    // The connection list decides the outcome, not the callback's answer: the bank is found and
    // completion is reported as usual, while callbackFailed stays set even in the connected phase.
    poll();
    EXPECT_EQ(m_model->phase(), Phase::connected);
    EXPECT_TRUE(m_model->callbackFailed());
    EXPECT_EQ(events(u"bank_connect_completed"_s),
              (QList<QMap<QString, QString>> {{{u"route"_s, u"callback"_s}}}));
}

TEST_F(BankConnectViewModelTest, ABankStillAwaitingItsFirstDataLeavesTheRouterToTheScreen)
{
    const struct
    {
        const char *name;
        bool awaitingFirstData;
        QString headline;
        QString detail;
        int routerCalls;
    } cases[] = {
            {"first data in", false, u"You're connected."_s, u"Loading your accounts…"_s, 1},
            {"first data on its way", true, u"Your bank is connected."_s,
             u"Some of your accounts or transactions may still be on their way. We'll keep "
             u"syncing in the background and let you know when everything is in."_s,
             0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_model = makeModel();
        m_fake.script("POST", callbackPath, callbackTaken());
        scriptConnectedOnPoll(1, testCase.awaitingFirstData);
        const int reloadsBefore = m_widgets.reloads;
        const int routerCallsBefore = m_router.bankConnections;

        startPolling();
        poll();
        // Far longer than the 1.5 s pause, so a router count of 0 means that no call is coming,
        // and not that it is still waiting on the clock.
        m_clock.advance(10s);

        EXPECT_EQ(m_model->phase(), Phase::connected);
        EXPECT_EQ(m_model->isAwaitingFirstData(), testCase.awaitingFirstData);
        EXPECT_EQ(m_model->connectedStateHeadline(), testCase.headline);
        EXPECT_EQ(m_model->connectedStateDetail(), testCase.detail);
        EXPECT_EQ(m_widgets.reloads - reloadsBefore, 1);
        EXPECT_EQ(m_router.bankConnections - routerCallsBefore, testCase.routerCalls);
    }
}

// handleCallback may be called again while a poller runs. The newer call replaces the older one,
// so that two pollers never list side by side or announce the same bank twice.
TEST_F(BankConnectViewModelTest, ASecondCallbackStopsTheFirstPoller)
{
    m_fake.script("POST", callbackPath, callbackTaken());
    startPolling({{u"code"_s, u"first"_s}});

    m_fake.script("POST", callbackPath, callbackTaken());
    scriptConnectedOnPoll(1);
    startPolling({{u"code"_s, u"second"_s}});
    EXPECT_EQ(m_clock.sleepers(), 1) << "the first poller's wait ended with it";
    EXPECT_EQ(m_fake.requestsTo("POST", callbackPath).back().jsonBody(),
              json({{"params", {{"code", "second"}}}}));

    poll();
    m_clock.advance(1500ms);
    EXPECT_EQ(listRequests(), 1u) << "one poller lists the connections";
    EXPECT_EQ(events(u"bank_connect_completed"_s).size(), 1);
    EXPECT_EQ(m_router.bankConnections, 1);

    // 300 s is well past the 120 s a poller lasts, which gives a surviving first poller ample time
    // to show itself by another list request.
    m_clock.advance(300s);
    EXPECT_EQ(listRequests(), 1u);
}

TEST_F(BankConnectViewModelTest, ASecondCallbackAbortsTheFirstCallbackPostInFlight)
{
    // A held answer keeps the first post open, so the second callback arrives while it is still in
    // flight. The connection must then be closed from the client's side, and the cancellation must
    // not set callbackFailed.
    m_fake.script("POST", callbackPath, {.body = R"({"success": true})", .held = true});
    m_model->handleCallback({{u"code"_s, u"first"_s}});
    ASSERT_TRUE(runUntil([&] { return m_fake.heldCount() == 1; }));
    const auto firstPost = m_fake.heldRequests().front();

    m_fake.script("POST", callbackPath, callbackTaken());
    startPolling({{u"code"_s, u"second"_s}});
    EXPECT_TRUE(runUntil([&] { return m_fake.wasClosedByClient(firstPost); }));
    EXPECT_FALSE(m_model->callbackFailed()) << "a stopped post is not a refused one";
    EXPECT_EQ(m_model->phase(), Phase::polling);
}

// Signing out drops the pending router call altogether. This is the opposite of destroying the
// model during the pause, where the router is told at once, because the announcement would belong
// to a user who has left.
TEST_F(BankConnectViewModelTest, SignOutStopsThePollerAndItsAnnouncement)
{
    const struct
    {
        const char *name;
        int pollsBeforeSignOut;
    } cases[] = {
            {"while polling", 0},
            {"during the pause after the connected bank", 1},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_model = makeModel();
        m_fake.script("POST", callbackPath, callbackTaken());
        // In the first case this answer is never asked for. That does not disturb what follows,
        // because each later list in this test is scripted with the same connected page.
        scriptConnectedOnPoll(1);
        startPolling();
        for (int polled = 0; polled < testCase.pollsBeforeSignOut; ++polled)
            poll();
        const auto phase = m_model->phase();
        const auto listed = listRequests();

        // Called on the class and not on a model, yet it has to end the work of the live model.
        // The clock shows no sleeper directly afterwards, before any time passes.
        BankConnectViewModel::clearForSignOut();
        EXPECT_EQ(m_clock.sleepers(), 0);
        m_clock.advance(300s);

        EXPECT_EQ(listRequests(), listed) << "nothing is asked for the next user";
        EXPECT_EQ(m_model->phase(), phase) << "a stopped poller changes nothing";
        EXPECT_EQ(m_router.bankConnections, 0);
        EXPECT_TRUE(events(u"bank_connect_abandoned"_s).isEmpty());
    }

    // The next session connects as usual.
    m_fake.script("POST", callbackPath, callbackTaken());
    scriptConnectedOnPoll(1);
    startPolling();
    poll();
    m_clock.advance(1500ms);
    EXPECT_EQ(m_router.bankConnections, 1);
}

TEST_F(BankConnectViewModelTest, ClosingTheScreenStopsItsWork)
{
    // Its list request is cut off mid-flight.
    m_fake.script("POST", callbackPath, callbackTaken());
    m_fake.script("GET", connectionsPath, {.body = "{}", .held = true});
    startPolling();
    // The clock is advanced directly instead of through poll(), which would wait for a list answer
    // that is being held back here.
    m_clock.advance(3s);
    ASSERT_TRUE(runUntil([&] { return m_fake.heldCount() == 1; }));
    const auto held = m_fake.heldRequests().front();
    m_model.reset();
    EXPECT_TRUE(runUntil([&] { return m_fake.wasClosedByClient(held); }));
    EXPECT_EQ(m_clock.sleepers(), 0);

    // During the pause the bank is connected all the same: the router hears of it at once.
    m_model = makeModel();
    m_fake.script("POST", callbackPath, callbackTaken());
    scriptConnectedOnPoll(1);
    startPolling();
    poll();
    ASSERT_EQ(m_model->phase(), Phase::connected);
    // No time is advanced between the connected poll and this reset, so the router call counted
    // next can only come from the model's destruction.
    m_model.reset();
    EXPECT_EQ(m_router.bankConnections, 1);
    EXPECT_EQ(m_clock.sleepers(), 0);
}

// The answer is held so that the loading phase can be observed: connect runs up to its request
// before it returns the task, and the phase and region are already set by then.
TEST_F(BankConnectViewModelTest, ConnectFetchesTheLinkAndOpensTheConsentPage)
{
    const struct
    {
        const char *name;
        std::optional<QString> region;
        std::optional<QString> suggestedRegion;
        std::optional<json> body;
        QMap<QString, QString> started;
    } cases[] = {
            {"picked region",
             u"AU"_s,
             u"NZ"_s,
             json({{"region", "AU"}}),
             {{u"region"_s, u"AU"_s}, {u"suggested_region"_s, u"NZ"_s}}},
            {"no region", std::nullopt, std::nullopt, std::nullopt, {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_model = makeModel();
        m_fake.script("POST", authLinkPath,
                      {.body = R"({"authLink": "https://consent.bank.example/start?s=1"})",
                       .held = true});
        QSignalSpy regionChanges(m_model.get(), &BankConnectViewModel::connectingRegionChanged);
        const auto sentBefore = m_fake.requestCount("POST", authLinkPath);

        auto connecting = m_model->connect(testCase.region, testCase.suggestedRegion);
        EXPECT_EQ(m_model->phase(), Phase::loadingLink);
        EXPECT_EQ(m_model->connectingRegion(), testCase.region.value_or(QString()));
        ASSERT_TRUE(runUntil([&] { return m_fake.heldCount() == 1; }));
        // This call finishes while the first is still held. It must neither replace the region
        // with GB nor send a request, which the count of one below confirms.
        runTask(m_model->connect(u"GB"_s));
        EXPECT_EQ(m_model->connectingRegion(), testCase.region.value_or(QString()))
                << "a second tap while the link loads does nothing";

        m_fake.release(m_fake.heldRequests().front());
        runTask(std::move(connecting));
        EXPECT_EQ(m_fake.requestCount("POST", authLinkPath) - sentBefore, 1u);
        const auto sent = m_fake.requestsTo("POST", authLinkPath).back();
        // Without a region the post carries no body at all, rather than a JSON object lacking the
        // key.
        if (testCase.body)
            EXPECT_EQ(sent.jsonBody(), *testCase.body);
        else
            EXPECT_TRUE(sent.body.empty());
        EXPECT_EQ(m_model->phase(), Phase::awaitingConsent);
        EXPECT_EQ(m_model->consentURL(), QUrl(u"https://consent.bank.example/start?s=1"_s));
        EXPECT_TRUE(m_model->showConsentSheet());
        EXPECT_TRUE(m_model->connectingRegion().isEmpty());
        // With a region the signal fires twice, once when AU is set and once when it is cleared
        // after loading. Without one the value stays empty throughout, so there is nothing to
        // signal.
        EXPECT_EQ(regionChanges.count(), testCase.region ? 2 : 0);
        EXPECT_EQ(lastEvent(u"bank_connect_started"_s), testCase.started);
    }
}

TEST_F(BankConnectViewModelTest, AConsentLinkThatIsNotASecureWebAddressIsRefused)
{
    // A good link comes first so that there is an earlier consent URL to keep. The sheet is then
    // closed by hand, so that finding it closed below means the refused link did not open it.
    m_fake.script("POST", authLinkPath,
                  Fake::Answer::json({{"authLink", "https://consent.bank.example/earlier"}}));
    runTask(m_model->connect(u"AU"_s));
    m_model->setShowConsentSheet(false);

    for (const char *link : {"", "not a link", "http://consent.bank.example/start",
                             "javascript:alert(1)", "https://", "/consent/start"}) {
        SCOPED_TRACE(link);
        m_fake.script("POST", authLinkPath, Fake::Answer::json({{"authLink", link}}));
        runTask(m_model->connect(u"AU"_s));
        EXPECT_EQ(m_model->state(),
                  BankConnectState::error(
                          LocalizedText::fixed(u"Received an invalid consent URL."_s)));
        EXPECT_EQ(m_model->consentURL(), QUrl(u"https://consent.bank.example/earlier"_s));
        EXPECT_FALSE(m_model->showConsentSheet());
        EXPECT_TRUE(m_model->connectingRegion().isEmpty());
        EXPECT_EQ(lastEvent(u"bank_connect_abandoned"_s),
                  (QMap<QString, QString> {{u"reason"_s, u"provider_error"_s}}));
    }
    // Only the good link at the top counts as a start; a refused link reports
    // bank_connect_abandoned alone.
    EXPECT_EQ(events(u"bank_connect_started"_s).size(), 1);
}

// The service's detail text is shown when it sends one, and fixed sentences stand in otherwise.
// All cases use the same model, so each one also retries from the error phase left by the case
// before.
TEST_F(BankConnectViewModelTest, AFailedLinkRequestShowsTheFailureSentence)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString message;
    } cases[] = {
            {"refused with the service's words",
             Fake::Answer::json({{"detail", "Connections are paused for maintenance."}}, 503),
             u"Connections are paused for maintenance."_s},
            {"refused without words",
             {.status = 500, .body = ""},
             u"Something went wrong. Please try again."_s},
            {"no answer",
             {.dropConnection = true},
             u"No response from server. Check your connection."_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.script("POST", authLinkPath, testCase.answer);
        runTask(m_model->connect(u"AU"_s));
        EXPECT_EQ(m_model->state(),
                  BankConnectState::error(LocalizedText::fixed(testCase.message)));
        EXPECT_TRUE(m_model->connectingRegion().isEmpty());
        EXPECT_FALSE(m_model->showConsentSheet());
        EXPECT_EQ(lastEvent(u"bank_connect_abandoned"_s),
                  (QMap<QString, QString> {{u"reason"_s, u"provider_error"_s}}));
    }

    m_fake.script("POST", authLinkPath,
                  Fake::Answer::json({{"authLink", "https://consent.bank.example/start"}}));
    runTask(m_model->connect(u"AU"_s));
    EXPECT_EQ(m_model->phase(), Phase::awaitingConsent) << "trying again starts afresh";
}

// Closing the sheet posts a callback with empty parameters, then asks for the list a single time
// instead of polling. The post is answered with 404 in every case, so the look at the list has to
// go ahead despite a refusal. A failing list is treated like one without a connected bank: back to
// idle, with no error shown.
TEST_F(BankConnectViewModelTest, ClosingTheConsentPageWithoutACallbackLooksOnceForTheBank)
{
    const struct
    {
        const char *name;
        Fake::Answer list;
        Phase phase;
        QString completedRoute;
        QString abandonedReason;
    } cases[] = {
            {"a bank got connected anyway",
             connectionsPage("connected"),
             Phase::connected,
             u"dismissed"_s,
             {}},
            {"no bank connected",
             connectionsPage("expired"),
             Phase::idle,
             {},
             u"consent_cancelled"_s},
            {"the list fails",
             {.status = 500, .body = ""},
             Phase::idle,
             {},
             u"consent_cancelled"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_model = makeModel();
        m_fake.script("POST", authLinkPath,
                      Fake::Answer::json({{"authLink", "https://consent.bank.example/start"}}));
        runTask(m_model->connect(u"AU"_s));
        // Scripted only after connect has finished, ready for the two requests that closing the
        // sheet sends. The empty completedRoute or abandonedReason in the table means that no such
        // event is expected.
        m_fake.script("POST", callbackPath, {.status = 404, .body = R"({"detail":"No consent."})"});
        m_fake.script("GET", connectionsPath, testCase.list);
        const auto completedBefore = events(u"bank_connect_completed"_s).size();
        const auto abandonedBefore = events(u"bank_connect_abandoned"_s).size();
        const int routerCallsBefore = m_router.bankConnections;

        auto closing = m_model->consentSheetClosed();
        // The task ends by itself when no bank is connected, but sleeps on the clock for the pause
        // when one is. Waiting for either lets one sequence serve all cases; without the advance
        // below, the connected case would never finish.
        ASSERT_TRUE(runUntil([&] { return closing.isReady() || m_clock.sleepers() > 0; }));
        m_clock.advance(1500ms);
        runTask(std::move(closing));

        EXPECT_FALSE(m_model->showConsentSheet());
        EXPECT_EQ(m_fake.requestsTo("POST", callbackPath).back().jsonBody(),
                  json({{"params", json::object()}}));
        EXPECT_EQ(m_model->phase(), testCase.phase);
        const auto completed = events(u"bank_connect_completed"_s).mid(completedBefore);
        const auto abandoned = events(u"bank_connect_abandoned"_s).mid(abandonedBefore);
        if (testCase.completedRoute.isEmpty()) {
            EXPECT_TRUE(completed.isEmpty());
            EXPECT_EQ(m_router.bankConnections, routerCallsBefore);
        } else {
            EXPECT_EQ(completed,
                      (QList<QMap<QString, QString>> {{{u"route"_s, testCase.completedRoute}}}));
            EXPECT_EQ(m_router.bankConnections, routerCallsBefore + 1);
        }
        if (testCase.abandonedReason.isEmpty())
            EXPECT_TRUE(abandoned.isEmpty());
        else
            EXPECT_EQ(abandoned,
                      (QList<QMap<QString, QString>> {{{u"reason"_s, testCase.abandonedReason}}}));
    }
}

// Once a callback has been taken, the closing sheet is just a consequence of it. A second post or
// a cancelled poller here would disturb a connection already under way.
TEST_F(BankConnectViewModelTest, ClosingTheConsentPageAfterTheCallbackChangesNothing)
{
    m_fake.script("POST", callbackPath, callbackTaken());
    startPolling();
    const auto posted = m_fake.requestCount("POST", callbackPath);

    runTask(m_model->consentSheetClosed());
    EXPECT_EQ(m_model->phase(), Phase::polling);
    EXPECT_EQ(m_fake.requestCount("POST", callbackPath), posted);
    EXPECT_EQ(m_clock.sleepers(), 1) << "the poller runs on";
}

TEST_F(BankConnectViewModelTest, CallbacksDeliveredThroughTheRelayReachTheLiveModel)
{
    m_fake.script("POST", callbackPath, callbackTaken(), FakeService::Repeat::Always);
    // A relayed callback is accepted only in this phase, so the test sets it directly instead of
    // going through connect.
    m_model->setState(BankConnectState::awaitingConsent());
    m_relay->deliver({});
    ASSERT_TRUE(runUntil([&] { return m_clock.sleepers() == 1; }));
    EXPECT_EQ(m_fake.requestsTo("POST", callbackPath).back().jsonBody(),
              json({{"params", json::object()}}))
            << "a link without query items posts empty parameters";

    // The relay lets go of a model that has gone: only the live one posts.
    m_model.reset();
    m_relay->deliver({{u"code"_s, u"late"_s}});
    m_model = makeModel();
    m_model->setState(BankConnectState::awaitingConsent());
    m_relay->deliver({{u"code"_s, u"again"_s}});
    ASSERT_TRUE(runUntil([&] { return m_clock.sleepers() == 1; }));
    const auto posted = m_fake.requestsTo("POST", callbackPath);
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted.back().jsonBody(), json({{"params", {{"code", "again"}}}}));
}

// The check for awaitingConsent applies to the relay's path. handleCallback called directly starts
// from idle as well, and lets a second call replace the first, as the tests above do.
TEST_F(BankConnectViewModelTest, ARelayedConsentCountsOnlyWhileAwaitedAndOnlyOnce)
{
    m_fake.script("POST", callbackPath, callbackTaken(), FakeService::Repeat::Always);
    m_relay->deliver({{u"code"_s, u"unasked"_s}});
    EXPECT_EQ(m_model->phase(), Phase::idle) << "a link nobody waits for starts nothing";

    m_model->setState(BankConnectState::awaitingConsent());
    m_relay->deliver({{u"code"_s, u"awaited"_s}});
    ASSERT_TRUE(runUntil([&] { return m_clock.sleepers() == 1; }));
    // The first accepted callback moved the model on to polling, so the same kind of link arriving
    // again is dropped and the running poller is left alone.
    m_relay->deliver({{u"code"_s, u"replayed"_s}});
    const auto posted = m_fake.requestsTo("POST", callbackPath);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted.front().jsonBody(), json({{"params", {{"code", "awaited"}}}}));
}

} // namespace
