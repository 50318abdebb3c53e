/*
 * Runs the app's launch on a clock moved by hand and checks what the root model shows at each
 * moment: splash, screen, cover and update prompt. A test sets the fixture's fields, signs in if
 * it needs a user, and calls launch(), which builds router, lock, update store and model and makes
 * the model appear. The model's outside calls go to callbacks that write into one shared list, so
 * order and number of calls can be compared. Later steps move the clock, activate the app or
 * change the router and stores, and the model has to follow.
 */
#include "ViewModels/App/RootViewModel.h"

#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/AppUpdateStore.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "TestSupport/FakeMonotonicClock.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/BankConnect/ManualClock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Screen = RootViewModel::Screen;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

AppVersionVerdict versionVerdict(AppUpdateStatus status, const QString &version)
{
    return {status, std::nullopt, version, std::nullopt, std::nullopt};
}

const AppVersionVerdict requiredUpdate = versionVerdict(AppUpdateStatus::required, u"9.0"_s);
const AppVersionVerdict recommendedUpdate = versionVerdict(AppUpdateStatus::recommended, u"8.1"_s);

// Nothing is awaited here, so the call is already in the list when the task is handed back.
QCoro::Task<> recorded(QStringList &calls, QString call)
{
    calls.append(call);
    co_return;
}

QCoro::Task<bool> answered(bool answer)
{
    co_return answer;
}

// The gate and the list are references and must outlive the wait, while the text is copied into
// the coroutine's frame. Recording after the wait makes the list show when the work ended, not
// when it began.
QCoro::Task<> heldBy(TestSupport::Gate &gate, QStringList &calls, QString call)
{
    co_await gate;
    calls.append(call);
}

