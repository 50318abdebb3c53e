/*
 * Checks how a month's category groups become the figures of a spending donut, its legend, the
 * line for the groups left over and the total in the centre. A test builds a MonthSummary from
 * exact decimal text, hands it to setSummary as a QVariant and reads the results back from the
 * breakdown. Expected amounts go through the same compact formatter and display currency as the
 * model's, so the tests compare meaning and not a fixed currency format. The language choice and
 * the translator are shared between tests, which is why the fixture refreshes the translator
 * before a test and puts the choice back after it.
 */
#include "ViewModels/Transactions/CategoryBreakdown.h"

#include "Platform/Decimal.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Keeps the shared translator in step with the stored language choice around each test, and offers
// the formatter that expected amounts are built with.
class CategoryBreakdownTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, so that the translator is refreshed under the language state
        // it has prepared.
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
    }

    void TearDown() override
    {
        // The choice is stored before the refresh, because the translator is shared: after the
        // Spanish test it would otherwise carry Spanish into the next one.
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // Reads the display currency at each call, so the expected text follows the store and the
    // language in force at that moment.
    static QString compact(double amount)
    {
        return CurrencyFormatting::formatCompactCurrency(
                amount, CurrencyStore::shared()->displayCurrency());
    }

    // This overload takes the amount as text and never passes through a double, which half cents
    // need: 2.555 has no exact binary form and could round the wrong way. The text must parse as a
    // decimal, since the result is dereferenced unchecked.
    static QString compact(std::string_view amount)
    {
        return CurrencyFormatting::formatCompactCurrency(
                *Decimal::fromString(amount), CurrencyStore::shared()->displayCurrency());
    }

    // The default currency store reaches no host.
    TestSupport::OfflineClient m_offlineClient;
};

// The total is exact, as the summary's builder adds it, from the wire text of an amount.
CategoryGroup group(const QString &key, std::string_view total, bool isIncome = false)
{
    CategoryGroup group;
    // The prefix keeps the ids of an income group and an expense group apart when both have the
    // same key.
    group.id = (isIncome ? u"income_"_s : u"expense_"_s) + key;
    group.category = key;
    group.categoryLabel = key;
    // The parsed value is dereferenced without a check, so callers must pass text that Decimal can
    // read.
    group.total = MoneyTotal(*Decimal::fromString(total));
    group.isIncome = isIncome;
    return group;
}

// An income group first, as summaries list them, then `count` expense groups of 100, 90, 80, …
MonthSummary summaryWith(int count)
{
    MonthSummary summary;
    summary.categoryGroups.append(group(u"Salary"_s, "5000", true));
    // The totals fall by ten from 100, so a count of 10 ends at 10; an eleventh group would have a
    // total of 0 and stop being an ordinary share.
    for (int index = 0; index < count; ++index)
        summary.categoryGroups.append(
                group(u"Category %1"_s.arg(index), std::to_string(100 - 10 * index)));
    return summary;
}

// The limits differ on purpose of the display: with ten groups the donut has 8 sectors, the legend
// 6 rows, the extra line counts 10 - 6 = 4, and the centre still adds up 100 + 90 + … + 10 = 550.
// The income group of 5000 that summaryWith puts first must show up in none of these.
TEST_F(CategoryBreakdownTest, theDonutTakesEightGroupsTheLegendSixAndTheCentreSumsThemAll)
{
    const struct
    {
        int groups;
        qsizetype sectors;
        int legendRows;
        QString moreLine;
        double total;
    } cases[] = {
            {0, 0, 0, QString(), 0},        {1, 1, 1, QString(), 100},
            {6, 6, 6, QString(), 450},      {7, 7, 6, u"+ 1 more"_s, 490},
            {10, 8, 6, u"+ 4 more"_s, 550},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.groups);
        CategoryBreakdown breakdown;
        // The tester is attached while the legend is still empty, so it also watches the row
        // changes that setSummary causes.
        QAbstractItemModelTester tester(breakdown.legend());
        breakdown.setSummary(QVariant::fromValue(summaryWith(testCase.groups)));
        EXPECT_EQ(breakdown.hasExpenses(), testCase.groups > 0);
        // The size is asserted before the loop reads by index, so a short list ends the test
        // instead of being read past its end.
        ASSERT_EQ(breakdown.sectorValues().size(), testCase.sectors);
        for (qsizetype index = 0; index < testCase.sectors; ++index)
            EXPECT_EQ(breakdown.sectorValues()[index], 100 - 10 * index);
        ASSERT_EQ(breakdown.legend()->rowCount(), testCase.legendRows);
        for (int row = 0; row < testCase.legendRows; ++row) {
            const QVariantMap entry = breakdown.legend()->get(row);
            EXPECT_EQ(entry[u"name"_s].toString(), u"Category %1"_s.arg(row));
            EXPECT_EQ(entry[u"total"_s].toString(), compact(100 - 10 * row));
            // A row's colour is the palette entry at the row's own position, counted without the
            // income group ahead of it.
            EXPECT_EQ(entry[u"color"_s].value<QColor>(), CategoryBreakdown::palette()[row]);
        }
        EXPECT_EQ(breakdown.moreLine(), testCase.moreLine);
        EXPECT_EQ(breakdown.totalSpent(), compact(testCase.total));
    }
}

