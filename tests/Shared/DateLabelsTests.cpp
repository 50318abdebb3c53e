/*
 * Checks the texts shown for dates and times: full and short dates, elapsed time, named recent
 * days and greetings. One group of tests passes the locale explicitly while the process defaults
 * are foreign, so a label that leaned on those defaults would fail. The other group uses a fixture
 * that sets a session language and a stored choice, and checks that calls without a locale follow
 * them. Moments are turned into calendar days in the system's time zone, which one test changes
 * midway.
 */
#include "Shared/DateLabels.h"
#include "TestSupport/QtPrinters.h"

#include "LanguageTest.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

namespace {

using namespace DateLabels;
using namespace Qt::StringLiterals;

// Every test runs with the C library and Qt's default locale set to Spanish: only the locale a
// label is asked for may decide its words.
using DateLabelsTest = TestSupport::ForeignLocaleAndZoneTest;

const QLocale englishAustraliaLocale(QLocale::English, QLocale::Australia);
const QLocale englishUnitedStatesLocale(QLocale::English, QLocale::UnitedStates);
const QLocale spanishSpainLocale(QLocale::Spanish, QLocale::Spain);
const QLocale spanishLatinAmericaLocale(QLocale::Spanish, QLocale::LatinAmerica);

// Builds a moment on the full hour in UTC, so that the zone in force cannot alter the input
// itself.
QDateTime utc(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC);
}

TEST_F(DateLabelsTest, labelsFollowTheLocalesOrderAndWords)
{
    const QDate mayDay(2024, 5, 1); // a Wednesday
    const struct
    {
        // A reference is enough because the locales are constants at namespace scope and outlive
        // the table.
        const QLocale &locale;
        const char *fullDate;
        // The short form abbreviates the month even where the full one spells it out: "1 may"
        // beside "1 de mayo" in Spanish.
        const char *dayMonth;
    } cases[] = {
            {englishUnitedStatesLocale, "Wed, May 1, 2024", "May 1"},
            {englishAustraliaLocale, "Wed, 1 May 2024", "1 May"},
            {spanishSpainLocale, "mié, 1 de mayo de 2024", "1 may"},
            {spanishLatinAmericaLocale, "mié, 1 de mayo de 2024", "1 may"},
    };
    for (const auto &[locale, fullDate, dayMonth] : cases) {
        SCOPED_TRACE(locale.name().toStdString());
        EXPECT_EQ(fullDateLabel(mayDay, locale), QString::fromUtf8(fullDate));
        EXPECT_EQ(dayMonthLabel(mayDay, locale), QString::fromUtf8(dayMonth));
    }
    // An invalid date gives an empty label instead of an error. The comparison does not tell a
    // null QString from an empty one.
    EXPECT_EQ(fullDateLabel(QDate(), englishAustraliaLocale), QString());
    EXPECT_EQ(dayMonthLabel(QDate(), englishAustraliaLocale), QString());
}

TEST_F(DateLabelsTest, elapsedTimeTakesTheLargestWholeUnitInTheLocalesShortWords)
{
    // A fixed reference moment keeps the elapsed times independent of the clock.
    const QDateTime now = utc(2026, 3, 10, 12);
    const struct
    {
        // The remainder is dropped, not rounded: 2 hours and 59 seconds is "2 h", and 400 days is
        // 1 year. Three days stay in days, while 14 days become 2 weeks. A moment after now reads
        // as "in 5 min.".
        QDateTime moment;
        QLocale locale;
        QString label;
    } cases[] = {
            {now.addSecs(-2 * 3600 - 59), spanishSpain, u"hace 2 h"_s},
            {now.addSecs(-2 * 3600), englishUnitedStates, u"2 hr. ago"_s},
            {now.addSecs(-45), englishUnitedStates, u"45 sec. ago"_s},
            {now.addSecs(-3 * 60), spanishSpain, u"hace 3 min"_s},
            {now.addDays(-3), englishUnitedStates, u"3 days ago"_s},
            {now.addDays(-14), englishUnitedStates, u"2 wk. ago"_s},
            {now.addDays(-400), spanishSpain, u"hace 1 a"_s},
            {now.addSecs(5 * 60), englishUnitedStates, u"in 5 min."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(elapsedLabel(c.moment, now, c.locale), c.label);
    }
    // Without a valid moment there is nothing to measure, so the label is empty.
    EXPECT_TRUE(elapsedLabel(QDateTime(), now, englishUnitedStates).isEmpty());
}

TEST_F(DateLabelsTest, aMomentIsLabelledByItsDayInTheSystemsZone)
{
    // Adelaide is UTC+9:30: the evening of 30 April in UTC is already 1 May there.
    EXPECT_EQ(localDay(utc(2024, 4, 30, 20)), QDate(2024, 5, 1));
    // Midnight in UTC is 09:30 in Adelaide, still the same day; the case above lands on 05:30 of
    // the next one.
    EXPECT_EQ(localDay(utc(2024, 5, 1)), QDate(2024, 5, 1));

    // West of UTC, a day given as its midnight in UTC is the evening before.
    useTimeZone("EST5EDT,M3.2.0,M11.1.0");
    // The rule puts daylight saving between March and November, so in May the zone is UTC-4 and
    // midnight in UTC is 20:00 on 30 April.
    EXPECT_EQ(localDay(utc(2024, 5, 1)), QDate(2024, 4, 30));
    // An invalid moment gives an invalid day, which the label functions turn into an empty text.
    EXPECT_EQ(localDay(QDateTime()), QDate());
}

using DateLabelsChoiceTest = LanguageTest;

TEST_F(DateLabelsChoiceTest, theLastTwoDaysAreNamedAndOthersShowTheirDate)
{
    const struct
    {
        QDate day;
        QDate today;
        // Yesterday is found by calendar day, across a year's end and a leap day: 29 February 2024
        // comes just before 1 March. The same day and month of another year is not "Today" and
        // shows "May 1" without its year. Two invalid dates compare equal, yet must give an empty
        // label, so equality alone cannot decide "Today".
        const char *expected;
    } cases[] = {
            {QDate(2024, 5, 1), QDate(2024, 5, 1), "Today"},
            {QDate(2024, 4, 30), QDate(2024, 5, 1), "Yesterday"},
            {QDate(2023, 12, 31), QDate(2024, 1, 1), "Yesterday"},
            {QDate(2024, 2, 29), QDate(2024, 3, 1), "Yesterday"},
            {QDate(2024, 4, 29), QDate(2024, 5, 1), "Apr 29"},
            // A day after today is no "Today" either.
            {QDate(2024, 5, 2), QDate(2024, 5, 1), "May 2"},
            {QDate(2023, 5, 1), QDate(2024, 5, 1), "May 1"},
            {QDate(), QDate(2024, 5, 1), ""},
            {QDate(), QDate(), ""},
    };
    for (const auto &[day, today, expected] : cases) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString() + " on "
                     + today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(relativeDayLabel(day, today, QLocale(QLocale::English, QLocale::UnitedStates)),
                  QString::fromUtf8(expected));
    }
}

