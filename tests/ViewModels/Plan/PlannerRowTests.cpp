/*
 * Checks how planner figures become rows: the reading of decimal texts, icons, colours, labels,
 * dividers and the spoken text. PlannerRow turns one budget, income or spending item into values,
 * PlannerRules holds the decisions on single figures, and PlannerLines builds whole lists of
 * formatted rows from an overview. Amounts arrive as text, and an unreadable one counts as zero,
 * while an excess that is absent stays absent. All tests share one fixed money format and the
 * light palette.
 */
#include "ViewModels/Plan/PlannerLines.h"
#include "ViewModels/Plan/PlannerRow.h"

#include "Shared/BudgetCategory.h"
#include "Shared/Palette.h"
#include "TestSupport/QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace PlannerRowTests {

// A fixed currency and locale, so the expected texts do not depend on the machine that runs the
// tests.
const PlannerMoney plannerAustralian {u"AUD"_s, QLocale(QLocale::English, QLocale::Australia)};
const Palette &plannerColors = Palette::forScheme(Palette::ColorScheme::light);

// Every line gets the same ID, so a test about identities has to set its own. The excess is
// projected less actual: 100.00 - 80.00 = 20.00.
PeriodBudgetSummary budgetLine(const QString &category, const QString &status = u"on_track"_s)
{
    return {.id = u"line-1"_s,
            .budgetId = u"budget-1"_s,
            .category = category,
            .projectedAmount = u"100.00"_s,
            .actualSpend = u"80.00"_s,
            .excess = u"20.00"_s,
            .status = status};
}

// The total is fixed and fits three occurrences only (3 x 30.00 = 90.00); with another count it
// stays 90.00.
PeriodUpcomingBill upcomingBill(int occurrences, bool confirmed)
{
    return {.id = u"bill-1"_s,
            .merchantName = u"Netflix"_s,
            .category = u"Entertainment"_s,
            .confirmed = confirmed,
            .nextDueDate = u"2026-03-05"_s,
            .occurrencesInPeriod = occurrences,
            .amount = u"30.00"_s,
            .totalInPeriod = u"90.00"_s};
}

TEST(PlannerRowTest, DecimalTextsReadOnlyWhole)
{
    // The whole text has to be a number: a leading blank, a thousands comma or trailing letters
    // give 0 and not the part that could be read. An exponent is accepted, so "1e2" is 100. "nan"
    // gives 0, which keeps a NaN out of later sums.
    const struct
    {
        QString text;
        double value;
    } cases[] = {{u"12.5"_s, 12.5},  {u"-3"_s, -3},   {u""_s, 0},      {u" 5"_s, 0},
                 {u"1,000.00"_s, 0}, {u"12abc"_s, 0}, {u"1e2"_s, 100}, {u"nan"_s, 0}};
    for (const auto &item : cases)
        EXPECT_EQ(PlannerRules::decimalValue(item.text), item.value) << item.text.toStdString();
}

TEST(PlannerRowTest, ExcessTextAndTone)
{
    // The text follows the value alone, the tone also what the value means for the row: -25 reads
    // "-$25.00" either way, but is favourable where a positive excess is bad. Zero has a plus sign
    // and no tone; a missing value is an en dash, not $0.00.
    const struct
    {
        std::optional<double> value;
        bool positiveIsGood;
        QString text;
        PlannerExcessTone tone;
    } cases[] = {
            {std::nullopt, true, u"\u2013"_s, PlannerExcessTone::neutral},
            {0.0, true, u"+$0.00"_s, PlannerExcessTone::neutral},
            {25.0, true, u"+$25.00"_s, PlannerExcessTone::favourable},
            {25.0, false, u"+$25.00"_s, PlannerExcessTone::unfavourable},
            {-25.0, true, u"-$25.00"_s, PlannerExcessTone::unfavourable},
            {-25.0, false, u"-$25.00"_s, PlannerExcessTone::favourable},
    };
    for (const auto &item : cases) {
        EXPECT_EQ(plannerAustralian.excess(item.value), item.text);
        EXPECT_EQ(PlannerRules::excessTone(item.value, item.positiveIsGood), item.tone);
    }
}

