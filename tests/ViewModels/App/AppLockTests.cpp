/*
 * Checks how AppLock locks, unlocks and keeps its setting, with a scripted owner prompt, a clock
 * moved by hand and preference stores belonging to the test. Tests launch a lock from a stored
 * choice, run its operations as coroutines, and then compare the lock's state with the stored
 * choice, the widgets' copy and the prompts recorded. Wrong passwords add up across operations,
 * and the fifth goes through the shared router to sign-out, which clears the shared lock. That is
 * why the fixture installs both the router and each launched lock as shared instances. The last
 * test reads the polkit policy file and checks that it declares the same actions the lock asks
 * for.
 */
#include "ViewModels/App/AppLock.h"

#include "Platform/UserDefaults.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetSettings.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/FakeMonotonicClock.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/App/AppRouting.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using appLockOutcome = OwnerAuthentication::Outcome;
using testing::NiceMock;
using TestSupport::runTask;

namespace {

// These ids must match both what the lock passes to the prompt and what the policy file declares;
// the tests below compare against each side.
const QString enableAction = u"app.pelfin.Pelfin.enable-lock"_s;
const QString disableAction = u"app.pelfin.Pelfin.disable-lock"_s;
const QString unlockAction = u"app.pelfin.Pelfin.unlock"_s;

// Only signOut has behaviour and expectations in these tests. The other methods return gMock's
// default values, and NiceMock keeps calls to them from producing warnings.
class MockAppRouting : public AppRouting
{
public:
    MOCK_METHOD(void, startSession, (const QString &, const QString &), (override));
    MOCK_METHOD(void, signOut, (), (override));
    MOCK_METHOD(QList<AuthRoute>, authPath, (), (const, override));
    MOCK_METHOD(void, setAuthPath, (const QList<AuthRoute> &), (override));
    MOCK_METHOD(void, didConnectBank, (), (override));
    MOCK_METHOD(bool, hasBankConnection, (), (const, override));
    MOCK_METHOD(bool, pendingCDRDisclosurePrompt, (), (const, override));
    MOCK_METHOD(void, setPendingCDRDisclosurePrompt, (bool), (override));
    MOCK_METHOD(bool, didAskDisclosureThisSession, (), (const, override));
    MOCK_METHOD(void, setDidAskDisclosureThisSession, (bool), (override));
};

// Preferences, widgets and a router of the test's own; the router's sign-out clears the lock as
// the sign-out registry does.
class AppLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test writes to
        // preferences that were not set up.
        ASSERT_TRUE(m_preferences.isValid());
        ASSERT_NE(SharedIdentifiers::sharedDefaults(), UserDefaults::standard())
                << "the widgets' suite must be a store of its own here";
        // The shared pointer does not own the router, which is a member of the fixture. TearDown
        // has to take it out before the member is destroyed.
        AppRouting::setShared(TestSupport::unowned<AppRouting>(router));
        // The default for tests that set no expectation of their own on signOut.
        ON_CALL(router, signOut()).WillByDefault(&AppLock::clearForSignOut);
    }

    void TearDown() override { AppRouting::setShared(nullptr); }

    // A launch with the stored choice; the shared instance, as the sign-out clearing reaches it.
    AppLock &launch(std::optional<bool> stored)
    {
        // Without a value the key is left as it is, not removed. A test that has already written
        // the choice can pass nullopt to launch with what is there.
        if (stored) {
            EXPECT_TRUE(UserDefaults::standard()->set(AppLock::enabledKey, *stored));
        }
        // Replaces the lock of an earlier launch both here and as the shared instance, so a
        // reference from before must not be used afterwards.
        m_lock = AppLock::create({authentication, clock});
        AppLock::setShared(m_lock);
        return *m_lock;
    }

    // Lock on and unlocked, as after a sign-in.
    AppLock &unlockedWithLockOn()
    {
        // A launch with the choice on starts locked; reset() is what a sign-in does and opens it
        // without a prompt.
        AppLock &lock = launch(true);
        lock.reset();
        return lock;
    }

    // Reads the store and not the lock, so it shows what the next launch would find. Empty means
    // that no choice was ever written.
    static std::optional<bool> storedChoice()
    {
        return UserDefaults::standard()->boolValue(AppLock::enabledKey);
    }
    static std::optional<bool> widgetsCopy()
    {
        return SharedIdentifiers::sharedDefaults()->boolValue(WidgetSettings::appLockEnabledKey);
    }

    // Shared with each launched lock, so changing the outcome, the hold or the time in a test
    // takes effect on the running lock.
    const std::shared_ptr<TestSupport::FakeOwnerAuthentication> authentication
            = std::make_shared<TestSupport::FakeOwnerAuthentication>();
    const std::shared_ptr<TestSupport::FakeMonotonicClock> clock
            = std::make_shared<TestSupport::FakeMonotonicClock>();
    // Its reload count runs on through a test, so loops set it back to zero for each row.
    TestSupport::RecordingWidgetCenter widgets;
    NiceMock<MockAppRouting> router;

