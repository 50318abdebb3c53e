/*
 * Loads the transaction charts card into a test window with made-up month data and checks what its
 * daily and category tabs draw, say and hide. Small builders make the groups, the month summary
 * and the days, and the fixture passes them to the card as initial properties. Tests then look
 * items up by object name, or walk the item tree where a name repeats or a tab is known just by
 * its title. The category tests must click their tab first, because a new card opens on the daily
 * one.
 */
#include "Views/ViewTest.h"

#include "Services/CurrencyStore.h"
#include "Shared/CurrencyFormatting.h"
#include "ViewModels/Transactions/TransactionSummaries.h"
#include "Views/Components/DailySpendPlot.h"
#include "Views/Components/DonutPlot.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The id carries an income or expense prefix, so the same key can stand on both sides without a
// clash: "Salary" as income becomes "income_Salary".
CategoryGroup transactionChartsViewGroup(const QString &key, int total, bool isIncome = false)
{
    CategoryGroup transactionChartsViewGroup;
    transactionChartsViewGroup.id = (isIncome ? u"income_"_s : u"expense_"_s) + key;
    transactionChartsViewGroup.category = key;
    transactionChartsViewGroup.categoryLabel = key;
    transactionChartsViewGroup.total = MoneyTotal(Decimal::fromInt(total));
    transactionChartsViewGroup.isIncome = isIncome;
    return transactionChartsViewGroup;
}

// Sets the category groups alone; the other fields of the summary keep their defaults, so a test
// can't count on month totals here.
MonthSummary summary(QList<CategoryGroup> groups)
{
    MonthSummary summary;
    summary.categoryGroups = std::move(groups);
    return summary;
}

// The date stays null, so the card under test has just the day number to place a spend by.
DailySpend day(int number, double income, double expenses)
{
    return {QDate(), number, income, expenses};
}

class TransactionChartsViewTest : public ViewTest
{
protected:
    // Each call loads a new card, so a tab picked earlier doesn't carry over. The card is 460 wide
    // in a 480 by 300 window.
    QQuickItem *loadCard(const MonthSummary &summary, const QList<DailySpend> &days,
                         int daysInMonth)
    {
        return m_view.load(u"TransactionChartsView"_s,
                           {{u"summary"_s, QVariant::fromValue(summary)},
                            {u"dailySpends"_s, QVariant::fromValue(days)},
                            {u"daysInMonth"_s, daysInMonth},
                            {u"width"_s, 460}},
                           {480, 300});
    }

    // Null when the item is absent or isn't a DailySpendPlot, as qobject_cast passes null through.
    DailySpendPlot *dailyPlot()
    {
        return qobject_cast<DailySpendPlot *>(m_view.find(u"daily-plot"_s));
    }

    // The segment of the tab picker that reads `title`.
    QQuickItem *tab(const QString &title)
    {
        // Breadth-first walk over visual children, returning the first match or null. It follows
        // childItems because an item's visual parent need not be its QObject parent. A card must
        // be loaded before the call.
        QList<QQuickItem *> items {m_view.find(u"transaction-charts"_s)};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeFirst();
            // The button class is private to Qt, so it is recognised by its class name instead of
            // a cast.
            if (item->inherits("QQuickAbstractButton") && item->property("text") == title)
                return item;
            items.append(item->childItems());
        }
        return nullptr;
    }
};

// The day scale leaves half a day on both sides, so 31 days span 0.5 to 31.5. Ticks step by seven
// from day 1 and stop within the month: 28 days end at 22, since 29 would fall outside. A month of
// zero days is drawn as one day.
TEST_F(TransactionChartsViewTest, theDailyChartSpansTheMonthAndNamesEveryWeeksFirstDay)
{
    const struct
    {
        int days;
        QList<qreal> ticks;
        double lastDay;
    } cases[] = {{31, {1, 8, 15, 22, 29}, 31.5}, {28, {1, 8, 15, 22}, 28.5}, {0, {1}, 1.5}};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.days);
        ASSERT_TRUE(loadCard({}, {day(3, 15, 40)}, testCase.days));
        DailySpendPlot *plot = dailyPlot();
        EXPECT_EQ(plot->dayTicks(), testCase.ticks);
        EXPECT_DOUBLE_EQ(plot->dayScale().domainLow(), 0.5);
        EXPECT_DOUBLE_EQ(plot->dayScale().domainHigh(), testCase.lastDay);
        EXPECT_DOUBLE_EQ(plot->amountScale().domainLow(), 0);
        // Only a lower bound, so the scale is free to end above the largest amount, here 40.
        EXPECT_GE(plot->amountScale().domainHigh(), 40);
    }
}