TEST(PlannerRowTest, BudgetIconMatchesTheExactCategoryName)
{
    EXPECT_EQ(PlannerRow::budget(budgetLine(u"Groceries"_s)).icon,
              BudgetCategory(BudgetCategory::groceries).symbolName());
    // Case matters here, unlike in the lines of other spending below, where "groceries" does find
    // its symbol.
    EXPECT_EQ(PlannerRow::budget(budgetLine(u"groceries"_s)).icon, u"creditcard.fill"_s);
    EXPECT_EQ(PlannerRow::budget(budgetLine(u"pets"_s)).icon, u"creditcard.fill"_s);
}

TEST(PlannerRowTest, BudgetIconIsRedOnlyWhenOver)
{
    EXPECT_EQ(PlannerRow::budget(budgetLine(u"Groceries"_s, u"over"_s)).iconColor,
              plannerColors.danger);
    // Only the exact status "over" turns the icon red. Another spelling, an empty status and "met"
    // all keep the warning colour.
    for (const QString &status : {u"met"_s, u"Over"_s, u""_s})
        EXPECT_EQ(PlannerRow::budget(budgetLine(u"Groceries"_s, status)).iconColor,
                  plannerColors.warning)
                << status.toStdString();
}

TEST(PlannerRowTest, BudgetLineFigures)
{
    PeriodBudgetSummary line = budgetLine(u"Groceries"_s);
    // Unreadable but present, so the row carries 0.0 and speaks "+$0.00"; a missing excess would
    // be left out of the spoken text.
    line.excess = u"lots"_s;
    const PlannerRow row = PlannerRow::budget(line);
    EXPECT_EQ(row.label, u"Groceries"_s);
    EXPECT_EQ(row.detail, std::nullopt);
    EXPECT_EQ(row.excessValue, 0.0);
    EXPECT_TRUE(row.showChevron);
    EXPECT_EQ(row.accessibilityText(plannerAustralian),
              u"Groceries, projected $100.00, actual $80.00, excess +$0.00"_s);
}

TEST(PlannerRowTest, SharedBudgetLinesNameTheShare)
{
    // The share's name becomes the label and pushes the category into the detail, unless it is
    // blank, missing or equal to the category. Trimming takes spaces and tabs but not line breaks:
    // "\tFlat food\n" loses its tab and keeps its newline.
    const struct
    {
        std::optional<QString> name;
        QString label;
        QString detail;
    } cases[] = {
            {u"  Flat food "_s, u"Flat food"_s, u"Groceries, your share"_s},
            {u"Groceries"_s, u"Groceries"_s, u"your share"_s},
            {u"   "_s, u"Groceries"_s, u"your share"_s},
            {u"\tFlat food\n"_s, u"Flat food\n"_s, u"Groceries, your share"_s},
            {std::nullopt, u"Groceries"_s, u"your share"_s},
    };
    for (const auto &item : cases) {
        PeriodBudgetSummary line = budgetLine(u"Groceries"_s);
        // This ID alone marks the line as shared: the case without a name still gets "your share".
        line.sharedBudgetId = u"shared-1"_s;
        line.sharedBudgetName = item.name;
        const PlannerRow row = PlannerRow::budget(line);
        EXPECT_EQ(row.label, item.label);
        EXPECT_EQ(row.detail, item.detail);
    }
}

