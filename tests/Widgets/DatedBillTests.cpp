/*
 * Checks how bills get a number of days until they are due, which of them are kept and in what
 * order, and how days and amounts are put into words. It also checks the list of coming midnights,
 * including a day that does not begin at 00:00. The current time and the zone are passed in by the
 * tests, so results do not depend on the machine's clock; label texts depend on the language
 * choice, which the fixture lets a test store.
 */
#include "Widgets/DatedBill.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DatedBillTestsFile {

const QTimeZone sydney("Australia/Sydney");
const QTimeZone santiago("America/Santiago");

WidgetBill billDue(const QString &id, const QString &dueDate, const QString &amount = u"10.00"_s)
{
    return {id, u"Merchant "_s + id, amount, dueDate};
}

// Reduces the result to ID and days, so that one comparison covers which bills were kept, their
// order and their counts.
QList<std::pair<QString, qint64>> idsAndDays(const QList<DatedBill> &dated)
{
    QList<std::pair<QString, qint64>> result;
    for (const auto &bill : dated)
        result.append({bill.bill.id, bill.days});
    return result;
}

using DatedBillTests = LanguageTest;

TEST_F(DatedBillTests, CountsCalendarDaysInTheZoneWhateverTheHour)
{
    ASSERT_TRUE(sydney.isValid());
    // Dates are subtracted, not hours: at 23:30 on 1 March the due day is only half an hour away
    // and still counts as 1. From 27 February it is 3, as February 2025 has 28 days.
    const struct
    {
        QDateTime now;
        qint64 expectedDays;
    } cases[] = {
            {QDateTime(QDate(2025, 3, 1), QTime(23, 30), sydney), 1},
            {QDateTime(QDate(2025, 3, 2), QTime(0, 0), sydney), 0},
            {QDateTime(QDate(2025, 2, 27), QTime(8, 0), sydney), 3},
    };
    for (const auto &scenario : cases) {
        const auto dated
                = DatedBill::upcoming({billDue(u"x"_s, u"2025-03-02"_s)}, scenario.now, sydney);
        ASSERT_EQ(dated.size(), 1);
        EXPECT_EQ(dated.first().days, scenario.expectedDays)
                << scenario.now.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(DatedBill::dueLabel(1), u"Due tomorrow"_s);
}

TEST_F(DatedBillTests, LeavesOutUndatableAndLongOverdueBillsAndSortsStably)
{
    const QDateTime now(QDate(2025, 3, 10), QTime(10, 0), sydney);
    // Four entries have no valid date in year-month-day form and are left out. Of the overdue
    // ones, three days is still kept and four is not. sameA and sameB share a day and must keep
    // their input order, while later, first in the input, comes last.
    const QList<WidgetBill> bills {
            billDue(u"later"_s, u"2025-03-12"_s),
            billDue(u"feb30"_s, u"2025-02-30"_s),
            billDue(u"slashes"_s, u"2025/03/01"_s),
            billDue(u"short"_s, u"2025-03"_s),
            billDue(u"empty"_s, {}),
            billDue(u"sameA"_s, u"2025-03-11"_s),
            billDue(u"minus3"_s, u"2025-03-07"_s),
            billDue(u"minus4"_s, u"2025-03-06"_s),
            billDue(u"sameB"_s, u"2025-03-11"_s),
    };
    EXPECT_EQ(idsAndDays(DatedBill::upcoming(bills, now, sydney)),
              (QList<std::pair<QString, qint64>> {
                      {u"minus3"_s, -3}, {u"sameA"_s, 1}, {u"sameB"_s, 1}, {u"later"_s, 2}}));
    EXPECT_TRUE(DatedBill::upcoming({}, now, sydney).isEmpty());
}

TEST_F(DatedBillTests, LabelsFollowTheCountAndTheLanguage)
{
    const struct
    {
        qint64 days;
        QString english;
        QString spanish;
    } cases[] = {
            {-1, u"Overdue"_s, u"Vencida"_s},
            {0, u"Due today"_s, u"Vence hoy"_s},
            {1, u"Due tomorrow"_s, u"Vence mañana"_s},
            {4, u"Due in 4 days"_s, u"Vence en 4 días"_s},
    };
    for (const auto &scenario : cases)
        EXPECT_EQ(DatedBill::dueLabel(scenario.days), scenario.english);
    storeChoice(u"es"_s);
    // The same counts are labelled again after the choice changes, so a label remembered from the
    // first loop would fail.
    for (const auto &scenario : cases)
        EXPECT_EQ(DatedBill::dueLabel(scenario.days), scenario.spanish);
}

TEST_F(DatedBillTests, MasksHiddenAndUnreadableAmountsAndSpeaksThemAsHidden)
{
    const WidgetBill readable = billDue(u"r"_s, u"2025-03-02"_s, u"42.5"_s);
    const WidgetBill unreadable = billDue(u"u"_s, u"2025-03-02"_s, u"1,000"_s);

    EXPECT_EQ(billAmountText(readable, u"AUD"_s, true), u"$42.50"_s);
    EXPECT_EQ(billAmountAccessibilityLabel(readable, u"AUD"_s, true), u"$42.50"_s);
    // Two separate reasons lead to the same mask: a readable amount that is not to be shown, and
    // an amount such as 1,000 that cannot be read even though showing is allowed. The spoken label
    // uses words in place of the dots.
    for (const auto &[bill, shows] : {std::pair {readable, false}, std::pair {unreadable, true}}) {
        EXPECT_EQ(billAmountText(bill, u"AUD"_s, shows), u"••••"_s);
        EXPECT_EQ(billAmountAccessibilityLabel(bill, u"AUD"_s, shows), u"Amount hidden"_s);
    }
    EXPECT_EQ(hiddenBillNameLabel(), u"Bill name hidden"_s);
}

TEST_F(DatedBillTests, MidnightsAreTheNextStartsOfDaysAlsoAcrossAChangeOfClock)
{
    ASSERT_TRUE(santiago.isValid());
    const auto starts = [](const QList<QDateTime> &moments, const QTimeZone &zone) {
        QList<QDate> days;
        for (const auto &moment : moments) {
            // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
            // lambda has to return a list.
            EXPECT_EQ(moment, moment.toTimeZone(zone).date().startOfDay(zone));
            days.append(moment.toTimeZone(zone).date());
        }
        return days;
    };
    for (const QTimeZone &zone : {sydney, santiago}) {
        EXPECT_EQ(
                starts(upcomingMidnights(QDateTime(QDate(2025, 3, 1), QTime(10, 0), zone), 3, zone),
                       zone),
                (QList<QDate> {QDate(2025, 3, 2), QDate(2025, 3, 3), QDate(2025, 3, 4)}));
        // Starting exactly at a midnight, that moment itself is not counted: from the start of 2
        // March the first result is 3 March.
        EXPECT_EQ(starts(upcomingMidnights(QDate(2025, 3, 2).startOfDay(zone), 3, zone), zone),
                  (QList<QDate> {QDate(2025, 3, 3), QDate(2025, 3, 4), QDate(2025, 3, 5)}));
    }
    // Santiago moves its clocks on at midnight: 7 September 2025 begins at 01:00.
    const auto acrossChange
            = upcomingMidnights(QDateTime(QDate(2025, 9, 6), QTime(10, 0), santiago), 2, santiago);
    ASSERT_EQ(acrossChange.size(), 2);
    EXPECT_EQ(acrossChange[0].toTimeZone(santiago).time(), QTime(1, 0));
    // The second midnight comes 23 hours after the first, from 01:00 to 00:00. Adding 24 hours to
    // the first would give 01:00 on 8 September, so each start has to be found from its date.
    EXPECT_EQ(acrossChange[1].toTimeZone(santiago),
              QDateTime(QDate(2025, 9, 8), QTime(0, 0), santiago));
    EXPECT_TRUE(upcomingMidnights(QDateTime(QDate(2025, 3, 1), QTime(10, 0), santiago), 0, santiago)
                        .isEmpty());
}

} // namespace DatedBillTestsFile
