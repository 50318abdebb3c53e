/*
 * Exercises a CategoryBudget from its JSON form through to the values derived from it. Decoding is
 * checked by comparing whole objects against one expected budget, changed slightly per row, so
 * those tests lean on the equality that a separate test examines. The remaining tests cover the
 * fallbacks for the remaining amount and the displayed name. The name also depends on a table
 * shared by the whole process, so its tests use a fixture that fills the table beforehand and
 * clears it afterwards.
 */
#include "Models/CategoryBudget.h"

#include "DecodeCase.h"

#include "Shared/CategoryName.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// Money travels as text while fraction is a JSON number, and the decode rows hold the model to
// that. The figures fit together: 600.00 - 412.35 = 187.65 and 412.35 / 600 = 0.68725. The
// currency key has no counterpart in the expected budget and must be ignored.
const nlohmann::json groceries = R"({"id": "budget-1", "category": "groceries",
    "categoryLabel": "Groceries", "amount": "600.00", "periodType": "monthly", "isActive": true,
    "spent": "412.35", "remaining": "187.65", "fraction": 0.68725, "status": "risk",
    "periodEnd": "2025-06-30", "daysLeft": 9, "alertPoints": [50, 80, 100], "paceAlert": false,
    "currency": "AUD"})"_json;

// This must match the JSON above member for member, since the decode rows compare complete
// objects. Designated initializers have to follow the declaration order of the struct.
const CategoryBudget groceriesBudget {.id = u"budget-1"_s,
                                      .category = u"groceries"_s,
                                      .categoryLabel = u"Groceries"_s,
                                      .amount = u"600.00"_s,
                                      .periodType = u"monthly"_s,
                                      .isActive = true,
                                      .spent = u"412.35"_s,
                                      .remaining = u"187.65"_s,
                                      .fraction = 0.68725,
                                      .status = BudgetStatus::risk,
                                      .periodEnd = u"2025-06-30"_s,
                                      .daysLeft = 9,
                                      .alertPoints = QList<qint64> {50, 80, 100},
                                      .paceAlert = false};

// Works on a by-value copy, so the shared budget stays intact. What survives are the five required
// members: id, category, amount, periodType and isActive. A new optional member must be reset here
// too, and left out or set to null in the matching rows.
CategoryBudget withoutTheOptionalMembers(CategoryBudget budget)
{
    budget.categoryLabel.reset();
    budget.spent.reset();
    budget.remaining.reset();
    budget.fraction.reset();
    budget.status.reset();
    budget.periodEnd.reset();
    budget.daysLeft.reset();
    budget.alertPoints.reset();
    budget.paceAlert.reset();
    return budget;
}

CategoryBudget withStatus(std::optional<BudgetStatus> status)
{
    CategoryBudget budget = groceriesBudget;
    budget.status = status;
    return budget;
}

