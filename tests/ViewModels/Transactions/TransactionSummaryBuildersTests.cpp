/*
 * Checks the functions that turn a flat list of transactions into a month's totals and category
 * groups, a daily series, day groups and a list of months. Many tests pass the same list to
 * several of these functions, because they must agree on amounts and days while differing in order
 * and in which types they count. Expected dates are New York calendar days, while most input times
 * are in UTC, so a transaction can fall on the day before its written date. The last test covers
 * reading a grouping choice from its stored text.
 */
#include "ViewModels/Transactions/TransactionDayGroup.h"
#include "ViewModels/Transactions/TransactionListGrouping.h"
#include "ViewModels/Transactions/TransactionSummaryBuilders.h"

#include "NewYorkInGermanTest.h"
#include "Platform/Decimal.h"
#include "Shared/CategoryName.h"
#include "TestSupport/QtPrinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Defaults to a debit in groceries, so a list built without the last two arguments falls into one
// expense group. An absent category and an empty one are different inputs, hence the optional.
Transaction
transactionSummaryBuildersTransaction(const QString &id, const QString &date, const QString &amount,
                                      const QString &type = u"debit"_s,
                                      const std::optional<QString> &category = u"groceries"_s)
{
    return {.id = id,
            .transactionDate = date,
            .amount = amount,
            .transactionType = type,
            .category = category};
}

// A template, so it accepts whichever container of transactions a result holds. It keeps the
// container's order, which lets one comparison check both membership and sorting.
template<typename Transactions>
QStringList transactionSummaryBuildersIds(const Transactions &transactions)
{
    QStringList list;
    for (const Transaction &each : transactions)
        list.append(each.id);
    return list;
}

// An id joins the side and the category key, as in "income_salary", so the list shows grouping and
// order at once.
QStringList groupIds(const MonthSummary &summary)
{
    QStringList list;
    for (const CategoryGroup &group : summary.categoryGroups)
        list.append(group.id);
    return list;
}

// Without an hour this is midnight in New York, the form in which months are expected: the start
// of their first day.
QDateTime newYork(int year, int month, int day, int hour = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone("America/New_York"));
}

class TransactionSummaryBuilders : public NewYorkInGermanTest
{
protected:
    // Passed to the functions that take a zone. transactionMonths and newestTransactionMonth take
    // none, yet their results are compared with New York midnights, so they depend on the
    // surroundings of the test for it.
    const QTimeZone zone {"America/New_York"};
};

// The whole text must be a C-locale number: a German reader would take "12,50" and "1.000,00".
TEST_F(TransactionSummaryBuilders, AmountsReadTheWireWayOrAddNothing)
{
    struct Amount
    {
        const char *text;
        double expected;
    };
    // Spaces, grouping commas and currency signs make the whole text unreadable rather than being
    // skipped. "2e1" shows that an exponent is accepted and gives 20, while "1e400", beyond the
    // range of a double, adds 0.
    const Amount amounts[] {
            {"12.50", 12.5}, {"-0.25", -0.25}, {"2e1", 20},     {" 12.50", 0},
            {"12.50 ", 0},   {"12,50", 0},     {"1,000.00", 0}, {"$12.50", 0},
            {"nan", 0},      {"inf", 0},       {"", 0},         {"1e400", 0},
    };
    for (const Amount &amount : amounts) {
        SCOPED_TRACE(amount.text);
        const QList<Transaction> list {transactionSummaryBuildersTransaction(
                u"a"_s, u"2025-03-10T12:00:00Z"_s, QString::fromUtf8(amount.text))};

        const MonthSummary summary = summarizeMonth(list);
        EXPECT_EQ(summary.totalExpenses, amount.expected);
        // An assertion and not an expectation, since indexing an empty list on the next line would
        // be out of range. The same holds for the other size checks before an index.
        ASSERT_EQ(summary.categoryGroups.size(), 1);
        EXPECT_EQ(summary.categoryGroups[0].total.toDouble(), amount.expected);
        // Unreadable or not, the transaction is still listed in its group and on its day.
        EXPECT_EQ(transactionSummaryBuildersIds(summary.categoryGroups[0].transactions),
                  QStringList {u"a"_s});
        const QList<DailySpend> series = buildDailySpends(list, zone);
        ASSERT_EQ(series.size(), 1);
        EXPECT_EQ(series[0].expenses, amount.expected);
        const QList<TransactionDayGroup> days = groupTransactionsByDay(list, zone);
        ASSERT_EQ(days.size(), 1);
        // The transaction is a debit, so the net is the amount negated: "12.50" gives -12.5 and
        // "-0.25" gives 0.25. For an amount of 0 this compares with -0.0, which equals 0.0.
        EXPECT_EQ(days[0].net, -amount.expected);
    }
}

