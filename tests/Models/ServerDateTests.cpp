#include "Models/ServerDate.h"
#include "TestSupport/QtPrinters.h"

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
            // A day alone is its midnight in UTC, not in the local zone.
            {u"2026-03-01"_s, serverDateUtc(2026, 3, 1, 0, 0)},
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

    // In New York, west of UTC, a day alone is its midnight in UTC: the evening before.
    useTimeZone("EST5EDT,M3.2.0,M11.1.0");
    const Case west[] {
            {u"2024-05-01"_s, u"Apr 30"_s},
            {u"2024-05-01T12:00:00+10:00"_s, u"Apr 30"_s},
            {u"24-05-01"_s, u"May 1"_s},
    };
    expectLabels(west);
}

} // namespace
