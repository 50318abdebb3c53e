/*
 * Checks the calendar page's date rules: which months it can turn to, which days can be selected
 * and where the keyboard's focused day lands. The bounds are set first, then showMonthOf places
 * the page, and later moves are held within those bounds. Page and focus move together, so the
 * tests read the year, month and focused day back as one date. Dates come in as variants, which
 * lets a bound or a shown day be absent.
 */
#include "ViewModels/Components/CalendarPage.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Gives midnight at the start of the day as a QDateTime. Some bounds below are plain QDate values
// instead, so both kinds are covered.
QVariant day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0));
}

TEST(CalendarPageTest, turnsOnlyToMonthsWithADayWithinTheBounds)
{
    CalendarPage page;
    // The bounds leave January only its 31st and March only its 1st, so a month counts as
    // reachable even when a single day of it is allowed.
    page.setMinimumDate(day(2025, 1, 31));
    page.setMaximumDate(day(2025, 3, 1));
    page.showMonthOf(day(2025, 2, 14));
    EXPECT_TRUE(page.canGoBack());
    EXPECT_TRUE(page.canGoForward());

    page.goForward();
    // From February the first step reaches March, and this one has to do nothing because April
    // lies past the last bound.
    page.goForward();
    EXPECT_EQ(std::pair(page.year(), page.month()), std::pair(2025, 3));
    EXPECT_FALSE(page.canGoForward());

    page.goBack();
    page.goBack();
    // Two steps lead from March to January; the third must leave the page there.
    page.goBack();
    EXPECT_EQ(std::pair(page.year(), page.month()), std::pair(2025, 1));
    EXPECT_FALSE(page.canGoBack());
}

TEST(CalendarPageTest, showsTheMonthOfADayBroughtWithinTheBounds)
{
    struct Case
    {
        const char *name;
        // An empty variant sets no bound on its side, which is how 31 December 1999 keeps its own
        // month in the first case.
        QVariant minimum;
        QVariant maximum;
        QVariant shown;
        std::pair<int, int> month;
    };
    const Case cases[] = {
            {"unbounded", QVariant(), QVariant(), day(1999, 12, 31), {1999, 12}},
            {"before the first bound", day(2025, 3, 10), QVariant(), day(2024, 11, 2), {2025, 3}},
            {"after the last bound", QVariant(), day(2025, 3, 10), day(2026, 1, 1), {2025, 3}},
            {"across a year", day(2024, 12, 30), day(2025, 1, 2), day(2025, 1, 2), {2025, 1}},
            {"bounds the wrong way round rest on the first",
             day(2025, 5, 1),
             day(2025, 2, 1),
             day(2025, 3, 1),
             {2025, 5}},
            {"no day: today's month",
             QVariant(),
             QVariant(),
             QVariant::fromValue(nullptr),
             {QDate::currentDate().year(), QDate::currentDate().month()}},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CalendarPage page;
        page.setMinimumDate(testCase.minimum);
        page.setMaximumDate(testCase.maximum);
        // The day is brought within the bounds before its month is taken: 2 November 2024 with a
        // minimum of 10 March 2025 shows March 2025. When the bounds are reversed the minimum
        // wins, so 1 March between 1 May and 1 February shows May.
        page.showMonthOf(testCase.shown);
        EXPECT_EQ(std::pair(page.year(), page.month()), testCase.month);
    }
}

TEST(CalendarPageTest, aDayIsSelectableWithinTheBoundsIncludingThem)
{
    CalendarPage page;
    page.setMinimumDate(day(2025, 2, 10));
    page.setMaximumDate(QDate(2025, 2, 20));
    EXPECT_FALSE(page.isSelectable(2025, 2, 9));
    EXPECT_TRUE(page.isSelectable(2025, 2, 10));
    EXPECT_TRUE(page.isSelectable(2025, 2, 20));
    EXPECT_FALSE(page.isSelectable(2025, 2, 21));
    // February 2025 has 28 days, so this is no date at all.
    EXPECT_FALSE(page.isSelectable(2025, 2, 30));

    // Only the date part counts, so a minute before midnight still belongs to the day. An empty
    // variant matches no day, and neither does text, even when it spells the same date.
    EXPECT_TRUE(CalendarPage::isDayOf(2025, 2, 14, QDateTime(QDate(2025, 2, 14), QTime(23, 59))));
    EXPECT_FALSE(CalendarPage::isDayOf(2025, 2, 14, QVariant()));
    EXPECT_FALSE(CalendarPage::isDayOf(2025, 2, 14, u"2025-02-14"_s));
}

TEST(CalendarPageTest, theKeyboardsDayMovesWithinTheBoundsAndTurnsThePageWithIt)
{
    enum class Move { Days, Months, FirstDay, LastDay };
    struct Case
    {
        const char *name;
        QVariant from;
        Move move;
        // Signed count of days or months; the moves to the first and last day ignore it.
        int by;
        QDate focused;
    };
    // Bounded from Wed 2025-01-29 to Sat 2025-03-15.
    const Case cases[] = {
            {"a day on", day(2025, 2, 14), Move::Days, 1, QDate(2025, 2, 15)},
            {"a week back, into the month before", day(2025, 2, 3), Move::Days, -7,
             QDate(2025, 1, 29)},
            {"a week back, past the first bound, rests on it", day(2025, 2, 1), Move::Days, -7,
             QDate(2025, 1, 29)},
            {"a week on, past the last bound, rests on it", day(2025, 3, 10), Move::Days, 7,
             QDate(2025, 3, 15)},
            {"a month on keeps the day", day(2025, 1, 30), Move::Months, 1, QDate(2025, 2, 28)},
            {"a month on, past the last bound", day(2025, 2, 20), Move::Months, 1,
             QDate(2025, 3, 15)},
            {"a month back, past the first bound", day(2025, 2, 10), Move::Months, -1,
             QDate(2025, 1, 29)},
            {"the page's first day, within the bounds", day(2025, 1, 31), Move::FirstDay, 0,
             QDate(2025, 1, 29)},
            {"the page's first day", day(2025, 2, 14), Move::FirstDay, 0, QDate(2025, 2, 1)},
            {"the page's last day, within the bounds", day(2025, 3, 2), Move::LastDay, 0,
             QDate(2025, 3, 15)},
            {"the page's last day", day(2025, 2, 2), Move::LastDay, 0, QDate(2025, 2, 28)},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CalendarPage page;
        page.setMinimumDate(day(2025, 1, 29));
        page.setMaximumDate(QDate(2025, 3, 15));
        // This places the focus as well as the month: starting from 14 February, one day on gives
        // the 15th.
        page.showMonthOf(testCase.from);
        switch (testCase.move) {
        case Move::Days:
            // The sum is made first and then held within the bounds: 3 February less 7 days is 27
            // January, which rests on the 29th.
            page.moveFocus(testCase.by);
            break;
        case Move::Months:
            // A day the new month lacks becomes its last one, so 30 January goes to 28 February.
            // The bounds apply too: 20 February would go to 20 March but stops at the 15th.
            page.turnMonths(testCase.by);
            break;
        case Move::FirstDay:
            page.moveFocusToFirstDay();
            break;
        case Move::LastDay:
            page.moveFocusToLastDay();
            break;
        }
        // Comparing the whole date also catches a focus that moved into another month without
        // turning the page.
        EXPECT_EQ(QDate(page.year(), page.month(), page.focusedDay()), testCase.focused);
    }
}

} // namespace
