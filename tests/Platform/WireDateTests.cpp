/*
 * Pins down the text form of instants and days on the wire: which texts are read, which are
 * refused, and what is written. Tables pair a text with the expected value, or with nullopt for a
 * refusal, and run it through the byte and the UTF-16 overloads so that the two cannot drift
 * apart. Years run from 1 to 9999 in both directions; values outside are refused when read and
 * become an empty text when written. The fixture's foreign locale and zone would expose code that
 * leans on the system's settings. A last test covers instants counted as seconds from the start of
 * 2001.
 */
#include "Platform/WireDate.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <gtest/gtest.h>

#include <limits>

#include <optional>

namespace {

using WireDateTest = TestSupport::ForeignLocaleAndZoneTest;

QDateTime utc(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

// Texts are UTF-8; each goes through both the byte and the UTF-16 overloads.
TEST_F(WireDateTest, readsInstantsWithTheirZoneIntoUtc)
{
    // The offset is subtracted to reach UTC: 08:00+14:00 on 1 March 2024 is 18:00 on the day
    // before, 29 February in that leap year. Fraction digits count by position, so .5 is 500 ms
    // and .04 is 40 ms, and digits past the third are cut, not rounded: .9999 gives 999 ms.
    const struct
    {
        const char *text;
        QDateTime instant;
    } cases[] = {
            {"2026-01-02T10:00:00Z", utc({2026, 1, 2}, {10, 0})},
            {"2026-01-02T10:00:00+01:00", utc({2026, 1, 2}, {9, 0})},
            {"2026-01-02T10:00:00-05:30", utc({2026, 1, 2}, {15, 30})},
            {"2026-01-02T10:00:00-00:00", utc({2026, 1, 2}, {10, 0})},
            {"2026-12-31T23:30:00-01:00", utc({2027, 1, 1}, {0, 30})},
            {"2024-03-01T08:00:00+14:00", utc({2024, 2, 29}, {18, 0})},
            {"2026-01-02T10:00:00+18:00", utc({2026, 1, 1}, {16, 0})},
            {"2026-01-02T10:00:00-18:00", utc({2026, 1, 3}, {4, 0})},
            {"2026-01-02T10:00:00.5Z", utc({2026, 1, 2}, {10, 0, 0, 500})},
            {"2026-01-02T10:00:00.04Z", utc({2026, 1, 2}, {10, 0, 0, 40})},
            {"2026-01-02T10:00:00.123Z", utc({2026, 1, 2}, {10, 0, 0, 123})},
            {"2026-01-02T10:00:00.9999Z", utc({2026, 1, 2}, {10, 0, 0, 999})},
            {"2026-01-02T10:00:00.123456789+02:00", utc({2026, 1, 2}, {8, 0, 0, 123})},
            {"0001-01-01T00:00:00Z", utc({1, 1, 1}, {0, 0})},
            {"9999-12-31T23:59:59.999Z", utc({9999, 12, 31}, {23, 59, 59, 999})},
    };
    for (const auto &[text, instant] : cases) {
        SCOPED_TRACE(text);
        for (const auto &parsed : {WireDate::parseDateTime(QByteArrayView(text)),
                                   WireDate::parseDateTime(QString::fromUtf8(text))}) {
            // An assertion that ends the test, since the next lines dereference the value.
            ASSERT_TRUE(parsed.has_value());
            EXPECT_EQ(*parsed, instant);
            // QDateTime compares instants whatever their zone, so a right instant in local time
            // would pass the line above; the spec needs its own check.
            EXPECT_EQ(parsed->timeSpec(), Qt::UTC);
        }
        EXPECT_EQ(WireDate::parseMSecsSinceEpoch(QString::fromUtf8(text)),
                  instant.toMSecsSinceEpoch());
    }
}

TEST_F(WireDateTest, refusesInstantsInAnyOtherShape)
{
    const char *const texts[] = {
            "",
            "2026-01-02T10:00:00", // no zone
            "2026-01-02", // a day is no instant
            "2026-01-02T10:00Z", // no seconds
            "2026-01-02t10:00:00Z", // lower case
            "2026-01-02T10:00:00z", // lower case
            "2026-01-02 10:00:00Z", // space for the T
            "2026-1-02T10:00:00Z", // short field
            "+2026-01-02T10:00:00Z", // expanded year
            "0000-01-01T00:00:00Z", // no year 0
            "2026-13-02T10:00:00Z", // month 13
            "2026-02-29T10:00:00Z", // not a leap year
            "2026-04-31T10:00:00Z", // April has 30 days
            "2026-01-02T24:00:00Z", // hour 24
            "2026-01-02T10:60:00Z", // minute 60
            "2016-12-31T23:59:60Z", // leap second
            "2026-01-02T10:00:00.Z", // point without digits
            "2026-01-02T10:00:00,5Z", // comma for the point
            "2026-01-02T10:00:00.1234567890Z", // ten fraction digits
            "2026-01-02T10:00:00+0100", // offset without colon
            "2026-01-02T10:00:00+01", // offset without minutes
            "2026-01-02T10:00:00+18:01", // beyond 18 hours
            "2026-01-02T10:00:00+19:00", // beyond 18 hours
            "2026-01-02T10:00:00+01:60", // minute 60 in the offset
            "2026-01-02T10:00:00UTC", // named zone
            " 2026-01-02T10:00:00Z", // leading blank
            "2026-01-02T10:00:00Z ", // trailing blank
            "2026-01-02T10:00:00Z0", // trailing garbage
            "2026-01-02T10:00:00+01:00Z", // two zones
            "2026-01-02T1\u0660:00:00Z", // ARABIC-INDIC DIGIT ZERO
            "\uff12026-01-02T10:00:00Z", // FULLWIDTH DIGIT TWO
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WireDate::parseDateTime(QByteArrayView(text)), std::nullopt);
        EXPECT_EQ(WireDate::parseDateTime(QString::fromUtf8(text)), std::nullopt);
        EXPECT_EQ(WireDate::parseMSecsSinceEpoch(QString::fromUtf8(text)), std::nullopt);
    }
}

// An offset moves the instant across the first or last wire year's edge; only what stays inside
// is read, and what is read always writes back.
TEST_F(WireDateTest, refusesInstantsThatTheirOffsetTakesOutOfTheWireYears)
{
    // At the lower edge, 00:59:59.999+01:00 lies one millisecond before year 1 and is refused,
    // while 01:00:00+01:00 is its very first instant. At the upper edge, 06:00:00-18:00 on the
    // last day is midnight of year 10000 and is refused, while 05:59:59-18:00 is 23:59:59 and
    // still fits.
    const struct
    {
        const char *text;
        std::optional<QDateTime> instant;
    } cases[] = {
            {"0001-01-01T00:00:00+01:00", std::nullopt},
            {"0001-01-01T00:59:59.999+01:00", std::nullopt},
            {"0001-01-01T17:59:59+18:00", std::nullopt},
            {"0001-01-01T01:00:00+01:00", utc({1, 1, 1}, {0, 0})},
            {"0001-01-01T18:00:00+18:00", utc({1, 1, 1}, {0, 0})},
            {"0001-01-01T00:00:00-18:00", utc({1, 1, 1}, {18, 0})},
            {"9999-12-31T23:59:59.999-00:01", std::nullopt},
            {"9999-12-31T06:00:00-18:00", std::nullopt},
            {"9999-12-31T23:58:59.999-00:01", utc({9999, 12, 31}, {23, 59, 59, 999})},
            {"9999-12-31T05:59:59-18:00", utc({9999, 12, 31}, {23, 59, 59})},
            {"9999-12-31T23:59:59+18:00", utc({9999, 12, 31}, {5, 59, 59})},
    };
    for (const auto &[text, instant] : cases) {
        SCOPED_TRACE(text);
        for (const auto &parsed : {WireDate::parseDateTime(QByteArrayView(text)),
                                   WireDate::parseDateTime(QString::fromUtf8(text))}) {
            EXPECT_EQ(parsed, instant);
            if (parsed) {
                // Compares two optionals, so a text that could not be read back would fail here
                // too.
                EXPECT_EQ(WireDate::parseDateTime(WireDate::formatDateTime(*parsed)), parsed);
            }
        }
        // The expected optional is mapped by hand: a refused text must give nullopt here as well,
        // not a number such as 0 that would pass for an instant.
        EXPECT_EQ(WireDate::parseMSecsSinceEpoch(QString::fromUtf8(text)),
                  instant ? std::optional(instant->toMSecsSinceEpoch()) : std::nullopt);
    }
}

TEST_F(WireDateTest, readsCalendarDaysOnlyInTheirOwnShape)
{
    // The calendar is checked along with the shape: 29 February is read for 2024 but not for 2025.
    // A full instant is refused even at midnight UTC, so a day is never cut out of a longer text.
    const struct
    {
        const char *text;
        std::optional<QDate> day;
    } cases[] = {
            {"2026-01-02", QDate(2026, 1, 2)},
            {"2024-02-29", QDate(2024, 2, 29)},
            {"0001-01-01", QDate(1, 1, 1)},
            {"9999-12-31", QDate(9999, 12, 31)},
            {"", std::nullopt},
            {"2025-02-29", std::nullopt},
            {"2026-00-10", std::nullopt},
            {"2026-01-00", std::nullopt},
            {"0000-01-01", std::nullopt},
            {"2026-1-2", std::nullopt},
            {"20260102", std::nullopt},
            {"2026/01/02", std::nullopt},
            {"2026-01-02T00:00:00Z", std::nullopt},
            {"2026-01-02 ", std::nullopt},
            {"2026-01-\u0660\u0662", std::nullopt}, // ARABIC-INDIC DIGITS
    };
    for (const auto &[text, day] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WireDate::parseDate(QByteArrayView(text)), day);
        EXPECT_EQ(WireDate::parseDate(QString::fromUtf8(text)), day);
    }
}

