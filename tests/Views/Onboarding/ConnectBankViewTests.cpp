/*
 * Exercises the bank-connection screen with its region list and consent links answered by hand, so
 * a test can stop between a request and its answer. show() builds a real ConnectBankModel over
 * FakeBankServices, places the screen over a sheet host and settles the region request. After that
 * a test clicks a region and answers its link, or sets the state of the model's flow directly, and
 * looks at the buttons, the overlay or the consent sheet. Pages the sheet opens end in a recording
 * browser. The wirings from SetUp must be installed before show() loads the screen.
 */
#include "Views/ViewTest.h"

#include "Networking/APIClient.h"
#include "Platform/UserDefaults.h"
#include "Services/AuthLinkServicing.h"
#include "Services/BankConsentRelay.h"
#include "Services/BankRegionServicing.h"
#include "Services/BankingService.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAppRouting.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/Onboarding/BrowserSheetModel.h"
#include "ViewModels/Onboarding/ConnectBankModel.h"
#include "ViewModels/Onboarding/WebSignInSession.h"
#include "ViewModels/ScreenWiring.h"
#include "Views/Components/FrameColours.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using Phase = BankConnectState::Phase;
using TestSupport::runUntil;

namespace {

// One object plays both services. A request stays pending until the test answers or fails it by
// its call index, counted from 0, which lets a test look at the screen while it waits.
class FakeBankServices
    : public AuthLinkServicing
    , public BankRegionServicing
{
public:
    QCoro::Task<AuthLinkResponse> fetchAuthLink(std::optional<QString> region,
                                                Async::CancellationToken token) override
    {
        // This is a plain function and no coroutine, so the region is recorded at the moment of
        // the call, before the link has an answer.
        linkRegions.append(region);
        return links.next(std::move(token));
    }
    QCoro::Task<BankRegionList> fetchRegions(Async::CancellationToken token) override
    {
        return regions.next(std::move(token));
    }

    TestSupport::PendingAnswers<AuthLinkResponse> links;
    TestSupport::PendingAnswers<BankRegionList> regions;
    // One entry for each link asked for, in order; an empty list shows that no click reached a
    // region.
    QList<std::optional<QString>> linkRegions;
};

// The third value is the flag, which the button draws before the name but leaves out of its
// accessible name.
const BankRegion australia {u"AU"_s, u"Australia"_s, u"🇦🇺"_s};
const BankRegion newZealand {u"NZ"_s, u"New Zealand"_s, u"🇳🇿"_s};

class ConnectBankViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so no test goes on without
        // valid preferences.
        ASSERT_TRUE(m_preferences.isValid());
        // The fixture is made anew for each test, and the relay with it, so no consent passes from
        // one test to the next.
        BankConsentRelay::setShared(m_relay);
        // Pages to open go to m_browser and links the sheet hands on go to m_routed, which lets a
        // test tell the two apart.
        ScreenWiring<BrowserSheetModel>::install([this] {
            return BrowserSheetModel::Dependencies {m_browser, [this](const QUrl &link) {
                                                        m_routed.append(link);
                                                    }};
        });
        // The shared pointer is captured by value, so this wiring holds the browser itself; the
        // one above reaches the members through this.
        ScreenWiring<WebSignInSession>::install([browser = m_browser] {
            return WebSignInSession::Dependencies {WebAuthenticationSession::inBrowser(browser)};
        });
    }

    void TearDown() override { ViewTest::TearDown(); }

    // Shows the added-bank screen, whose start asks for nothing but the regions; the service
    // answers them with `regions`, or fails without a list.
    QQuickItem *show(const std::optional<BankRegionList> &regions)
    {
        ConnectBankModel::Dependencies dependencies;
        dependencies.authLinks = m_services;
        dependencies.regions = m_services;
        // Never reached: the callback and the polling are not started here.
        dependencies.banking = std::make_shared<BankingService>(m_client);
        dependencies.defaults = UserDefaults::standard();
        // The device is in Australia throughout, so New Zealand coming first can only be due to
        // the list's suggestion.
        dependencies.deviceRegion = [] {
            return std::optional<QString>(u"AU"_s);
        };
        dependencies.skipBankStep = [] {
        };
        m_model = new ConnectBankModel(ConnectBankModel::Use::additionalBank,
                                       std::move(dependencies));
        // The screen over a sheet host, as the window presents it.
        QQuickItem *view
                = m_view.loadSource(R"(
                import QtQuick
                import Pelfin
                Item {
                    property ConnectBankModel model
                    anchors.fill: parent
                    ConnectBankView {
                        anchors.fill: parent
                        isAdditional: true
                        model: parent.model
                        sheetHost: host
                    }
                    SheetHost { id: host; anchors.fill: parent }
                })",
                                    {{u"model"_s, QVariant::fromValue(m_model)}}, QSize(520, 820));
        // The result is null when the QML fails to load, which is why the tests assert on show()
        // before they touch m_model.
        if (!view)
            return nullptr;
        // As the screen's own model is: it goes with the screen.
        m_model->setParent(view);
        // m_services outlives a single show(), so the newest request is the one to settle. With
        // one request from each screen, a second show() in the same test finds a count of 2 and
        // answers call 1.
        const int call = m_services->regions.count() - 1;
        if (regions)
            m_services->regions.answer(call, *regions);
        else
            m_services->regions.fail(call);
        // The spinner gives way both to a list and to a failure, so one wait serves both branches.
        EXPECT_TRUE(runUntil(
                [&] { return m_model->regionArea() != ConnectBankModel::RegionArea::Spinner; }));
        m_view.settle();
        return view;
    }

    // The primary action is filled with the brand colour; the other regions wear a faint wash of
    // it.
    bool isPrimary(const QString &name)
    {
        // The item must exist, since its geometry is used without a check.
        const QQuickItem *button = m_view.find(name);
        const QImage frame = m_view.screenshot(u"ConnectBankView-"_s + name);
        // The colour is taken 6 units in from the left edge at half the button's height. The scene
        // position serves directly as a pixel position, which holds while the frame has one pixel
        // to a scene unit.
        const QColor fill
                = frame.pixelColor(button->mapToScene({6, button->height() / 2}).toPoint());
        return FrameColours::near(fill, Theme::shared()->palette().brand);
    }

    bool isEnabled(const QString &name) const { return m_view.find(name)->isEnabled(); }

    // Declared first, so the preferences are set up before the other members and outlast them.
    TestSupport::ScopedPreferences m_preferences;
    std::shared_ptr<BankConsentRelay> m_relay = std::make_shared<BankConsentRelay>();
    std::shared_ptr<FakeBankServices> m_services = std::make_shared<FakeBankServices>();
    // The refresh step does nothing and the address is loopback, so a stray request would not
    // leave the machine.
    APIClient m_client {APIClient::Dependencies {
            std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
            []() -> QCoro::Task<> { co_return; }, QUrl(u"http://127.0.0.1:9/"_s)}};
    TestSupport::RecordingAppRouting m_router;
    std::shared_ptr<TestSupport::RecordingBrowser> m_browser
            = std::make_shared<TestSupport::RecordingBrowser>();
    QList<QUrl> m_routed;
    // Owned by the view that show() returned last, and replaced by the next show(); it must not be
    // used after that view is gone.
    ConnectBankModel *m_model = nullptr;
};