// A sum of doubles is off by a little once cents add up (0.1 + 0.2 reads 0.30000000000000004):
// totals are summed exactly and only then given as the nearest double.
TEST_F(TransactionSummaryBuilders, TotalsAreTheExactSumOfTheAmounts)
{
    // Made of as many nines as a Decimal has digits, so adding two of them needs one digit more,
    // as 99 + 99 = 198 does. Such a sum is expected as an infinity with the right sign, not as a
    // cut-off figure.
    const QString tooLarge = u"9"_s.repeated(Decimal::maxDigits);
    const double infinity = std::numeric_limits<double>::infinity();
    // Every amount is spent on one day: the month, its category, the day's bar and the day's net
    // (which subtracts what is spent, to the cent) all add the same amounts.
    const struct
    {
        const char *name;
        QStringList amounts;
        double spent;
        // Differs from the negated spending where the sum has parts of a cent. 1.001 + 0.004 is
        // spent as 1.005 and nets -1.01; rounding each amount first would give 1.00 + 0.00 and
        // lose the cent.
        double dayNet;
    } cases[] {
            {"cents", {u"0.1"_s, u"0.2"_s}, 0.3, -0.3},
            {"many cents", QStringList(10, u"0.10"_s), 1, -1},
            {"a half cent reached by adding", {u"1.001"_s, u"0.004"_s}, 1.005, -1.01},
            {"a half cent as sent", {u"0.145"_s}, 0.145, -0.15},
            {"a sum past any real figure", {tooLarge, tooLarge}, infinity, -infinity},
            {"one past any real figure below zero",
             {u"-"_s + tooLarge, u"-"_s + tooLarge},
             -infinity,
             infinity},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.name);
        QList<Transaction> list;
        // The size of the list so far serves as the id, giving "0", "1" and so on, so equal
        // amounts remain separate transactions.
        for (const QString &amount : item.amounts)
            list << transactionSummaryBuildersTransaction(QString::number(list.size()),
                                                          u"2025-03-10T12:00:00Z"_s, amount);
        const MonthSummary summary = summarizeMonth(list);
        EXPECT_EQ(summary.totalExpenses, item.spent);
        ASSERT_EQ(summary.categoryGroups.size(), 1);
        EXPECT_EQ(summary.categoryGroups[0].total.toDouble(), item.spent);
        const QList<DailySpend> series = buildDailySpends(list, zone);
        ASSERT_EQ(series.size(), 1);
        EXPECT_EQ(series[0].expenses, item.spent);
        const QList<TransactionDayGroup> days = groupTransactionsByDay(list, zone);
        ASSERT_EQ(days.size(), 1);
        EXPECT_EQ(days[0].net, item.dayNet);
    }
}

