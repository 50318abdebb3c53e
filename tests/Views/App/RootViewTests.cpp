/*
 * Drives the application's root view through launch and sign-out, checking which of the splash,
 * the routed screen, the lock and the update prompts is shown at each stage. The fixture installs
 * its own shared stores, router and lock, then loads the QML, so the root starts on those objects.
 * Tests pick the starting state through the launch arguments and serviceVerdict, then turn the
 * event loop until the view catches up. A gate holds the lock's prompts unanswered until teardown.
 */
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/AppUpdateStore.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/Gate.h"
#include "TestSupport/GatedKeychain.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/RootViewModel.h"
#include "Views/ViewTest.h"

#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

// Only the status differs between tests; the version and download address are fixed.
AppVersionVerdict verdict(AppUpdateStatus status)
{
    return {status, std::nullopt, u"9.0"_s, QUrl(u"https://orvanta.example/download"_s),
            std::nullopt};
}

// The root over shared objects of the test's own: a router over an in-memory session whose
// launch resolves at once, a lock whose prompts stay open, and a version check that answers
// with `serviceVerdict`.
class RootViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_authentication->hold = &m_unlockAnswer;
    }

    void TearDown() override
    {
        m_view.window().close();
        // Lets an unlock prompt that is still waiting finish before the gate is destroyed. The
        // window is closed first, so the answer does not arrive at an open one.
        if (!m_unlockAnswer.isOpen())
            m_unlockAnswer.open();
        ViewTest::TearDown();
    }

    QQuickItem *launch(bool signedIn, bool lockEnabled)
    {
        return launchOver(TestSupport::makeTokenStore(signedIn), lockEnabled);
    }

    // Everything shared is replaced before the QML loads, so the root does not start on objects an
    // earlier test left behind.
    QQuickItem *launchOver(const std::shared_ptr<TokenStore> &tokens, bool lockEnabled)
    {
        TokenStore::setShared(tokens);
        // Written for false as well as true, so an earlier test's setting does not carry over.
        // EXPECT is used because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(UserDefaults::standard()->set(AppLock::enabledKey, lockEnabled));
        AppRouter::setShared(TestSupport::makeRouter(tokens));
        AppLock::setShared(TestSupport::makeLock(m_authentication));
        AppUpdateStore::setShared(std::make_unique<AppUpdateStore>(
                [this]() -> QCoro::Task<AppVersionVerdict> {
                    // With no verdict set, the check fails as an unanswered request would. This is
                    // the default for tests that are not about updates.
                    if (!serviceVerdict)
                        throw std::runtime_error("no answer");
                    // A copy: the task would move from the lvalue it is given.
                    const AppVersionVerdict answer = *serviceVerdict;
                    co_return answer;
                },
                DismissedUpdateStore(UserDefaults::standard())));
        WhatsNewStore::setShared(WhatsNewStore::create({}));
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            RootView { anchors.fill: parent }
        )");
    }

    // The splash keeps its minimum time on the real clock.
    bool waitOutSplash()
    {
        // Waits for the splash item to be gone, not merely hidden, and gives up with false after
        // ten seconds.
        return runUntil([this] { return !m_view.find(u"splash"_s); }, std::chrono::seconds(10));
    }

    // Read when the check runs, not when the store is made, so a test sets it before launching.
    std::optional<AppVersionVerdict> serviceVerdict;
    TestSupport::RecordingWidgetCenter m_widgets;
    const std::shared_ptr<TestSupport::FakeOwnerAuthentication> m_authentication
            = std::make_shared<TestSupport::FakeOwnerAuthentication>();
    TestSupport::Gate m_unlockAnswer;
};

TEST_F(RootViewTest, TheSplashGivesWayToTheSignInFlow)
{
    ASSERT_TRUE(launch(false, false));
    EXPECT_TRUE(m_view.isShown(u"splash"_s));
    EXPECT_FALSE(m_view.find(u"root-screen"_s)->isEnabled()) << "nothing is reached through it";
    ASSERT_TRUE(runUntil([this] { return m_view.find(u"landing-view"_s) != nullptr; }))
            << "the routed screen is built beneath";
    // Checked again because the landing view now exists: building it must not take the splash away
    // early.
    EXPECT_TRUE(m_view.isShown(u"splash"_s));

    ASSERT_TRUE(waitOutSplash());
    EXPECT_TRUE(m_view.find(u"root-screen"_s)->isEnabled());
    EXPECT_TRUE(m_view.isShown(u"landing-view"_s));
    EXPECT_FALSE(m_view.isShown(u"root-cover"_s));
    screenshotAll(u"root-signed-out"_s);
}