TEST_F(DateLabelsChoiceTest, theGreetingChangesOnTheHour)
{
    const struct
    {
        // Rows come in pairs, the last second of one greeting and the first of the next. Morning
        // starts at 5:00, afternoon at 12:00 and evening at 17:00; from 21:00 until 5:00, across
        // midnight, the neutral greeting is used.
        QTime time;
        const char *expected;
    } cases[] = {
            {QTime(0, 0), "Hey"},
            {QTime(4, 59, 59), "Hey"},
            {QTime(5, 0), "Good morning"},
            {QTime(11, 59, 59), "Good morning"},
            {QTime(12, 0), "Good afternoon"},
            {QTime(16, 59, 59), "Good afternoon"},
            {QTime(17, 0), "Good evening"},
            {QTime(20, 59, 59), "Good evening"},
            {QTime(21, 0), "Hey"},
            {QTime(23, 59, 59), "Hey"},
    };
    for (const auto &[time, expected] : cases) {
        SCOPED_TRACE(time.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(greeting(time), QString::fromUtf8(expected));
    }
}

TEST_F(DateLabelsChoiceTest, withoutALocaleLabelsFollowTheLanguageChosenAtTheCall)
{
    useSession(u"en-AU"_s);
    // Built in local time at noon, so its day in the system's zone is 1 May whatever that zone is.
    const QDateTime now = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    // Seven days earlier is 24 April, too far back to be named, so the label has to show a date.
    const QDateTime lastWeek = now.addDays(-7);

    // An unknown choice is the system's.
    storeChoice(u"fr"_s);
    EXPECT_EQ(relativeDayLabel(now, now), u"Today"_s);
    EXPECT_EQ(relativeDayLabel(now.addDays(-1), now), u"Yesterday"_s);
    // The day comes before the month, as in Australian English; the American order would be "Apr
    // 24".
    EXPECT_EQ(relativeDayLabel(lastWeek, now), u"24 Apr"_s);
    EXPECT_EQ(fullDateLabel(now), u"Wed, 1 May 2024"_s);

    storeChoice(u"es"_s);
    // The same calls with the same moments now answer in Spanish, so neither the words nor the
    // locale may be cached from the English calls above.
    EXPECT_EQ(relativeDayLabel(now, now), u"Hoy"_s);
    EXPECT_EQ(relativeDayLabel(now.addDays(-1), now), u"Ayer"_s);
    EXPECT_EQ(relativeDayLabel(lastWeek, now), u"24 abr"_s);
    EXPECT_EQ(dayMonthLabel(now), u"1 may"_s);
    EXPECT_EQ(fullDateLabel(now), u"mié, 1 de mayo de 2024"_s);
    // One hour from each part of the day, so all four greetings are checked in translation.
    EXPECT_EQ(greeting(QTime(9, 0)), u"Buenos días"_s);
    EXPECT_EQ(greeting(QTime(13, 0)), u"Buenas tardes"_s);
    EXPECT_EQ(greeting(QTime(19, 0)), u"Buenas noches"_s);
    EXPECT_EQ(greeting(QTime(23, 0)), u"Hola"_s);
}

} // namespace