TEST_F(WireDateTest, writesInstantsInUtcWithMillisecondsOnlyWhenThereAreAny)
{
    // Local and offset times are turned into UTC first, which can change the date: 10:00 in
    // Adelaide on 2 January, less 10:30, is 23:30 on 1 January. Milliseconds keep three digits, so
    // 7 ms becomes .007. An invalid instant and one in year 10000 both give an empty text.
    const struct
    {
        QDateTime instant;
        const char *text;
    } cases[] = {
            {utc({2026, 1, 2}, {10, 0}), "2026-01-02T10:00:00Z"},
            {utc({2026, 1, 2}, {10, 0, 5, 7}), "2026-01-02T10:00:05.007Z"},
            {utc({1, 1, 1}, {0, 0}), "0001-01-01T00:00:00Z"},
            // Local time here is Adelaide's: 10:30 ahead in January, 9:30 in July.
            {QDateTime({2026, 1, 2}, {10, 0}, Qt::LocalTime), "2026-01-01T23:30:00Z"},
            {QDateTime({2026, 7, 1}, {9, 30, 0, 250}, Qt::LocalTime), "2026-07-01T00:00:00.250Z"},
            {QDateTime({2026, 1, 2}, {1, 0}, Qt::OffsetFromUTC, 2 * 3600), "2026-01-01T23:00:00Z"},
            {QDateTime(), ""},
            {utc({10000, 1, 1}, {0, 0}), ""},
    };
    for (const auto &[instant, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(WireDate::formatDateTime(instant).toStdString(), text);
    }
}

TEST_F(WireDateTest, writesDaysWithZeroPaddedFields)
{
    EXPECT_EQ(WireDate::formatDate({2026, 1, 2}).toStdString(), "2026-01-02");
    EXPECT_EQ(WireDate::formatDate({987, 11, 30}).toStdString(), "0987-11-30");
    EXPECT_EQ(WireDate::formatDate({}).toStdString(), "");
    // QDate itself accepts the years -1 and 10000, so these two check the limits of the wire form
    // rather than the validity of the date.
    EXPECT_EQ(WireDate::formatDate({-1, 1, 1}).toStdString(), "");
    EXPECT_EQ(WireDate::formatDate({10000, 1, 1}).toStdString(), "");
}

TEST_F(WireDateTest, readsBackWhatItWrites)
{
    // Clocks in Adelaide go back on 5 April 2026, so 02:30 comes twice that day; the written UTC
    // text names only the one instant that the QDateTime stands for. On 4 October they jump from
    // 02:00 to 03:00, and 03:30 lies just after the gap.
    const QDateTime instants[] = {
            utc({2026, 1, 2}, {10, 0}),
            utc({2026, 1, 2}, {10, 0, 0, 1}),
            utc({9999, 12, 31}, {23, 59, 59, 999}),
            QDateTime({2026, 4, 5}, {2, 30}, Qt::LocalTime), // the hour summer time ends
            QDateTime({2026, 10, 4}, {3, 30, 0, 42}, Qt::LocalTime),
            QDateTime({2026, 1, 2}, {0, 0}, Qt::OffsetFromUTC, -(3 * 3600 + 1800)),
    };
    for (const QDateTime &instant : instants) {
        const QString text = WireDate::formatDateTime(instant);
        SCOPED_TRACE(text.toStdString());
        // The text comes back in UTC while some originals are in local or offset time; they are
        // equal because the comparison is by instant.
        EXPECT_EQ(WireDate::parseDateTime(text), instant);
    }

    // 2024 is a leap year, so the loop passes through 366 days, 29 February among them, and stops
    // when the year turns to 2025.
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        ASSERT_EQ(WireDate::parseDate(WireDate::formatDate(day)), day);
    }
}

} // namespace

TEST(WireDateReference, SecondsSince2001RoundTripToTheMillisecond)
{
    // The first term is the start of 2001 in milliseconds since 1970, the second 540.25 seconds.
    // The fractions .25 and .5 are exact in binary, so these doubles can be compared without a
    // tolerance.
    const auto moment = QDateTime::fromMSecsSinceEpoch(978'307'200'000 + 540'250, Qt::UTC);
    EXPECT_EQ(WireDate::secondsSinceReferenceDate(moment), 540.25);
    EXPECT_EQ(WireDate::fromSecondsSinceReferenceDate(540.25), moment);
    // Moments before 2001 count as negative: 978'307'200'000 less 1'500 ms.
    EXPECT_EQ(WireDate::fromSecondsSinceReferenceDate(-1.5)->toMSecsSinceEpoch(), 978'307'198'500);
    EXPECT_FALSE(WireDate::fromSecondsSinceReferenceDate(std::numeric_limits<double>::infinity()));
    // Finite, but far more milliseconds than 64 bits can hold, so it must be refused before it is
    // converted to an integer.
    EXPECT_FALSE(WireDate::fromSecondsSinceReferenceDate(1e300));
}
