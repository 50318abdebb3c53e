/*
 * Drives an AppRouter through launch, onboarding, sign-in and sign-out while the test decides when
 * each fake wait ends. The fixture builds the router's dependencies from gates that hold the flag
 * refresh, the arm answer and the bank check, and from a list of timer callbacks that run only
 * when a test calls them. Stored tokens and preferences are set before makeRouter(), because the
 * router reads them as it is constructed; then a task is started and the gates are opened in the
 * order under test. The fakes write what they were asked into lists on the fixture, and the
 * expectations compare those lists, the router's properties and the stored preferences.
 */
#include "ViewModels/App/AppRouter.h"

#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/FeatureFlagStore.h"
#include "Services/PendingAuthStore.h"
#include "Services/ServiceOverFake.h"
#include "Services/TokenStore.h"
#include "TestSupport/Gate.h"
#include "TestSupport/GatedKeychain.h"
#include "TestSupport/HeldBankCheck.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The answer is held by reference and read only once the gate opens, so a test may change it while
// the wait is held. Both arguments must outlive the coroutine frame, which is why the callers pass
// members of the fixture.
QCoro::Task<OnboardingArm> armAfter(TestSupport::Gate &gate, const OnboardingArm &answer)
{
    co_await gate;
    co_return answer;
}

// The waits the router makes, each held until the test opens its gate, and a clock whose timers
// fire only when the test says so.
class AppRouterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against
        // preferences that were not set up.
        ASSERT_TRUE(m_preferences.isValid());
        tokens = TokenStore::create(keychain, defaults());
        // Loading the store now means that a router made later finds its session already known.
        // Tests of a slow keyring replace the store with one that has not been loaded.
        TestSupport::runTask(tokens->load());
    }

    // A wait the test left held would otherwise stay suspended, its frame never freed.
    void TearDown() override
    {
        flagRefresh.open();
        armGate.open();
        bankGate.open();
        // Delivers whatever was posted when the gates opened while the members captured by the
        // fakes still exist.
        QCoreApplication::sendPostedEvents();
    }

    // The router is given this same store, so a value set here before makeRouter() is what it
    // starts from, and a value read here afterwards is what it left behind.
    static UserDefaults *defaults() { return UserDefaults::standard(); }

    // Writes the tokens without involving a router, so the next router starts signed in and none
    // of the work of startSession() is recorded in the lists.
    void signInStored() { tokens->storeSession(u"access-1"_s, u"refresh-1"_s); }

    // The fakes capture the fixture and read its members when they are called, not when they are
    // built. A test can therefore change an answer after the router exists, but no router may
    // outlive the fixture.
    AppRouter::Dependencies dependencies()
    {
        AppRouter::Dependencies fakes;
        fakes.tokens = tokens;
        fakes.defaults = defaults();
        fakes.clearPerUserStores = [this] {
            calls.push_back(u"clearPerUserStores"_s);
        };
        fakes.refreshFeatureFlags = [this] {
            return TestSupport::passGate(flagRefresh);
        };
        // The timeout is recorded as soon as the wait is asked for, so armTimeouts counts waits
        // begun, not waits answered. Nothing here enforces it: a wait ends only when armGate
        // opens.
        fakes.waitForArmAnswer = [this](std::chrono::milliseconds timeout) {
            armTimeouts.push_back(timeout);
            return armAfter(armGate, armAnswer);
        };
        // Empty unless a test sets it, which leaves the router to wait for an answer.
        fakes.lockedArmIfKnown = [this] {
            return knownArm;
        };
        fakes.refreshCategories = [this] {
            calls.push_back(u"refreshCategories"_s);
        };
        // One copy of the token is kept before the other is moved into the held check, so the test
        // can see a cancellation while the check is still out.
        fakes.hasConnectedBank = [this](Async::CancellationToken token) {
            bankChecks.push_back(token);
            return TestSupport::heldBankCheck(bankGate, bankConnected, std::move(token));
        };
        // The callback is stored and never run from here, so no time passes in these tests. The
        // position in the list is the order in which the timers were started.
        fakes.startTimer = [this](std::chrono::milliseconds duration, std::function<void()> fire) {
            timers.push_back({duration, std::move(fire)});
        };
        fakes.track = [this](AnalyticsEvent event) {
            tracked.push_back(event.name());
        };
        // The name is copied into the inner lambda because the parameter is gone by the time the
        // router calls it. All these calls share one list, so a test can compare their order as
        // well as their presence.
        const auto record = [this](QString name) {
            return [this, name] {
                calls.push_back(name);
            };
        };
        fakes.resetAppLock = record(u"resetAppLock"_s);
        fakes.openChallenges = record(u"openChallenges"_s);
        fakes.requestPushPermission = record(u"requestPushPermission"_s);
        fakes.refreshWidgetCredential = record(u"refreshWidgetCredential"_s);
        fakes.redeemPendingHandoff = record(u"redeemPendingHandoff"_s);
        fakes.offerPasskey = record(u"offerPasskey"_s);
        fakes.forgetAnalyticsIdentity = record(u"forgetAnalyticsIdentity"_s);
        fakes.clearMainWindowRequests = record(u"clearMainWindowRequests"_s);
        return fakes;
    }

    // Every call builds a new router over the same tokens and preferences, so two calls in one
    // test stand for two launches of the application.
    std::unique_ptr<AppRouter> makeRouter() { return std::make_unique<AppRouter>(dependencies()); }

    struct Timer
    {
        std::chrono::milliseconds duration;
        std::function<void()> fire;
    };

    // Declared first so that it is set up before the token store is created and destroyed after
    // all the other members.
    TestSupport::ScopedPreferences m_preferences;
    // Kept apart from the token store so that a test can build a second store over the same stored
    // tokens, as a new launch would.
    const std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    std::shared_ptr<TokenStore> tokens;
    // A gate opened before anything waits on it lets later waits pass at once. Assigning an empty
    // one closes it again, which the tests that loop over cases rely on.
    TestSupport::Gate flagRefresh;
    TestSupport::Gate armGate;
    OnboardingArm armAnswer = OnboardingArm::control;
    std::optional<OnboardingArm> knownArm;
    std::vector<std::chrono::milliseconds> armTimeouts;
    TestSupport::Gate bankGate;
    bool bankConnected = false;
    // The token of each bank check.
    std::vector<Async::CancellationToken> bankChecks;
    std::vector<Timer> timers;
    QStringList calls;
    QStringList tracked;
};

