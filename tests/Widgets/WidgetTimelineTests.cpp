/*
 * Runs widget providers through their timelines and through WidgetTimelineSchedule, with the bench
 * answering the fetches and the test moving the clock. The schedule tests that await a load start
 * the schedule and run the event loop until reloadAt() is valid, which they take as the sign that
 * loading is over. After that, time passes only when a test sets clock, and wake() makes the
 * schedule look at it. requestCount() tells what the schedule asked for, while fetches tells what
 * reached the bench.
 */
#include "Widgets/Host/WidgetTimelineSchedule.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "WidgetTestBench.h"
#include "Widgets/WidgetFaces.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace WidgetTestBench;

namespace WidgetTimelineTestsFile {

class WidgetTimelineTests : public WidgetBench
{
protected:
    // The bill falls due on the day after the bench clock's starting day, so its label has to
    // change at the first midnight.
    WidgetSummary summaryRefreshingAfter(qint64 seconds)
    {
        WidgetSummary summary
                = benchSummary({benchBudget(u"A"_s)},
                               {WidgetBill {u"rent"_s, u"Rent"_s, u"1850.00"_s, u"2026-03-03"_s}});
        summary.refreshAfterSeconds = seconds;
        return summary;
    }

    // The schedule reads the fixture's clock through the callable, so moving clock is enough to
    // move its time.
    std::unique_ptr<WidgetTimelineSchedule> schedule(std::shared_ptr<const WidgetProvider> provider)
    {
        return std::make_unique<WidgetTimelineSchedule>(std::move(provider), SelectBudgetIntent {},
                                                        [this] { return clock; });
    }

    QString dueLabelShown(const WidgetTimelineSchedule &shown)
    {
        return WidgetFaces::bills(
                       shown.currentEntry(),
                       {WidgetFamily::systemSmall, clock, Palette::ColorScheme::light, zone})
                .value(u"dueLabel"_s)
                .toString();
    }
};

TEST_F(WidgetTimelineTests, ABillsTimelineAddsTheNextThreeMidnightsAndReloadsWhenTheLoadSays)
{
    answers = {{summaryRefreshingAfter(1800)}};
    const BillsProvider provider(environment());
    const WidgetTimeline timeline = TestSupport::runTask(provider.timeline({}));

    // One entry for now and three for the midnights that follow.
    ASSERT_EQ(timeline.entries.size(), 4);
    EXPECT_EQ(timeline.entries[0].date, clock);
    // Midnight is taken in the widget's own zone, not in UTC.
    for (int day = 1; day <= 3; ++day)
        EXPECT_EQ(timeline.entries[day].date,
                  QDateTime(QDate(2026, 3, 2 + day), QTime(0, 0), zone));
    EXPECT_EQ(timeline.reloadAfter, clock.addSecs(1800));

    // The safe-to-spend timeline has no midnight entries, only the one for now.
    const WidgetTimeline single
            = TestSupport::runTask(SafeToSpendProvider(environment()).timeline({}));
    EXPECT_EQ(single.entries.size(), 1);
}

TEST_F(WidgetTimelineTests, TheDueLabelMovesOnAtMidnightWithoutARequest)
{
    // A whole day until the reload keeps it out of the way: from 15:00, midnight comes after nine
    // hours and the reload only after twenty-four.
    answers = {{summaryRefreshingAfter(86400)}};
    const auto shown = schedule(std::make_shared<BillsProvider>(environment()));
    shown->start();
    ASSERT_TRUE(TestSupport::runUntil([&] { return shown->reloadAt().isValid(); }));
    EXPECT_EQ(dueLabelShown(*shown), u"Due tomorrow"_s);

    clock = QDateTime(QDate(2026, 3, 3), QTime(0, 0), zone);
    shown->wake();
    EXPECT_EQ(dueLabelShown(*shown), u"Due today"_s);
    // The new label came from an entry already in the timeline, without asking the provider again.
    EXPECT_EQ(shown->requestCount(), 1);
    EXPECT_EQ(fetches, 1);
}

TEST_F(WidgetTimelineTests, AReloadOfZeroSecondsAsksAtMostOnceInFiveMinutes)
{
    answers = {{summaryRefreshingAfter(0)}};
    const auto shown = schedule(std::make_shared<SafeToSpendProvider>(environment()));
    shown->start();
    ASSERT_TRUE(TestSupport::runUntil([&] { return shown->reloadAt().isValid(); }));
    EXPECT_EQ(shown->reloadAt(), clock.addSecs(300));

    const QDateTime started = clock;
    // Wakes at one, two, three and four minutes fall before the 300-second floor and must ask for
    // nothing; the wake at exactly 300 seconds asks again.
    for (int minute = 1; minute < 5; ++minute) {
        clock = started.addSecs(60 * minute);
        shown->wake();
    }
    EXPECT_EQ(shown->requestCount(), 1);
    clock = started.addSecs(300);
    shown->wake();
    EXPECT_EQ(shown->requestCount(), 2);
}

TEST(WidgetTimelineClamp, KeepsTheNextReloadBetweenFiveMinutesAndADay)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(15, 0), QTimeZone::utc());
    struct Case
    {
        QDateTime asked;
        QDateTime kept;
    };
    // An invalid time, a past one and 299 seconds are raised to 300 seconds; an hour is kept; two
    // days are cut to one.
    const Case cases[] = {
            {QDateTime(), now.addSecs(300)},
            {now.addSecs(-60), now.addSecs(300)},
            {now, now.addSecs(300)},
            {now.addSecs(299), now.addSecs(300)},
            {now.addSecs(3600), now.addSecs(3600)},
            {now.addDays(2), now.addDays(1)},
    };
    for (const Case &each : cases)
        EXPECT_EQ(WidgetTimelineSchedule::clampedReload(each.asked, now), each.kept);
}

// Reloads asked for while a request is out, by the application or by anyone on the session bus
// in a loop, make one request more once it ends.
TEST_F(WidgetTimelineTests, ReloadsAskedWhileARequestIsOutMakeOneRequestMoreOnceItEnds)
{
    answers = {{summaryRefreshingAfter(1800)}};
    const auto shown = schedule(std::make_shared<SafeToSpendProvider>(environment()));

    TestSupport::Gate *held = holdFetches();
    shown->start();
    // The first fetch already waits on its gate and stays held, while the follow-up request can
    // run straight through.
    stopHolding();
    for (int asked = 0; asked < 1000; ++asked)
        shown->reload();
    EXPECT_EQ(shown->requestCount(), 1) << "the first is still out";

    release(held);
    // The check below holds only if the schedule has made the follow-up request by the time
    // reloadAt() becomes valid.
    ASSERT_TRUE(TestSupport::runUntil([&] { return shown->reloadAt().isValid(); }));
    EXPECT_EQ(shown->requestCount(), 2);
    // An upper bound only, so a request met without a fetch of its own would pass too.
    EXPECT_LE(fetches, 2);
}

TEST_F(WidgetTimelineTests, RemovingAWidgetWhileItLoadsLeavesNothingBehind)
{
    auto shown = schedule(std::make_shared<BudgetsProvider>(environment()));
    TestSupport::Gate *held = holdFetches();
    shown->start();
    // The schedule goes while its fetch is still held. The gate belongs to the fixture, so it can
    // still be opened afterwards, and the fetch must then run to its end with no schedule left to
    // receive the result.
    shown.reset();
    release(held);
    EXPECT_TRUE(TestSupport::runUntil([&] { return fetchesAnswered == 1; }));
}

} // namespace WidgetTimelineTestsFile