TEST_F(TransactionSummaryBuilders, TotalsCountOnlyExactCreditAndDebitWithTheirSigns)
{
    // The negative debit and the two types that are neither "credit" nor "debit" are what set the
    // month and the daily figures apart; "Credit" differs from "credit" by its capital alone.
    const QList<Transaction> list {
            transactionSummaryBuildersTransaction(u"refund"_s, u"2025-03-10T12:00:00Z"_s, u"-20"_s),
            transactionSummaryBuildersTransaction(u"shop"_s, u"2025-03-10T13:00:00Z"_s, u"30"_s),
            transactionSummaryBuildersTransaction(u"pay"_s, u"2025-03-11T12:00:00Z"_s, u"100"_s,
                                                  u"credit"_s, u"salary"_s),
            transactionSummaryBuildersTransaction(u"capital"_s, u"2025-03-11T13:00:00Z"_s, u"7"_s,
                                                  u"Credit"_s),
            transactionSummaryBuildersTransaction(u"move"_s, u"2025-03-11T14:00:00Z"_s, u"5"_s,
                                                  u"transfer"_s),
    };

    const MonthSummary summary = summarizeMonth(list);
    // "Credit" and "transfer" reach neither total, so income is 100 from the salary alone. The
    // refund keeps its minus and lowers the spending: 30 - 20 = 10.
    EXPECT_EQ(summary.totalIncome, 100);
    EXPECT_EQ(summary.totalExpenses, 10);
    EXPECT_EQ(groupIds(summary), (QStringList {u"income_salary"_s, u"expense_groceries"_s}));
    // The 13:00 purchase comes before the 12:00 refund. "capital" would share this category but is
    // left out of the group as well as the total.
    EXPECT_EQ(transactionSummaryBuildersIds(summary.categoryGroups[1].transactions),
              (QStringList {u"shop"_s, u"refund"_s}));

    // The daily series counts everything but "credit" as spent, "Credit" and "transfer" too.
    const QList<DailySpend> series = buildDailySpends(list, zone);
    // The series runs oldest first, so index 1 is 11 March, where the two other types add up as
    // spent: 7 + 5 = 12.
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[1].income, 100);
    EXPECT_EQ(series[1].expenses, 12);
    // And the day's net subtracts them.
    const QList<TransactionDayGroup> days = groupTransactionsByDay(list, zone);
    // Day groups run the other way, so index 0 is 11 March: 100 - 12 = 88. For 10 March the refund
    // is taken off the spending before it is subtracted: -(30 - 20) = -10.
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[0].net, 88);
    EXPECT_EQ(days[1].net, -10);
}

TEST_F(TransactionSummaryBuilders, GroupsAreKeyedBySideAndCategoryAndOrderedByTotal)
{
    // Transactions 1 and 3 differ in having no category and having an empty one. The absent one is
    // keyed "Other" and the empty one keeps its empty key, so they form two groups.
    const QList<Transaction> list {
            transactionSummaryBuildersTransaction(u"1"_s, u"2025-03-02T12:00:00Z"_s, u"5"_s,
                                                  u"debit"_s, std::nullopt),
            transactionSummaryBuildersTransaction(u"2"_s, u"2025-03-02T12:00:00Z"_s, u"5"_s,
                                                  u"credit"_s, std::nullopt),
            transactionSummaryBuildersTransaction(u"3"_s, u"2025-03-02T12:00:00Z"_s, u"5"_s,
                                                  u"debit"_s, QString()),
            transactionSummaryBuildersTransaction(u"4"_s, u"2025-03-02T12:00:00Z"_s, u"40"_s,
                                                  u"debit"_s, u"rent"_s),
            transactionSummaryBuildersTransaction(u"5"_s, u"2025-03-02T12:00:00Z"_s, u"5"_s,
                                                  u"debit"_s, u"coffee"_s),
            transactionSummaryBuildersTransaction(u"6"_s, u"2025-03-02T12:00:00Z"_s, u"9"_s,
                                                  u"credit"_s, u"gift"_s),
    };

    const MonthSummary summary = summarizeMonth(list);
    // Income first; equal totals follow their keys, the empty key first.
    EXPECT_EQ(groupIds(summary),
              (QStringList {u"income_gift"_s, u"income_Other"_s, u"expense_rent"_s, u"expense_"_s,
                            u"expense_Other"_s, u"expense_coffee"_s}));
    // The key "Other" is kept apart from the label people read, and the side is held separately,
    // so both "Other" groups share the key without being mixed.
    EXPECT_EQ(summary.categoryGroups[1].category, u"Other"_s);
    EXPECT_EQ(summary.categoryGroups[1].categoryLabel, u"Uncategorised"_s);
    EXPECT_TRUE(summary.categoryGroups[1].isIncome);
    EXPECT_FALSE(summary.categoryGroups[4].isIncome);
}