// The first router sees empty preferences and the second sees a stored session with every step
// recorded. The inner scope ends the first router before the stored values change.
TEST_F(AppRouterTest, ConstructionReadsTheStoredSessionAndOnboardingProgress)
{
    {
        const auto router = makeRouter();
        EXPECT_FALSE(router->isAuthenticated());
        EXPECT_TRUE(router->needsIntro());
        EXPECT_TRUE(router->needsBudgetSetup());
        EXPECT_FALSE(router->bankStepOwed());
        EXPECT_FALSE(router->launchResolved());
        EXPECT_EQ(router->armWait(), 3s);
        TestSupport::runTask(router->resolveLaunch());
        EXPECT_TRUE(router->launchResolved());
        EXPECT_TRUE(calls.isEmpty()) << "a signed-out launch refreshes nothing";
    }

    // These values must be stored before the second router is made, as it takes them at
    // construction.
    signInStored();
    defaults()->set(u"didSeeIntro"_s, true);
    defaults()->set(u"didSetupBudgets"_s, true);
    defaults()->set(u"bankStepOwed"_s, true);
    const auto router = makeRouter();
    EXPECT_TRUE(router->isAuthenticated());
    EXPECT_FALSE(router->needsIntro());
    EXPECT_FALSE(router->needsBudgetSetup());
    EXPECT_TRUE(router->bankStepOwed());
}

TEST_F(AppRouterTest, TheSessionIsUnknownUntilTheKeyringHasAnswered)
{
    signInStored();
    // The step is saved with the current time, so it has not expired. Only the signed-in session
    // can then explain why authPath() stays empty further down.
    PendingAuthStore::save({PendingAuthStep::VerifyEmail {u"j@example.com"_s}},
                           QDateTime::currentDateTimeUtc());
    // The same keyring read afresh at the next launch, slow to answer.
    const auto keyring = std::make_shared<TestSupport::GatedKeychain>(keychain);
    // The store is replaced before makeRouter(), since dependencies() copies the pointer at that
    // moment. The new store knows nothing of the session until its own read ends.
    tokens = TokenStore::create(keyring, defaults());
    defaults()->set(u"didSeeIntro"_s, true);
    const auto router = makeRouter();
    QSignalSpy known(router.get(), &AppRouter::isSessionKnownChanged);

    EXPECT_FALSE(router->isSessionKnown());
    EXPECT_FALSE(router->isAuthenticated()) << "nobody counts as signed in before";
    // A QCoro task starts at once and goes on after its returned object is dropped, so both
    // coroutines are now waiting for the same read.
    router->resolveLaunch();
    router->restoreSession();
    // Without waiting for the read to reach the gate, the checks below would hold merely because
    // nothing had begun.
    ASSERT_TRUE(TestSupport::runUntil([&] { return keyring->gate().arrived() > 0; }));
    // Gives a launch that wrongly went ahead the chance to show itself before the calls are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(router->isSessionKnown());
    EXPECT_TRUE(calls.isEmpty()) << "the launch waits for the session";

    keyring->gate().open();
    // QSignalSpy::wait() counts only signals that come after it is called, so the change has to
    // arrive through the event loop and not inside open().
    ASSERT_TRUE(known.wait());
    EXPECT_EQ(known.size(), 1);
    EXPECT_TRUE(router->isAuthenticated());
    EXPECT_TRUE(router->authPath().isEmpty()) << "a signed-in user's sign-in step is not restored";
    EXPECT_TRUE(TestSupport::runUntil([&] { return calls.contains(u"refreshCategories"_s); }))
            << "the signed-in launch goes on";
    TestSupport::runTask(router->restoreSession());
    EXPECT_EQ(known.size(), 1) << "the session is taken once";
}