// The budgets' total says what it leaves out only where a shared line is listed and the total
// is not the sum of the lines: as the service counts a shared budget's purchases in their
// category's line already.
TEST(PlannerRowTest, TheBudgetsTotalSaysItLeavesOutSharedLinesOnlyWhenItDoes)
{
    const std::optional<QString> leavesOut = u"The total leaves out your shared budgets."_s;
    // Totals are compared as numbers, so "140" equals 100.00 + 40.00. The sum has to be decimal:
    // in binary floating point 0.10 + 0.20 is not exactly 0.3, and the note would appear wrongly.
    // An unreadable total counts as different from the sum. A total of 90 against one own line of
    // 100.00 gives no note, since no shared line is there to be left out.
    const struct
    {
        const char *name;
        QList<std::pair<QString, bool>> lines;
        QString total;
        std::optional<QString> note;
    } cases[] = {
            {"own lines only",
             {{u"100.00"_s, false}, {u"50.50"_s, false}},
             u"150.50"_s,
             std::nullopt},
            {"own lines, a total of the service's own",
             {{u"100.00"_s, false}},
             u"90"_s,
             std::nullopt},
            {"a shared line left out",
             {{u"100.00"_s, false}, {u"40.00"_s, true}},
             u"100.00"_s,
             leavesOut},
            {"a shared line counted",
             {{u"100.00"_s, false}, {u"40.00"_s, true}},
             u"140"_s,
             std::nullopt},
            {"exact decimals", {{u"0.10"_s, false}, {u"0.20"_s, true}}, u"0.3"_s, std::nullopt},
            {"an unreadable total", {{u"10"_s, false}, {u"5"_s, true}}, u"lots"_s, leavesOut},
            {"only a shared line", {{u"12.00"_s, true}}, u"0.00"_s, leavesOut},
            {"no line", {}, u"0"_s, std::nullopt},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        PeriodOverview overview;
        // All lines share a category and an ID, so only the amounts and the shared mark can decide
        // the note.
        for (const auto &[projected, shared] : test.lines) {
            PeriodBudgetSummary line = budgetLine(u"Groceries"_s);
            line.projectedAmount = projected;
            if (shared)
                line.sharedBudgetId = u"shared-1"_s;
            overview.expenseItems.append(line);
        }
        overview.totalProjectedBudgetExpenses = test.total;
        EXPECT_EQ(PlannerRules::budgetTotalNote(overview), test.note);
    }
}

TEST(PlannerRowTest, OtherSpendingLines)
{
    // The icon comes from the category, whatever the label says: "Dining" labelled " Eating out "
    // keeps the dining symbol. A label that is not blank is used untrimmed, a blank one gives way
    // to the category's own text, and without either the line is "Uncategorised".
    const struct
    {
        std::optional<QString> category;
        std::optional<QString> categoryLabel;
        QString icon;
        QString label;
    } cases[] = {
            {std::nullopt, std::nullopt, u"questionmark.circle.fill"_s, u"Uncategorised"_s},
            {u"groceries"_s, std::nullopt, BudgetCategory(BudgetCategory::groceries).symbolName(),
             u"groceries"_s},
            {u"Groceries"_s, std::nullopt, BudgetCategory(BudgetCategory::groceries).symbolName(),
             u"Groceries"_s},
            {u"Dining"_s, u" Eating out "_s, BudgetCategory(BudgetCategory::dining).symbolName(),
             u" Eating out "_s},
            {u"zzz_unknown"_s, u" "_s, u"questionmark.circle.fill"_s, u"zzz_unknown"_s},
    };
    for (const auto &item : cases) {
        const PlannerRow row = PlannerRow::otherSpending({.category = item.category,
                                                          .categoryLabel = item.categoryLabel,
                                                          .actualSpend = u"12.5"_s,
                                                          .projectedAmount = u"abc"_s});
        EXPECT_EQ(row.icon, item.icon);
        EXPECT_EQ(row.label, item.label);
        // Other spending has no excess at all, so the spoken text below ends after the actual
        // amount. The unreadable projection in it is spoken as $0.00.
        EXPECT_EQ(row.excessValue, std::nullopt);
        EXPECT_EQ(row.accessibilityText(plannerAustralian),
                  item.label + u", projected $0.00, actual $12.50"_s);
    }
}

TEST(PlannerRowTest, IncomeLinesCarryTheirExcessAndNoChevron)
{
    const PlannerRow row
            = PlannerRow::income({u"Salary"_s, u"4000.00"_s, u"3900.00"_s, u"-100.00"_s});
    EXPECT_EQ(row.iconColor, plannerColors.blue);
    EXPECT_EQ(row.excessValue, -100.0);
    EXPECT_FALSE(row.showChevron);
    // The row's own positiveIsGood is passed on, so this also proves that income counts a positive
    // excess as good: -100 comes out unfavourable.
    EXPECT_EQ(PlannerRules::excessTone(row.excessValue, row.positiveIsGood),
              PlannerExcessTone::unfavourable);
}

