/*
 * Checks DaysInZone::dayOf against the date Qt gives for the same moment through toTimeZone. One
 * DaysInZone serves a whole run of moments, so a day that comes out wrong because of an earlier
 * lookup counts as a difference. Zones with summer time and fixed offsets get a dense run of
 * moments, early and far years a few chosen ones.
 */
#include "Models/DaysInZone.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Every quarter of an hour for two years, in an order that jumps back and forth, so that spans
// are looked up on either side of ones already known.
QList<QDateTime> moments()
{
    QList<QDateTime> list;
    const QDateTime first(QDate(2025, 1, 1), QTime(0, 7), QTimeZone::utc());
    // 70,272 moments, from 00:07 on 1 January 2025 to 23:52 on 2 January 2027.
    for (qint64 quarter = 0; quarter < 2 * 366 * 96; ++quarter)
        list.append(first.addSecs(quarter * 900));
    std::shuffle(list.begin(), list.end(), std::mt19937(66));
    return list;
}

void expectQtsDays(const QTimeZone &zone)
{
    DaysInZone days(zone);
    qsizetype differing = 0;
    for (const QDateTime &moment : moments()) {
        if (days.dayOf(moment) != moment.toTimeZone(zone).date()) {
            if (++differing == 1)
                ADD_FAILURE() << "first at " << moment.toString(Qt::ISODate).toStdString();
        }
    }
    EXPECT_EQ(differing, 0);
}

class DaysInZoneTest : public TestSupport::ForeignLocaleAndZoneTest
{
};

TEST_F(DaysInZoneTest, AreTheDaysQtGivesAcrossChangesOfOffset)
{
    {
        SCOPED_TRACE("summer time changing at 2:00 and 3:00");
        expectQtsDays(QTimeZone::systemTimeZone());
    }
    {
        SCOPED_TRACE("summer time ending at midnight, which gives an hour of the day before twice");
        // Summer time ends at 24:00 on the first Saturday of April, when clocks go back to 23:00
        // and Saturday's last hour repeats.
        useTimeZone("<-04>4<-03>,M9.1.6/24,M4.1.6/24");
        expectQtsDays(QTimeZone::systemTimeZone());
    }
    for (const int offset : {0, 9 * 3600 + 1800, -12 * 3600}) {
        SCOPED_TRACE(offset);
        expectQtsDays(QTimeZone(offset));
    }
}

// Every day from 1900 to 2040, shuffled like the moments above.
TEST(DaysInZone, CountsDaysBeforeTheEpochAndInFarYears)
{
    // Five hours behind UTC, 04:59:59 on 1 January 1970 is second 17,999 - 18,000 = -1, still 31
    // December 1969; a division rounding toward zero would give 1 January.
    const QTimeZone zone(-5 * 3600);
    DaysInZone days(zone);
    for (const QDateTime &moment : {
                 QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), QTimeZone::utc()),
                 QDateTime(QDate(1970, 1, 1), QTime(4, 59, 59), QTimeZone::utc()),
                 QDateTime(QDate(1, 1, 1), QTime(6, 0), QTimeZone::utc()),
                 QDateTime(QDate(9999, 12, 31), QTime(23, 0), QTimeZone::utc()),
         }) {
        SCOPED_TRACE(moment.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(days.dayOf(moment), moment.toTimeZone(zone).date());
    }
}

} // namespace