private:
    TestSupport::ScopedPreferences m_preferences;
    std::shared_ptr<AppLock> m_lock;
};

TEST_F(AppLockTest, LaunchFollowsTheStoredChoiceAndBringsTheWidgetsCopyInLine)
{
    struct Case
    {
        const char *name;
        std::optional<bool> stored;
        std::optional<bool> widgetsBefore;
        bool locked;
        std::optional<bool> widgetsAfter;
        int reloads;
    };
    // The copy is written, with one reload, where it differs from a stored choice: on with no copy
    // gives a reload, on with a true copy gives none. With no stored choice the lock is off and
    // the copy stays absent.
    const Case cases[] = {
            {"first launch", std::nullopt, std::nullopt, false, std::nullopt, 0},
            {"on, copy absent", true, std::nullopt, true, true, 1},
            {"on, copy stale", true, false, true, true, 1},
            {"on, copy right", true, true, true, true, 0},
            {"off, copy stale", false, true, false, false, 1},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // Fresh stores for each row, on top of the fixture's, so a choice or copy from the row
        // before cannot leak in.
        TestSupport::ScopedPreferences preferences;
        if (row.widgetsBefore) {
            ASSERT_TRUE(SharedIdentifiers::sharedDefaults()->set(WidgetSettings::appLockEnabledKey,
                                                                 *row.widgetsBefore));
        }
        widgets.reloads = 0;

        const AppLock &lock = launch(row.stored);

        EXPECT_EQ(lock.isEnabled(), row.stored.value_or(false));
        EXPECT_EQ(lock.isLocked(), row.locked);
        EXPECT_EQ(widgetsCopy(), row.widgetsAfter);
        EXPECT_EQ(widgets.reloads, row.reloads);
        // Reading the choice never writes it.
        EXPECT_EQ(storedChoice(), row.stored);
    }
    // Launching locked does not itself ask the owner; a prompt needs a call to unlock().
    EXPECT_TRUE(authentication->prompts.isEmpty());
}