TEST_F(TransactionSummaryBuilders, AGroupListsNewestFirstAndUnreadableDatesLast)
{
    // Neither "soon" nor the empty text is a date. The two are not next to each other in the list,
    // so the result shows that undated ones go last and keep their order among themselves.
    const QList<Transaction> list {
            transactionSummaryBuildersTransaction(u"undated"_s, u"soon"_s, u"1"_s),
            transactionSummaryBuildersTransaction(u"second"_s, u"2025-03-02T12:00:00Z"_s, u"1"_s),
            transactionSummaryBuildersTransaction(u"fifth"_s, u"2025-03-05T12:00:00Z"_s, u"1"_s),
            transactionSummaryBuildersTransaction(u"alsoUndated"_s, u""_s, u"1"_s),
    };

    const MonthSummary summary = summarizeMonth(list);
    ASSERT_EQ(summary.categoryGroups.size(), 1);
    EXPECT_EQ(transactionSummaryBuildersIds(summary.categoryGroups[0].transactions),
              (QStringList {u"fifth"_s, u"second"_s, u"undated"_s, u"alsoUndated"_s}));
    // Undated transactions still count: four amounts of 1 make 4.
    EXPECT_EQ(summary.categoryGroups[0].total.toDouble(), 4);
}

TEST_F(TransactionSummaryBuilders, AGroupTakesTheFirstLabelWithCharactersInListOrder)
{
    // Gives the key a listed name that differs from the label "Food", so the display name reveals
    // which of the two was used.
    CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Groceries"_s}});
    struct Labels
    {
        const char *name;
        // One entry for each transaction in the list. An absent label and an empty one are both
        // passed over, but spaces are characters and end the search.
        QList<std::optional<QString>> labels;
        std::optional<QString> expectedLabel;
        QString expectedDisplayName;
    };
    const Labels cases[] {
            {"absent, empty, then a label",
             {std::nullopt, QString(), u"Food"_s},
             u"Food"_s,
             u"Food"_s},
            {"blanks are a label, but the listed name is shown",
             {u"   "_s, u"Food"_s},
             u"   "_s,
             u"Groceries"_s},
            {"no label at all", {std::nullopt, QString()}, std::nullopt, u"Groceries"_s},
    };
    for (const Labels &labels : cases) {
        SCOPED_TRACE(labels.name);
        QList<Transaction> list;
        // Listed oldest first: the label is taken in list order, not in the group's order.
        for (qsizetype index = 0; index < labels.labels.size(); ++index) {
            // Index 0 becomes 1 March, index 1 becomes 2 March and so on, so the group's
            // newest-first order is the reverse of the list. In the blank case, searching in group
            // order would find "Food" first.
            Transaction each = transactionSummaryBuildersTransaction(
                    QString::number(index), u"2025-03-0%1T12:00:00Z"_s.arg(index + 1), u"1"_s);
            each.categoryLabel = labels.labels[index];
            list.append(each);
        }
        const MonthSummary summary = summarizeMonth(list);
        ASSERT_EQ(summary.categoryGroups.size(), 1);
        // The stored label and the shown name are checked apart: three spaces stay as the label,
        // yet the name shown falls back to "Groceries".
        EXPECT_EQ(summary.categoryGroups[0].categoryLabel, labels.expectedLabel);
        EXPECT_EQ(summary.categoryGroups[0].displayName(), labels.expectedDisplayName);
    }
    // Empties the shared list, so that the names do not carry over into later tests.
    CategoryName::ListedNames::shared()->replace({});
}

// A day written without a time is that calendar day in New York too, not the evening before,
// and the first of a month stays in its month.
TEST_F(TransactionSummaryBuilders, ADayWithoutATimeFallsOnThatDayInTheZone)
{
    // Read as midnight UTC, "2025-03-01" would be 19:00 on 28 February in New York and would move
    // to the wrong month. The second transaction has a time, so the two forms can be compared on
    // one day.
    const QList<Transaction> list {
            transactionSummaryBuildersTransaction(u"first"_s, u"2025-03-01"_s, u"1"_s),
            transactionSummaryBuildersTransaction(u"march"_s, u"2025-03-01T12:00:00Z"_s, u"1"_s),
    };

    EXPECT_EQ(transactionMonths(list), QList<QDateTime> {newYork(2025, 3, 1)});
    // The date passed picks the month it lies in, whatever its day; the 14th serves for February
    // here and for March below.
    EXPECT_TRUE(transactionsInMonth(list, newYork(2025, 2, 14), zone).isEmpty());
    EXPECT_EQ(transactionSummaryBuildersIds(transactionsInMonth(list, newYork(2025, 3, 14), zone)),
              (QStringList {u"first"_s, u"march"_s}));
    const QList<TransactionDayGroup> days = groupTransactionsByDay(list, zone);
    ASSERT_EQ(days.size(), 1);
    EXPECT_EQ(days[0].id, QDate(2025, 3, 1));
    // 12:00 UTC is 07:00 in New York, later than the midnight a bare day stands for, so it lists
    // first. The month filter above kept the list's own order instead.
    EXPECT_EQ(transactionSummaryBuildersIds(days[0].transactions),
              (QStringList {u"march"_s, u"first"_s}));
    const QList<DailySpend> series = buildDailySpends(list, zone);
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series[0].id, QDate(2025, 3, 1));
    EXPECT_EQ(series[0].day, 1);
}

