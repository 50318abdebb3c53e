/*
 * The month calendar is checked from its bare layout up to its colours. monthGridDays lays out a
 * month as whole weeks of optional dates, weekdaySymbols gives the letters above the columns, and
 * RecurringCalendarCell::grid yields cells in the same arrangement with the marks of each day. The
 * keyboard functions take such a grid and answer with places in it, counted from 0, not with day
 * numbers. The colours of a day are tested apart from the grid, from three flags and a palette.
 */
#include "ViewModels/Recurring/CalendarDayLook.h"
#include "ViewModels/Recurring/RecurringCalendar.h"
#include "ViewModels/Recurring/RecurringCalendarCell.h"

#include "TestSupport/QtPrinters.h"

#include <QLocale>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace RecurringCalendarTests {

// The leading cells are the distance from the first weekday to the weekday of the 1st, and the
// size is these plus the days of the month, rounded up to a multiple of seven. March 2026 from
// Monday: the 1st is a Sunday, which gives 6 empty cells, and 6 + 31 = 37 is rounded up to 42.
TEST(RecurringCalendar, TheGridLeadsWithTheDaysBeforeTheFirstAndFillsWholeWeeks)
{
    const struct
    {
        const char *name;
        // Any day stands for its month: the cases pass the 14th, the 31st or the 29th, and the
        // first filled cell is still the 1st.
        QDate month;
        Qt::DayOfWeek firstWeekday;
        int leading;
        int cells;
    } cases[] = {
            // February 2026 starts on a Sunday and has 28 days.
            {"starts on the first weekday", {2026, 2, 14}, Qt::Sunday, 0, 28},
            {"Sunday first seen from Monday", {2026, 2, 1}, Qt::Monday, 6, 35},
            // March 2026 starts on a Sunday and has 31 days.
            {"six weeks", {2026, 3, 31}, Qt::Monday, 6, 42},
            // June 2026 starts on a Monday.
            {"Monday first", {2026, 6, 9}, Qt::Monday, 0, 35},
            {"Monday seen from Sunday", {2026, 6, 9}, Qt::Sunday, 1, 35},
            {"Saturday first week", {2026, 6, 9}, Qt::Saturday, 2, 35},
            // February 2024 is a leap month that starts on a Thursday.
            {"leap February", {2024, 2, 29}, Qt::Sunday, 4, 35},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto cells = RecurringCalendar::monthGridDays(c.month, c.firstWeekday);
        ASSERT_EQ(cells.size(), c.cells);
        for (int i = 0; i < c.leading; ++i)
            EXPECT_FALSE(cells.at(i).has_value()) << "cell " << i;
        ASSERT_TRUE(cells.at(c.leading).has_value());
        EXPECT_EQ(*cells.at(c.leading), QDate(c.month.year(), c.month.month(), 1));
        // With 6 leading cells and 31 days the last day is at 6 + 31 - 1 = 36, so places 37 to 41
        // must be empty.
        const int last = c.leading + c.month.daysInMonth() - 1;
        EXPECT_EQ(*cells.at(last), QDate(c.month.year(), c.month.month(), c.month.daysInMonth()));
        for (int i = last + 1; i < cells.size(); ++i)
            EXPECT_FALSE(cells.at(i).has_value()) << "cell " << i;
    }
    // An invalid date has no month to lay out and gives no cells at all, not a week of empty ones.
    EXPECT_TRUE(RecurringCalendar::monthGridDays(QDate(), Qt::Sunday).isEmpty());
}

