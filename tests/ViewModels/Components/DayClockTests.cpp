/*
 * Tests when a day clock reports that the local day has turned and how long it waits for the next
 * one. The fixture sets the zone to New York and gives the clock a function that reads m_now, so a
 * test moves time by assigning m_now. today() follows at once, while dayChanged is looked for
 * after a call to check().
 */
#include "ViewModels/Components/DayClock.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace DayClockTests {

// New York, west of UTC, where the local day turns five hours after UTC's.
class DayClockTest : public TestSupport::ForeignLocaleAndZoneTest
{
protected:
    void SetUp() override
    {
        ForeignLocaleAndZoneTest::SetUp();
        useTimeZone("America/New_York");
        m_clock = std::make_unique<DayClock>([this] { return m_now; });
    }

    static QDateTime utc(QDate day, QTime time) { return QDateTime(day, time, QTimeZone::utc()); }

    // 23:59 on 18 December in New York, one minute before the local day turns.
    QDateTime m_now = utc(QDate(2026, 12, 19), QTime(4, 59));
    // Made in New York: the day it starts from is New York's.
    std::unique_ptr<DayClock> m_clock;
};

TEST_F(DayClockTest, TodayIsTheLocalDayOfTheClock)
{
    EXPECT_EQ(m_clock->today(), QDate(2026, 12, 18));
    m_now = utc(QDate(2026, 12, 19), QTime(5, 0));
    EXPECT_EQ(m_clock->today(), QDate(2026, 12, 19));
}

TEST_F(DayClockTest, SaysSoOnceWhenTheLocalDayTurns)
{
    QSignalSpy turned(m_clock.get(), &DayClock::dayChanged);
    const struct
    {
        const char *name;
        QDateTime now;
        // Signals in all so far. A step back of a day counts as a turn, making 2, and the jump
        // forward of two days counts once, making 3.
        int signals;
    } steps[] = {
            {"the same evening", utc(QDate(2026, 12, 19), QTime(4, 59, 59)), 0},
            {"midnight in New York", utc(QDate(2026, 12, 19), QTime(5, 0)), 1},
            {"later that night", utc(QDate(2026, 12, 19), QTime(9, 0)), 1},
            {"the clock set back a day", utc(QDate(2026, 12, 18), QTime(9, 0)), 2},
            {"two days on", utc(QDate(2026, 12, 20), QTime(9, 0)), 3},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        m_now = step.now;
        m_clock->check();
        EXPECT_EQ(turned.count(), step.signals);
    }
}

TEST_F(DayClockTest, WakesWhenTheNextLocalDayBegins)
{
    const struct
    {
        const char *name;
        // Made without a zone, so these are local times in New York. A fixed 24 hours would be an
        // hour too long on 8 March, where 23 × 3,600,000 is 82,800,000, and an hour too short on 1
        // November.
        QDateTime now;
        qint64 msecs;
    } cases[] = {
            {"an hour before midnight", QDateTime(QDate(2026, 3, 10), QTime(23, 0)), 3'600'000},
            {"at midnight, a whole day", QDateTime(QDate(2026, 3, 10), QTime(0, 0)), 86'400'000},
            // The clock goes forward at 2:00 on 8 March: that day has 23 hours.
            {"the short day", QDateTime(QDate(2026, 3, 8), QTime(0, 0)), 82'800'000},
            // And back at 2:00 on 1 November: that day has 25.
            {"the long day", QDateTime(QDate(2026, 11, 1), QTime(0, 0)), 90'000'000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DayClock::msecsUntilNextDay(c.now), c.msecs);
    }
}

} // namespace DayClockTests
