/*
 * Tests the review prompt in three layers: the policy that decides from dates, the history kept in
 * the preferences, and the store that joins them with a clock, a window check and analytics. A
 * prompt is due three calendar days after first use, 90 after it was last shown and 180 after it
 * was declined, and not twice in one run. Time is set by the tests, so months pass without
 * waiting; a new launch over the same preferences stands for the next run.
 */
#include "Services/ReviewPromptStore.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/WarningCapture.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

const QString firstSeenKey = u"reviewPrompt.firstSeen"_s;
const QString lastShownKey = u"reviewPrompt.lastShown"_s;
const QString lastDeclinedKey = u"reviewPrompt.lastDeclined"_s;

const QTimeZone reviewPromptMadrid("Europe/Madrid");

// Fixes the zone as well as the time, so the dates do not depend on the computer running the
// tests.
QDateTime inMadrid(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), reviewPromptMadrid);
}

// Adds nothing to its base; it gives the test a suite name of its own.
class ReviewPromptPolicyInLocalTime : public TestSupport::ForeignLocaleAndZoneTest
{
};

class ReviewPromptHistoryStoreTest : public ::testing::Test
{
protected:
    TestSupport::ScopedPreferences m_preferences;
    std::unique_ptr<UserDefaults> m_defaults = UserDefaults::open(u"test.review"_s);
    ReviewPromptHistoryStore m_history {m_defaults.get()};
};

class ReviewPromptStoreTest : public ::testing::Test
{
protected:
    // A run of the application over the same preferences, with the window free unless the test
    // says otherwise.
    std::shared_ptr<ReviewPromptStore> launch()
    {
        // The clock and window callbacks read the fixture's members when they are called, so a
        // test can change either after the launch. They capture the fixture, so the store must not
        // call them once it is gone. The last value is the settling delay; even at zero it ends
        // after presentAfterSettling has returned.
        return ReviewPromptStore::create(
                {ReviewPromptHistoryStore(m_defaults.get()), ReviewPromptPolicy(reviewPromptMadrid),
                 [this] { return m_windowIsFree; }, [this] { return m_now; },
                 [this](const AnalyticsSignal &signal) { m_sent.append(signal.event.name()); },
                 std::chrono::milliseconds(0)});
    }

    TestSupport::ScopedPreferences m_preferences;
    std::unique_ptr<UserDefaults> m_defaults = UserDefaults::open(u"test.review"_s);
    QDateTime m_now = inMadrid(2024, 6, 1, 9);
    bool m_windowIsFree = true;
    QStringList m_sent;
};

} // namespace

TEST(ReviewPromptPolicy, EachThresholdIsMetFromTheExactInstantItIsReached)
{
    // Going back 90 days gives noon on 17 March, before the clocks changed, and still counts as
    // exactly 90, since days and not hours are compared.
    const QDateTime now = inMadrid(2024, 6, 15, 12);
    const QDateTime longAgo = inMadrid(2020, 1, 1, 12);
    const struct
    {
        const char *name;
        // In order: first seen, last shown, last declined; an empty date means it has not
        // happened.
        ReviewPromptHistory history;
        bool shownThisSession;
        bool due;
    } cases[] = {
            {"first seen exactly 3 days ago", {now.addDays(-3), {}, {}}, false, true},
            {"first seen 3 days less a second ago",
             {now.addDays(-3).addSecs(1), {}, {}},
             false,
             false},
            {"shown 89 days ago", {longAgo, now.addDays(-89), {}}, false, false},
            {"shown exactly 90 days ago", {longAgo, now.addDays(-90), {}}, false, true},
            {"declined 179 days ago, shown 200",
             {longAgo, now.addDays(-200), now.addDays(-179)},
             false,
             false},
            {"declined 180 days ago, shown 200",
             {longAgo, now.addDays(-200), now.addDays(-180)},
             false,
             true},
            {"declined 180 days ago, shown 89",
             {longAgo, now.addDays(-89), now.addDays(-180)},
             false,
             false},
            {"already shown in this run", {longAgo, {}, {}}, true, false},
            {"a first-seen date no day can be added to", {QDateTime(), {}, {}}, false, false},
    };
    const ReviewPromptPolicy policy(reviewPromptMadrid);
    // The waits apply together. With 179 days since a refusal, 200 since the showing do not help,
    // and 180 since the refusal do not help if the showing was 89 days ago.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(policy.shouldPrompt(now, testCase.history, testCase.shownThisSession),
                  testCase.due);
    }
}