TEST_F(CategoryBreakdownTest, aGroupThatAddsUpToNothingOrLessKeepsItsRealTotalOutsideTheDonut)
{
    // Zero and negative totals still count as expense groups: they keep their place in the values
    // and the legend, and the centre takes them in, 120 + 0 - 30 = 90.
    MonthSummary summary;
    summary.categoryGroups = {group(u"Groceries"_s, "120"), group(u"Refunds"_s, "0"),
                              group(u"Transfers"_s, "-30")};
    CategoryBreakdown breakdown;
    breakdown.setSummary(QVariant::fromValue(summary));
    // The drawing leaves out what takes no share; see DonutPlot.
    EXPECT_EQ(breakdown.sectorValues(), (QList<qreal> {120, 0, -30}));
    EXPECT_EQ(breakdown.legend()->get(2)[u"total"_s].toString(), compact(-30));
    EXPECT_EQ(breakdown.totalSpent(), compact(90));
}

// Each group's total is exact, and so is their sum: as doubles, 2.413 + 0.142 is
// 2.5549999999999997 and shows $2.55 for $2.555, which rounds to $2.56.
TEST_F(CategoryBreakdownTest, theCentreIsTheExactSumOfTheGroups)
{
    // The longest run of nines a Decimal can hold still parses, but adding it to itself needs one
    // digit more, which takes the sum out of range.
    const std::string tooLarge(size_t(Decimal::maxDigits), '9');
    const struct
    {
        const char *name;
        std::vector<std::string> totals;
        QString totalSpent;
    } cases[] {
            {"a half cent reached by adding", {"2.413", "0.142"}, compact("2.555")},
            {"a half cent the doubles overshoot", {"0.468", "0.097"}, compact("0.565")},
            {"cents", {"0.1", "0.2"}, compact("0.3")},
            {"a sum past any real figure",
             {tooLarge, tooLarge},
             CurrencyFormatting::unreadableAmountText()},
    };
    // Keys are numbered by the groups already in the summary, so two equal totals still make two
    // separate groups.
    for (const auto &item : cases) {
        SCOPED_TRACE(item.name);
        MonthSummary summary;
        for (const std::string &total : item.totals)
            summary.categoryGroups.append(
                    group(u"Category %1"_s.arg(summary.categoryGroups.size()), total));
        CategoryBreakdown breakdown;
        breakdown.setSummary(QVariant::fromValue(summary));
        EXPECT_EQ(breakdown.totalSpent(), item.totalSpent);
    }
}

// One group that cannot be shown must not spoil its neighbours' rows, yet the centre, which
// includes it, can no longer give a figure.
TEST_F(CategoryBreakdownTest, aGroupPastAnyRealFigureShowsAsUnreadable)
{
    const std::string tooLarge(size_t(Decimal::maxDigits), '9');
    CategoryGroup outgrown = group(u"Broken"_s, tooLarge);
    // The starting total is within range by itself; this addition is what carries it past the
    // largest number of digits.
    outgrown.total += *Decimal::fromString(tooLarge);
    MonthSummary summary;
    summary.categoryGroups = {group(u"Groceries"_s, "120"), outgrown};
    CategoryBreakdown breakdown;
    breakdown.setSummary(QVariant::fromValue(summary));
    EXPECT_EQ(breakdown.legend()->get(0)[u"total"_s].toString(), compact(120));
    EXPECT_EQ(breakdown.legend()->get(1)[u"total"_s].toString(),
              CurrencyFormatting::unreadableAmountText());
    EXPECT_EQ(breakdown.totalSpent(), CurrencyFormatting::unreadableAmountText());
}

// Income groups are skipped entirely, so the legend is empty and the centre shows a formatted
// zero, not blank text or the 5003 earned.
TEST_F(CategoryBreakdownTest, aMonthWithOnlyIncomeHasNoExpensesToChart)
{
    MonthSummary summary;
    summary.categoryGroups = {group(u"Salary"_s, "5000", true), group(u"Interest"_s, "3", true)};
    CategoryBreakdown breakdown;
    breakdown.setSummary(QVariant::fromValue(summary));
    EXPECT_FALSE(breakdown.hasExpenses());
    EXPECT_EQ(breakdown.legend()->rowCount(), 0);
    EXPECT_EQ(breakdown.totalSpent(), compact(0));
}

TEST_F(CategoryBreakdownTest, theLegendAndCountFollowTheLanguage)
{
    CategoryBreakdown breakdown;
    breakdown.setSummary(QVariant::fromValue(summaryWith(9)));
    // The language changes after the summary was set, and setSummary is not called again, so the
    // breakdown has to give its texts in the new language from the data it already holds. Nine
    // groups less the six in the legend leave the 3 in the line.
    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();
    EXPECT_EQ(breakdown.moreLine(), u"+ 3 más"_s);
    EXPECT_EQ(breakdown.legend()->get(0)[u"total"_s].toString(), compact(100));
}

} // namespace