// The launch on a clock the test moves: the launch resolves when the flag refresh has slept for
// `resolveAfter`, and the version check answers with `serviceVerdict`. Every launch call is
// recorded with the signed-in flag it got.
class RootViewModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_preferences.isValid());
        tokens = TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard());
        // Runs the load to its end, so that signIn() and launch() work on a store that has
        // finished loading.
        runTask(tokens->load());
    }

    // A wait the test left held would otherwise stay suspended, its frame never freed.
    void TearDown() override
    {
        // The model goes first, so that waits released below do not resume into a launch that is
        // still running. The hour is far longer than the waits the tests set up, the longest being
        // 4 seconds, and the posted events then let the woken coroutines finish.
        model.reset();
        deletionGate.open();
        m_clock.advance(std::chrono::hours(1));
        QCoreApplication::sendPostedEvents();
    }

    // Called before launch(), so that the router finds a session when it starts.
    void signIn() { tokens->storeSession(u"access"_s, u"refresh"_s); }

    // The callbacks read the fixture's fields each time they run, so a later change to
    // serviceVerdict or holdDeletion counts from the next call on. splashSleep is copied here and
    // has to be set before.
    void launch(bool lockEnabled = false)
    {
        // Written before the lock is created, since the lock's engaged state at launch depends on
        // it. A failed assertion leaves this function only, not the test that called it.
        ASSERT_TRUE(UserDefaults::standard()->set(AppLock::enabledKey, lockEnabled));
        AppRouter::Dependencies routing;
        routing.tokens = tokens;
        routing.defaults = UserDefaults::standard();
        routing.refreshFeatureFlags = [this] {
            return m_clock.clock().sleep(resolveAfter, {});
        };
        routing.hasConnectedBank = [this](Async::CancellationToken) {
            return answered(bankConnected);
        };
        router = std::make_shared<AppRouter>(std::move(routing));
        lock = AppLock::create(
                {authentication, std::make_shared<TestSupport::FakeMonotonicClock>()});
        updates = std::make_unique<AppUpdateStore>(
                [this]() -> QCoro::Task<AppVersionVerdict> {
                    // Counted before the answer is chosen, so checks that fail are counted too.
                    ++checks;
                    // Without a verdict the check fails with an exception, which is what tests get
                    // unless they set one.
                    if (!serviceVerdict)
                        throw std::runtime_error("no answer");
                    // A copy: the task would move from the lvalue it is given.
                    const AppVersionVerdict answer = *serviceVerdict;
                    co_return answer;
                },
                DismissedUpdateStore(UserDefaults::standard()));
        whatsNew = WhatsNewStore::create({});

        RootViewModel::Dependencies dependencies;
        dependencies.router = router;
        dependencies.lock = lock;
        dependencies.updates = updates.get();
        dependencies.whatsNew = whatsNew;
        dependencies.presentWhatsNew = [this] {
            return recorded(calls, u"whatsNew"_s);
        };
        dependencies.redeemPendingHandoff = [this] {
            return recorded(calls, u"redeem"_s);
        };
        dependencies.refreshPushRegistration = [this](bool isSignedIn) {
            return recorded(calls, u"push "_s + flag(isSignedIn));
        };
        dependencies.reportTimeZone = [this](bool isSignedIn) {
            return recorded(calls, u"zone "_s + flag(isSignedIn));
        };
        dependencies.refreshAccountDeletion = [this] {
            return holdDeletion ? heldBy(deletionGate, calls, u"deletion"_s)
                                : recorded(calls, u"deletion"_s);
        };
        dependencies.refreshWidgetCredential = [this](bool isSignedIn) {
            return recorded(calls, u"widget "_s + flag(isSignedIn));
        };
        dependencies.startUpdate = [this](const AppVersionVerdict &started) {
            startedUpdates.append(started);
        };
        // Unless a test brings its own sleep, the splash timer runs on the same clock as the flag
        // refresh, so one advance moves both.
        dependencies.sleep = splashSleep ? splashSleep : m_clock.clock().sleep;
        model = std::make_unique<RootViewModel>(std::move(dependencies));
        model->appear();
    }

    static QString flag(bool isSignedIn) { return isSignedIn ? u"in"_s : u"out"_s; }

    // Moves the clock and lets whatever it woke run.
    void advance(std::chrono::milliseconds by)
    {
        m_clock.advance(by);
        QCoreApplication::sendPostedEvents();
    }

    TestSupport::ScopedPreferences m_preferences;
    TestSupport::RecordingWidgetCenter widgets;
    ManualClock m_clock;
    std::shared_ptr<TokenStore> tokens;
    std::chrono::milliseconds resolveAfter = 0ms;
    // What the launch's bank check answers.
    bool bankConnected = false;
    // Left empty, it makes launch() use the manual clock's sleep for the splash.
    Async::Sleep splashSleep;
    std::optional<AppVersionVerdict> serviceVerdict;
    int checks = 0;
    bool holdDeletion = false;
    TestSupport::Gate deletionGate;
    QStringList calls;
    QList<AppVersionVerdict> startedUpdates;
    std::shared_ptr<TestSupport::FakeOwnerAuthentication> authentication
            = std::make_shared<TestSupport::FakeOwnerAuthentication>();

    std::shared_ptr<AppRouter> router;
    std::shared_ptr<AppLock> lock;
    std::unique_ptr<AppUpdateStore> updates;
    std::shared_ptr<WhatsNewStore> whatsNew;
    // Declared last and so destroyed first: it holds a plain pointer to the update store and
    // callbacks that use the members above.
    std::unique_ptr<RootViewModel> model;
};

// The splash leaves at the later of two moments. A launch resolved at 1000 ms still waits for the
// splash time at 2600 ms, while one resolved at 4000 ms keeps the splash until 4000 ms.
struct SplashCase
{
    std::chrono::milliseconds resolveAfter;
    std::chrono::milliseconds leavesAt;
};

class RootViewModelSplashTest
    : public RootViewModelTest
    , public ::testing::WithParamInterface<SplashCase>
{
};

TEST_P(RootViewModelSplashTest, TheSplashLeavesWhenItsTimeHasPassedAndTheLaunchHasResolved)
{
    signIn();
    resolveAfter = GetParam().resolveAfter;
    launch();
    ASSERT_TRUE(model->showSplash());

    // Stops one millisecond short, at 2599 or 3999 ms, to show that the splash is still up, then
    // takes the last step.
    advance(GetParam().leavesAt - 1ms);
    EXPECT_TRUE(model->showSplash());
    advance(1ms);
    EXPECT_TRUE(router->launchResolved());
    EXPECT_TRUE(model->splashTimeElapsed());
    EXPECT_FALSE(model->showSplash());
}