TEST_F(TransactionSummaryBuilders, MonthsAreEachListedOnceNewestFirst)
{
    // The entry "e" is already 1 February in UTC, at 04:30, but still 31 January in New York. "d"
    // has fractions of a second, which must not make its date unreadable, and "c" has no date at
    // all.
    const QList<Transaction> list {
            transactionSummaryBuildersTransaction(u"a"_s, u"2024-12-20T12:00:00Z"_s, u"1"_s),
            transactionSummaryBuildersTransaction(u"b"_s, u"2025-02-03T12:00:00Z"_s, u"1"_s),
            transactionSummaryBuildersTransaction(u"c"_s, u"not a date"_s, u"1"_s),
            transactionSummaryBuildersTransaction(u"d"_s, u"2025-02-27T12:00:00.123456Z"_s, u"1"_s),
            transactionSummaryBuildersTransaction(u"e"_s, u"2025-01-31T23:30:00-05:00"_s, u"1"_s),
    };

    EXPECT_EQ(transactionMonths(list),
              (QList<QDateTime> {newYork(2025, 2, 1), newYork(2025, 1, 1), newYork(2024, 12, 1)}));
    EXPECT_EQ(newestTransactionMonth(list), newYork(2025, 2, 1));
    // 23:00 on 28 February in New York is already March in UTC, so the month must be taken from
    // the date in the zone. The result keeps list order, oldest first here.
    EXPECT_EQ(transactionSummaryBuildersIds(
                      transactionsInMonth(list, newYork(2025, 2, 28, 23), zone)),
              (QStringList {u"b"_s, u"d"_s}));
    // Positions index the list as it was passed in. The undated "c" is skipped but still takes up
    // position 2, which is why "d" is 3 and "e" is 4.
    const auto byMonth = transactionPositionsByMonth(list, zone);
    EXPECT_EQ(byMonth.value(QDate(2025, 2, 1)), (QList<qsizetype> {1, 3}));
    EXPECT_EQ(byMonth.value(QDate(2025, 1, 1)), (QList<qsizetype> {4}));
}

TEST_F(TransactionSummaryBuilders, AnEmptyListOrOneWithoutDatesBuildsNothing)
{
    // Both lists have no usable day, one by being empty and the other by its unreadable date, and
    // the functions that work by date must treat them alike.
    const QList<QList<Transaction>> lists {
            {}, {transactionSummaryBuildersTransaction(u"a"_s, u"yesterday"_s, u"1"_s)}};
    for (const QList<Transaction> &list : lists) {
        EXPECT_TRUE(transactionMonths(list).isEmpty());
        EXPECT_EQ(newestTransactionMonth(list), std::nullopt);
        EXPECT_TRUE(transactionsInMonth(list, newYork(2025, 3, 1), zone).isEmpty());
        EXPECT_TRUE(buildDailySpends(list, zone).isEmpty());
        EXPECT_TRUE(groupTransactionsByDay(list, zone).isEmpty());
    }
    // Checked with the empty list alone, because a summary does not need dates: the undated
    // transaction above would still form a group and add to the spending.
    const MonthSummary empty = summarizeMonth({});
    EXPECT_EQ(empty.totalIncome, 0);
    EXPECT_EQ(empty.totalExpenses, 0);
    EXPECT_TRUE(empty.categoryGroups.isEmpty());
}