// The screen builds its charts in the background, where the amount labels come after their
// count: the plot still stands clear of the widest of them.
TEST_F(TransactionChartsViewTest, theDailyPlotStandsClearOfItsAmountLabelsBuiltInTheBackground)
{
    // The asynchronous Loader creates the card in steps instead of at once. The days reach it
    // through a property on the loader, which is the root that receives the initial properties.
    const QByteArray inALoader = R"(
        import QtQuick
        import Pelfin
        Loader {
            id: loader
            property var dailySpends
            width: 460
            asynchronous: true
            sourceComponent: TransactionChartsView {
                width: loader.width
                dailySpends: loader.dailySpends
                daysInMonth: 31
            }
        })";
    ASSERT_TRUE(m_view.loadSource(
            inALoader,
            {{u"dailySpends"_s, QVariant::fromValue(QList<DailySpend> {day(3, 0, 2400)})}},
            {480, 300}));
    const DailySpendPlot *plot = dailyPlot();
    const QQuickItem *labels = m_view.find(u"daily-amount-labels"_s);
    ASSERT_TRUE(plot);
    ASSERT_TRUE(labels);
    // Counts the labels checked, since the loop would also pass if it found none.
    qsizetype measured = 0;
    for (const QQuickItem *label : labels->childItems()) {
        if (!label->inherits("QQuickText"))
            continue;
        ++measured;
        EXPECT_GT(label->implicitWidth(), 0);
        // The implicit width is what the text needs by itself, so this fails if a label is wider
        // than its column.
        EXPECT_LE(label->implicitWidth(), labels->width())
                << label->property("text").toString().toStdString();
    }
    EXPECT_GT(measured, 1) << "the amounts' labels";
    EXPECT_GE(plot->x(), labels->width());
}

// The daily chart says the day with the most spent, the first of equal days; a month of income
// alone has nothing to say, and the axes' labels are left to that summary.
TEST_F(TransactionChartsViewTest, aScreenReaderHearsTheDayWithTheMostSpent)
{
    const struct
    {
        const char *name;
        QList<DailySpend> days;
        QString spoken;
    } cases[] = {
            {"one day leads",
             {day(3, 0, 40), day(12, 500, 84.2), day(20, 0, 12)},
             u"Most spent on day 12: $84.20"_s},
            {"a tie", {day(5, 0, 30), day(9, 0, 30)}, u"Most spent on day 5: $30.00"_s},
            {"income alone", {day(1, 2400, 0)}, QString()},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        ASSERT_TRUE(loadCard({}, testCase.days, 31));
        EXPECT_EQ(m_view.accessibleName(u"daily-plot"_s), testCase.spoken);
    }
    // Runs on the last card loaded, the one with income alone, so both legend entries are visible.
    // Texts hidden from the reader give an empty name and are dropped below; an axis label that
    // spoke would remain and break the comparison.
    QStringList heardTexts;
    for (QQuickItem *item : m_view.find(u"daily-chart"_s)->findChildren<QQuickItem *>()) {
        if (item->inherits("QQuickText") && item->isVisible())
            heardTexts << m_view.heardName(item).value_or(QString());
    }
    heardTexts.removeAll(QString());
    EXPECT_EQ(heardTexts, (QStringList {u"Expenses"_s, u"Income"_s}));
}