INSTANTIATE_TEST_SUITE_P(LaunchTimes, RootViewModelSplashTest,
                         ::testing::Values(SplashCase {1000ms, 2600ms},
                                           SplashCase {4000ms, 4000ms}));

TEST_F(RootViewModelTest, ACancelledSplashTimerCountsAsElapsed)
{
    splashSleep = [](std::chrono::milliseconds, Async::CancellationToken) -> QCoro::Task<> {
        // The co_return after the throw is never reached, but it makes the lambda a coroutine, so
        // the exception travels inside the task and not out of the call.
        throw Async::Cancelled();
        co_return;
    };
    launch();

    // The clock has not moved: the cancelled timer counts as elapsed, and with resolveAfter at 0
    // the launch has resolved as well.
    EXPECT_TRUE(model->splashTimeElapsed());
    EXPECT_FALSE(model->showSplash());
}

class RootViewModelLaunchWorkTest
    : public RootViewModelTest
    , public ::testing::WithParamInterface<bool>
{
};

TEST_P(RootViewModelLaunchWorkTest, TheLaunchWorkGetsTheSignedInFlagAndSkipsPerUserCallsSignedOut)
{
    const bool signedIn = GetParam();
    if (signedIn)
        signIn();
    launch();
    advance(0ms);

    EXPECT_TRUE(router->launchResolved());
    // Signed out, the redeem and deletion calls are left out, and the other three still run but
    // get the flag "out".
    const QStringList expected = signedIn
            ? QStringList {u"redeem"_s, u"push in"_s, u"zone in"_s, u"deletion"_s, u"widget in"_s}
            : QStringList {u"push out"_s, u"zone out"_s, u"widget out"_s};
    EXPECT_EQ(calls, expected);
    // The test's own preferences hold no onboarding progress, so a signed-in user is first shown
    // the intro.
    EXPECT_EQ(model->screen(), signedIn ? Screen::Intro : Screen::Auth);
}

INSTANTIATE_TEST_SUITE_P(SignedInOrOut, RootViewModelLaunchWorkTest, ::testing::Bool());

TEST_F(RootViewModelTest, TheLaunchWorkKeepsTheFlagItStartedWithAndEndsWithItsLastChild)
{
    signIn();
    holdDeletion = true;
    launch();
    // Drops what the launch itself recorded, so the comparison at the end covers the run started
    // next.
    calls.clear();

    // The run starts here and its deletion call stops at the gate. Signing out in the middle must
    // neither finish the run nor change the flag it passes on.
    auto work = model->runLaunchWork();
    router->signOut();
    EXPECT_FALSE(work.isReady());
    deletionGate.open();
    runTask(std::move(work));

    // In an unheld run deletion stands before the widget call. Here it comes last, because the
    // other calls do not wait for it while the whole run does.
    EXPECT_EQ(calls, (QStringList {u"push in"_s, u"zone in"_s, u"widget in"_s, u"deletion"_s}));
}

TEST_F(RootViewModelTest, EveryActivationRunsTheLaunchWorkAndTheVersionCheckAgain)
{
    launch();
    advance(0ms);
    ASSERT_EQ(checks, 1);
    calls.clear();

    model->applicationBecameActive();
    model->applicationBecameActive();

    // One check from the launch and one for each of the two activations.
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(calls.count(u"zone out"_s), 2);
    // The clock still stands where it was at launch, and becoming active must not cut the splash
    // short.
    EXPECT_TRUE(model->showSplash());
}

TEST_F(RootViewModelTest, ARequiredUpdateCoversEvenTheSplashOfASignedOutUser)
{
    serviceVerdict = requiredUpdate;
    launch();

    // Splash and cover hold at the same time: the required update does not wait for the splash to
    // leave, nor does it end it.
    EXPECT_TRUE(model->showSplash());
    EXPECT_EQ(model->cover(), RootCover::updateRequired(requiredUpdate));
    EXPECT_EQ(model->screen(), Screen::Auth);
}

TEST_F(RootViewModelTest, ALockEngagedBeforeAnyoneSignedInCoversNothing)
{
    launch(true);
    // The lock really is engaged; it is the missing user that keeps it from covering the window.
    EXPECT_TRUE(lock->isLocked());
    EXPECT_EQ(model->coverKind(), RootCover::Kind::None);
}