TEST(ReviewPromptPolicy, DaysAreCalendarDaysAcrossSummerTimeChanges)
{
    const ReviewPromptPolicy policy(reviewPromptMadrid);
    const struct
    {
        const char *name;
        QDateTime firstSeen;
        QDateTime now;
        bool due;
    } cases[] = {
            // Clocks go forward on 31 March 2024: three calendar days are 71 hours.
            {"spring, at noon", inMadrid(2024, 3, 28, 12), inMadrid(2024, 3, 31, 12), true},
            {"spring, a minute early", inMadrid(2024, 3, 28, 12), inMadrid(2024, 3, 31, 11, 59),
             false},
            // Clocks go back on 27 October 2024: three calendar days are 73 hours, so 72 is early.
            {"autumn, at noon", inMadrid(2024, 10, 25, 12), inMadrid(2024, 10, 28, 12), true},
            {"autumn, after 72 hours", inMadrid(2024, 10, 25, 12),
             inMadrid(2024, 10, 25, 12).addSecs(72 * 3600), false},
    };
    // A rule of 72 elapsed hours would get two rows wrong: noon to noon in spring is 71 hours yet
    // due, and 72 hours after noon on 25 October is 11:00 on the 28th, an hour early.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(policy.shouldPrompt(testCase.now, {testCase.firstSeen, {}, {}}, false),
                  testCase.due);
    }
}

TEST_F(ReviewPromptPolicyInLocalTime, TheDefaultPolicyCountsDaysOnTheComputersCalendar)
{
    // The fixture's zone leaves summer time on 7 April 2024 at 3:00: three calendar days from
    // noon on the 5th are 73 hours.
    const ReviewPromptPolicy policy;
    const QDateTime firstSeen(QDate(2024, 4, 5), QTime(12, 0), Qt::LocalTime);
    // 72 hours on, the clock shows 11:00 on 8 April, an hour short of the third day.
    EXPECT_FALSE(policy.shouldPrompt(firstSeen.addSecs(72 * 3600), {firstSeen, {}, {}}, false));
    EXPECT_TRUE(policy.shouldPrompt(QDateTime(QDate(2024, 4, 8), QTime(12, 0), Qt::LocalTime),
                                    {firstSeen, {}, {}}, false));
}

TEST_F(ReviewPromptHistoryStoreTest, TheFirstLoadStartsTheClockAndLaterLoadsKeepIt)
{
    const QDateTime first = inMadrid(2024, 6, 1, 9);
    // Loading writes as well as reads: with no first-seen date stored, it stores the given time
    // and returns it.
    EXPECT_EQ(m_history.load(first), (ReviewPromptHistory {first, {}, {}}));
    EXPECT_EQ(m_defaults->date(firstSeenKey), first);

    m_history.recordShown(first.addDays(10));
    m_history.recordDeclined(first.addDays(11));
    EXPECT_EQ(m_history.load(first.addDays(20)),
              (ReviewPromptHistory {first, first.addDays(10), first.addDays(11)}));
}

TEST_F(ReviewPromptHistoryStoreTest, ValuesThatAreNotDatesCountAsAbsentAndAreReported)
{
    // The text reads as a date, but a value is not converted from another type; the two numbers
    // are refused too.
    m_defaults->set(firstSeenKey, u"2024-01-01T00:00:00Z"_s);
    m_defaults->set(lastShownKey, 1704067200);
    m_defaults->set(lastDeclinedKey, 1704067200.5);
    const QDateTime now = inMadrid(2024, 6, 1, 9);

    TestSupport::WarningCapture warnings;
    EXPECT_EQ(m_history.load(now), (ReviewPromptHistory {now, {}, {}}));
    for (const QString &key : {firstSeenKey, lastShownKey, lastDeclinedKey})
        EXPECT_TRUE(warnings.messages().join(u'\n').contains(key)) << warnings.all();

    EXPECT_EQ(m_defaults->date(firstSeenKey), now) << "the clock starts now";
    EXPECT_EQ(m_defaults->integer(lastShownKey), 1704067200) << "nothing else is overwritten";
    EXPECT_EQ(m_defaults->doubleValue(lastDeclinedKey), 1704067200.5);
}

TEST_F(ReviewPromptStoreTest, AFirstUseStartsTheClockAndThePromptIsDueThreeDaysLater)
{
    const QDateTime firstUse = m_now;
    const auto store = launch();
    // The launch itself starts the clock, before anything asks whether to prompt.
    EXPECT_EQ(m_defaults->date(firstSeenKey), firstUse);
    EXPECT_FALSE(store->shouldPresent());
    m_now = firstUse.addDays(3);
    EXPECT_TRUE(store->shouldPresent());
}

