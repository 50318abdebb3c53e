#include "Models/ServerDate.h"
#include "TestSupport/QtPrinters.h"

#include "Shared/DateLabels.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The local zone and locale must not change what a date text means.
using ServerDateTest = TestSupport::ForeignLocaleAndZoneTest;

QDateTime serverDateUtc(int year, int month, int day, int hour, int minute, int second = 0,
                        int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), QTimeZone::utc());
}

TEST_F(ServerDateTest, EveryShapeTheServiceWritesReadsAsItsMoment)
{
    struct Case
    {
        QString text;
        std::optional<QDateTime> expected;
    };
    const Case cases[] {
            {u"2026-03-01T09:30:00.123+10:00"_s, serverDateUtc(2026, 2, 28, 23, 30, 0, 123)},
            {u"2026-03-01T23:30:00Z"_s, serverDateUtc(2026, 3, 1, 23, 30)},
            {u"2026-03-01T23:30:00.5Z"_s, serverDateUtc(2026, 3, 1, 23, 30, 0, 500)},
            // Fractions too long for the reader are dropped whole rather than refused.
            {u"2026-03-01T23:30:00.1234567891234Z"_s, serverDateUtc(2026, 3, 1, 23, 30)},
            {u"2026-03-01T23:30:00.9999999999-05:00"_s, serverDateUtc(2026, 3, 2, 4, 30)},
            // A day alone is its first moment in the local zone (Adelaide, UTC+10:30 in March).
            {u"2026-03-01"_s, serverDateUtc(2026, 2, 28, 13, 30)},
            {u"2026-03-01T23:30:00"_s, std::nullopt},
            {u"2026-03-01 23:30:00Z"_s, std::nullopt},
            {u"2026-3-1"_s, std::nullopt},
            {u"01/03/2026"_s, std::nullopt},
            {u"2026-03-01."_s, std::nullopt},
            {u""_s, std::nullopt},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.text.toStdString());
        const std::optional<QDateTime> moment = parseServerDate(testCase.text);
        ASSERT_EQ(moment.has_value(), testCase.expected.has_value());
        if (moment) {
            EXPECT_EQ(*moment, *testCase.expected);
            EXPECT_EQ(moment->timeSpec(), Qt::UTC);
        }
    }
}

TEST_F(ServerDateTest, aLabelNamesTheDayInTheSystemsZoneOrKeepsTheText)
{
    const QLocale englishUnitedStates(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        QString text;
        QString expected;
    };
    const auto expectLabels = [&](const auto &cases) {
        for (const Case &testCase : cases) {
            SCOPED_TRACE(testCase.text.toStdString());
            EXPECT_EQ(formatServerDate(testCase.text, englishUnitedStates), testCase.expected);
        }
    };

    // In Adelaide, east of UTC.
    const Case east[] {
            {u"2024-05-01"_s, u"May 1"_s},
            {u"2024-04-30T20:00:00Z"_s, u"May 1"_s},
            {u"2024-04-30T20:00:00.1234567891234Z"_s, u"May 1"_s},
            // A year the service never writes still reads as the day named.
            {u"24-05-01"_s, u"May 1"_s},
            {u"12024-05-01"_s, u"May 1"_s},
            // Anything else is shown as it came.
            {u"next Tuesday"_s, u"next Tuesday"_s},
            {u"2024-5-1"_s, u"2024-5-1"_s},
            {u"2024-13-01"_s, u"2024-13-01"_s},
            {u"2024-05-01 and more"_s, u"2024-05-01 and more"_s},
            {u""_s, u""_s},
    };
    expectLabels(east);
    EXPECT_EQ(formatServerDate(u"2024-05-01", QLocale(QLocale::Spanish, QLocale::Spain)),
              u"1 may"_s);

    // In New York, west of UTC, a day alone is still the day written.
    useTimeZone("EST5EDT,M3.2.0,M11.1.0");
    const Case west[] {
            {u"2024-05-01"_s, u"May 1"_s}, {u"2024-03-10"_s, u"Mar 10"_s},
            {u"2024-11-03"_s, u"Nov 3"_s}, {u"2024-05-01T12:00:00+10:00"_s, u"Apr 30"_s},
            {u"24-05-01"_s, u"May 1"_s},
    };
    expectLabels(west);
}

// A calendar day keeps its name in every zone, on the days the clocks change too, and a zone
// given to the reader wins over the system's.
TEST_F(ServerDateTest, aDayAloneIsThatDayInTheZoneItIsReadIn)
{
    const struct
    {
        const char *zone;
        QDate day;
    } cases[] = {
            {"America/New_York", QDate(2026, 12, 20)},
            {"America/Los_Angeles", QDate(2026, 1, 1)},
            {"Pacific/Kiritimati", QDate(2026, 12, 20)},
            {"Asia/Tokyo", QDate(2026, 3, 1)},
            // The clocks go forward in New York at 2:00 on 8 March, and back on 1 November.
            {"America/New_York", QDate(2026, 3, 8)},
            {"America/New_York", QDate(2026, 11, 1)},
            // Santiago moves its clocks at midnight: 6 September 2026 begins at 1:00.
            {"America/Santiago", QDate(2026, 9, 6)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.day.toString(Qt::ISODate).toStdString());
        const QString text = c.day.toString(Qt::ISODate);
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid());
        const auto inZone = parseServerDate(text, zone);
        ASSERT_TRUE(inZone.has_value());
        EXPECT_EQ(inZone->toTimeZone(zone).date(), c.day);
        EXPECT_EQ(inZone->timeSpec(), Qt::UTC);
        EXPECT_EQ(parseServerMSecsSinceEpoch(text, zone), inZone->toMSecsSinceEpoch());

        useTimeZone(c.zone);
        const auto local = parseServerDate(text);
        ASSERT_TRUE(local.has_value());
        EXPECT_EQ(local->toLocalTime().date(), c.day);
        EXPECT_EQ(
                formatServerDate(text, QLocale(QLocale::English, QLocale::UnitedStates)),
                DateLabels::dayMonthLabel(c.day, QLocale(QLocale::English, QLocale::UnitedStates)));
    }
}

} // namespace