TEST_F(ConnectBankViewTest, TheSuggestedRegionComesFirstAsTheOnlyPrimaryButton)
{
    // The second case suggests France, which is not in the list: Australia leads, yet neither
    // button is filled as primary, because nothing listed was suggested.
    const struct
    {
        const char *name;
        std::optional<QString> suggested;
        QString first;
        bool nzPrimary;
    } cases[] = {
            {"New Zealand suggested", u"NZ"_s, u"NZ"_s, true},
            {"a suggestion naming no listed region", u"FR"_s, u"AU"_s, false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Cleared before each case, so that a list stored under this key by the case before cannot
        // feed the next screen.
        UserDefaults::standard()->remove(u"bankRegionList"_s);
        ASSERT_TRUE(show(BankRegionList {{australia, newZealand}, testCase.suggested}));
        const QString second = testCase.first == "NZ"_L1 ? u"AU"_s : u"NZ"_s;
        QQuickItem *firstButton = m_view.find(u"connect-bank-region-"_s + testCase.first);
        QQuickItem *secondButton = m_view.find(u"connect-bank-region-"_s + second);
        ASSERT_TRUE(firstButton && secondButton);
        // Positions are compared in scene coordinates, which hold whatever items the two buttons
        // are nested in.
        EXPECT_LT(firstButton->mapToScene({}).y(), secondButton->mapToScene({}).y());
        EXPECT_EQ(isPrimary(u"connect-bank-region-NZ"_s), testCase.nzPrimary);
        EXPECT_FALSE(isPrimary(u"connect-bank-region-AU"_s));
        EXPECT_EQ(m_view.accessibleName(u"connect-bank-region-AU"_s), u"Australia"_s);
        EXPECT_EQ(m_view.text(u"connect-bank-region-AU"_s), u"🇦🇺 Australia"_s);
    }
    // The screen still shows the last case here, so these pictures have no primary region.
    screenshotAll(u"ConnectBankView-regions"_s);
}

TEST_F(ConnectBankViewTest, WhileALinkLoadsEveryRegionWaitsAndOnlyTheChosenOneSpins)
{
    // New Zealand is suggested but Australia gets clicked, so a spinner on the wrong button would
    // be noticed.
    ASSERT_TRUE(show(BankRegionList {{australia, newZealand}, u"NZ"_s}));

    m_view.click(u"connect-bank-region-AU"_s);
    // The link is asked for the clicked region, and the request is already out when the click
    // returns.
    ASSERT_EQ(m_services->linkRegions, (QList<std::optional<QString>> {u"AU"_s}));
    m_view.settle();
    EXPECT_FALSE(isEnabled(u"connect-bank-region-AU"_s));
    EXPECT_FALSE(isEnabled(u"connect-bank-region-NZ"_s));
    EXPECT_FALSE(isEnabled(u"connect-bank-not-now"_s));
    EXPECT_TRUE(m_view.isShown(u"connect-bank-region-AU-spinner"_s));
    EXPECT_FALSE(m_view.isShown(u"primary-action-spinner"_s)) << "the suggested region waits still";
    screenshotAll(u"ConnectBankView-loading-link"_s);

    // The link's arrival ends the loading and opens the consent: the regions can be chosen again,
    // while the way out stays disabled.
    m_services->links.answer(0, AuthLinkResponse {u"https://consent.bank.example/start"_s});
    ASSERT_TRUE(runUntil([&] { return m_model->flow()->phase() == Phase::awaitingConsent; }));
    m_view.settle();
    EXPECT_TRUE(isEnabled(u"connect-bank-region-AU"_s));
    EXPECT_TRUE(isEnabled(u"connect-bank-region-NZ"_s));
    EXPECT_FALSE(isEnabled(u"connect-bank-not-now"_s)) << "the consent is still open";
}

TEST_F(ConnectBankViewTest, WithoutARegionListOneButtonConnectsAndAfterAnErrorTriesAgain)
{
    // Without a list the region request fails, and the screen falls back to a single button that
    // names no region.
    ASSERT_TRUE(show(std::nullopt));
    EXPECT_EQ(m_view.text(u"connect-bank-connect"_s), u"Connect Bank"_s);
    EXPECT_FALSE(m_view.find(u"connect-bank-error"_s)->isVisible());

    // The state is set on the flow directly, so the error look is tested without a link that
    // fails.
    m_model->flow()->setState(
            BankConnectState::error(LocalizedText::fixed(u"Received an invalid consent URL."_s)));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"connect-bank-connect"_s), u"Try Again"_s);
    QQuickItem *banner = m_view.find(u"connect-bank-error"_s);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->property("message").toString(), u"Received an invalid consent URL."_s);
    EXPECT_TRUE(isEnabled(u"connect-bank-not-now"_s));
    screenshotAll(u"ConnectBankView-error"_s);
}

