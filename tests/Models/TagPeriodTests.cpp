/*
 * Checks the date ranges, labels and translated phrases of TagPeriod. The range tests hand
 * dateRange a fixed instant and a named zone, so the expected days don't depend on when or where
 * they run. They compare the two ends as calendar days, through tagPeriodDays, or directly as
 * instants where the clocks change. The other tests turn labels into periods and back, and ask for
 * the phrase after storing a language choice.
 */
#include "Models/TagPeriod.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stand in the namespace of TagPeriod. Inside the unnamed namespace below it would not be
// found.
static void PrintTo(TagPeriod period, std::ostream *out)
{
    *out << period.rawValue().toStdString();
}

namespace {

struct TagPeriodDays
{
    QDate first;
    QDate last;
};

// The days a range names, after checking that each of its ends is the start of that day.
TagPeriodDays tagPeriodDays(const TagPeriod::DateRange &range, const QTimeZone &zone)
{
    // The conversion comes first because date() answers in the zone the QDateTime carries, which
    // can be a day away from the date in the zone asked for.
    const QDate first = range.first.toTimeZone(zone).date();
    const QDate last = range.last.toTimeZone(zone).date();
    // Compared with startOfDay and not with 00:00, since a day can begin later where the clocks
    // change. The ASSERT macros would not compile here, as the function returns a value.
    EXPECT_EQ(range.first, first.startOfDay(zone));
    EXPECT_EQ(range.last, last.startOfDay(zone));
    return {first, last};
}

TEST(TagPeriod, NamesWholeCalendarDaysOfTheMonthTheMonthBeforeAndTheLastNinetyDays)
{
    const QTimeZone sydney("Australia/Sydney");
    // Both ends are days that belong to the range. thisMonth stops at today, lastMonth at the last
    // day of that month, and last90Days counts today as one of the ninety: 30 days from 2 to 31
    // December, 31 in January, 28 in February and 1 March make 90. In the leap year February has
    // 29, so the window opens on 3 December.
    const struct
    {
        const char *name;
        QDateTime now;
        TagPeriod period;
        QDate first;
        QDate last;
    } cases[] = {
            {"1 March of a common year, this month",
             QDateTime({2025, 3, 1}, {0, 0}, sydney),
             TagPeriod::thisMonth,
             {2025, 3, 1},
             {2025, 3, 1}},
            {"1 March of a common year, last month",
             QDateTime({2025, 3, 1}, {12, 0}, sydney),
             TagPeriod::lastMonth,
             {2025, 2, 1},
             {2025, 2, 28}},
            {"1 March of a common year, 90 days",
             QDateTime({2025, 3, 1}, {23, 59}, sydney),
             TagPeriod::last90Days,
             {2024, 12, 2},
             {2025, 3, 1}},
            {"1 March of a leap year, this month",
             QDateTime({2024, 3, 1}, {8, 0}, sydney),
             TagPeriod::thisMonth,
             {2024, 3, 1},
             {2024, 3, 1}},
            {"1 March of a leap year, last month",
             QDateTime({2024, 3, 1}, {8, 0}, sydney),
             TagPeriod::lastMonth,
             {2024, 2, 1},
             {2024, 2, 29}},
            {"1 March of a leap year, 90 days",
             QDateTime({2024, 3, 1}, {8, 0}, sydney),
             TagPeriod::last90Days,
             {2023, 12, 3},
             {2024, 3, 1}},
            {"15 January, last month",
             QDateTime({2025, 1, 15}, {9, 30}, sydney),
             TagPeriod::lastMonth,
             {2024, 12, 1},
             {2024, 12, 31}},
            {"a minute before a month ends",
             QDateTime({2025, 1, 31}, {23, 59}, sydney),
             TagPeriod::thisMonth,
             {2025, 1, 1},
             {2025, 1, 31}},
            {"the month's first minute",
             QDateTime({2025, 2, 1}, {0, 0}, sydney),
             TagPeriod::thisMonth,
             {2025, 2, 1},
             {2025, 2, 1}},
    };
    for (const auto &[name, now, period, first, last] : cases) {
        SCOPED_TRACE(name);
        const TagPeriodDays days = tagPeriodDays(period.dateRange(now, sydney), sydney);
        EXPECT_EQ(days.first, first);
        EXPECT_EQ(days.last, last);
    }
}

TEST(TagPeriod, CountsDaysInTheZoneItIsGivenWhateverZoneTheInstantIsWrittenIn)
{
    // 20:00 on 31 March in UTC is already 1 April in Auckland.
    const QDateTime instant({2025, 3, 31}, {20, 0}, QTimeZone::utc());
    const QTimeZone auckland("Pacific/Auckland");
    // One instant in three spellings. In New York it is still 16:00 on 31 March, and the local
    // spelling depends on the machine, yet each must give 1 April. Taking the date from the UTC
    // value unconverted would give a range in March.
    for (const QDateTime &now :
         {instant, instant.toTimeZone(QTimeZone("America/New_York")), instant.toLocalTime()}) {
        SCOPED_TRACE(now.toString(Qt::ISODate).toStdString());
        const TagPeriodDays days
                = tagPeriodDays(TagPeriod(TagPeriod::thisMonth).dateRange(now, auckland), auckland);
        EXPECT_EQ(days.first, QDate(2025, 4, 1));
        EXPECT_EQ(days.last, QDate(2025, 4, 1));
    }
}

TEST(TagPeriod, StepsOverChangesOfTheClocksByCalendarDays)
{
    const QTimeZone berlin("Europe/Berlin");
    // Clocks went forward on 30 March: 90 days back from summer time reach winter time.
    const TagPeriod::DateRange window
            = TagPeriod(TagPeriod::last90Days)
                      .dateRange(QDateTime({2025, 4, 10}, {0, 30}, berlin), berlin);
    // Ninety days with today included reach back 89 calendar days. Taking 89 times 24 hours from
    // midnight on 10 April would land at 23:00 on 10 January, a day too early.
    EXPECT_EQ(window.first, QDateTime({2025, 1, 11}, {0, 0}, berlin));
    EXPECT_EQ(window.last, QDateTime({2025, 4, 10}, {0, 0}, berlin));

    // In São Paulo, 4 November 2018 had no midnight: its day began at one.
    const QTimeZone saoPaulo("America/Sao_Paulo");
    const TagPeriod::DateRange month
            = TagPeriod(TagPeriod::thisMonth)
                      .dateRange(QDateTime({2018, 11, 4}, {10, 0}, saoPaulo), saoPaulo);
    // The month starts before the clocks change and its last day begins after, so the two ends
    // have different offsets from UTC.
    EXPECT_EQ(month.first, QDateTime({2018, 11, 1}, {0, 0}, saoPaulo));
    EXPECT_EQ(month.last, QDateTime({2018, 11, 4}, {1, 0}, saoPaulo));
}

TEST(TagPeriod, IsBuiltOnlyFromItsExactLabelAndListsItsCasesInOrder)
{
    EXPECT_EQ(
            TagPeriod::allCases(),
            (QList<TagPeriod> {TagPeriod::thisMonth, TagPeriod::lastMonth, TagPeriod::last90Days}));
    QSet<TagPeriod> distinct;
    for (const TagPeriod period : TagPeriod::allCases()) {
        // fromRawValue returns an optional, and an empty one never equals a period, so a label
        // that doesn't read back fails here.
        EXPECT_EQ(TagPeriod::fromRawValue(period.rawValue()), period);
        distinct.insert(period);
    }
    // Equality has to tell the three cases apart, or the set would drop one as a duplicate.
    EXPECT_EQ(distinct.size(), 3);
    // The label is shorter than the English phrase, and the loop below shows that the phrase is
    // not accepted in its place.
    EXPECT_EQ(TagPeriod::fromRawValue(u"90 days"), TagPeriod::last90Days);
    for (const QStringView text : {u"this month", u"This Month", u"in the last 90 days", u""})
        EXPECT_EQ(TagPeriod::fromRawValue(text), std::nullopt);
}

// GoogleTest doesn't allow TEST and TEST_F under one suite name, so the phrase test needs a suite
// apart from TagPeriod to use the LanguageTest fixture.
class TagPeriodPhraseTest : public LanguageTest
{
};

TEST_F(TagPeriodPhraseTest, ThePhraseFollowsTheLanguageAtTheMomentOfTheCall)
{
    const struct
    {
        TagPeriod period;
        QString english;
        QString spanish;
    } cases[] = {
            {TagPeriod::thisMonth, u"this month"_s, u"este mes"_s},
            {TagPeriod::lastMonth, u"last month"_s, u"el mes pasado"_s},
            {TagPeriod::last90Days, u"in the last 90 days"_s, u"en los últimos 90 días"_s},
    };
    // The same period object is asked twice with the choice changed in between, so a phrase fixed
    // at construction or kept from the first call would fail on the Spanish line.
    for (const auto &[period, english, spanish] : cases) {
        SCOPED_TRACE(period.rawValue().toStdString());
        storeChoice(u"en"_s);
        EXPECT_EQ(period.phrase(), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(period.phrase(), spanish);
    }
}

} // namespace
