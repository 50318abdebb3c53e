/*
 * Runs a ConnectBankModel with the real API client and BankingService against a fake server that
 * gives scripted answers, and records what reaches the router and analytics. An answer has to be
 * scripted before the call that makes the request. Polls and pauses wait on a manual clock, so
 * time passes for them only when a test advances it. Table tests build a new model for each row on
 * the same fixture, so whatever outlives a model, such as the remembered regions, the captured
 * events and the request counts, is cleared or measured against a count taken beforehand.
 */
#include "ViewModels/Onboarding/ConnectBankModel.h"

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Services/BankConsentRelay.h"
#include "Services/BankRegionStore.h"
#include "Services/BankingService.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/BankConnect/ManualClock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using nlohmann::json;
using Area = ConnectBankModel::RegionArea;
using Phase = BankConnectState::Phase;
using Use = ConnectBankModel::Use;
using Properties = QMap<QString, QString>;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// The fake finds its answer by method and path, so these have to match what the client requests.
constexpr auto regionsPath = "bank/regions/";
constexpr auto bankConnectionsPath = "bank/connections/";
constexpr auto bankCallbackPath = "bank/callback/";
constexpr auto bankAuthLinkPath = "bank/connections/auth-link/";
// Where the region store keeps the last list between screens.
const QString rememberedRegionsKey = u"bankRegionList"_s;

// Without a suggestion the field is still present, as a JSON null.
Fake::Answer regionList(const json &regions, const json &suggested = nullptr)
{
    return Fake::Answer::json({{"regions", regions}, {"suggested", suggested}});
}

const json connectBankAustralia = {{"code", "AU"}, {"name", "Australia"}, {"flag", "🇦🇺"}};
const json connectBankNewZealand = {{"code", "NZ"}, {"name", "New Zealand"}, {"flag", "🇳🇿"}};
const json connectBankUnitedKingdom = {{"code", "GB"}, {"name", "United Kingdom"}, {"flag", "🇬🇧"}};

Fake::Answer serviceFailure()
{
    return Fake::Answer::json({{"detail", "Upstream unavailable."}}, 503);
}

// A single page with one connection; the null links say that no other page follows.
Fake::Answer bankConnectionsPage(const std::string &status, bool awaitingFirstData = false)
{
    const json connection = {{"id", "c0ffee00-0000-4000-8000-000000000001"},
                             {"institutionName", "Harbour Bank"},
                             {"status", status},
                             {"awaitingFirstData", awaitingFirstData}};
    return Fake::Answer::json(
            {{"count", 1}, {"next", nullptr}, {"previous", nullptr}, {"results", {connection}}});
}

class ConnectBankModelTest : public ::testing::Test
{
protected:
    ConnectBankModelTest()
    {
        // Each test gets its own relay, put in place before any model exists, so no callback
        // carries over from another test.
        BankConsentRelay::setShared(m_relay);
        // The server has to run before its base URL is read for the client.
        m_fake.start();
        m_client = std::make_unique<APIClient>(APIClient::Dependencies {
                std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
                []() -> QCoro::Task<> { co_return; },
                QUrl(QString::fromStdString(m_fake.baseUrl()))});
        m_service = std::make_shared<BankingService>(*m_client);
    }

    // The model goes before all other members, so whatever it does on its way out still finds the
    // service, clock and recorders in place.
    ~ConnectBankModelTest() override { m_model.reset(); }