TEST_F(ConnectBankViewTest, TheSyncingOverlayCoversTheScreenUntilTheFlowLeavesIt)
{
    // With one region and no suggestion there is still a button underneath, which the click
    // further down aims at.
    ASSERT_TRUE(show(BankRegionList {{australia}, std::nullopt}));
    QQuickItem *overlay = m_view.find(u"bank-syncing-overlay"_s);
    EXPECT_FALSE(overlay->isVisible());

    m_model->flow()->setState(BankConnectState::polling());
    // The overlay fades in, so full opacity is awaited before its content is examined.
    ASSERT_TRUE(runUntil([&] { return overlay->opacity() == 1.0; }));
    EXPECT_EQ(m_view.text(u"syncing-title"_s), u"Syncing your accounts"_s);
    QQuickItem *ring = m_view.find(u"syncing-ring"_s);
    ASSERT_TRUE(ring);
    EXPECT_TRUE(runUntil([&] { return ring->rotation() > 0; })) << "the ring turns at once";
    // The click aims at the region button beneath; a recorded link request would show that it got
    // through.
    m_view.click(u"connect-bank-region-AU"_s);
    EXPECT_TRUE(m_services->linkRegions.isEmpty()) << "nothing under the overlay reacts";
    screenshotAll(u"ConnectBankView-syncing"_s);

    // The same overlay stays up and changes from syncing to connected. With no first data awaited,
    // it offers no button to dismiss it.
    m_model->flow()->setState(BankConnectState::connected());
    m_view.settle();
    EXPECT_EQ(m_view.text(u"connected-title"_s), u"You're connected."_s);
    EXPECT_EQ(m_view.text(u"connected-detail"_s), u"Loading your accounts…"_s);
    EXPECT_FALSE(m_view.find(u"connected-got-it"_s)->isVisible());
    screenshotAll(u"ConnectBankView-connected"_s);

    m_model->flow()->setState(BankConnectState::polling());
    m_view.settle();
    // The ring is looked up afresh because the first one went with the syncing content. The two
    // are compared by address alone, so the old pointer is not followed.
    QQuickItem *newRing = m_view.find(u"syncing-ring"_s);
    EXPECT_NE(newRing, ring) << "a new ring, starting again from the top";

    m_model->flow()->setState(BankConnectState::error(LocalizedText::fixed(u"Try later."_s)));
    // Awaited and not checked at once, as the overlay may take a moment to leave.
    EXPECT_TRUE(runUntil([&] { return !overlay->isVisible(); }));
}