TEST(PlannerRowTest, DividersFollowEveryLineButThoseOfTheLastIdentity)
{
    // The line's identity comes first, that of the list's last line second. Comparing identities
    // and not positions means that an earlier line with the last one's identity loses its divider
    // too.
    EXPECT_TRUE(PlannerRules::showsDivider(u"groceries"_s, u"uncategorised"_s));
    EXPECT_FALSE(PlannerRules::showsDivider(u"uncategorised"_s, u"uncategorised"_s));
}

TEST(PlannerRowTest, BillDueLineAndSpokenText)
{
    // One occurrence, or none, adds nothing to the due date; three add the count and the bill's
    // total for the period. That a bill is only detected is spoken but does not appear in the due
    // line.
    const struct
    {
        int occurrences;
        bool confirmed;
        QString dueLine;
        QString spoken;
    } cases[] = {
            {1, true, u"Due 5 Mar"_s, u"Netflix, $30.00, Due 5 Mar"_s},
            {0, true, u"Due 5 Mar"_s, u"Netflix, $30.00, Due 5 Mar"_s},
            {3, false, u"Due 5 Mar, 3 times this period ($90.00)"_s,
             u"Netflix, $30.00, Due 5 Mar, 3 times this period ($90.00), Detected, not confirmed"_s},
    };
    for (const auto &item : cases) {
        const PeriodUpcomingBill bill = upcomingBill(item.occurrences, item.confirmed);
        EXPECT_EQ(PlannerRules::dueLine(bill, plannerAustralian), item.dueLine);
        EXPECT_EQ(PlannerRules::billAccessibilityText(bill, plannerAustralian), item.spoken);
    }
}

TEST(PlannerRowTest, BillIconFallsBackToRepeat)
{
    PeriodUpcomingBill bill = upcomingBill(1, true);
    EXPECT_EQ(PlannerRules::billIcon(bill),
              BudgetCategory(BudgetCategory::entertainment).symbolName());
    // A missing, an empty and an unknown category all end at the same icon.
    for (const std::optional<QString> &category :
         {std::optional<QString>(), std::optional(u""_s), std::optional(u"qqq"_s)}) {
        bill.category = category;
        EXPECT_EQ(PlannerRules::billIcon(bill), u"repeat"_s);
    }
}

TEST(PlannerRowTest, IncomeSpentThresholds)
{
    // The steps lie at 60, 80 and 100 and apply to the figure rounded to one decimal: 79.94 reads
    // 79.9 and keeps the warning colour, 79.99 reads 80.0 and is orange, 99.96 reads 100.0 and is
    // danger. NaN takes the danger colour as well.
    const struct
    {
        double percent;
        QColor color;
    } cases[] = {
            {0, plannerColors.indigo},
            {59.9, plannerColors.indigo},
            {59.94, plannerColors.indigo},
            // Shown as 60.0%: the colour follows the figure read, not the one behind it.
            {59.95, plannerColors.warning},
            {60, plannerColors.warning},
            {79.94, plannerColors.warning},
            {79.99, plannerColors.orange},
            {80, plannerColors.orange},
            {99.9, plannerColors.orange},
            {99.96, plannerColors.danger},
            {100, plannerColors.danger},
            {250, plannerColors.danger},
            {std::numeric_limits<double>::quiet_NaN(), plannerColors.danger},
    };
    for (const auto &item : cases)
        EXPECT_EQ(PlannerRules::incomeSpentColor(item.percent), item.color) << item.percent;
}