    // This check cannot move to the constructor: an ASSERT macro returns from its function, which
    // a constructor does not allow.
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }

    // Replaces the model of an earlier table row together with its tester and spy, so the
    // dismissals are counted from zero for each model.
    void makeModel(Use use)
    {
        ConnectBankModel::Dependencies dependencies;
        // One BankingService fills all three roles, so links, regions and connections all go
        // through the same fake server.
        dependencies.authLinks = m_service;
        dependencies.regions = m_service;
        dependencies.banking = m_service;
        dependencies.defaults = UserDefaults::standard();
        dependencies.clock = m_clock.clock();
        // Reads the fixture's value when it is called, so a test picks the region by setting
        // m_deviceRegion.
        dependencies.deviceRegion = [this] {
            return m_deviceRegion;
        };
        dependencies.skipBankStep = [this] {
            ++m_skippedSteps;
        };
        m_model = std::make_unique<ConnectBankModel>(use, std::move(dependencies));
        m_regionsTester = std::make_unique<QAbstractItemModelTester>(
                m_model->regions(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_dismissals
                = std::make_unique<QSignalSpy>(m_model.get(), &ConnectBankModel::dismissRequested);
    }

    // Loads the region list the service answers, as the screen does when it comes on screen.
    void loadRegions(Fake::Answer answer)
    {
        m_fake.script("GET", regionsPath, std::move(answer));
        runTask(m_model->regionStore()->load({}));
    }

    // The callback arrives and the first poll finds the connection in that state.
    void connectThroughCallback(const Fake::Answer &connections)
    {
        // Both answers are in place before the callback is handled, because handling it leads to
        // the requests.
        m_fake.script("POST", bankCallbackPath,
                      Fake::Answer::json({{"success", true}, {"message", "Consent received."}}));
        m_fake.script("GET", bankConnectionsPath, connections);
        m_model->flow()->handleCallback({{u"code"_s, u"consent-code"_s}});
        // Waits until the flow is asleep before its first poll; advancing the clock sooner would
        // find no sleeper to wake.
        ASSERT_TRUE(runUntil([&] { return m_clock.sleepers() == 1; }));
        m_clock.advance(3s);
        ASSERT_TRUE(runUntil([&] { return m_model->flow()->phase() == Phase::connected; }));
    }

    QList<Properties> events(const QString &name) const
    {
        QList<Properties> found;
        for (const auto &capture : m_analytics.client().captures) {
            if (capture.event == name) {
                // The variant is dropped so that expected properties list only what the tests are
                // about.
                auto properties = capture.properties;
                properties.remove(u"variant"_s);
                found.append(properties);
            }
        }
        return found;
    }

    std::size_t requests(std::string_view method, std::string_view path) const
    {
        return m_fake.requestCount(method, path);
    }

    // Declared first, so the scoped preferences are in place before all other members are built
    // and outlast them.
    TestSupport::ScopedPreferences m_preferences;
    FakeService m_fake {TestSupport::ordinaryServiceTime()};
    std::unique_ptr<APIClient> m_client;
    std::shared_ptr<BankingService> m_service;
    ManualClock m_clock;
    TestSupport::RecordingAppRouting m_router;
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<BankConsentRelay> m_relay = std::make_shared<BankConsentRelay>();
    // None of the region lists here contains DE, so a request for it can only come from the
    // device's region.
    std::optional<QString> m_deviceRegion = u"DE"_s;
    int m_skippedSteps = 0;
    std::unique_ptr<ConnectBankModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_regionsTester;
    std::unique_ptr<QSignalSpy> m_dismissals;
};

TEST_F(ConnectBankModelTest, TheRegionAreaFollowsWhatTheServiceKnowsOfRegions)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        Area area;
    } cases[] = {
            {"regions",
             regionList(json::array({connectBankAustralia, connectBankNewZealand}), "NZ"),
             Area::Picker},
            {"an empty list", regionList(json::array()), Area::NoRegions},
            {"no list and none remembered", serviceFailure(), Area::ConnectButton},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The list loaded in the first row may be remembered, and the failing row would then show
        // it instead of the plain button.
        UserDefaults::standard()->remove(rememberedRegionsKey);
        makeModel(Use::additionalBank);
        EXPECT_EQ(m_model->regionArea(), Area::Spinner);
        QSignalSpy changes(m_model.get(), &ConnectBankModel::regionAreaChanged);

        loadRegions(testCase.answer);
        EXPECT_EQ(m_model->regionArea(), testCase.area);
        // One load gives one change, from the spinner straight to the final area.
        EXPECT_EQ(changes.count(), 1);
    }
}