// Both tasks are kept here, not dropped, so that they can be run to their end after the router is
// gone.
TEST_F(AppRouterTest, ARouterDestroyedWhileTheKeyringIsReadIsNeverResumedInto)
{
    signInStored();
    const auto keyring = std::make_shared<TestSupport::GatedKeychain>(keychain);
    tokens = TokenStore::create(keyring, defaults());
    auto router = makeRouter();
    auto launching = router->resolveLaunch();
    auto restoring = router->restoreSession();
    ASSERT_TRUE(TestSupport::runUntil([&] { return keyring->gate().arrived() > 0; }));

    // The order matters: the router goes first and the keyring answers second, so each coroutine
    // wakes with no router to return to. Both must still finish, and without calling a dependency.
    router.reset();
    keyring->gate().open();
    TestSupport::runTask(std::move(launching));
    TestSupport::runTask(std::move(restoring));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(TestSupport::runUntil([&] { return tokens->isLoaded(); }))
            << "the read itself ends, with the store that owns it";
}

TEST_F(AppRouterTest, APendingSignInStepIsRestoredOnlyWhileSignedOutAndUnexpired)
{
    const auto now = QDateTime::currentDateTimeUtc();
    // A step saved 5 minutes ago is restored and the one below, saved 10 minutes ago, is not, so
    // the lifetime lies between the two.
    PendingAuthStore::save({PendingAuthStep::LoginCode {u"ch_1"_s, u"j@example.com"_s}},
                           now - 5min);
    EXPECT_EQ(makeRouter()->authPath(),
              QList {AuthRoute::loginCodeFor(u"ch_1"_s, u"j@example.com"_s)});

    // Saved as of now, so age cannot be the reason that the path is empty; the stored session is.
    PendingAuthStore::save({PendingAuthStep::VerifyEmail {u"j@example.com"_s}}, now);
    signInStored();
    EXPECT_TRUE(makeRouter()->authPath().isEmpty());

    // Signs out again so that the last case is decided by the age of the step alone.
    tokens->clearForSignOut();
    PendingAuthStore::save({PendingAuthStep::LoginCode {u"ch_2"_s, u"j@example.com"_s}},
                           now - 10min);
    EXPECT_TRUE(makeRouter()->authPath().isEmpty());
    EXPECT_FALSE(defaults()->contains(u"pendingAuthStep"_s)) << "the expired step is removed";
}