TEST(CategoryBudgetTest, DecodesTheServicesBudget)
{
    CategoryBudget noAlertPoints = groceriesBudget;
    // An empty list means the alerts are switched off, which must stay distinct from the absent
    // list that a missing or null key gives.
    noAlertPoints.alertPoints = QList<qint64> {};
    CategoryBudget otherPeriod = groceriesBudget;
    // The period is kept as the text that arrived, so an unfamiliar one passes through unchanged
    // instead of failing.
    otherPeriod.periodType = u"quarterly"_s;

    // Status is lenient about words but not about types: "paused" and "OVER" both read as onTrack,
    // since matching is case-sensitive, while the number 3 fails with typeMismatch. A null status
    // is different again and leaves the member empty. Optional members still have to be of the
    // right type when present, so remaining as the number 187.65 fails.
    const DecodeCase::Row<CategoryBudget> rows[] = {
            {"every member, and one it does not know", DecodeCase::text(groceries),
             groceriesBudget},
            {"without any optional member",
             without(groceries,
                     {"categoryLabel", "spent", "remaining", "fraction", "status", "periodEnd",
                      "daysLeft", "alertPoints", "paceAlert"}),
             withoutTheOptionalMembers(groceriesBudget)},
            {"the optional members null",
             R"({"id": "budget-1", "category": "groceries", "categoryLabel": null,
                 "amount": "600.00", "periodType": "monthly", "isActive": true, "spent": null,
                 "remaining": null, "fraction": null, "status": null, "periodEnd": null,
                 "daysLeft": null, "alertPoints": null, "paceAlert": null})",
             withoutTheOptionalMembers(groceriesBudget)},
            {"alerts all off", with(groceries, "alertPoints", nlohmann::json::array()),
             noAlertPoints},
            {"a period key it does not know", with(groceries, "periodType", "quarterly"),
             otherPeriod},
            {"on track", with(groceries, "status", "on_track"), withStatus(BudgetStatus::onTrack)},
            {"critical", with(groceries, "status", "critical"), withStatus(BudgetStatus::critical)},
            {"over", with(groceries, "status", "over"), withStatus(BudgetStatus::over)},
            {"a status it does not know reads as on track", with(groceries, "status", "paused"),
             withStatus(BudgetStatus::onTrack)},
            {"a status in capitals reads as on track", with(groceries, "status", "OVER"),
             withStatus(BudgetStatus::onTrack)},
            {"a status that is not a text", with(groceries, "status", 3),
             Failure {Kind::typeMismatch, u"status"_s}},
            {"without an id", without(groceries, {"id"}), Failure {Kind::keyNotFound, u"id"_s}},
            {"a null category", with(groceries, "category", nullptr),
             Failure {Kind::valueNotFound, u"category"_s}},
            {"an amount as a JSON number", with(groceries, "amount", 600),
             Failure {Kind::typeMismatch, u"amount"_s}},
            {"a remaining amount as a JSON number", with(groceries, "remaining", 187.65),
             Failure {Kind::typeMismatch, u"remaining"_s}},
            {"without the period key", without(groceries, {"periodType"}),
             Failure {Kind::keyNotFound, u"periodType"_s}},
            {"an active flag as a text", with(groceries, "isActive", "true"),
             Failure {Kind::typeMismatch, u"isActive"_s}},
            {"days left as a text", with(groceries, "daysLeft", "9"),
             Failure {Kind::typeMismatch, u"daysLeft"_s}},
            {"a fraction as a text", with(groceries, "fraction", "0.5"),
             Failure {Kind::typeMismatch, u"fraction"_s}},
            {"an alert point as a text", with(groceries, "alertPoints", {50, "80"}),
             Failure {Kind::typeMismatch, u"alertPoints.[1]"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(CategoryBudgetTest, OneBadBudgetFailsTheWholeList)
{
    nlohmann::json numericAmount = groceries;
    // The bad budget comes second, after one that decodes, so the test shows that good entries are
    // not returned on their own.
    numericAmount["amount"] = 80;
    const Decoder decoder = Decoder::parse(DecodeCase::text({groceries, numericAmount}));
    try {
        decoder.value<QList<CategoryBudget>>();
        // Reached only if no exception was thrown; without it, a list that decoded would let the
        // test pass silently.
        ADD_FAILURE() << "a list with a numeric amount decoded";
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.kind(), Kind::typeMismatch);
        // The path starts with the index because the list is itself the root of the document.
        EXPECT_EQ(DecodeCase::faultPath(error), u"[1].amount"_s);
    }
}

TEST(CategoryBudgetTest, EqualityAndHashWeighEveryMember)
{
    CategoryBudget copy = groceriesBudget;
    EXPECT_EQ(copy, groceriesBudget);
    // Equal budgets must hash alike, with the default seed and with an explicit one, or lookups in
    // hash containers would miss them. Unequal budgets are not required to hash differently, so
    // that is not tested.
    EXPECT_EQ(qHash(copy), qHash(groceriesBudget));
    EXPECT_EQ(qHash(copy, 7), qHash(groceriesBudget, 7));

    // A difference of 0.00001 must already count, so equality may not round the fraction.
    copy.fraction = 0.68726;
    EXPECT_NE(copy, groceriesBudget);
    // Going back to the base value means the next inequality can come only from the order of the
    // alert points.
    copy = groceriesBudget;
    copy.alertPoints = QList<qint64> {100, 80, 50};
    EXPECT_NE(copy, groceriesBudget) << "alert points compare in order";
    copy = groceriesBudget;
    copy.status.reset();
    EXPECT_NE(copy, groceriesBudget);
    copy = groceriesBudget;
    copy.categoryLabel = QString();
    EXPECT_NE(copy, withoutTheOptionalMembers(groceriesBudget));
    EXPECT_NE(withoutTheOptionalMembers(groceriesBudget), copy)
            << "an absent label equals only an absent one";
}

// The remaining text is used if it parses as a finite number, otherwise the limit is parsed, and a
// result below zero becomes 0. So "-16.20" gives 0 and not the limit of 80, because it is
// readable. Parsing is strict: " 50" and "1,000.00" are rejected and give the limit of 120, while
// "1.5e2" is accepted as 150. If neither text is readable, the result is 0.
TEST(CategoryBudgetTest, RemainingValueFallsBackToTheLimitAndNeverGoesBelowZero)
{
    const struct
    {
        const char *name;
        std::optional<QString> remaining;
        QString amount;
        double expected;
    } cases[] = {
            {"a remaining amount", u"187.65"_s, u"600.00"_s, 187.65},
            {"a negative remaining amount, the limit not consulted", u"-16.20"_s, u"80.00"_s, 0},
            {"a remaining amount with an exponent", u"1.5e2"_s, u"600"_s, 150},
            {"a remaining amount that is not a number", u"abc"_s, u"120"_s, 120},
            {"a remaining amount with a leading space", u" 50"_s, u"120"_s, 120},
            {"a remaining amount with grouping", u"1,000.00"_s, u"120"_s, 120},
            {"a remaining amount written as nan", u"nan"_s, u"120"_s, 120},
            {"a remaining amount written as infinity", u"inf"_s, u"120"_s, 120},
            {"no remaining amount", std::nullopt, u"600.00"_s, 600},
            {"no remaining amount, a negative limit", std::nullopt, u"-5"_s, 0},
            {"no remaining amount, a limit that is not a number", std::nullopt, u"six"_s, 0},
            {"neither readable", u""_s, u""_s, 0},
    };
    for (const auto &[name, remaining, amount, expected] : cases) {
        SCOPED_TRACE(name);
        // Only the two inputs change per case; spent stays at 412.35, so a result worked out from
        // amount minus spent would not match the table.
        CategoryBudget budget = groceriesBudget;
        budget.remaining = remaining;
        budget.amount = amount;
        EXPECT_DOUBLE_EQ(budget.remainingValue(), expected);
    }
}

// The listed names are the process's one table: each test fills it and leaves it empty.
class CategoryBudgetNameTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so both start with groceries as the single listed key,
    // whatever the other one did to the table.
    void SetUp() override
    {
        CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Groceries & food"_s}});
    }

    // GoogleTest calls this even after a failed assertion in the test body, so the names do not
    // leak into later tests of the same process.
    void TearDown() override { CategoryName::ListedNames::shared()->replace({}); }
};

