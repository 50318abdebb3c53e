#include "ViewModels/Dashboard/RecurringDueLabel.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace RecurringDueLabelTests {

// New York, west of UTC: a due moment counts on the local calendar day it falls on.
class RecurringDueLabelTest : public TestSupport::ForeignLocaleAndZoneTest
{
protected:
    void SetUp() override
    {
        ForeignLocaleAndZoneTest::SetUp();
        useTimeZone("America/New_York");
    }
};

TEST_F(RecurringDueLabelTest, CountsLocalCalendarDaysThenWritesTheDate)
{
    const QDate today(2026, 3, 10);
    const struct
    {
        const char *name;
        std::optional<QString> nextExpected;
        QString english;
        QString spanishDate;
    } cases[] = {
            {"no date", std::nullopt, u"Soon"_s, {}},
            {"unreadable", u"next week"_s, u"Soon"_s, {}},
            {"yesterday", u"2026-03-09T17:00:00Z"_s, u"Today"_s, {}},
            {"today at 23:59", u"2026-03-11T03:59:00Z"_s, u"Today"_s, {}},
            {"tomorrow within hours", u"2026-03-11T04:30:00Z"_s, u"Tomorrow"_s, {}},
            {"in two days", u"2026-03-12T16:00:00Z"_s, u"In 2 days"_s, {}},
            {"in seven days", u"2026-03-17T16:00:00Z"_s, u"In 7 days"_s, {}},
            {"in eight days", u"2026-03-18T16:00:00Z"_s, u"Mar 18"_s, u"18 mar"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecurringDueLabel::text(c.nextExpected, today, QLocale(u"en_US"_s)), c.english);
        if (!c.spanishDate.isEmpty()) {
            EXPECT_EQ(RecurringDueLabel::text(c.nextExpected, today, QLocale(u"es_ES"_s)),
                      c.spanishDate);
        }
    }
}

// A due day written without a time is that calendar day for the user, west or east of UTC, and
// across a change of the clocks.
TEST_F(RecurringDueLabelTest, ADayAloneIsCountedAsTheDayWrittenInEveryZone)
{
    const struct
    {
        const char *zone;
        QDate today;
        QString nextExpected;
        QString english;
    } cases[] = {
            {"America/New_York", QDate(2026, 12, 18), u"2026-12-20"_s, u"In 2 days"_s},
            {"America/New_York", QDate(2026, 12, 18), u"2026-12-19"_s, u"Tomorrow"_s},
            {"America/New_York", QDate(2026, 12, 18), u"2026-12-18"_s, u"Today"_s},
            {"America/Los_Angeles", QDate(2026, 12, 18), u"2026-12-26"_s, u"Dec 26"_s},
            {"Asia/Tokyo", QDate(2026, 12, 18), u"2026-12-20"_s, u"In 2 days"_s},
            {"Asia/Tokyo", QDate(2026, 12, 18), u"2026-12-19"_s, u"Tomorrow"_s},
            {"Pacific/Kiritimati", QDate(2026, 12, 18), u"2026-12-25"_s, u"In 7 days"_s},
            // Over the short day of 8 March and the long one of 1 November in New York.
            {"America/New_York", QDate(2026, 3, 7), u"2026-03-09"_s, u"In 2 days"_s},
            {"America/New_York", QDate(2026, 3, 8), u"2026-03-08"_s, u"Today"_s},
            {"America/New_York", QDate(2026, 10, 31), u"2026-11-02"_s, u"In 2 days"_s},
            // Santiago's 6 September begins at 1:00.
            {"America/Santiago", QDate(2026, 9, 5), u"2026-09-06"_s, u"Tomorrow"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.nextExpected.toStdString());
        useTimeZone(c.zone);
        EXPECT_EQ(RecurringDueLabel::text(c.nextExpected, c.today, QLocale(u"en_US"_s)), c.english);
    }
}

} // namespace RecurringDueLabelTests