// With the intro already seen, the launch goes in a fixed order: categories are started, flags are
// awaited for up to 3 s, then the arm, then the bank check for up to 4 s. The test moves it one
// step at a time and checks after each that the next has begun and the one after has not.
TEST_F(AppRouterTest, SignedInLaunchWaitsForFlagsAndArmThenAtMostTheBankTimer)
{
    signInStored();
    defaults()->set(u"didSeeIntro"_s, true);
    const auto router = makeRouter();
    QSignalSpy resolved(router.get(), &AppRouter::launchResolvedChanged);

    auto launching = router->resolveLaunch();
    EXPECT_EQ(calls, QStringList {u"refreshCategories"_s}) << "started, not awaited";
    EXPECT_TRUE(armTimeouts.empty()) << "the arm waits for the flag refresh";
    ASSERT_EQ(timers.size(), 1U);
    EXPECT_EQ(timers.front().duration, 3s) << "the refresh is awaited within the arm's budget";

    // Opening a gate resumes the launch before open() returns, so the arm wait can be checked on
    // the next line without running the event loop.
    flagRefresh.open();
    ASSERT_EQ(armTimeouts, std::vector {std::chrono::milliseconds(3s)});
    EXPECT_EQ(timers.size(), 1U) << "the bank check waits for the arm";
    // The timer of the flag refresh cannot be withdrawn once started, so its callback may come
    // after the refresh has answered. It must then neither ask for the arm again nor end the wait
    // in progress.
    timers.front().fire();
    EXPECT_EQ(armTimeouts.size(), 1U) << "the budget of a refresh that answered ends nothing";

    armGate.open();
    ASSERT_EQ(timers.size(), 2U);
    EXPECT_EQ(timers.back().duration, 4s);
    EXPECT_EQ(bankGate.waiting(), 1);
    EXPECT_FALSE(router->launchResolved()) << "the bank list is still out";

    // The 4 s timer runs out while bankGate is still closed. That cancels the check through its
    // token and lets the launch finish without a bank.
    timers.back().fire();
    ASSERT_EQ(bankChecks.size(), 1U);
    EXPECT_TRUE(bankChecks.front().isCancelled()) << "the check's request stops at the limit";
    TestSupport::runTask(std::move(launching));
    EXPECT_TRUE(router->launchResolved());
    EXPECT_EQ(resolved.count(), 1);
    EXPECT_FALSE(router->hasBankConnection());

    bankConnected = true;
    bankGate.open();
    EXPECT_FALSE(router->hasBankConnection()) << "a late answer is dropped";
}

// Here flagRefresh stays closed, so only the 3 s timer can move the launch on. The whole budget is
// then spent, and the arm is asked for with a timeout of zero instead of another 3 s.
TEST_F(AppRouterTest, ASilentServiceHoldsTheLaunchOnlyForTheArmsBudget)
{
    signInStored();
    defaults()->set(u"didSeeIntro"_s, true);
    const auto router = makeRouter();
    // The store takes an arm at once from what it has when given no time.
    armGate.open();

    auto launching = router->resolveLaunch();
    ASSERT_EQ(timers.size(), 1U);
    EXPECT_EQ(timers.front().duration, 3s);
    EXPECT_TRUE(armTimeouts.empty());

    timers.front().fire();
    EXPECT_EQ(armTimeouts, std::vector {std::chrono::milliseconds::zero()})
            << "past the budget the arm is what is stored, without a second wait";
    ASSERT_EQ(timers.size(), 2U);
    // The bank check is held as well, so the launch needs this second timer to end.
    timers.back().fire();
    TestSupport::runTask(std::move(launching));
    EXPECT_TRUE(router->launchResolved());

    flagRefresh.open();
    EXPECT_EQ(armTimeouts.size(), 1U) << "the late refresh resolves nothing again";
}

// The same launch over the feature-flag store as the application has it, against a service that
// holds both of the store's requests: the launch ends on the budget with the arm of no answer, and
// the flags that come later are still taken for the session.
TEST_F(AppRouterTest, AServiceHoldingTheFlagsEndsTheLaunchAtTheBudgetAndItsLateFlagsAreKept)
{
    // Stands in for the service beneath the real store, so the store's own handling of timeouts
    // and late answers is what runs here.
    ServiceOverFake<FeatureFlagService> over;
    over.fake.script("GET", "features/", {.body = R"({"assistant": true})", .held = true});
    over.fake.script("GET", "features/experiments/",
                     {.body = R"({"onboardingArm": "bank_first"})", .held = true});
    const auto store = std::make_shared<FeatureFlagStore>(over.service(), defaults(),
                                                          [](const AnalyticsSignal &) {});
    AppRouter::Dependencies overTheStore = dependencies();
    // Each lambda holds a share of the store, which keeps it alive for as long as the router's
    // dependencies do.
    overTheStore.refreshFeatureFlags = [store] {
        return store->refresh();
    };
    overTheStore.waitForArmAnswer = [store](std::chrono::milliseconds timeout) {
        return store->waitForArmAnswer(timeout);
    };
    overTheStore.lockedArmIfKnown = [store] {
        return store->lockedArmIfKnown();
    };
    // Without a bank check the launch has nothing left to wait for after the arm, so firing the
    // one timer is enough to end it.
    overTheStore.hasConnectedBank = nullptr;
    signInStored();
    defaults()->set(u"didSeeIntro"_s, true);
    const auto router = std::make_unique<AppRouter>(overTheStore);

    auto launching = router->resolveLaunch();
    // Both requests have to be out before the timer fires; otherwise the launch would not be
    // ending on a service that had been asked and stayed silent.
    ASSERT_TRUE(TestSupport::runUntil([&] { return over.fake.heldCount() == 2; }));
    EXPECT_FALSE(router->launchResolved());
    ASSERT_EQ(timers.size(), 1U);
    EXPECT_EQ(timers.front().duration, 3s);

    timers.front().fire();
    TestSupport::runTask(std::move(launching));
    EXPECT_TRUE(router->launchResolved()) << "the splash stays while the service is silent";
    EXPECT_EQ(defaults()->string(u"onboardingArm"_s), u"control"_s)
            << "the arm of a wait that ran out, kept for the next launch";

    // The held answer names bank_first, while control was already handed out and stored. The flags
    // are taken from the late answers, but the arm is expected to stay as it was.
    for (const Fake::RequestId request : over.fake.heldRequests())
        over.fake.release(request);
    ASSERT_TRUE(TestSupport::runUntil([&] { return store->loaded(); }));
    EXPECT_TRUE(store->isOn(u"assistant"_s)) << "the late flags are the session's";
    EXPECT_EQ(defaults()->string(u"onboardingArm"_s), u"control"_s)
            << "the arm handed out stays for the session";
}

