#include "App/Composition.h"

#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Platform/WebAuthenticationSession.h"
#include "Services/AppUpdateStore.h"
#include "Services/AuthService.h"
#include "Services/BankConsentRelay.h"
#include "Services/BankingService.h"
#include "Services/FeatureFlagStore.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "TestSupport/ApplicationServiceComposition.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/SignOutStores.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/RootViewModel.h"
#include "ViewModels/BankConnect/ManualClock.h"
#include "ViewModels/Onboarding/BrowserSheetModel.h"
#include "ViewModels/Onboarding/BudgetSetup.h"
#include "ViewModels/Onboarding/ConnectBankModel.h"
#include "ViewModels/Onboarding/WebSignInSession.h"
#include "ViewModels/ScreenWiring.h"

#include "DemoNewcomer.h"
#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Screen = RootViewModel::Screen;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// The onboarding of the fake service's newcomer, over the application as start-up wires it: the
// shared client, router and root, the bank step's models, and a browser that takes every page.
// Only the connection flow's clock is the test's.
class NewcomerOnboardingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_preferences.isValid());
        m_fake.start();
        // Stores an earlier test of the same run left behind may hold a client that is gone;
        // the application starts without them.
        TestSupport::forgetSignOutStores();
        composeApplication(QUrl(QString::fromStdString(m_fake.baseUrl())),
                           TestSupport::platformWithoutTheSystem());
        runTask(TokenStore::shared()->load());
        // As the root view takes it when it first appears.
        runTask(AppRouter::shared()->restoreSession());
        ScreenWiring<BrowserSheetModel>::install([browser = m_browser] {
            return BrowserSheetModel::Dependencies {browser, [](const QUrl &link) {
                                                        AppRouter::shared()->handleIncomingURL(
                                                                link);
                                                    }};
        });
        ScreenWiring<WebSignInSession>::install([browser = m_browser] {
            return WebSignInSession::Dependencies {WebAuthenticationSession::inBrowser(browser)};
        });
        m_root = std::make_unique<RootViewModel>();
    }

    void TearDown() override
    {
        m_bankStep.reset();
        m_root.reset();
        TestSupport::forgetSignOutStores();
    }

    // Signs in as the sign-in screen does.
    void signIn()
    {
        AuthService auth;
        const LoginOutcome outcome = runTask(auth.submitLogin(
                QString::fromUtf8(Fake::DemoNewcomer::email), u"orvanta-demo"_s, {}));
        const auto *session = std::get_if<LoginResponse>(&outcome.value);
        ASSERT_TRUE(session) << "the newcomer needs no code";
        AppRouter::shared()->startSession(session->accessToken, session->refreshToken);
    }

    // The bank step's model as its screen makes it, on the test's clock.
    void showBankStep()
    {
        const auto banking = std::make_shared<BankingService>();
        ConnectBankModel::Dependencies dependencies;
        dependencies.authLinks = banking;
        dependencies.regions = banking;
        dependencies.banking = banking;
        dependencies.defaults = UserDefaults::standard();
        dependencies.clock = m_clock.clock();
        dependencies.deviceRegion = [] {
            return std::optional<QString>(u"AU"_s);
        };
        dependencies.skipBankStep = [] {
            AppRouter::shared()->setBankStepOwed(false);
        };
        m_bankStep = std::make_unique<ConnectBankModel>(ConnectBankModel::Use::onboardingStep,
                                                        std::move(dependencies));
        m_bankStep->shown();
    }

    TestSupport::ScopedPreferences m_preferences;
    FakeService m_fake {TestSupport::ordinaryServiceTime()};
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    TestSupport::RecordingWidgetCenter m_widgets;
    const std::shared_ptr<TestSupport::RecordingBrowser> m_browser
            = std::make_shared<TestSupport::RecordingBrowser>();
    ManualClock m_clock;
    std::unique_ptr<RootViewModel> m_root;
    std::unique_ptr<ConnectBankModel> m_bankStep;
};

TEST_F(NewcomerOnboardingTest, TheConsentPagesLinkConnectsTheBankAndTheMainTabsFollow)
{
    signIn();
    ASSERT_EQ(m_root->screen(), Screen::Intro);
    ASSERT_TRUE(runUntil([] {
        return FeatureFlagStore::shared()->armState().kind() == OnboardingArmState::known;
    }));

    AppRouter::shared()->finishIntro();
    ASSERT_EQ(m_root->screen(), Screen::BankStep) << "the service put the newcomer in bank_first";

    showBankStep();
    runTask(m_bankStep->connectInRegion(u"AU"_s));
    ASSERT_TRUE(m_bankStep->flow()->showConsentSheet());
    const QUrl consentPage = m_bankStep->flow()->consentURL();

    // The browser sheet the screen presents for the page, which the bank ends with the
    // application's link; a second launch hands that link to the waiting sheet.
    BrowserSheetModel sheet;
    sheet.setUrl(consentPage);
    sheet.setReturnsToApp(true);
    sheet.setCallbackHost(u"bank-connected"_s);
    sheet.componentComplete();
    ASSERT_TRUE(runUntil([&] { return sheet.waiting(); }));
    EXPECT_EQ(m_browser->pages, QList<QUrl> {consentPage});
    ASSERT_TRUE(
            WebAuthenticationSession::deliver(QString::fromUtf8(Fake::DemoNewcomer::returnLink)));

    ASSERT_TRUE(runUntil([&] { return m_clock.sleepers() == 1; })) << "polling for the bank";
    EXPECT_FALSE(m_bankStep->flow()->callbackFailed()) << "the service took the consent";
    m_clock.advance(3s);
    ASSERT_TRUE(runUntil([&] { return m_bankStep->isConnected(); }));
    EXPECT_EQ(m_root->screen(), Screen::BankStep) << "while the connected message shows";
    m_clock.advance(1500ms);
    ASSERT_TRUE(runUntil([&] { return m_root->screen() == Screen::Main; }));
    EXPECT_TRUE(AppRouter::shared()->needsBudgetSetup()) << "the checklist still offers it";

    // Budget setup, as the checklist opens it, offers the bank's spending.
    BudgetSetup setup;
    setup.load();
    ASSERT_TRUE(runUntil([&] { return !setup.model()->isLoadingSuggestions(); }));
    EXPECT_FALSE(setup.model()->isEmpty());
    setup.skip();
    EXPECT_FALSE(AppRouter::shared()->needsBudgetSetup());
    EXPECT_EQ(m_root->screen(), Screen::Main);
}

} // namespace