TEST_F(ReviewPromptStoreTest, PresentingRecordsTheShowingAndIsOncePerRun)
{
    // Thirty days is past the three-day wait, so the dates allow a prompt from the start.
    m_defaults->set(firstSeenKey, m_now.addDays(-30));
    const auto store = launch();
    QSignalSpy presented(store.get(), &ReviewPromptStore::isPresentedChanged);
    runTask(store->presentAfterSettling());

    EXPECT_TRUE(store->isPresented());
    EXPECT_TRUE(store->shownThisSession());
    EXPECT_EQ(m_defaults->date(lastShownKey), m_now);
    EXPECT_EQ(m_sent, QStringList {u"review_prompt_shown"_s});
    EXPECT_FALSE(store->shouldPresent()) << "never while the sheet is up";

    // Already true, so this emits nothing; the count of two comes from the presenting above and
    // the lowering below.
    store->setPresented(true);
    store->setPresented(false);
    EXPECT_EQ(presented.count(), 2) << "raised once, lowered once";
    // Long past the 90-day wait, so what refuses here is the mark that this run has shown its
    // prompt.
    m_now = m_now.addDays(1000);
    EXPECT_FALSE(store->shouldPresent()) << "one prompt per run, whatever the dates";
}

TEST_F(ReviewPromptStoreTest, ABusyWindowWhenTheDelayEndsPresentsAndRecordsNothing)
{
    m_defaults->set(firstSeenKey, m_now.addDays(-30));
    const auto store = launch();
    // Waits for the delay with the window still free; the check that counts is made when it ends.
    auto settling = store->presentAfterSettling();
    // A what's-new sheet, or another sheet, comes up while the screen settles.
    m_windowIsFree = false;
    runTask(std::move(settling));

    EXPECT_FALSE(store->isPresented());
    EXPECT_FALSE(store->shownThisSession());
    EXPECT_FALSE(m_defaults->contains(lastShownKey));
    EXPECT_TRUE(m_sent.isEmpty());
}

TEST_F(ReviewPromptStoreTest, TwoMomentsCloseTogetherPresentOnce)
{
    m_defaults->set(firstSeenKey, m_now.addDays(-30));
    const auto store = launch();
    // Both are started before either delay ends, so the second has to find out after its wait that
    // the prompt has been shown.
    auto afterBudget = store->presentAfterSettling();
    auto afterGoal = store->presentAfterSettling();
    runTask(std::move(afterBudget));
    runTask(std::move(afterGoal));
    EXPECT_EQ(m_sent, QStringList {u"review_prompt_shown"_s});
}

TEST_F(ReviewPromptStoreTest, AnAnswerDecidesWhenTheNextPromptMayCome)
{
    const struct
    {
        const char *name;
        bool loved;
        const char *event;
        int notYet;
        int due;
    } cases[] = {
            {"love it", true, "review_prompt_loved", 89, 90},
            {"not really", false, "review_prompt_declined", 179, 180},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The rows share one set of preferences; a refusal left from before would stretch the wait
        // to 180 days.
        for (const QString &key : {lastShownKey, lastDeclinedKey})
            m_defaults->remove(key);
        m_defaults->set(firstSeenKey, m_now.addDays(-30));
        m_sent.clear();
        const QDateTime shownAt = m_now;

        const auto store = launch();
        store->present();
        if (testCase.loved) {
            store->recordLoved();
            EXPECT_FALSE(store->isPresented()) << "the sheet closes";
            EXPECT_TRUE(store->reviewOwed()) << "until the main window consumes it";
            EXPECT_FALSE(m_defaults->contains(lastDeclinedKey));
        } else {
            store->recordDeclined();
            EXPECT_TRUE(store->isPresented()) << "the sheet stays for the feedback form";
            EXPECT_FALSE(store->reviewOwed());
            EXPECT_EQ(m_defaults->date(lastDeclinedKey), shownAt);
        }
        EXPECT_EQ(m_defaults->date(lastShownKey), shownAt);
        EXPECT_EQ(m_sent,
                  (QStringList {u"review_prompt_shown"_s, QString::fromUtf8(testCase.event)}));

        // A new store has not shown a prompt in its run, so the dates alone decide: 90 days after
        // a loved answer, 180 after a declined one.
        const auto nextRun = launch();
        m_now = shownAt.addDays(testCase.notYet);
        EXPECT_FALSE(nextRun->shouldPresent());
        m_now = shownAt.addDays(testCase.due);
        EXPECT_TRUE(nextRun->shouldPresent());
        // The next row starts from the same moment again.
        m_now = shownAt;
    }
}