// No didSeeIntro is stored, so the intro is owed, and this turns the order round: the bank check
// comes before the arm wait. A bank found there makes both the intro and the bank step needless.
TEST_F(AppRouterTest, ABankFoundAtLaunchEndsTheIntroAndTheBankStepBeforeTheArmWait)
{
    signInStored();
    defaults()->set(u"bankStepOwed"_s, true);
    const auto router = makeRouter();
    bankConnected = true;
    // Flags and arm could answer at once, so bankGate is the only thing holding the launch. An
    // empty armTimeouts below therefore shows the order and not a closed gate.
    flagRefresh.open();
    armGate.open();

    auto launching = router->resolveLaunch();
    EXPECT_TRUE(armTimeouts.empty()) << "with the intro owed the arm is not awaited first";
    bankGate.open();
    TestSupport::runTask(std::move(launching));

    EXPECT_TRUE(router->launchResolved());
    EXPECT_TRUE(router->hasBankConnection());
    EXPECT_FALSE(router->bankStepOwed());
    // boolValue() gives an optional, so this comparison fails when the key is missing: the step
    // has to be stored as false, not just removed.
    EXPECT_EQ(defaults()->boolValue(u"bankStepOwed"_s), false);
    EXPECT_FALSE(router->needsIntro());
    EXPECT_EQ(defaults()->boolValue(u"didSeeIntro"_s), true);
    EXPECT_EQ(armTimeouts.size(), 1U) << "the arm is awaited once the bank was found";
}

