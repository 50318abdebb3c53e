/*
 * Decodes a complete period overview and patched copies of it, then checks the naming, identity
 * and equality of the lines it holds. In the decode table a row's patch alters a copy of the
 * shared answer, and the outcome is either a check on the decoded overview or a fault with its
 * kind and path. One faulty member deep in a list is enough to fail the whole overview. The later
 * tests build their lines directly, and those about shown text use a language fixture that also
 * empties the shared category names afterwards.
 */
#include "Models/PeriodOverview.h"

#include "PatchedDecodeCase.h"

#include "Shared/CategoryName.h"
#include "Shared/LanguageTest.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// The figures agree with each other: 276.92 + 1635.50 = 1912.42 projected, 190.40 + 1075.75 =
// 1266.15 spent, 3200.00 - 1912.42 = 1287.58 left over, and 1266.15 / 3200.00 gives 39.57 percent.
// Decoding does not depend on that, as the row with four empty lists keeps these totals and still
// has to pass. The member currency is the one expectEveryMember leaves out, the unknown one of the
// first row.
const nlohmann::json fortnight = R"({
    "periodStart": "2025-06-13", "periodEnd": "2025-06-26", "payCycle": "fortnightly",
    "incomeItems": [{"label": "Salary", "projected": "3200.00", "actual": "3200.00",
                     "excess": "0.00"}],
    "totalProjectedIncome": "3200.00", "totalActualIncome": "3200.00",
    "expenseItems": [{"id": "line-1", "budgetId": "budget-1", "category": "groceries",
                      "categoryLabel": "Groceries", "projectedAmount": "276.92",
                      "actualSpend": "190.40", "excess": "86.52", "status": "on_track",
                      "sharedBudgetId": "shared-9", "sharedBudgetName": "House"}],
    "totalProjectedExpenses": "1912.42", "totalActualExpenses": "1266.15",
    "excessCashBalance": "1287.58", "projectedCashBalance": "1417.58",
    "percentageIncomeSpent": "39.57",
    "totalProjectedBudgetExpenses": "276.92", "totalActualBudgetExpenses": "190.40",
    "totalProjectedOtherExpenses": "1635.50", "totalActualOtherExpenses": "1075.75",
    "otherExpenseItems": [{"category": "utilities", "categoryLabel": "Utilities",
                           "actualSpend": "0.00", "upcomingAmount": "180.50",
                           "projectedAmount": "180.50", "transactionCount": 0, "billCount": 1}],
    "upcomingBills": [{"id": "recurring-1", "merchantName": "Brightside Energy",
                       "category": "utilities", "categoryLabel": "Utilities",
                       "frequency": "monthly", "confirmed": true, "nextDueDate": "2025-06-24",
                       "occurrencesInPeriod": 1, "amount": "180.50", "totalInPeriod": "180.50",
                       "originalAmount": "119.00", "originalCurrency": "USD"}],
    "currency": "AUD"
})"_json;