TEST_F(AppLockTest, OnlyADevelopmentBuildTakesTheLockFromALaunchArgumentAndKeepsItFromTheWidgets)
{
    struct Case
    {
        const char *name;
        bool isReleaseBuild;
        bool stored;
        QString argument;
        bool locked;
    };
    const Case cases[] = {
            {"release, lock on, started with NO", true, true, u"NO"_s, true},
            {"release, lock off, started with YES", true, false, u"YES"_s, false},
            {"development, lock on, started with NO", false, true, u"NO"_s, false},
            {"development, lock off, started with YES", false, false, u"YES"_s, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        TestSupport::ScopedPreferences preferences;
        // The copy starts equal to the stored choice, so any write or reload below could come only
        // from the launch argument.
        ASSERT_TRUE(SharedIdentifiers::sharedDefaults()->set(WidgetSettings::appLockEnabledKey,
                                                             row.stored));
        ASSERT_TRUE(UserDefaults::standard()->set(AppLock::enabledKey, row.stored));
        // Opens the same domain again with the argument laid over it. In the third row the store
        // says on and the argument NO, so a development build starts unlocked, while the widgets'
        // copy stays true.
        UserDefaults::setShared(
                UserDefaults::open(UserDefaults::standard()->domain(),
                                   ArgumentDomain::forBuild({u"-appLockEnabled"_s, row.argument},
                                                            row.isReleaseBuild)));
        widgets.reloads = 0;

        // No value is passed, as writing the choice here would go past the set-up above.
        const AppLock &lock = launch(std::nullopt);

        EXPECT_EQ(lock.isLocked(), row.locked);
        EXPECT_EQ(widgetsCopy(), row.stored);
        EXPECT_EQ(widgets.reloads, 0);
    }
}

TEST_F(AppLockTest, AMinuteAwayLocks)
{
    struct Case
    {
        const char *name;
        std::chrono::nanoseconds away;
        bool locked;
    };
    // The limit is inclusive: one nanosecond under 60 s stays open, exactly 60 s locks.
    const Case cases[] = {
            {"back at once", 0s, false},      {"59.9 s", 59'900ms, false},
            {"just under", 60s - 1ns, false}, {"exactly 60 s", 60s, true},
            {"a night", 10h, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // A new lock for each row, so neither a lock nor an absence from the row before carries
        // over.
        AppLock &lock = unlockedWithLockOn();
        lock.noteLeftForeground();
        clock->advance(row.away);
        lock.lockIfAwayTooLong();
        EXPECT_EQ(lock.isLocked(), row.locked);
    }
}

TEST_F(AppLockTest, TheAbsenceRunsFromTheFirstResignationAndEndsWithTheReturn)
{
    AppLock &lock = unlockedWithLockOn();
    lock.noteLeftForeground();
    clock->advance(40s);
    lock.noteLeftForeground();
    // 40 s and 20 s make 60 s since the first resignation, which locks. Measured from the second
    // it would be 20 s and the lock would stay open.
    clock->advance(20s);
    lock.lockIfAwayTooLong();
    EXPECT_TRUE(lock.isLocked()) << "the second resignation restarted the measure";

    ASSERT_TRUE(runTask(lock.unlock()));
    // No absence was noted since the last return, so even five minutes must not lock.
    clock->advance(5min);
    lock.lockIfAwayTooLong();
    EXPECT_FALSE(lock.isLocked()) << "a return without a new absence measured the old one again";
}

TEST_F(AppLockTest, WithTheLockOffAbsencesAreNotMeasured)
{
    AppLock &lock = launch(false);
    lock.noteLeftForeground();
    clock->advance(1h);
    lock.lockIfAwayTooLong();
    EXPECT_FALSE(lock.isLocked());
    // Nothing is locked, so unlock() succeeds at once without asking the owner.
    EXPECT_TRUE(runTask(lock.unlock()));
    EXPECT_TRUE(authentication->prompts.isEmpty());
}

TEST_F(AppLockTest, EachOperationAsksForItsOwnAction)
{
    AppLock &lock = launch(true);
    ASSERT_TRUE(runTask(lock.unlock()));
    EXPECT_TRUE(runTask(lock.unlock())) << "unlocked: no prompt";
    ASSERT_TRUE(runTask(lock.disable()));
    ASSERT_TRUE(runTask(lock.enable()));

    // Compares the whole list in order, so an extra prompt from the second unlock would show up
    // here as well.
    EXPECT_EQ(authentication->prompts, QStringList({unlockAction, disableAction, enableAction}));
    // Only turning the lock on asks first whether the owner can be asked at all.
    EXPECT_EQ(authentication->probes, QStringList({enableAction}));
}

TEST_F(AppLockTest, TurningOnAndOffIsKeptAndMirroredToTheWidgets)
{
    AppLock &lock = launch(std::nullopt);

    ASSERT_TRUE(runTask(lock.enable()));
    EXPECT_TRUE(lock.isEnabled());
    // Turning the lock on does not lock at once: the owner has just answered a prompt.
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(storedChoice(), true);
    EXPECT_EQ(widgetsCopy(), true);
    EXPECT_EQ(widgets.reloads, 1);

    // Enabling a lock that is already on succeeds too, but the copy is already right and needs no
    // reload.
    ASSERT_TRUE(runTask(lock.enable()));
    EXPECT_EQ(widgets.reloads, 1) << "turning on again changed nothing the widgets show";

    ASSERT_TRUE(runTask(lock.disable()));
    EXPECT_FALSE(lock.isEnabled());
    EXPECT_EQ(storedChoice(), false);
    EXPECT_EQ(widgetsCopy(), false);
    EXPECT_EQ(widgets.reloads, 2);
}

TEST_F(AppLockTest, AnOwnerWhoCannotBeAskedCannotTurnTheLockOnOrGetIn)
{
    // The probe made before enabling says no, so enable() gives up before it prompts. The outcome
    // below serves unlock() and disable(), which prompt without probing.
    authentication->evaluable = false;
    authentication->outcome = appLockOutcome::unavailable;
    AppLock &lock = launch(std::nullopt);

    EXPECT_FALSE(runTask(lock.enable()));
    EXPECT_TRUE(authentication->prompts.isEmpty()) << "a prompt that cannot work was shown";
    EXPECT_FALSE(lock.isEnabled());
    EXPECT_EQ(storedChoice(), std::nullopt);

    // A lock turned on earlier stays shut and stays on.
    AppLock &locked = launch(true);
    EXPECT_FALSE(runTask(locked.unlock()));
    EXPECT_FALSE(runTask(locked.disable()));
    EXPECT_TRUE(locked.isLocked());
    EXPECT_TRUE(locked.isEnabled());
    // Two prompts ended as unavailable, and neither counts as a wrong password.
    EXPECT_EQ(locked.failures(), 0);
}

TEST_F(AppLockTest, TwoUnlocksAtOnceShowOnePrompt)
{
    TestSupport::Gate answer;
    // Holds the prompt open until the gate opens, so the second unlock meets the first still in
    // progress.
    authentication->hold = &answer;
    AppLock &lock = launch(true);

    auto first = lock.unlock();
    EXPECT_TRUE(lock.isUnlocking());
    // Returns false straight away instead of joining the first; waiting for the shared answer
    // would never end here, as the gate is still shut.
    EXPECT_FALSE(runTask(lock.unlock())) << "the second lock screen did not give way";
    EXPECT_EQ(authentication->prompts.size(), 1);

    answer.open();
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_FALSE(lock.isLocked());
    EXPECT_FALSE(lock.isUnlocking());
}

TEST_F(AppLockTest, FiveWrongPasswordsInAnyOperationSignOutAndTurnTheLockOff)
{
    authentication->outcome = appLockOutcome::failed;
    AppLock &lock = launch(true);
    EXPECT_CALL(router, signOut()).Times(0);

    // Enabling prompts even though the lock is already on, so its wrong password counts: enable,
    // disable and two unlocks make four.
    EXPECT_FALSE(runTask(lock.enable()));
    EXPECT_FALSE(runTask(lock.disable()));
    EXPECT_FALSE(runTask(lock.unlock()));
    EXPECT_FALSE(runTask(lock.unlock()));
    EXPECT_EQ(lock.failures(), 4);
    EXPECT_TRUE(lock.isLocked());
    // Settles the ban on signOut for the first four tries here, before the fifth gets the opposite
    // expectation.
    testing::Mock::VerifyAndClearExpectations(&router);

    EXPECT_CALL(router, signOut()).WillOnce(&AppLock::clearForSignOut);
    // The fifth failure. The sign-out clears the lock while this unlock is still running, so the
    // checks below also make sure the operation leaves no unlocking flag or count behind.
    EXPECT_FALSE(runTask(lock.unlock()));

    EXPECT_FALSE(lock.isEnabled());
    EXPECT_FALSE(lock.isLocked());
    EXPECT_EQ(lock.failures(), 0);
    EXPECT_FALSE(lock.isUnlocking());
    EXPECT_EQ(storedChoice(), false);
    EXPECT_EQ(widgetsCopy(), false);
}

TEST_F(AppLockTest, WrongPasswordsStartOverAfterASuccessOrASignIn)
{
    struct Case
    {
        const char *name;
        // A plain function pointer is enough, as the lambdas capture nothing. ASSERT_TRUE inside
        // one returns from that lambda alone, not from the test.
        void (*startOver)(AppLock &);
    };
    const Case cases[] = {
            {"unlocked",
             [](AppLock &lock) {
                 ASSERT_TRUE(runTask(lock.unlock()));
             }},
            {"signed in",
             [](AppLock &lock) {
                 lock.reset();
             }},
    };
    // Holds for both rows. Each makes eight wrong tries, four before and four after starting over;
    // without the reset, the first try of the second group would be the fifth and sign out.
    EXPECT_CALL(router, signOut()).Times(0);
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        AppLock &lock = launch(true);
        authentication->outcome = appLockOutcome::failed;
        for (int attempt = 0; attempt < 4; ++attempt)
            EXPECT_FALSE(runTask(lock.unlock()));

        authentication->outcome = appLockOutcome::authenticated;
        row.startOver(lock);
        EXPECT_EQ(lock.failures(), 0);

        authentication->outcome = appLockOutcome::failed;
        // Both ways of starting over leave the lock open, and unlock() on an open lock succeeds
        // without a prompt. An absence of one minute, exactly the limit, locks it again so the
        // tries count.
        lock.noteLeftForeground();
        clock->advance(1min);
        lock.lockIfAwayTooLong();
        for (int attempt = 0; attempt < 4; ++attempt)
            EXPECT_FALSE(runTask(lock.unlock()));
        EXPECT_TRUE(lock.isLocked());
    }
}

TEST_F(AppLockTest, DismissedOrImpossiblePromptsAreNotCounted)
{
    EXPECT_CALL(router, signOut()).Times(0);
    for (const appLockOutcome outcome :
         {appLockOutcome::cancelled, appLockOutcome::unavailable, appLockOutcome::noAgent}) {
        SCOPED_TRACE(int(outcome));
        authentication->outcome = outcome;
        AppLock &lock = launch(true);
        // Five rounds of two operations make ten prompts, twice the number of wrong passwords that
        // would sign out.
        for (int attempt = 0; attempt < 5; ++attempt) {
            EXPECT_FALSE(runTask(lock.unlock()));
            EXPECT_FALSE(runTask(lock.disable()));
        }
        EXPECT_EQ(lock.failures(), 0);
        EXPECT_TRUE(lock.isLocked());
        EXPECT_TRUE(lock.isEnabled());
    }
}

TEST_F(AppLockTest, AnUnlockThatCouldNotAskKeepsWhyUntilTheNextPromptOrSignOut)
{
    for (const appLockOutcome obstacle : {appLockOutcome::unavailable, appLockOutcome::noAgent}) {
        SCOPED_TRACE(int(obstacle));
        // The gate of the previous round is gone by now, so the fake must not keep pointing at it.
        // Without a hold the prompt answers at once.
        authentication->hold = nullptr;
        authentication->outcome = obstacle;
        AppLock &lock = launch(true);
        EXPECT_EQ(lock.unlockObstacle(), std::nullopt);
        EXPECT_FALSE(runTask(lock.unlock()));
        EXPECT_EQ(lock.unlockObstacle(), obstacle);

        // A new prompt clears it while it is open, and an answer that reached the owner keeps
        // it clear.
        TestSupport::Gate answer;
        authentication->hold = &answer;
        authentication->outcome = appLockOutcome::cancelled;
        // The prompt is now open and unanswered, so the check that follows sees the obstacle
        // cleared by the start of the prompt and not by its answer.
        auto unlocking = lock.unlock();
        EXPECT_EQ(lock.unlockObstacle(), std::nullopt);
        answer.open();
        EXPECT_FALSE(runTask(std::move(unlocking)));
        EXPECT_EQ(lock.unlockObstacle(), std::nullopt);

        // Brings the obstacle back, so that the sign-out has something to clear.
        authentication->hold = nullptr;
        authentication->outcome = obstacle;
        EXPECT_FALSE(runTask(lock.unlock()));
        AppLock::clearForSignOut();
        EXPECT_EQ(lock.unlockObstacle(), std::nullopt) << "the next user starts afresh";
    }
}

TEST_F(AppLockTest, APromptOpenAtSignOutIsWithdrawnAndItsAnswerDropped)
{
    // Each late answer could do its own harm: a success could open the next user's lock, a failure
    // could add to the next user's count.
    for (const appLockOutcome late : {appLockOutcome::authenticated, appLockOutcome::failed}) {
        SCOPED_TRACE(int(late));
        TestSupport::Gate answer;
        authentication->hold = &answer;
        authentication->outcome = late;
        authentication->withdrawn = 0;
        AppLock &lock = launch(true);

        auto unlocking = lock.unlock();
        // Signs out while the prompt is open: the lock turns off and opens, and the prompt is
        // withdrawn once.
        AppLock::clearForSignOut();
        EXPECT_FALSE(lock.isLocked());
        // The next user turns the lock on; the previous prompt's answer arrives after.
        authentication->hold = nullptr;
        // The new user's own prompt has to succeed at once, so the hold is lifted and the outcome
        // changed for it. The first prompt still waits at its gate.
        authentication->outcome = appLockOutcome::authenticated;
        ASSERT_TRUE(runTask(lock.enable()));
        // Locks the new session, so a late success would have something to open.
        lock.noteLeftForeground();
        clock->advance(2min);
        lock.lockIfAwayTooLong();
        ASSERT_TRUE(lock.isLocked());

        // Put back after the new user's prompt, so the old one ends with the late answer under
        // test.
        authentication->outcome = late;
        answer.open();
        // False even for a correct password, because the answer belongs to a session that has
        // ended.
        EXPECT_FALSE(runTask(std::move(unlocking)));
        EXPECT_EQ(authentication->withdrawn, 1);
        EXPECT_TRUE(lock.isLocked()) << "the previous session's prompt unlocked the next one";
        EXPECT_EQ(lock.failures(), 0) << "the previous session's prompt counted against the next";
        EXPECT_FALSE(lock.isUnlocking());
    }
}

// Needs no lock or fixture; it compares the action ids above with the policy file.
TEST(AppLockPolicy, EveryPromptIsAnActionOfOursAskingForTheUsersOwnPassword)
{
    QFile file(TestSupport::polkitPolicyFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    struct Action
    {
        QString message;
        QStringList defaults;
    };
    QMap<QString, Action> actions;
    QXmlStreamReader xml(&file);
    QString current;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == "action"_L1) {
            // The message and allow elements that follow belong to this action until the next one
            // starts.
            current = xml.attributes().value("id"_L1).toString();
            actions.insert(current, {});
        } else if (name == "message"_L1 && !xml.attributes().hasAttribute("xml:lang"_L1)) {
            // Elements with a language attribute are translations and are skipped, so the message
            // kept is the untranslated one.
            actions[current].message = xml.readElementText();
        } else if (name.startsWith("allow_"_L1)) {
            // Collects the values of the allow elements in file order, whichever session kind they
            // are for.
            actions[current].defaults.append(xml.readElementText());
        }
    }
    // The loop also ends on malformed XML, which would otherwise look like a file with fewer
    // actions.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

    const QMap<QString, QString> expected {
            {enableAction, u"Turn on the lock for Orvanta"_s},
            {disableAction, u"Turn off the lock for Orvanta"_s},
            {unlockAction, u"Unlock Orvanta"_s},
    };
    // QMap sorts its keys, so the order in the file does not matter, while an action missing or
    // too many fails.
    EXPECT_EQ(actions.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // value() returns an empty action for an unknown id, so a missing one fails the comparison
        // without being added to the map.
        EXPECT_EQ(actions.value(it.key()).message, it.value());
        // Every time, no kept authorization, whatever the session.
        EXPECT_EQ(actions.value(it.key()).defaults,
                  QStringList({u"auth_self"_s, u"auth_self"_s, u"auth_self"_s}));
    }
}

} // namespace