TEST_F(ConnectBankModelTest, TheRegionsListALoadedListInPickerOrder)
{
    UserDefaults::standard()->remove(rememberedRegionsKey);
    makeModel(Use::additionalBank);
    EXPECT_EQ(m_model->regions()->count(), 0);

    // The service lists AU, NZ, GB and suggests NZ. The picker moves the suggested region to the
    // front and leaves the others in their order.
    loadRegions(regionList(
            json::array({connectBankAustralia, connectBankNewZealand, connectBankUnitedKingdom}),
            "NZ"));
    QStringList regions;
    for (const BankRegionRow &region : m_model->regions()->rows()) {
        regions.append(QStringList {region.code, region.name, region.flag,
                                    region.isSuggested ? u"suggested"_s : u"-"_s}
                               .join(u' '));
    }
    EXPECT_EQ(regions,
              (QStringList {u"NZ New Zealand 🇳🇿 suggested"_s, u"AU Australia 🇦🇺 -"_s,
                            u"GB United Kingdom 🇬🇧 -"_s}));
}

TEST_F(ConnectBankModelTest, TheOnboardingStepEndsByItselfWhenTheServiceAlreadyHasALiveBank)
{
    const struct
    {
        const char *name;
        Use use;
        // No value means that the row expects no request for the connections at all.
        std::optional<Fake::Answer> connections;
        int routerCalls;
        std::size_t viewedEvents;
    } cases[] = {
            {"onboarding, a live bank", Use::onboardingStep, bankConnectionsPage("connected"), 1,
             1},
            {"onboarding, a bank still connecting", Use::onboardingStep,
             bankConnectionsPage("connecting"), 0, 1},
            {"onboarding, the list fails", Use::onboardingStep, serviceFailure(), 0, 1},
            {"added bank: no check at all", Use::additionalBank, std::nullopt, 0, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_router.bankConnections = 0;
        m_analytics.client().captures.clear();
        m_fake.script("GET", regionsPath, regionList(json::array({connectBankAustralia})));
        if (testCase.connections)
            m_fake.script("GET", bankConnectionsPath, *testCase.connections);
        const auto listedBefore = requests("GET", bankConnectionsPath);
        makeModel(testCase.use);

        // Loads the regions and, in the onboarding step only, also asks for the connections, so
        // both have to be waited for.
        m_model->shown();
        ASSERT_TRUE(runUntil([&] { return m_model->regionArea() != Area::Spinner; }));
        if (testCase.connections) {
            // Rows that expect no router call meet the last wait at once, so this one makes sure
            // that the check was sent.
            ASSERT_TRUE(
                    runUntil([&] { return requests("GET", bankConnectionsPath) > listedBefore; }));
        }
        ASSERT_TRUE(runUntil([&] { return m_router.bankConnections == testCase.routerCalls; }));

        EXPECT_EQ(m_router.bankConnections, testCase.routerCalls);
        EXPECT_EQ(requests("GET", bankConnectionsPath) - listedBefore,
                  testCase.connections ? 1u : 0u);
        EXPECT_EQ(std::size_t(events(u"onboarding_bank_viewed"_s).size()), testCase.viewedEvents);
        EXPECT_EQ(m_model->flow()->phase(), Phase::idle) << "a failed check changes nothing";
    }
}

TEST_F(ConnectBankModelTest, NotNowSkipsTheOnboardingStepOnlyWhileNoBankIsConnected)
{
    const struct
    {
        const char *name;
        Use use;
        bool routerHasBank;
        int dismissals;
        int skippedSteps;
        // The event goes with a step that is really skipped, not with each press of the button.
        std::size_t skippedEvents;
    } cases[] = {
            {"added bank: the sheet closes", Use::additionalBank, false, 1, 0, 0},
            {"onboarding, no bank yet", Use::onboardingStep, false, 0, 1, 1},
            {"onboarding, a bank connected meanwhile", Use::onboardingStep, true, 0, 0, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_analytics.client().captures.clear();
        m_skippedSteps = 0;
        // The router says whether a bank was connected in the meantime; notNow gets no scripted
        // connection list to look at.
        m_router.connected = testCase.routerHasBank;
        makeModel(testCase.use);

        m_model->notNow();
        EXPECT_EQ(m_dismissals->count(), testCase.dismissals);
        EXPECT_EQ(m_skippedSteps, testCase.skippedSteps);
        EXPECT_EQ(std::size_t(events(u"onboarding_bank_skipped"_s).size()), testCase.skippedEvents);
    }
}

TEST_F(ConnectBankModelTest, AFailedRegionTapShowsTheErrorAndLoadsTheRegionsAgain)
{
    makeModel(Use::onboardingStep);
    // Starts with two regions, so the reload is visible in the count.
    loadRegions(regionList(json::array({connectBankAustralia, connectBankNewZealand}), "NZ"));
    m_fake.script("POST", bankAuthLinkPath,
                  Fake::Answer::json({{"detail", "No consent today."}}, 400));
    // Scripted after the first load, so it answers the reload. AU is missing from it, and a count
    // of 1 proves that the picker took the new list.
    m_fake.script("GET", regionsPath, regionList(json::array({connectBankNewZealand}), "NZ"));
    const auto loadedBefore = requests("GET", regionsPath);

    runTask(m_model->connectInRegion(u"AU"_s));
    EXPECT_TRUE(m_model->hasError());
    EXPECT_FALSE(m_model->flow()->errorMessage().isEmpty());
    EXPECT_FALSE(m_model->isBusy()) << "\"Not now\" is offered again";
    EXPECT_EQ(requests("POST", bankAuthLinkPath), 1u);
    EXPECT_EQ(m_fake.requestsTo("POST", bankAuthLinkPath).front().jsonBody(),
              json({{"region", "AU"}}));
    EXPECT_EQ(requests("GET", regionsPath) - loadedBefore, 1u);
    EXPECT_EQ(m_model->regions()->count(), 1);
    // The tap is recorded although the connection failed, with the region tapped beside the one
    // suggested.
    EXPECT_EQ(events(u"onboarding_bank_connect_tapped"_s),
              (QList<Properties> {{{u"region"_s, u"AU"_s}, {u"suggested_region"_s, u"NZ"_s}}}));
}

TEST_F(ConnectBankModelTest, TryAgainWithoutARegionListFirstTriesTheListAgain)
{
    const struct
    {
        const char *name;
        Fake::Answer retriedList;
        std::optional<QString> deviceRegion;
        Area areaAfter;
        // No value means no link is requested; an empty object means that one is requested without
        // a region.
        std::optional<json> linkRequest;
        // An empty list means no event, while a list holding one empty map means one event without
        // properties.
        QList<Properties> tapped;
    } cases[] = {
            {"the list loads now: the picker, no connection",
             regionList(json::array({connectBankAustralia})),
             u"DE"_s,
             Area::Picker,
             std::nullopt,
             {}},
            {"still no list: connects in the device's region",
             serviceFailure(),
             u"DE"_s,
             Area::ConnectButton,
             json({{"region", "DE"}}),
             {{{u"region"_s, u"DE"_s}}}},
            {"still no list, a device without a region",
             serviceFailure(),
             std::nullopt,
             Area::ConnectButton,
             json::object(),
             {{}}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_analytics.client().captures.clear();
        m_deviceRegion = testCase.deviceRegion;
        UserDefaults::standard()->remove(rememberedRegionsKey);
        makeModel(Use::onboardingStep);
        // The first round fails both the list and the link, which leaves the model in the error
        // state that a second press starts from.
        loadRegions(serviceFailure());
        m_fake.script("POST", bankAuthLinkPath, Fake::Answer::json({{"detail", "Busy."}}, 400));
        runTask(m_model->connectFromDevice());
        ASSERT_TRUE(m_model->hasError());
        // Removes the event of the first press, so only the second one is compared.
        m_analytics.client().captures.clear();
        m_fake.script("GET", regionsPath, testCase.retriedList);
        m_fake.script("POST", bankAuthLinkPath, Fake::Answer::json({{"detail", "Busy."}}, 400));
        const auto linksBefore = requests("POST", bankAuthLinkPath);

        // With an error showing and no list, this press asks for the regions first. In the first
        // row they arrive and the picker takes over, so no link is requested; in the other rows
        // the press goes on to connect.
        runTask(m_model->connectFromDevice());
        EXPECT_EQ(m_model->regionArea(), testCase.areaAfter);
        EXPECT_EQ(requests("POST", bankAuthLinkPath) - linksBefore, testCase.linkRequest ? 1u : 0u);
        if (testCase.linkRequest) {
            const auto sent = m_fake.requestsTo("POST", bankAuthLinkPath).back();
            // A request without a region may have an empty body, which counts here as an empty
            // object.
            EXPECT_EQ(sent.body.empty() ? json::object() : sent.jsonBody(), *testCase.linkRequest);
        }
        EXPECT_EQ(events(u"onboarding_bank_connect_tapped"_s), testCase.tapped);
    }
}

TEST_F(ConnectBankModelTest, AConnectedBankEndsTheScreenOnceItsFirstDataIsInOrAcknowledged)
{
    const struct
    {
        const char *name;
        Use use;
        bool awaitingFirstData;
        // After the pauses, without any click.
        int dismissalsByThemselves;
        // After "Got it", where it is offered.
        int dismissalsAfterGotIt;
        int routerCallsAfterGotIt;
    } cases[] = {
            {"added bank, data in: closes 1.2 s later", Use::additionalBank, false, 1, 1, 1},
            {"added bank awaiting data: waits for Got it", Use::additionalBank, true, 0, 1, 1},
            {"onboarding awaiting data: the router moves on", Use::onboardingStep, true, 0, 0, 1},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_router.bankConnections = 0;
        makeModel(testCase.use);

        connectThroughCallback(bankConnectionsPage("connected", testCase.awaitingFirstData));
        EXPECT_TRUE(m_model->showsOverlay());
        EXPECT_TRUE(m_model->isConnected());
        // The pause is 1200 ms: at 1199 ms the screen must still be open, and the next millisecond
        // completes it.
        m_clock.advance(1199ms);
        EXPECT_EQ(m_dismissals->count(), 0) << "the connected message is read first";
        m_clock.advance(1ms);
        EXPECT_EQ(m_dismissals->count(), testCase.dismissalsByThemselves);
        // Ten more seconds show that no second dismissal follows and that a bank awaiting its data
        // does not close the screen by itself.
        m_clock.advance(10s);
        EXPECT_EQ(m_dismissals->count(), testCase.dismissalsByThemselves);

        if (testCase.awaitingFirstData) {
            // While the first data is missing, the router hears of the bank only after the
            // acknowledgement.
            EXPECT_EQ(m_router.bankConnections, 0);
            m_model->acknowledgeConnected();
            EXPECT_EQ(m_dismissals->count(), testCase.dismissalsAfterGotIt);
        }
        // In the first row there was no click, so the router was told when the pause ended. In the
        // onboarding row the router call takes the place of a dismissal.
        EXPECT_EQ(m_router.bankConnections, testCase.routerCallsAfterGotIt);
    }
}

TEST_F(ConnectBankModelTest, ClosingTheConsentPageTwiceReturnsToIdleOnce)
{
    makeModel(Use::additionalBank);
    m_fake.script("POST", bankAuthLinkPath,
                  Fake::Answer::json({{"authLink", "https://consent.bank.example/start"}}));
    // The task ends once the link is there; the flow then stays in awaitingConsent until the page
    // is closed or a callback arrives.
    runTask(m_model->connectInRegion(u"AU"_s));
    ASSERT_EQ(m_model->flow()->phase(), Phase::awaitingConsent);
    EXPECT_TRUE(m_model->isBusy());
    // A connection that is still connecting is not a live bank, so the check after closing leads
    // back to idle and not to connected.
    m_fake.script("GET", bankConnectionsPath, bankConnectionsPage("connecting"));
    // Created only now, so it counts just the change that closing the page brings.
    QSignalSpy stateChanges(m_model.get(), &ConnectBankModel::flowStateChanged);

    m_model->consentDismissed();
    // The second close must neither ask for the connections again nor announce another change.
    m_model->consentDismissed();
    // No connection request was made earlier in this test, so the total can be compared without a
    // count taken before.
    ASSERT_TRUE(runUntil([&] { return requests("GET", bankConnectionsPath) == 1u; }));
    EXPECT_EQ(m_model->flow()->phase(), Phase::idle);
    EXPECT_EQ(stateChanges.count(), 1);
    EXPECT_FALSE(m_model->flow()->showConsentSheet());
}

} // namespace