// Amounts are compared as text, so 3200.00 has to keep its two zeros and no number conversion may
// slip in between. The function returns void because the ASSERT macros leave it with a bare
// return, and its signature lets it stand in a row as the check.
void expectEveryMember(const PeriodOverview &overview)
{
    EXPECT_EQ(overview.periodStart, u"2025-06-13"_s);
    EXPECT_EQ(overview.periodEnd, u"2025-06-26"_s);
    EXPECT_EQ(overview.payCycle, u"fortnightly"_s);
    EXPECT_EQ(overview.totalProjectedIncome, u"3200.00"_s);
    EXPECT_EQ(overview.totalActualIncome, u"3200.00"_s);
    EXPECT_EQ(overview.totalProjectedExpenses, u"1912.42"_s);
    EXPECT_EQ(overview.totalActualExpenses, u"1266.15"_s);
    EXPECT_EQ(overview.excessCashBalance, u"1287.58"_s);
    EXPECT_EQ(overview.projectedCashBalance, u"1417.58"_s);
    EXPECT_EQ(overview.percentageIncomeSpent, u"39.57"_s);
    EXPECT_EQ(overview.totalProjectedBudgetExpenses, u"276.92"_s);
    EXPECT_EQ(overview.totalActualBudgetExpenses, u"190.40"_s);
    EXPECT_EQ(overview.totalProjectedOtherExpenses, u"1635.50"_s);
    EXPECT_EQ(overview.totalActualOtherExpenses, u"1075.75"_s);

    // The size is asserted, not just expected, because front() must not be called on an empty
    // list. A failed assertion ends this function, so the members after it go unchecked.
    ASSERT_EQ(overview.incomeItems.size(), 1);
    const PeriodIncomeItem &salary = overview.incomeItems.front();
    EXPECT_EQ(salary.label, u"Salary"_s);
    EXPECT_EQ(salary.projected, u"3200.00"_s);
    EXPECT_EQ(salary.actual, u"3200.00"_s);
    EXPECT_EQ(salary.excess, u"0.00"_s);

    ASSERT_EQ(overview.expenseItems.size(), 1);
    const PeriodBudgetSummary &line = overview.expenseItems.front();
    EXPECT_EQ(line.id, u"line-1"_s);
    EXPECT_EQ(line.budgetId, u"budget-1"_s);
    EXPECT_EQ(line.category, u"groceries"_s);
    EXPECT_EQ(line.categoryLabel, u"Groceries"_s);
    EXPECT_EQ(line.projectedAmount, u"276.92"_s);
    EXPECT_EQ(line.actualSpend, u"190.40"_s);
    EXPECT_EQ(line.excess, u"86.52"_s);
    EXPECT_EQ(line.status, u"on_track"_s);
    EXPECT_EQ(line.sharedBudgetId, u"shared-9"_s);
    EXPECT_EQ(line.sharedBudgetName, u"House"_s);

    ASSERT_EQ(overview.otherExpenseItems.size(), 1);
    // This line type has an equality, so one comparison covers it. The values follow the
    // declaration order of its members, and the outer parentheses keep the macro from splitting
    // the braced list at its commas.
    EXPECT_EQ(overview.otherExpenseItems.front(),
              (PeriodOtherExpense {u"utilities"_s, u"Utilities"_s, u"0.00"_s, u"180.50"_s,
                                   u"180.50"_s, 0, 1}));

    ASSERT_EQ(overview.upcomingBills.size(), 1);
    const PeriodUpcomingBill &bill = overview.upcomingBills.front();
    EXPECT_EQ(bill.id, u"recurring-1"_s);
    EXPECT_EQ(bill.merchantName, u"Brightside Energy"_s);
    EXPECT_EQ(bill.category, u"utilities"_s);
    EXPECT_EQ(bill.categoryLabel, u"Utilities"_s);
    EXPECT_EQ(bill.frequency, u"monthly"_s);
    EXPECT_TRUE(bill.confirmed);
    EXPECT_EQ(bill.nextDueDate, u"2025-06-24"_s);
    EXPECT_EQ(bill.occurrencesInPeriod, 1);
    EXPECT_EQ(bill.amount, u"180.50"_s);
    EXPECT_EQ(bill.totalInPeriod, u"180.50"_s);
    EXPECT_EQ(bill.originalAmount, u"119.00"_s);
    EXPECT_EQ(bill.originalCurrency, u"USD"_s);
}