TEST_F(AppRouterTest, FinishingTheIntroOwesTheBankStepOnlyForTheBankFirstArm)
{
    struct Case
    {
        const char *name;
        std::optional<OnboardingArm> known;
        OnboardingArm answer;
        bool waits;
        bool owed;
    };
    // In the first two rows the known arm and the answer disagree, so a router that took the
    // answer in spite of a known arm would give the wrong result. In the last two nothing is known
    // and the answer decides, with soft owing no bank step.
    const Case cases[] {
            {"known bank_first", OnboardingArm::bankFirst, OnboardingArm::control, false, true},
            {"known control", OnboardingArm::control, OnboardingArm::bankFirst, false, false},
            {"answered bank_first", std::nullopt, OnboardingArm::bankFirst, true, true},
            {"answered soft", std::nullopt, OnboardingArm::soft, true, false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The rows share one set of preferences, so what the row before stored is removed before
        // the new router reads it.
        defaults()->remove(u"bankStepOwed"_s);
        knownArm = testCase.known;
        armAnswer = testCase.answer;
        armGate = {};
        const auto router = makeRouter();
        QSignalSpy resolving(router.get(), &AppRouter::isResolvingArmChanged);

        router->finishIntro();
        EXPECT_EQ(defaults()->boolValue(u"didSeeIntro"_s), true);
        EXPECT_EQ(router->isResolvingArm(), testCase.waits);
        armGate.open();

        EXPECT_FALSE(router->isResolvingArm());
        // A wait changes the property twice, once on starting and once on ending. A known arm must
        // not touch it at all.
        EXPECT_EQ(resolving.count(), testCase.waits ? 2 : 0);
        EXPECT_EQ(router->bankStepOwed(), testCase.owed);
        EXPECT_EQ(defaults()->boolValue(u"bankStepOwed"_s).value_or(false), testCase.owed);
        // needsBankStep() goes by the stored arm, which the fakes do not write, so the test stores
        // it by hand. For the third row nothing is known and the answer, bank_first, is what is
        // stored.
        defaults()->set(u"onboardingArm"_s, testCase.known.value_or(testCase.answer).rawValue());
        EXPECT_EQ(router->needsBankStep(), testCase.owed);
        defaults()->remove(u"onboardingArm"_s);
    }
}

TEST_F(AppRouterTest, ASignOutDuringAnArmWaitLeavesTheBankStepUnowed)
{
    signInStored();
    // This is the arm that would owe the bank step, so an answer wrongly taken after the sign-out
    // would show.
    armAnswer = OnboardingArm::bankFirst;
    const auto router = makeRouter();
    router->finishIntro();
    ASSERT_TRUE(router->isResolvingArm());

    // The sign-out comes before the gate opens, so the answer reaches a wait that belongs to an
    // ended session.
    router->signOut();
    EXPECT_FALSE(router->isResolvingArm());
    armGate.open();

    EXPECT_FALSE(router->isResolvingArm());
    EXPECT_FALSE(router->bankStepOwed());
    EXPECT_EQ(defaults()->boolValue(u"bankStepOwed"_s), false);
}

TEST_F(AppRouterTest, ARouterDestroyedDuringItsWaitsIsNeverResumedInto)
{
    signInStored();
    defaults()->set(u"didSeeIntro"_s, true);
    auto router = makeRouter();
    router->finishIntro();
    auto launching = router->resolveLaunch();
    flagRefresh.open();
    // One wait comes from finishIntro() and the other from the launch, so both kinds of resumption
    // are tried when the gate opens.
    ASSERT_EQ(armGate.waiting(), 2);

    router.reset();
    armGate.open();
    TestSupport::runTask(std::move(launching));
    ASSERT_EQ(timers.size(), 1U) << "only the flags' budget: no bank check starts";
    // The callback is still in the list after the router is gone, as it would be with a real
    // timer, and running it must do no harm.
    timers.front().fire();
}

TEST_F(AppRouterTest, ARouterDestroyedDuringTheBankCheckStopsItAndResolvesNothing)
{
    signInStored();
    defaults()->set(u"didSeeIntro"_s, true);
    auto router = makeRouter();
    // The spy keeps its count after the router is destroyed, so it can still be read at the end.
    QSignalSpy resolved(router.get(), &AppRouter::launchResolvedChanged);
    auto launching = router->resolveLaunch();
    flagRefresh.open();
    armGate.open();
    ASSERT_EQ(bankChecks.size(), 1U);

    router.reset();
    EXPECT_TRUE(bankChecks.front().isCancelled());
    // bankGate is still closed here. The task can end because destroying the router cancelled the
    // check's token, which lets the held check finish.
    TestSupport::runTask(std::move(launching));
    EXPECT_EQ(resolved.count(), 0);
}

TEST_F(AppRouterTest, StartingASessionStoresTheTokensAndStartsTheSessionWork)
{
    defaults()->set(u"didSeeIntro"_s, true);
    PendingAuthStore::save({PendingAuthStep::VerifyEmail {u"j@example.com"_s}});
    const auto router = makeRouter();
    // A challenges link that came before the sign-in is what makes openChallenges appear in the
    // list below; starting the session uses the flag up.
    router->setPendingChallenges(true);
    QSignalSpy signedIn(router.get(), &AppRouter::isAuthenticatedChanged);

    router->startSession(u"access-2"_s, u"refresh-2"_s);

    EXPECT_TRUE(router->isAuthenticated());
    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_EQ(tokens->accessToken(), u"access-2"_s);
    EXPECT_EQ(tokens->refreshToken(), u"refresh-2"_s);
    EXPECT_FALSE(defaults()->contains(u"pendingAuthStep"_s));
    EXPECT_FALSE(router->pendingChallenges());
    EXPECT_TRUE(router->isResolvingArm()) << "no arm is cached yet";
    EXPECT_EQ(armTimeouts.size(), 1U);
    // The whole list is compared, so the order is fixed along with the content: the app lock is
    // reset before anything else is started. The flag refresh is not in this list and shows as a
    // wait on its gate.
    EXPECT_EQ(calls,
              (QStringList {u"resetAppLock"_s, u"openChallenges"_s, u"requestPushPermission"_s,
                            u"refreshCategories"_s, u"refreshWidgetCredential"_s,
                            u"redeemPendingHandoff"_s, u"offerPasskey"_s}));
    EXPECT_EQ(flagRefresh.waiting(), 1);
}

TEST_F(AppRouterTest, SignOutEndsTheSessionAndKeepsWhatTheNextSignInNeeds)
{
    signInStored();
    defaults()->set(u"didSeeIntro"_s, true);
    defaults()->set(u"bankStepOwed"_s, true);
    const auto router = makeRouter();
    // With every gate open the launch runs to its end without a timer being fired.
    flagRefresh.open();
    armGate.open();
    bankConnected = true;
    bankGate.open();
    TestSupport::runTask(router->resolveLaunch());
    // Makes the router owe a disclosure prompt, so that there is one for the sign-out to drop.
    router->didConnectBank();
    router->setPendingChallenges(true);
    router->setPendingVerificationCode(u"v-1"_s);
    router->setPendingLoginCode(PendingLoginCode {u"ch_1"_s, u"123456"_s});
    router->setPendingPasswordResetCode(u"r-1"_s);
    router->setAuthPath({AuthRoute::of(AuthRoute::login)});
    // Leaves only what the sign-out itself calls in the list.
    calls.clear();

    router->signOut();

    EXPECT_EQ(calls,
              (QStringList {u"clearPerUserStores"_s, u"forgetAnalyticsIdentity"_s,
                            u"clearMainWindowRequests"_s}));
    EXPECT_EQ(router->armGeneration(), 1);
    EXPECT_FALSE(router->isAuthenticated());
    EXPECT_FALSE(router->pendingChallenges());
    EXPECT_FALSE(router->hasBankConnection());
    EXPECT_FALSE(router->bankStepOwed());
    EXPECT_EQ(defaults()->boolValue(u"bankStepOwed"_s), false);
    EXPECT_EQ(router->pendingVerificationCode(), std::nullopt);
    EXPECT_TRUE(router->authPath().isEmpty());

    // From here on the checks are about what outlives the session: the intro stays seen, the
    // launch stays resolved, and the login and reset codes stay waiting. The verification code
    // above is dropped.
    EXPECT_FALSE(router->needsIntro());
    EXPECT_TRUE(router->needsBudgetSetup());
    EXPECT_TRUE(router->launchResolved());
    EXPECT_EQ(router->pendingLoginCode(), (PendingLoginCode {u"ch_1"_s, u"123456"_s}));
    EXPECT_EQ(router->pendingPasswordResetCode(), u"r-1"_s);
    EXPECT_FALSE(router->pendingCDRDisclosurePrompt()) << "the disclosure owed is the last user's";

    QSignalSpy anyChange(router.get(), &AppRouter::isAuthenticatedChanged);
    QSignalSpy pathChange(router.get(), &AppRouter::authPathChanged);
    // Signing out twice still moves the arm generation on, from 1 to 2, but must not announce
    // changes that did not happen.
    router->signOut();
    EXPECT_EQ(router->armGeneration(), 2);
    EXPECT_EQ(anyChange.count() + pathChange.count(), 0);
}

TEST_F(AppRouterTest, ConnectingABankReleasesAnOwedStepOrEndsTheIntro)
{
    defaults()->set(u"didSeeIntro"_s, true);
    defaults()->set(u"bankStepOwed"_s, true);
    defaults()->set(u"onboardingArm"_s, u"bank_first"_s);
    {
        const auto router = makeRouter();
        ASSERT_TRUE(router->needsBankStep());
        // The router has already read the key, so removing it changes nothing for the router but
        // shows whether didConnectBank() writes it. With a bank step owed it must not.
        defaults()->remove(u"didSeeIntro"_s);
        router->didConnectBank();
        EXPECT_FALSE(router->needsBankStep());
        EXPECT_FALSE(router->bankStepOwed());
        EXPECT_TRUE(router->hasBankConnection());
        EXPECT_TRUE(router->pendingCDRDisclosurePrompt());
        EXPECT_EQ(tracked, QStringList {u"onboarding_bank_completed"_s});
        EXPECT_FALSE(defaults()->contains(u"didSeeIntro"_s)) << "the intro is not marked again";
    }

    tracked.clear();
    // This router finds no didSeeIntro and so owes the intro. The same call now ends the intro and
    // stores it as seen, and no bank step is reported as completed.
    const auto router = makeRouter();
    ASSERT_TRUE(router->needsIntro());
    router->didConnectBank();
    EXPECT_FALSE(router->needsIntro());
    EXPECT_EQ(defaults()->boolValue(u"didSeeIntro"_s), true);
    EXPECT_TRUE(tracked.isEmpty());
    // The count covers both routers, so it also shows that releasing the owed step waited for no
    // arm.
    EXPECT_EQ(armTimeouts.size(), 1U) << "the arm is then settled";
}

TEST_F(AppRouterTest, RefreshingTheBankConnectionActsOnlyOnAConnectedBank)
{
    const auto router = makeRouter();
    // The gate stays open for both refreshes, so each gets its answer at once and only the answer
    // differs.
    bankGate.open();
    TestSupport::runTask(router->refreshBankConnection());
    EXPECT_FALSE(router->hasBankConnection());

    bankConnected = true;
    TestSupport::runTask(router->refreshBankConnection());
    EXPECT_TRUE(router->hasBankConnection());
}

TEST_F(AppRouterTest, ABankAnswerArrivingAfterASignOutIsTheLastUsersAndChangesNothing)
{
    // The check can be started by the launch or by a refresh, and either way its answer must be
    // dropped when the user has changed. Each round signs in again and closes bankGate, as the
    // round before left both the other way.
    for (const bool atLaunch : {true, false}) {
        SCOPED_TRACE(atLaunch ? "launch race" : "refresh");
        signInStored();
        bankGate = {};
        bankConnected = true;
        flagRefresh.open();
        armGate.open();
        const auto router = makeRouter();
        auto checking = atLaunch ? router->resolveLaunch() : router->refreshBankConnection();
        // The check must already be out when the sign-out comes, or there would be no late answer
        // to drop.
        ASSERT_TRUE(TestSupport::runUntil([&] { return bankGate.waiting() == 1; }));

        router->signOut();
        bankGate.open();
        TestSupport::runTask(std::move(checking));

        EXPECT_FALSE(router->hasBankConnection());
        // Accepts a missing key as well as false; the one thing ruled out is that the last user's
        // bank ended the intro.
        EXPECT_NE(defaults()->boolValue(u"didSeeIntro"_s), true);
    }
}

TEST_F(AppRouterTest, ResettingTheOnboardingForgetsEveryStepOfIt)
{
    const QStringList keys {u"didSeeIntro"_s,          u"bankStepOwed"_s,
                            u"didSetupBudgets"_s,      u"onboardingChecklistSnoozedUntil"_s,
                            u"lastAutoCheckInDate"_s,  u"budgetSuggestionsShown"_s,
                            u"goalSuggestionsShown"_s, u"planSegment"_s};
    // Every key gets true whatever type it normally holds, because only its presence is checked
    // later.
    for (const auto &key : keys)
        defaults()->set(key, true);
    // Made after the keys are set, so the router starts with the steps done and has to drop its
    // own copies as well as the stored ones.
    const auto router = makeRouter();

    router->resetOnboardingFlags();

    for (const auto &key : keys)
        EXPECT_FALSE(defaults()->contains(key)) << key.toStdString();
    EXPECT_TRUE(router->needsIntro());
    EXPECT_TRUE(router->needsBudgetSetup());
    EXPECT_FALSE(router->bankStepOwed());
}

TEST_F(AppRouterTest, TheBankStepShowsOnlyForAnOwedBankFirstStepAfterTheIntro)
{
    struct Case
    {
        const char *name;
        std::optional<QString> arm;
        bool owed;
        bool introSeen;
        bool needsBankStep;
    };
    // The first row meets all the conditions and each later row breaks exactly one of them, so a
    // condition left out of the rule fails its own row.
    const Case cases[] {
            {"owed", u"bank_first"_s, true, true, true},
            {"control arm", u"control"_s, true, true, false},
            {"no arm", std::nullopt, true, true, false},
            {"not owed", u"bank_first"_s, false, true, false},
            {"intro owed", u"bank_first"_s, true, false, false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        if (testCase.arm)
            defaults()->set(u"onboardingArm"_s, *testCase.arm);
        else
            defaults()->remove(u"onboardingArm"_s);
        defaults()->set(u"bankStepOwed"_s, testCase.owed);
        defaults()->set(u"didSeeIntro"_s, testCase.introSeen);
        EXPECT_EQ(makeRouter()->needsBankStep(), testCase.needsBankStep);
    }
}

TEST_F(AppRouterTest, TheBankStepNotifiesWhenAnyOfItsInputsMovesIt)
{
    defaults()->set(u"onboardingArm"_s, u"control"_s);
    defaults()->set(u"bankStepOwed"_s, true);
    defaults()->set(u"didSeeIntro"_s, true);
    const auto router = makeRouter();
    QSignalSpy changes(router.get(), &AppRouter::needsBankStepChanged);

    // Written straight to the preferences with no call on the router, which has to notice the
    // change by itself.
    defaults()->set(u"onboardingArm"_s, u"bank_first"_s);
    EXPECT_TRUE(router->needsBankStep());
    router->didConnectBank();
    EXPECT_FALSE(router->needsBankStep());
    router->setBankStepOwed(false);
    // The arm turning to bank_first is the first change and the connected bank is the second.
    // Setting the step to unowed afterwards alters nothing, as it already is.
    EXPECT_EQ(changes.size(), 2) << "only real changes are told";
}

} // namespace