TEST_F(ConnectBankViewTest, GotItIsOfferedOnlyWhileTheFirstDataIsOnItsWay)
{
    // The overlay is loaded on its own with its two properties set by hand, so neither a model nor
    // a flow takes part.
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        BankSyncingOverlay {
            width: 520
            height: 820
            isConnected: true
            isAwaitingFirstData: true
        })",
                                  {}, QSize(520, 820)));
    QQuickItem *overlay = m_view.find(u"bank-syncing-overlay"_s);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(m_view.text(u"connected-title"_s), u"Your bank is connected."_s);
    screenshotAll(u"BankSyncingOverlay-awaiting-data"_s);

    // The spy must exist before the click, since it counts only what is emitted after it was made.
    QSignalSpy acknowledgements(overlay, SIGNAL(acknowledged()));
    m_view.click(u"connected-got-it"_s);
    EXPECT_EQ(acknowledgements.count(), 1);
}

TEST_F(ConnectBankViewTest, TheConsentPageOpensInTheBrowserSheetAndCancelClosesIt)
{
    ASSERT_TRUE(show(BankRegionList {{australia, newZealand}, u"AU"_s}));
    m_view.click(u"connect-bank-region-AU"_s);
    m_services->links.answer(0, AuthLinkResponse {u"https://consent.bank.example/start"_s});
    ASSERT_TRUE(runUntil([&] { return m_model->flow()->phase() == Phase::awaitingConsent; }));

    ASSERT_TRUE(m_view.waitFor(u"browser-sheet-cancel"_s));
    // The sheet can be up before the browser has been given its page, so that is awaited
    // separately.
    ASSERT_TRUE(runUntil([&] { return !m_browser->pages.isEmpty(); }));
    EXPECT_EQ(m_browser->pages, QList<QUrl> {QUrl(u"https://consent.bank.example/start"_s)});
    m_view.screenshot(u"ConnectBankView-consent-waiting"_s);

    m_view.click(u"browser-sheet-cancel"_s);
    // Cancelling works through the flow: its flag falls first, and the sheet then follows.
    ASSERT_TRUE(runUntil([&] { return !m_model->flow()->showConsentSheet(); }));
    m_view.settle();
    // A null result means that the sheet has been removed, not merely hidden.
    EXPECT_FALSE(m_view.find(u"browser-sheet"_s));
    // A cancelled consent hands no link on to the app.
    EXPECT_TRUE(m_routed.isEmpty());
    EXPECT_EQ(m_browser->pages.size(), 1) << "the page is opened once";
}

} // namespace