TEST(PeriodOverviewTest, DecodesTheServicesOverviewOrNothingOfIt)
{
    // Patches address a member by JSON Pointer, as in /upcomingBills/0/amount, while the expected
    // fault names the same place as upcomingBills.[0].amount. A remove or replace whose target
    // does not exist throws while the patch is applied, outside the try block of expectRow, so a
    // misspelled path cannot pass for the expected fault. A missing member is expected as
    // keyNotFound, a null in a required one as valueNotFound and a wrong type as typeMismatch.
    const PatchedDecodeCase::Row<PeriodOverview> rows[] = {
            {"every member, and one it does not know", "[]", expectEveryMember},
            {"four empty lists",
             R"([{"op": "replace", "path": "/incomeItems", "value": []},
                 {"op": "replace", "path": "/expenseItems", "value": []},
                 {"op": "replace", "path": "/otherExpenseItems", "value": []},
                 {"op": "replace", "path": "/upcomingBills", "value": []}])",
             [](const PeriodOverview &overview) {
                 EXPECT_TRUE(overview.incomeItems.isEmpty());
                 EXPECT_TRUE(overview.expenseItems.isEmpty());
                 EXPECT_TRUE(overview.otherExpenseItems.isEmpty());
                 EXPECT_TRUE(overview.upcomingBills.isEmpty());
             }},
            {"an ordinary budget line, its optional members absent",
             R"([{"op": "remove", "path": "/expenseItems/0/categoryLabel"},
                 {"op": "remove", "path": "/expenseItems/0/sharedBudgetId"},
                 {"op": "replace", "path": "/expenseItems/0/sharedBudgetName", "value": null}])",
             [](const PeriodOverview &overview) {
                 // No size check is needed before front() here, since the patch changes members of
                 // the line and leaves the list at one entry. Removed and null members both have
                 // to come out as nullopt.
                 const PeriodBudgetSummary &line = overview.expenseItems.front();
                 EXPECT_EQ(line.categoryLabel, std::nullopt);
                 EXPECT_EQ(line.sharedBudgetId, std::nullopt);
                 EXPECT_EQ(line.sharedBudgetName, std::nullopt);
             }},
            {"a budget line with any status text",
             R"([{"op": "replace", "path": "/expenseItems/0/status", "value": "Paused"}])",
             [](const PeriodOverview &overview) {
                 // The status is kept as sent, capital letter included, so a status the
                 // application has not met does not fail the overview.
                 EXPECT_EQ(overview.expenseItems.front().status, u"Paused"_s);
             }},
            {"uncategorised spending and a bill without a category or a foreign amount",
             R"([{"op": "remove", "path": "/otherExpenseItems/0/category"},
                 {"op": "replace", "path": "/otherExpenseItems/0/categoryLabel", "value": null},
                 {"op": "replace", "path": "/upcomingBills/0/category", "value": null},
                 {"op": "remove", "path": "/upcomingBills/0/categoryLabel"},
                 {"op": "remove", "path": "/upcomingBills/0/originalAmount"},
                 {"op": "remove", "path": "/upcomingBills/0/originalCurrency"}])",
             [](const PeriodOverview &overview) {
                 const PeriodOtherExpense &other = overview.otherExpenseItems.front();
                 EXPECT_EQ(other.category, std::nullopt);
                 EXPECT_EQ(other.categoryLabel, std::nullopt);
                 const PeriodUpcomingBill &bill = overview.upcomingBills.front();
                 EXPECT_EQ(bill.category, std::nullopt);
                 EXPECT_EQ(bill.categoryLabel, std::nullopt);
                 EXPECT_EQ(bill.originalAmount, std::nullopt);
                 EXPECT_EQ(bill.originalCurrency, std::nullopt);
             }},
            {"without the bills", R"([{"op": "remove", "path": "/upcomingBills"}])",
             Failure {Kind::keyNotFound, u"upcomingBills"_s}},
            {"null income lines", R"([{"op": "replace", "path": "/incomeItems", "value": null}])",
             Failure {Kind::valueNotFound, u"incomeItems"_s}},
            {"a total as a JSON number",
             R"([{"op": "replace", "path": "/projectedCashBalance", "value": 1417.58}])",
             Failure {Kind::typeMismatch, u"projectedCashBalance"_s}},
            {"without the share of income spent",
             R"([{"op": "remove", "path": "/percentageIncomeSpent"}])",
             Failure {Kind::keyNotFound, u"percentageIncomeSpent"_s}},
            {"one bill's amount as a JSON number",
             R"([{"op": "replace", "path": "/upcomingBills/0/amount", "value": 180.5}])",
             Failure {Kind::typeMismatch, u"upcomingBills.[0].amount"_s}},
            {"one bill's confirmation as a text",
             R"([{"op": "replace", "path": "/upcomingBills/0/confirmed", "value": "yes"}])",
             Failure {Kind::typeMismatch, u"upcomingBills.[0].confirmed"_s}},
            {"an income line without its excess",
             R"([{"op": "remove", "path": "/incomeItems/0/excess"}])",
             Failure {Kind::keyNotFound, u"incomeItems.[0].excess"_s}},
            {"a budget line without its budget",
             R"([{"op": "remove", "path": "/expenseItems/0/budgetId"}])",
             Failure {Kind::keyNotFound, u"expenseItems.[0].budgetId"_s}},
            {"an other-spending count as a text",
             R"([{"op": "replace", "path": "/otherExpenseItems/0/billCount", "value": "1"}])",
             Failure {Kind::typeMismatch, u"otherExpenseItems.[0].billCount"_s}},
    };
    PatchedDecodeCase::expectRows(fortnight, rows);
}