TEST_F(RootViewModelTest, TheLockCoversASignedInUserUntilARequiredUpdateReplacesIt)
{
    signIn();
    launch(true);
    EXPECT_EQ(model->coverKind(), RootCover::Kind::Lock);
    // Applied straight to the store, with no unlock in between, so the cover has to change while
    // the lock is what shows.
    updates->applyRequired(requiredUpdate);
    EXPECT_EQ(model->coverKind(), RootCover::Kind::UpdateRequired);
}

TEST_F(RootViewModelTest, TheUpdateOfferWaitsForTheSplashAndTheLock)
{
    signIn();
    serviceVerdict = recommendedUpdate;
    launch(true);
    // The recommendation is known from here on, so each refusal below comes from the splash or the
    // lock and not from a missing verdict.
    ASSERT_TRUE(updates->isUpdateRecommended());
    EXPECT_FALSE(model->showsUpdatePrompt());

    advance(RootViewModel::splashDuration);
    // With the splash gone, the lock alone holds the prompt back.
    ASSERT_FALSE(model->showSplash());
    EXPECT_FALSE(model->showsUpdatePrompt());

    ASSERT_TRUE(runTask(lock->unlock()));
    EXPECT_TRUE(model->showsUpdatePrompt());
}

TEST_F(RootViewModelTest, UpdateStartsTheUpdateForThisRunAndNotNowHidesTheVersionForGood)
{
    serviceVerdict = recommendedUpdate;
    launch();
    advance(RootViewModel::splashDuration);
    ASSERT_TRUE(model->showsUpdatePrompt());

    model->acceptUpdate();
    EXPECT_FALSE(model->showsUpdatePrompt());
    EXPECT_EQ(startedUpdates, QList {recommendedUpdate});
    EXPECT_EQ(updates->acceptedThisLaunch(), u"8.1"_s);
    // The service still recommends 8.1, so this new check must not bring back the prompt that was
    // just accepted.
    model->applicationBecameActive();
    EXPECT_FALSE(model->showsUpdatePrompt()) << "accepted in this run";

    // Accepting counted for 8.1 only, so a newer version is offered again.
    serviceVerdict = versionVerdict(AppUpdateStatus::recommended, u"8.2"_s);
    model->applicationBecameActive();
    ASSERT_TRUE(model->showsUpdatePrompt());
    model->declineUpdate();
    EXPECT_FALSE(model->showsUpdatePrompt());
    model->applicationBecameActive();
    EXPECT_FALSE(model->showsUpdatePrompt()) << "dismissed";
    // Declining starts nothing; the one entry is still the update accepted earlier.
    EXPECT_EQ(startedUpdates.size(), 1);
}

TEST_F(RootViewModelTest, WhatIsNewIsPresentedWhenTheMainTabsBecomeClearAndForItemsWhileClear)
{
    signIn();
    launch();
    advance(RootViewModel::splashDuration);
    ASSERT_EQ(model->screen(), Screen::Intro);
    // This item arrives while the intro is up. It is not lost: its presentation happens once, when
    // the intro has been seen and the main tabs are clear.
    whatsNew->setPendingItemID(u"item-1"_s);
    EXPECT_FALSE(calls.contains(u"whatsNew"_s)) << "not over the intro";

    router->markIntroSeen();
    EXPECT_TRUE(model->isMainScreenClear());
    EXPECT_EQ(calls.count(u"whatsNew"_s), 1);

    whatsNew->setPendingItemID(u"item-2"_s);
    EXPECT_EQ(calls.count(u"whatsNew"_s), 2);

    // The prompt now lies over the tabs, so item-3 has to wait. Declining clears them again, which
    // raises the count from 2 to 3.
    updates->apply(recommendedUpdate);
    EXPECT_FALSE(model->isMainScreenClear()) << "the update offer is over the tabs";
    whatsNew->setPendingItemID(u"item-3"_s);
    EXPECT_EQ(calls.count(u"whatsNew"_s), 2);
    model->declineUpdate();
    EXPECT_EQ(calls.count(u"whatsNew"_s), 3);
}