TEST_F(TransactionSummaryBuilders, DailySeriesRunsOldestFirstOverDaysWithTransactionsOnly)
{
    // Listed out of date order and with two transactions on 1 March, so both the sorting and the
    // adding within a day are put to work.
    const QList<Transaction> list {
            transactionSummaryBuildersTransaction(u"third"_s, u"2025-03-03T15:00:00Z"_s, u"4"_s),
            transactionSummaryBuildersTransaction(u"first"_s, u"2025-03-01T15:00:00Z"_s, u"6"_s,
                                                  u"credit"_s),
            transactionSummaryBuildersTransaction(u"firstAgain"_s, u"2025-03-01T16:00:00Z"_s,
                                                  u"1.5"_s),
    };

    const QList<DailySpend> series = buildDailySpends(list, zone);
    // 2 March lies between the two days but gets no entry, so a reader of the series must go by
    // the day and not by the position.
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0].day, 1);
    EXPECT_EQ(series[0].id, QDate(2025, 3, 1));
    EXPECT_EQ(series[0].income, 6);
    // Income and spending on one day stay separate, 6 and 1.5, where a day group would give a
    // single net of 4.5.
    EXPECT_EQ(series[0].expenses, 1.5);
    EXPECT_EQ(series[1].day, 3);
    EXPECT_EQ(series[1].income, 0);
    EXPECT_EQ(series[1].expenses, 4);
}

TEST_F(TransactionSummaryBuilders, DayGroupsRunNewestFirstWithTheirNetInCents)
{
    // "10/03/2025" is not a date form that is read, so its 99 must appear in no day. The two
    // amounts of 0.125 lie on opposite sides to test the rounding in both directions.
    const QList<Transaction> list {
            transactionSummaryBuildersTransaction(u"morning"_s, u"2025-03-10T13:00:00Z"_s,
                                                  u"2.25"_s),
            transactionSummaryBuildersTransaction(u"evening"_s, u"2025-03-10T22:00:00Z"_s,
                                                  u"12.50"_s, u"credit"_s),
            transactionSummaryBuildersTransaction(u"undated"_s, u"10/03/2025"_s, u"99"_s),
            transactionSummaryBuildersTransaction(u"dayOnlyA"_s, u"2025-03-06"_s, u"0.125"_s,
                                                  u"credit"_s),
            transactionSummaryBuildersTransaction(u"dayOnlyB"_s, u"2025-03-06"_s, u"0"_s),
            transactionSummaryBuildersTransaction(u"halfCent"_s, u"2025-03-01T12:00:00Z"_s,
                                                  u"0.125"_s),
    };

    const QList<TransactionDayGroup> days = groupTransactionsByDay(list, zone);
    ASSERT_EQ(days.size(), 3);
    EXPECT_EQ(days[0].id, QDate(2025, 3, 10));
    // 18:00 in New York lists before 09:00.
    EXPECT_EQ(transactionSummaryBuildersIds(days[0].transactions),
              (QStringList {u"evening"_s, u"morning"_s}));
    // The credit less the debit: 12.50 - 2.25 = 10.25.
    EXPECT_EQ(days[0].net, 10.25);
    // Both read as the same midnight, so they keep their order; the net takes halves of a cent
    // away from zero.
    EXPECT_EQ(days[1].id, QDate(2025, 3, 6));
    EXPECT_EQ(transactionSummaryBuildersIds(days[1].transactions),
              (QStringList {u"dayOnlyA"_s, u"dayOnlyB"_s}));
    // 0.125 becomes 0.13 as income, and the same amount spent becomes -0.13 below. Rounding halves
    // to the even cent would give 0.12, and rounding them upwards would give -0.12.
    EXPECT_EQ(days[1].net, 0.13);
    EXPECT_EQ(days[2].net, -0.13);
}