// The same line as in the decoded answer, given in declaration order. The tests below change
// copies of it.
const PeriodOtherExpense utilities {
        u"utilities"_s, u"Utilities"_s, u"0.00"_s, u"180.50"_s, u"180.50"_s, 0, 1};

TEST(PeriodOtherExpenseTest, IsIdentifiedByItsCategoryOrAsUncategorised)
{
    EXPECT_EQ(utilities.id(), u"utilities"_s);

    PeriodOtherExpense relabelled = utilities;
    relabelled.categoryLabel = u"Power & water"_s;
    EXPECT_EQ(relabelled.id(), u"utilities"_s) << "whatever the label";

    PeriodOtherExpense uncategorised = utilities;
    // The label is still Utilities here, which shows that it does not step in for the missing
    // category. The next step removes it too, and the id stays the same.
    uncategorised.category.reset();
    EXPECT_EQ(uncategorised.id(), u"uncategorised"_s);
    uncategorised.categoryLabel.reset();
    EXPECT_EQ(uncategorised.id(), u"uncategorised"_s);
}

TEST(PeriodOtherExpenseTest, EqualityAndHashWeighEveryMember)
{
    PeriodOtherExpense copy = utilities;
    EXPECT_EQ(copy, utilities);
    // Equal values must give equal hashes under the same seed, here 3, or a hash container could
    // not find them again. Unequal values may share a hash, so the cases below compare only the
    // values.
    EXPECT_EQ(qHash(copy, 3), qHash(utilities, 3));

    copy.billCount = 2;
    EXPECT_NE(copy, utilities) << "lines that differ only in their bill count";
    // Restoring the copy before the next change makes each inequality rest on one member.
    copy = utilities;
    copy.categoryLabel.reset();
    EXPECT_NE(copy, utilities);
    copy = utilities;
    // QString() is null, yet the optional holding it has a value. Both lines share their other
    // members, so the inequality comes down to a null text against no text at all.
    copy.category = QString();
    PeriodOtherExpense uncategorised = utilities;
    uncategorised.category.reset();
    EXPECT_NE(copy, uncategorised) << "an absent category equals only an absent one";
}

class PeriodOverviewTextsTest : public LanguageTest
{
protected:
    // The shared names outlive a single test, so they are emptied here, which also happens after a
    // failed assertion. The base class cleans up last, once this fixture's own state is gone.
    void TearDown() override
    {
        CategoryName::ListedNames::shared()->replace({});
        LanguageTest::TearDown();
    }
};

TEST_F(PeriodOverviewTextsTest, ABudgetLineNamesItsCategoryByTheBudgetRule)
{
    // The listed name differs from the key and from the labels below, so the shown text tells
    // which source it came from.
    CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Groceries & food"_s}});
    // The label wins unless it is blank, then comes the listed name of the key, then the key
    // itself. A tab and a space count as blank, but a label that is used is not trimmed: the
    // spaces around Weekly shop stay.
    const struct
    {
        const char *name;
        QString category;
        std::optional<QString> categoryLabel;
        QString shown;
    } cases[] = {
            {"a label", u"groceries"_s, u" Weekly shop "_s, u" Weekly shop "_s},
            {"no label, a listed key", u"groceries"_s, std::nullopt, u"Groceries & food"_s},
            {"a blank label, a listed key", u"groceries"_s, u"\t "_s, u"Groceries & food"_s},
            {"no label, an unlisted key", u"pet_care"_s, std::nullopt, u"pet_care"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        PeriodBudgetSummary line;
        line.category = testCase.category;
        line.categoryLabel = testCase.categoryLabel;
        EXPECT_EQ(line.categoryName(), testCase.shown);
    }
}

TEST_F(PeriodOverviewTextsTest, UncategorisedSpendingIsNamedInTheChosenLanguage)
{
    storeChoice(u"en"_s);
    EXPECT_EQ(PeriodOtherExpense::uncategorisedLabel(), u"Uncategorised"_s);
}

} // namespace