TEST(PlannerRowTest, IncomeSpentShowsOneDecimalInTheLocale)
{
    EXPECT_EQ(PlannerRules::incomeSpentText(45, plannerAustralian.locale), u"45.0%"_s);
    EXPECT_EQ(PlannerRules::incomeSpentText(12.34, plannerAustralian.locale), u"12.3%"_s);
    // Rounded once from the figure's decimal digits, a tie to the even digit, as every
    // percentage of the application is.
    EXPECT_EQ(PlannerRules::incomeSpentText(59.95, plannerAustralian.locale), u"60.0%"_s);
    // A true tie: 12.25 lies midway between 12.2 and 12.3, and 2 is the even digit.
    EXPECT_EQ(PlannerRules::incomeSpentText(12.25, plannerAustralian.locale), u"12.2%"_s);
    // The double nearest to 12.35 lies slightly below it and would round to 12.3. Taken from the
    // decimal digits it is a tie, and 4 is the even digit.
    EXPECT_EQ(PlannerRules::incomeSpentText(12.35, plannerAustralian.locale), u"12.4%"_s);
    EXPECT_EQ(PlannerRules::incomeSpentText(99.96, plannerAustralian.locale), u"100.0%"_s);
    // Only the start and the end are checked, which leaves open what the locale puts between the
    // number and the percent sign.
    const QString spanish
            = PlannerRules::incomeSpentText(45, QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_TRUE(spanish.startsWith(u"45,0"_s)) << spanish.toStdString();
    EXPECT_TRUE(spanish.endsWith(u"%"_s)) << spanish.toStdString();
}

} // namespace PlannerRowTests

namespace PlannerRowTests {

// Reduces rows to their divider flags, so that a whole list can be compared in one expectation.
QList<bool> plannerDividers(const QList<PlannerLineRow> &rows)
{
    QList<bool> dividers;
    for (const PlannerLineRow &row : rows)
        dividers.append(row.showsDivider);
    return dividers;
}

TEST(PlannerLinesTest, NoLineSharingTheLastIdentityGetsADivider)
{
    PeriodOverview overview;
    // The first and third items have no category and so share an identity, which is also that of
    // the last line. Only Dining, between them, gets a divider.
    overview.otherExpenseItems = {{.actualSpend = u"1"_s},
                                  {.category = u"Dining"_s, .actualSpend = u"2"_s},
                                  {.actualSpend = u"3"_s}};
    overview.expenseItems = {budgetLine(u"Groceries"_s)};
    // Replaces the ID common to all lines from budgetLine(), so that the three budgets have
    // separate identities and only the last goes without a divider.
    overview.expenseItems[0].id = u"a"_s;
    overview.expenseItems.append(budgetLine(u"Dining"_s));
    overview.expenseItems[1].id = u"b"_s;
    overview.expenseItems.append(budgetLine(u"Housing"_s));
    overview.expenseItems[2].id = u"c"_s;

    EXPECT_EQ(plannerDividers(PlannerLines::otherSpending(overview, plannerAustralian)),
              (QList<bool> {false, true, false}));
    EXPECT_EQ(plannerDividers(PlannerLines::budgets(overview, plannerAustralian)),
              (QList<bool> {true, true, false}));
    // The line "a" had a divider while others followed. Alone it is the last line and loses it, so
    // the flag depends on the list and not on the line.
    overview.expenseItems.resize(1);
    EXPECT_EQ(plannerDividers(PlannerLines::budgets(overview, plannerAustralian)),
              (QList<bool> {false}));
}

TEST(PlannerLinesTest, RowsCarryTheirFormattedFigures)
{
    PeriodOverview overview;
    overview.upcomingBills = {upcomingBill(3, false)};
    // One readable amount, one unreadable and no excess: they have to come out as $12.50, $0.00
    // and an en dash.
    overview.otherExpenseItems = {{.actualSpend = u"12.5"_s, .projectedAmount = u"x"_s}};

    const QList<PlannerLineRow> spending = PlannerLines::otherSpending(overview, plannerAustralian);
    // An ASSERT, because the lines after it index into the list and must not run if it is empty.
    ASSERT_EQ(spending.size(), 1);
    EXPECT_EQ(spending[0].actual, u"$12.50"_s);
    EXPECT_EQ(spending[0].projected, u"$0.00"_s);
    EXPECT_EQ(spending[0].excess, u"\u2013"_s);

    const QList<PlannerBillRow> bills = PlannerLines::bills(overview, plannerAustralian);
    ASSERT_EQ(bills.size(), 1);
    // The bill was built as not confirmed, which the row turns into detected. Its amount below is
    // that of one occurrence, $30.00, and not the $90.00 of the period.
    EXPECT_TRUE(bills[0].detected);
    EXPECT_EQ(bills[0].amount, u"$30.00"_s);
    EXPECT_EQ(bills[0].billID, u"bill-1"_s);
}

} // namespace PlannerRowTests