// A label wins if it holds more than blanks, and it is shown untrimmed: " Weekly shop " keeps its
// outer spaces. Blank here includes tabs, no-break and ideographic spaces. Failing that, the key
// is looked up in the listed names, and an unlisted key such as pet_care is shown as it is.
TEST_F(CategoryBudgetNameTest, PrefersTheServicesLabelThenTheListedNameThenTheKey)
{
    const struct
    {
        const char *name;
        QString category;
        std::optional<QString> categoryLabel;
        QString shown;
    } cases[] = {
            {"a label", u"groceries"_s, u"Weekly shop"_s, u"Weekly shop"_s},
            {"a word between blanks, kept as it came", u"groceries"_s, u" Weekly shop "_s,
             u" Weekly shop "_s},
            {"a label of spaces, a listed key", u"groceries"_s, u"   "_s, u"Groceries & food"_s},
            {"a label of spaces and tabs", u"groceries"_s, u" \t "_s, u"Groceries & food"_s},
            {"a label of no-break and ideographic spaces", u"groceries"_s, u"\u00a0\u3000"_s,
             u"Groceries & food"_s},
            {"an empty label", u"groceries"_s, u""_s, u"Groceries & food"_s},
            {"no label, a listed key", u"groceries"_s, std::nullopt, u"Groceries & food"_s},
            {"a label of spaces, an unlisted key", u"pet_care"_s, u"  "_s, u"pet_care"_s},
            {"no label, an unlisted key", u"pet_care"_s, std::nullopt, u"pet_care"_s},
            // Only spaces and tabs are blank: a line break is something the service sent.
            {"a label holding a line break", u"groceries"_s, u" \n "_s, u" \n "_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CategoryBudget budget = groceriesBudget;
        budget.category = testCase.category;
        budget.categoryLabel = testCase.categoryLabel;
        EXPECT_EQ(budget.categoryName(), testCase.shown);
    }
}

TEST_F(CategoryBudgetNameTest, FollowsTheListedNamesWhenTheyChange)
{
    CategoryBudget budget = groceriesBudget;
    // With its label still set, the budget would never consult the listed names and the change
    // below would go unnoticed.
    budget.categoryLabel.reset();
    EXPECT_EQ(budget.categoryName(), u"Groceries & food"_s);
    // The same budget object must show the new name straight away, so categoryName() has to look
    // the name up on each call and may not keep an earlier result.
    CategoryName::ListedNames::shared()->replace({{u"groceries"_s, u"Supermercado"_s}});
    EXPECT_EQ(budget.categoryName(), u"Supermercado"_s);
}

} // namespace
