#include "Models/ServerDate.h"
#include "TestSupport/QtPrinters.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The local zone and locale must not change what a date text means.
using ServerDateTest = TestSupport::ForeignLocaleAndZoneTest;

QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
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
            {u"2026-03-01T09:30:00.123+10:00"_s, utc(2026, 2, 28, 23, 30, 0, 123)},
            {u"2026-03-01T23:30:00Z"_s, utc(2026, 3, 1, 23, 30)},
            {u"2026-03-01T23:30:00.5Z"_s, utc(2026, 3, 1, 23, 30, 0, 500)},
            // Fractions too long for the reader are dropped whole rather than refused.
            {u"2026-03-01T23:30:00.1234567891234Z"_s, utc(2026, 3, 1, 23, 30)},
            {u"2026-03-01T23:30:00.9999999999-05:00"_s, utc(2026, 3, 2, 4, 30)},
            // A day alone is its midnight in UTC, not in the local zone.
            {u"2026-03-01"_s, utc(2026, 3, 1, 0, 0)},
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

} // namespace