TEST_F(RootViewTest, AKeyringSlowToAnswerDoesNotHoldBackTheSplash)
{
    // Wraps an in-memory keychain whose answers wait for the gate, so the session stays unknown
    // for as long as the test needs.
    const auto keyring
            = std::make_shared<TestSupport::GatedKeychain>(std::make_shared<MemoryKeychain>());
    const auto tokens = TokenStore::create(keyring, UserDefaults::standard());
    // The application starts the read beside its first frame; the keyring answers only once the
    // splash has had its time, however long the machine takes to get there.
    tokens->load();

    QQuickItem *root = launchOver(tokens, false);
    ASSERT_TRUE(root);
    const auto *rootModel = root->findChild<RootViewModel *>();
    ASSERT_TRUE(rootModel);
    EXPECT_TRUE(m_view.isShown(u"splash"_s)) << "on the first frame";
    EXPECT_FALSE(m_view.find(u"landing-view"_s)) << "no screen before the session is known";
    // The splash plays through while the keyring keeps the application waiting.
    ASSERT_TRUE(runUntil([this] { return m_view.find(u"splash-wordmark"_s)->opacity() == 1; }));
    // Waits on the model's own flag rather than a fixed delay. Once it is set, only the unanswered
    // keyring can be keeping the splash up.
    ASSERT_TRUE(runUntil([rootModel] { return rootModel->splashTimeElapsed(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"splash"_s)) << "the splash stays until the session is known";
    EXPECT_FALSE(m_view.find(u"landing-view"_s));

    // The splash's time is already over, so the answer alone lets it go.
    keyring->gate().open();
    ASSERT_TRUE(waitOutSplash());
    EXPECT_TRUE(m_view.isShown(u"landing-view"_s));
}

TEST_F(RootViewTest, ARequiredUpdateCoversTheSplashAndHidesTheScreen)
{
    serviceVerdict = verdict(AppUpdateStatus::required);
    ASSERT_TRUE(launch(false, false));
    ASSERT_TRUE(runUntil([this] { return m_view.isShown(u"update-required"_s); }));

    EXPECT_FALSE(m_view.find(u"root-screen"_s)->isVisible())
            << "kept from the accessibility tree as well as covered";
    // Here the splash item still exists but is hidden, unlike an ordinary launch, where find()
    // ends up returning null.
    EXPECT_FALSE(m_view.find(u"splash"_s)->isVisible());
    screenshotAll(u"root-update-required"_s);
}

TEST_F(RootViewTest, TheLockCoversASignedInUser)
{
    // Signed in with the lock enabled. The unlock prompt is held by the gate, so no answer can
    // lift the lock while it is being checked.
    ASSERT_TRUE(launch(true, true));

    EXPECT_TRUE(m_view.isShown(u"lock-screen"_s));
    EXPECT_FALSE(m_view.find(u"root-screen"_s)->isVisible());
    screenshotAll(u"root-locked"_s);
}

TEST_F(RootViewTest, ARecommendedUpdateIsOfferedOnceTheSplashHasGone)
{
    serviceVerdict = verdict(AppUpdateStatus::recommended);
    ASSERT_TRUE(launch(false, false));
    // The store must have the verdict first; otherwise the missing alert below would prove only
    // that no answer had come yet.
    ASSERT_TRUE(runUntil([] { return AppUpdateStore::shared()->isUpdateRecommended(); }));
    EXPECT_FALSE(m_view.isShown(u"update-alert-not-now"_s)) << "not over the splash";

    ASSERT_TRUE(waitOutSplash());
    ASSERT_TRUE(m_view.waitFor(u"update-alert-not-now"_s));
    EXPECT_EQ(m_view.text(u"update-alert-message"_s),
              u"A newer version of Orvanta is ready, with the latest fixes and improvements."_s);
    screenshotAll(u"root-update-offer"_s);

    m_view.click(u"update-alert-not-now"_s);
    // The store drops the offer at once, while the alert may take a moment to leave, hence the
    // wait that follows.
    EXPECT_FALSE(AppUpdateStore::shared()->isUpdateRecommended());
    EXPECT_TRUE(runUntil([this] { return !m_view.isShown(u"update-alert-not-now"_s); }));
}

} // namespace

TEST_F(RootViewTest, ASignOutTakesTheSignedInScreenWithEverySectionItKept)
{
    ASSERT_TRUE(launch(true, false));
    ASSERT_TRUE(waitOutSplash());
    // A user past the first steps.
    const auto signIn = [] {
        // Together these lead past the first steps to the main tabs. They are repeated for the
        // second user below.
        AppRouter::shared()->markIntroSeen();
        AppRouter::shared()->setBankStepOwed(false);
        AppRouter::shared()->setHasBankConnection(true);
    };
    signIn();
    // A QPointer turns null when its object is destroyed, so the test can tell a deleted screen
    // from a hidden one without touching a dangling pointer.
    const QPointer<QQuickItem> main = m_view.waitFor(u"main-tab-view"_s);
    ASSERT_TRUE(main);
    const QPointer<QQuickItem> section = m_view.find(u"section"_s);
    ASSERT_TRUE(section);

    AppRouter::shared()->signOut();
    ASSERT_TRUE(runUntil([&] {
        // Objects released with deleteLater() are not deleted by event processing nested inside
        // the test, so each pass delivers their deletions explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main.isNull() && section.isNull();
    })) << "on "
        << (m_view.find(u"main-tab-view"_s) ? "the same screen" : "another screen") << "; "
        << "the signed-in screen and the sections it kept go with the user";

    // Both old items are known to be gone by now, so a main-tab-view found after this belongs to
    // the new session.
    AppRouter::shared()->startSession(u"next-access"_s, u"next-refresh"_s);
    signIn();
    // The next user's screen is made afresh.
    EXPECT_TRUE(m_view.waitFor(u"main-tab-view"_s));
}
