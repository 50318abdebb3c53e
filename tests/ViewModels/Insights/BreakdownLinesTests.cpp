/*
 * Pins down the texts and the section choices behind the safe-to-spend breakdown, using static
 * functions only. Amounts arrive as strings with a separate sign and come out once for reading and
 * once for speech. Dates are joined into a single line, and a breakdown is turned into a set of
 * flags saying which sections are shown.
 */
#include "ViewModels/Insights/BreakdownLines.h"

#include "Models/ServerDate.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using BreakdownLinesTest = LanguageTest;

TEST_F(BreakdownLinesTest, OnlyANonZeroAmountCarriesItsSignWrittenAndSpoken)
{
    // The prefix follows the sign argument: below zero takes away, while zero and above add. An
    // amount that is zero, empty or unreadable, such as "12,5" with a comma, loses the prefix and
    // becomes a plain zero.
    const struct
    {
        const char *name;
        QString amount;
        int sign;
        QString written;
        QString spoken;
    } cases[] = {
            {"adds", u"40"_s, 1, u"+ $40.00"_s, u"plus $40.00"_s},
            {"sign zero adds", u"5"_s, 0, u"+ $5.00"_s, u"plus $5.00"_s},
            {"takes away", u"12.5"_s, -1, u"- $12.50"_s, u"minus $12.50"_s},
            {"zero taken away", u"0.00"_s, -1, u"$0.00"_s, u"$0.00"_s},
            {"zero added", u"0"_s, 1, u"$0.00"_s, u"$0.00"_s},
            {"unreadable", u"12,5"_s, -1, u"$0.00"_s, u"$0.00"_s},
            {"empty", QString(), 1, u"$0.00"_s, u"$0.00"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(BreakdownLines::amountText(testCase.amount, testCase.sign, u"USD"_s, u"USD"_s),
                  testCase.written);
        EXPECT_EQ(BreakdownLines::spokenAmount(testCase.amount, testCase.sign, u"USD"_s, u"USD"_s),
                  testCase.spoken);
    }
}

TEST_F(BreakdownLinesTest, AnAmountInAnotherCurrencyThanTheDisplayOneNamesIt)
{
    // The amount is negative as well as the sign. The expected text still puts "- " in front of
    // whatever formatCurrency makes of -1.0, so the prefix comes from the argument and the value
    // is passed on unchanged.
    EXPECT_EQ(BreakdownLines::amountText(u"-1"_s, -1, u"EUR"_s, u"USD"_s),
              u"- "_s + CurrencyFormatting::formatCurrency(-1.0, u"USD"_s, u"EUR"_s));
}

TEST_F(BreakdownLinesTest, TheDueLineJoinsEveryDateInOrder)
{
    // With no dates the leading word stays, including its trailing space.
    EXPECT_EQ(BreakdownLines::dueText({}), u"Due "_s);
    // Text that is not a date, like "soon", is kept as it stands instead of being dropped.
    EXPECT_EQ(BreakdownLines::dueText({u"2025-03-03"_s, u"2025-03-17"_s, u"soon"_s}),
              u"Due "_s + formatServerDate(u"2025-03-03") + u", "_s
                      + formatServerDate(u"2025-03-17") + u", soon"_s);
}

TEST_F(BreakdownLinesTest, SectionsStandByTheirItemsTotalsAndTheBudgetChoice)
{
    // Its amount is zero on purpose: a section opened by this item is opened by the item being
    // there, not by its value.
    const SafeToSpendBreakdown::ScheduledAmount scheduled {u"i1"_s, u"Pay"_s, u"2025-03-03"_s,
                                                           u"0"_s};
    SafeToSpendBreakdown::Bill bill;
    bill.id = u"b1"_s;
    const struct
    {
        const char *name;
        // Lambdas without captures convert to this function pointer, which is why the sample item
        // and bill are passed in as arguments.
        void (*change)(SafeToSpendBreakdown &, const SafeToSpendBreakdown::ScheduledAmount &,
                       const SafeToSpendBreakdown::Bill &);
        // Flags left out of a case are expected to be off, so each case also checks that no other
        // section opens.
        BreakdownLines::Sections sections;
    } cases[] = {
            {"nothing", [](auto &, const auto &, const auto &) {}, {}},
            {"income total without items",
             [](auto &b, const auto &, const auto &) { b.incomeBeforePayday.total = u"10"_s; },
             {.income = true}},
            {"zero income with items",
             [](auto &b, const auto &s, const auto &) { b.incomeBeforePayday.items = {s}; },
             {.income = true}},
            {"unreadable income total",
             [](auto &b, const auto &, const auto &) { b.incomeBeforePayday.total = u"abc"_s; },
             {}},
            {"totals without items",
             [](auto &b, const auto &, const auto &) {
                 // Totals alone do not open these two sections, unlike income, where a readable
                 // non-zero total is enough.
                 b.savingsAndInvestmentPayments.total = u"50"_s;
                 b.repayments.total = u"20"_s;
             },
             {}},
            {"savings and repayments with items",
             [](auto &b, const auto &s, const auto &i) {
                 b.savingsAndInvestmentPayments.items = {i};
                 b.repayments.items = {s};
             },
             {.savings = true, .repayments = true}},
            {"budgets counted but empty",
             [](auto &b, const auto &, const auto &) { b.budgetsStillToSpend.included = true; },
             {.budgets = true}},
            {"budgets with lines but not counted",
             [](auto &b, const auto &, const auto &) {
                 // Budgets go by the included flag only: lines without the flag stay hidden, and
                 // the flag without lines shows the section.
                 b.budgetsStillToSpend.items = {SafeToSpendBreakdown::BudgetLine()};
             },
             {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        SafeToSpendBreakdown breakdown;
        // Each case starts from a fresh breakdown whose income total reads as zero, so income
        // shows only when the case itself adds a total or an item.
        breakdown.incomeBeforePayday.total = u"0.00"_s;
        testCase.change(breakdown, scheduled, bill);
        EXPECT_EQ(BreakdownLines::sectionsFor(breakdown), testCase.sections);
    }
}

} // namespace
