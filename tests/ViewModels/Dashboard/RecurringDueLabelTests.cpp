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

TEST_F(RecurringDueLabelTest, TheLabelsAreCountedAgainWhenTheNextLocalDayBegins)
{
    const struct
    {
        const char *name;
        QDateTime now;
        qint64 msecs;
    } cases[] = {
            {"an hour before midnight", QDateTime(QDate(2026, 3, 10), QTime(23, 0)), 3'600'000},
            {"at midnight, a whole day", QDateTime(QDate(2026, 3, 10), QTime(0, 0)), 86'400'000},
            // The clock goes forward at 2:00 on 8 March: that day has 23 hours.
            {"the short day", QDateTime(QDate(2026, 3, 8), QTime(0, 0)), 82'800'000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecurringDueLabel::msecsUntilNextDay(c.now), c.msecs);
    }
}

} // namespace RecurringDueLabelTests