// The language decides the letters and the argument decides where they start, whatever the
// locale's own first weekday is. Spanish from Saturday turns L M X J V S D into S D L M X J V.
TEST(RecurringCalendar, TheWeekdayLettersAreTheLanguagesTurnedToTheFirstWeekday)
{
    const struct
    {
        const char *name;
        QLocale language;
        Qt::DayOfWeek firstWeekday;
        QStringList symbols;
    } cases[] = {
            {"English from Sunday",
             QLocale(u"en_US"_s),
             Qt::Sunday,
             {u"S"_s, u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s}},
            {"English from Monday",
             QLocale(u"en_GB"_s),
             Qt::Monday,
             {u"M"_s, u"T"_s, u"W"_s, u"T"_s, u"F"_s, u"S"_s, u"S"_s}},
            {"Spanish from Monday",
             QLocale(u"es_ES"_s),
             Qt::Monday,
             {u"L"_s, u"M"_s, u"X"_s, u"J"_s, u"V"_s, u"S"_s, u"D"_s}},
            {"Spanish from Saturday",
             QLocale(u"es_ES"_s),
             Qt::Saturday,
             {u"S"_s, u"D"_s, u"L"_s, u"M"_s, u"X"_s, u"J"_s, u"V"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecurringCalendar::weekdaySymbols(c.language, c.firstWeekday), c.symbols);
    }
}

TEST(RecurringCalendar, CellsMarkTodayOnlyInItsMonthAndTheirDaysFromOneReading)
{
    // Today and the selected day are full dates, while the other marks are bare day numbers that
    // apply to whichever month is laid out. Day 10 is in both lists because the two marks may
    // stand together.
    const RecurringCalendarCell::Marks marks {.today = {2026, 6, 17},
                                              .selected = QDate(2026, 6, 3),
                                              .confirmedDays = {3, 10},
                                              .unconfirmedDays = {10},
                                              .payday = 25};
    const auto june = RecurringCalendarCell::grid({2026, 6, 1}, Qt::Monday, marks);
    ASSERT_EQ(june.size(), 35);
    // June 2026 starts on a Monday, so there are no leading cells and day 17 is at place 16. For
    // another month the offset would be different.
    const auto cellOf = [&](int day) {
        return june.at(day - 1);
    };
    EXPECT_TRUE(cellOf(17).isToday);
    EXPECT_TRUE(cellOf(3).isSelected);
    EXPECT_TRUE(cellOf(3).hasConfirmed);
    EXPECT_FALSE(cellOf(3).hasUnconfirmed);
    EXPECT_TRUE(cellOf(10).hasConfirmed && cellOf(10).hasUnconfirmed);
    EXPECT_TRUE(cellOf(25).isPayday);
    // The cell holds a point in time, the local start of its day, and not a bare date.
    EXPECT_EQ(cellOf(25).date, QDate(2026, 6, 25).startOfDay());
    // The id is the place in the grid, so the five empty cells after the 30th have their own ids
    // as well.
    for (int i = 0; i < june.size(); ++i)
        EXPECT_EQ(june.at(i).id, i);

    // The same marks on the next month: today is 17 June, and comparing the day number alone would
    // wrongly mark 17 July.
    const auto july = RecurringCalendarCell::grid({2026, 7, 1}, Qt::Monday, marks);
    EXPECT_TRUE(std::none_of(july.begin(), july.end(), [](const auto &c) { return c.isToday; }));
    const auto blank = july.front();
    EXPECT_EQ(blank.day, 0) << "July 2026 starts on a Wednesday";
    EXPECT_FALSE(blank.date.isValid());
    EXPECT_FALSE(blank.isSelected);
}

// July 2026 from Monday: two empty cells, the 31 days from place 2 to 32, then three more.
TEST(RecurringCalendar, TabEntersAtTheSelectedDayElseTodayElseTheFirst)
{
    // With two empty cells in front, a day is at its number plus one: the 3rd at 4, the 17th at 18
    // and the 1st at 2.
    const struct
    {
        const char *name;
        QDate today;
        std::optional<QDate> selected;
        int entry;
    } cases[] = {
            {"selected and today", {2026, 7, 17}, QDate(2026, 7, 3), 4},
            {"today", {2026, 7, 17}, std::nullopt, 18},
            {"neither in the month", {2026, 6, 17}, std::nullopt, 2},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto july = RecurringCalendarCell::grid(
                {2026, 7, 1}, Qt::Monday, {.today = test.today, .selected = test.selected});
        EXPECT_EQ(RecurringCalendarCell::keyboardEntry(july), test.entry);
    }
    // An empty grid has no cell to enter, which is told by -1.
    EXPECT_EQ(RecurringCalendarCell::keyboardEntry({}), -1);
}

TEST(RecurringCalendar, TheArrowsStepByADayOrAWeekAndStopAtTheMonthsEnds)
{
    const auto july = RecurringCalendarCell::grid({2026, 7, 1}, Qt::Monday, {});
    // A step that would end on an empty cell or outside the grid returns the place it came from
    // and is not shortened to the nearest day. From 30, a week on is 37, past the 35 cells, so the
    // answer is 30 and not 32; from 8, a week back is 1, an empty cell, so it is 8.
    const struct
    {
        int from;
        int step;
        int to;
    } cases[] = {
            {10, 1, 11},
            {10, -1, 9},
            {10, 7, 17},
            {10, -7, 3},
            // The first and last days: the empty cells beside them and past the grid hold none.
            {2, -1, 2},
            {2, -7, 2},
            {32, 1, 32},
            {30, 7, 30},
            {8, -7, 8},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(std::to_string(test.from) + " by " + std::to_string(test.step));
        EXPECT_EQ(RecurringCalendarCell::keyboardStep(july, test.from, test.step), test.to);
    }
}

// Selection comes before pay day and pay day before today. A day that is both pay day and today
// gets the blue number and the blue circle at 0.18, not the brand colour at 0.12.
TEST(CalendarDayLook, TheFirstCaseSetsTheNumberAndCircleAndOnlySelectionRecoloursTheDots)
{
    const Palette palette = Palette::forScheme(Palette::ColorScheme::light);
    // Takes the colour by value, so the palette's own keeps its alpha.
    const auto faded = [](QColor color, double alpha) {
        color.setAlphaF(float(alpha));
        return color;
    };
    // The number and the circle stay unset because only the three dot colours are read from this
    // one.
    const CalendarDayLook::Colors ownDots {{}, {}, palette.blue, palette.brand, palette.warning};
    const struct
    {
        const char *name;
        // In the order today, selected, pay day.
        CalendarDayLook::Flags flags;
        QColor number;
        QColor circle;
        bool selectedDots;
    } cases[] = {
            {"selected, today and pay day",
             {true, true, true},
             palette.surface,
             palette.brand,
             true},
            {"selected", {false, true, false}, palette.surface, palette.brand, true},
            {"pay day and today",
             {true, false, true},
             palette.blue,
             faded(palette.blue, 0.18),
             false},
            {"today", {true, false, false}, palette.brand, faded(palette.brand, 0.12), false},
            {"plain", {false, false, false}, palette.text, Qt::transparent, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto colors = CalendarDayLook::colors(c.flags, palette);
        EXPECT_EQ(colors.number, c.number);
        EXPECT_EQ(colors.circle, c.circle);
        // On a selected day the dots all take the surface colour. The circle behind them is then
        // the brand colour, which one of the dots has too and would vanish in.
        const QColor payday = c.selectedDots ? palette.surface : ownDots.paydayDot;
        const QColor confirmed = c.selectedDots ? palette.surface : ownDots.confirmedDot;
        const QColor unconfirmed = c.selectedDots ? palette.surface : ownDots.unconfirmedDot;
        EXPECT_EQ(colors.paydayDot, payday);
        EXPECT_EQ(colors.confirmedDot, confirmed);
        EXPECT_EQ(colors.unconfirmedDot, unconfirmed);
    }
}

} // namespace RecurringCalendarTests