// A history comes newest first, a list can come oldest first, or in no order at all: the days
// come out the same.
TEST_F(TransactionSummaryBuilders, DaysComeOutTheSameWhicheverWayTheListRuns)
{
    // No two transactions fall at the same moment, so there is one right order within each day and
    // the input order cannot show through.
    const QList<Transaction> newestFirst {
            transactionSummaryBuildersTransaction(u"late"_s, u"2025-03-10T22:00:00Z"_s, u"4"_s,
                                                  u"credit"_s),
            transactionSummaryBuildersTransaction(u"early"_s, u"2025-03-10T13:00:00Z"_s, u"1.5"_s),
            transactionSummaryBuildersTransaction(u"lateEvening"_s, u"2025-03-09T03:00:00Z"_s,
                                                  u"2"_s),
            transactionSummaryBuildersTransaction(u"dayOnly"_s, u"2025-02-28"_s, u"8"_s),
            transactionSummaryBuildersTransaction(u"lastOfFebruary"_s, u"2025-02-28T12:00:00Z"_s,
                                                  u"0.5"_s, u"credit"_s),
    };
    const QList<Transaction> oldestFirst(newestFirst.crbegin(), newestFirst.crend());
    // Splits both days that hold two transactions, so that grouping neighbours alone would give
    // more than three days.
    const QList<Transaction> mixed {newestFirst[3], newestFirst[0], newestFirst[4], newestFirst[2],
                                    newestFirst[1]};
    for (const auto &[name, list] :
         {std::pair {"newest first", newestFirst}, std::pair {"oldest first", oldestFirst},
          std::pair {"mixed", mixed}}) {
        SCOPED_TRACE(name);
        const QList<TransactionDayGroup> days = groupTransactionsByDay(list, zone);
        ASSERT_EQ(days.size(), 3);
        EXPECT_EQ(days[0].id, QDate(2025, 3, 10));
        // 22:00 UTC and 13:00 UTC are 18:00 and 09:00 in New York, both on 10 March, and net 4 -
        // 1.5 = 2.5.
        EXPECT_EQ(transactionSummaryBuildersIds(days[0].transactions),
                  (QStringList {u"late"_s, u"early"_s}));
        EXPECT_EQ(days[0].net, 2.5);
        // 03:00 UTC is the evening before in New York.
        EXPECT_EQ(days[1].id, QDate(2025, 3, 8));
        EXPECT_EQ(transactionSummaryBuildersIds(days[1].transactions),
                  QStringList {u"lateEvening"_s});
        EXPECT_EQ(days[2].id, QDate(2025, 2, 28));
        // The bare day counts as midnight and so lists after 07:00 on the same day, even though it
        // stands first in the newest-first list.
        EXPECT_EQ(transactionSummaryBuildersIds(days[2].transactions),
                  (QStringList {u"lastOfFebruary"_s, u"dayOnly"_s}));
        // 0.5 received less 8 spent.
        EXPECT_EQ(days[2].net, -7.5);

        // The same three days in the opposite order, so index 0 here is the day found at index 2
        // above.
        const QList<DailySpend> series = buildDailySpends(list, zone);
        ASSERT_EQ(series.size(), 3);
        EXPECT_EQ(series[0].id, QDate(2025, 2, 28));
        EXPECT_EQ(series[0].income, 0.5);
        EXPECT_EQ(series[0].expenses, 8);
        EXPECT_EQ(series[1].day, 8);
        EXPECT_EQ(series[2].income, 4);
        EXPECT_EQ(series[2].expenses, 1.5);
    }
}

TEST(TransactionListGrouping, ReadsRawValuesAndEnglishTitlesOnly)
{
    struct Reading
    {
        const char *text;
        std::optional<TransactionListGrouping> expected;
    };
    // Matching is exact: "Day" fails on its capital, and a translated title is not recognised.
    // Text that matches nothing gives no value rather than a default, which leaves the fallback to
    // the caller.
    const Reading readings[] {
            {"category", TransactionListGrouping::category},
            {"By category", TransactionListGrouping::category},
            {"day", TransactionListGrouping::day},
            {"By day", TransactionListGrouping::day},
            {"Por día", std::nullopt},
            {"Day", std::nullopt},
            {"", std::nullopt},
    };
    for (const Reading &reading : readings) {
        SCOPED_TRACE(reading.text);
        EXPECT_EQ(TransactionListGrouping::fromRawValue(QString::fromUtf8(reading.text)),
                  reading.expected);
    }
    // The order counts as well as the content, since lists compare position by position: category
    // comes before day.
    EXPECT_EQ(TransactionListGrouping::allCases(),
              (QList<TransactionListGrouping> {TransactionListGrouping::category,
                                               TransactionListGrouping::day}));
}

} // namespace