// A user's state as a launch finds it: what the stored onboarding progress says, and whether the
// service knows a connected bank.
struct UserStateCase
{
    // Also becomes the end of the test's name, so it may hold only letters, digits and underscores
    // and must differ from row to row.
    const char *name;
    bool signedIn;
    bool sawIntro;
    bool setUpBudgets;
    bool owesBankStep;
    const char *arm;
    bool bankConnected;
    Screen expected;
};

class RootViewModelUserStateTest
    : public RootViewModelTest
    , public ::testing::WithParamInterface<UserStateCase>
{
};

// Budget setup never stands before the main tabs: the checklist and the plan screen offer it.
TEST_P(RootViewModelUserStateTest, TheLaunchShowsTheScreenTheUserIsOwed)
{
    const UserStateCase &state = GetParam();
    if (state.signedIn)
        signIn();
    UserDefaults *defaults = UserDefaults::standard();
    ASSERT_TRUE(defaults->set(u"didSeeIntro"_s, state.sawIntro));
    ASSERT_TRUE(defaults->set(u"didSetupBudgets"_s, state.setUpBudgets));
    ASSERT_TRUE(defaults->set(u"bankStepOwed"_s, state.owesBankStep));
    // The key is written only when the row has a text for it; otherwise it stays unset in the
    // test's preferences.
    if (*state.arm) {
        ASSERT_TRUE(defaults->set(u"onboardingArm"_s, QString::fromUtf8(state.arm)));
    }
    // Set before launch(), because the bank check is part of the launch.
    bankConnected = state.bankConnected;
    launch();
    advance(RootViewModel::splashDuration);
    // The screen is final only once the launch has resolved, and the bank check may need further
    // turns of the event loop after the splash time.
    ASSERT_TRUE(runUntil([this] { return router->launchResolved(); }));

    EXPECT_EQ(model->screen(), state.expected);
    EXPECT_EQ(model->isMainScreenClear(), state.expected == Screen::Main);

    // Limited to users who are past sign-in and intro, since the other screens do not lead to a
    // bank connection.
    if (state.expected == Screen::Main || state.expected == Screen::BankStep) {
        router->didConnectBank();
        EXPECT_EQ(model->screen(), Screen::Main)
                << "a bank connected in the session leads to the main tabs, budgets owed or not";
    }
}

// Some rows differ in one value to show what decides. NewUser and NewUserWithABankAlready differ
// only in the connected bank, which skips the intro. BankFirstArmBeforeItsBank and
// ControlArmOwesNoBankStep both owe the bank step, but only the arm "bank_first" leads to its
// screen.
INSTANTIATE_TEST_SUITE_P(
        Users, RootViewModelUserStateTest,
        ::testing::Values(
                UserStateCase {"SignedOut", false, true, true, false, "", false, Screen::Auth},
                UserStateCase {"NewUser", true, false, false, false, "", false, Screen::Intro},
                UserStateCase {"NewUserWithABankAlready", true, false, false, false, "", true,
                               Screen::Main},
                UserStateCase {"BankFirstArmBeforeItsBank", true, true, false, true, "bank_first",
                               false, Screen::BankStep},
                UserStateCase {"ControlArmOwesNoBankStep", true, true, false, true, "control",
                               false, Screen::Main},
                UserStateCase {"BudgetsOwedWithABank", true, true, false, false, "control", true,
                               Screen::Main},
                UserStateCase {"BudgetsOwedWithoutABank", true, true, false, false, "", false,
                               Screen::Main},
                UserStateCase {"OnboardingDone", true, true, true, false, "control", true,
                               Screen::Main}),
        [](const ::testing::TestParamInfo<UserStateCase> &user) { return user.param.name; });

TEST_F(RootViewModelTest, TheLaunchEndsWithTheModel)
{
    signIn();
    resolveAfter = 1000ms;
    launch();
    // One sleeper is the flag refresh waiting for 1000 ms, the other is the splash timer.
    ASSERT_EQ(m_clock.sleepers(), 2);

    model.reset();
    // Goes past both waits, so launch work that had survived the model would have been recorded by
    // now.
    advance(5000ms);

    EXPECT_FALSE(calls.contains(u"push in"_s)) << "the launch work does not outlive the model";
}

} // namespace