// The legend needs an income above zero on some day: 300 shows it, while 0 and -50 don't. The
// empty state depends on having no days at all, so a month of zeros still counts as data.
TEST_F(TransactionChartsViewTest, theIncomeLegendShowsOnlyForAMonthWithIncome)
{
    const struct
    {
        QList<DailySpend> days;
        bool income;
    } cases[] = {{{day(1, 0, 40), day(2, 0, 12)}, false},
                 {{day(1, 0, 40), day(2, 300, 0)}, true},
                 {{day(1, 0, 0), day(2, 0, 0)}, false},
                 {{day(1, -50, 0)}, false}};
    for (const auto &testCase : cases) {
        ASSERT_TRUE(loadCard({}, testCase.days, 30));
        EXPECT_FALSE(m_view.isShown(u"chart-empty-state"_s));
        EXPECT_EQ(m_view.isShown(u"daily-income-legend"_s), testCase.income);
    }
}

TEST_F(TransactionChartsViewTest, eachTabHasItsOwnEmptyStateAndTheCardOpensOnTheDailyTab)
{
    // Spending by category but no days: the daily tab is empty while the donut has something to
    // draw. The second card turns this round, with a day but income as its only group.
    ASSERT_TRUE(loadCard(summary({transactionChartsViewGroup(u"Groceries"_s, 120)}), {}, 31));
    EXPECT_TRUE(m_view.isShown(u"daily-chart"_s));
    EXPECT_EQ(m_view.text(u"chart-empty-state"_s), u"No spending data this month"_s);
    ASSERT_TRUE(tab(u"By Category"_s));
    m_view.click(tab(u"By Category"_s));
    EXPECT_TRUE(m_view.isShown(u"breakdown-donut"_s));
    EXPECT_FALSE(m_view.isShown(u"daily-chart"_s));

    ASSERT_TRUE(loadCard(summary({transactionChartsViewGroup(u"Salary"_s, 5000, true)}),
                         {day(1, 5000, 0)}, 31));
    EXPECT_TRUE(m_view.isShown(u"daily-chart"_s)) << "a new card opens on the daily tab";
    m_view.click(tab(u"By Category"_s));
    EXPECT_FALSE(m_view.isShown(u"breakdown-donut"_s));
    // Both tabs use the same object name for their empty state, so the search is confined to the
    // category tab.
    QQuickItem *breakdown = m_view.find(u"breakdown-chart"_s);
    EXPECT_EQ(m_view.findIn(breakdown, u"chart-empty-state"_s)->property("text").toString(),
              u"No expense data this month"_s);
}

TEST_F(TransactionChartsViewTest, theDonutDrawsEightGroupsWhileTheLegendNamesSixAndCountsTheRest)
{
    QList<CategoryGroup> groups {transactionChartsViewGroup(u"Salary"_s, 5000, true)};
    // Ten expense groups fall from 100 to 55 in steps of 5 and add up to 1000 - 225 = 775. The
    // income of 5000 must stay out of that total. Six legend rows leave 10 - 6 = 4 for the "more"
    // line, although the donut draws eight sectors.
    for (int index = 0; index < 10; ++index)
        groups.append(transactionChartsViewGroup(u"Category %1"_s.arg(index), 100 - 5 * index));
    ASSERT_TRUE(loadCard(summary(groups), {day(1, 0, 40)}, 31));
    m_view.click(tab(u"By Category"_s));
    const auto *donut = qobject_cast<DonutPlot *>(m_view.find(u"breakdown-donut"_s));
    EXPECT_EQ(donut->sectorCount(), 8);
    EXPECT_EQ(m_view.text(u"breakdown-more"_s), u"+ 4 more"_s);
    EXPECT_EQ(m_view.text(u"breakdown-total"_s),
              CurrencyFormatting::formatCompactCurrency(
                      775, CurrencyStore::shared()->displayCurrency()));
    // Rows share one object name, so they are counted by walking the tree; hidden ones add
    // nothing.
    int legendRows = 0;
    QList<QQuickItem *> items {m_view.find(u"breakdown-chart"_s)};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        legendRows += item->objectName() == u"breakdown-legend-row" && item->isVisible();
        items.append(item->childItems());
    }
    EXPECT_EQ(legendRows, 6);
}

} // namespace
