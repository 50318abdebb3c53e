/*
 * Describes how the list of shared budgets is decoded, including the maximum number that comes
 * with it. A single summary object is altered with the DecodeCase helpers, wrapped by listOf into
 * a complete answer, and then compared as a SharedBudgetList or as a Failure. Since the summary
 * sits inside a list, its errors are expected with the prefix budgets.[0], which shows that the
 * path is built from the outermost key inwards.
 */
#include "Models/SharedBudgetList.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// colour is the key the decoder does not know. The percentage is a whole number in the data
// itself: 244.49 of 800.00 is about 30.56 percent, and 31 is what is sent and expected back.
const nlohmann::json sharedBudgetListGroceries = R"({"id": "sb-1", "name": "Household groceries",
    "category": "Groceries", "currency": "AUD", "limit": "800.00", "spent": "244.49",
    "percentUsed": 31, "period": "monthly", "periodStart": "2026-03-01",
    "periodEnd": "2026-03-31", "daysLeft": 17, "memberCount": 2, "isOwner": true,
    "access": "full", "colour": "green"})"_json;

// The expected counterpart of the JSON above; a change to one needs the same change in the other.
// period is optional here, which is why a test can reset it.
const SharedBudgetSummary groceriesSummary {.id = u"sb-1"_s,
                                            .name = u"Household groceries"_s,
                                            .category = u"Groceries"_s,
                                            .currency = u"AUD"_s,
                                            .limit = u"800.00"_s,
                                            .spent = u"244.49"_s,
                                            .percentUsed = 31,
                                            .period = u"monthly"_s,
                                            .periodStart = u"2026-03-01"_s,
                                            .periodEnd = u"2026-03-31"_s,
                                            .daysLeft = 17,
                                            .memberCount = 2,
                                            .isOwner = true,
                                            .access = SharedBudgetAccess::full};

// A list of the one budget, given as JSON text.
QByteArray listOf(const QByteArray &budget)
{
    // The helpers return text, so the budget is parsed again before it is nested; inserting the
    // bytes directly would produce a JSON string instead of an object. Because each inner pair
    // starts with a string, nlohmann reads the outer braces as an object, and the explicit array
    // call keeps the single budget inside a list.
    return DecodeCase::text(
            {{"budgets", nlohmann::json::array({nlohmann::json::parse(budget.toStdString())})},
             {"maxBudgets", 3}});
}

// A period may be missing or null in a summary, although the same key is required in
// SharedBudgetDetail. It is still checked when present: the number 1 is a typeMismatch. An unknown
// access reads as full, but a missing one is an error. One faulty budget fails the whole list; it
// is not dropped to save the others.
TEST(SharedBudgetList, DecodesTheBudgetsAndTheirLimit)
{
    // Serves both the missing and the null period, which have to decode to the same empty
    // optional.
    SharedBudgetSummary withoutPeriod = groceriesSummary;
    withoutPeriod.period.reset();

    // An empty budgets list is a valid answer and keeps its limit of 3, whereas leaving out the
    // budgets key is keyNotFound. Errors outside the nested object, such as maxBudgets, carry no
    // list position in their path.
    const DecodeCase::Row<SharedBudgetList> rows[] = {
            {"every member, and one it does not know",
             listOf(DecodeCase::text(sharedBudgetListGroceries)),
             SharedBudgetList {{groceriesSummary}, 3}},
            {"no budgets", R"({"budgets": [], "maxBudgets": 3})", SharedBudgetList {{}, 3}},
            {"a budget without its period", listOf(without(sharedBudgetListGroceries, {"period"})),
             SharedBudgetList {{withoutPeriod}, 3}},
            {"a budget whose period is null",
             listOf(with(sharedBudgetListGroceries, "period", nullptr)),
             SharedBudgetList {{withoutPeriod}, 3}},
            {"an access it does not know",
             listOf(with(sharedBudgetListGroceries, "access", "readOnly")),
             SharedBudgetList {{groceriesSummary}, 3}},
            {"without the most budgets", R"({"budgets": []})",
             Failure {Kind::keyNotFound, u"maxBudgets"_s}},
            {"without budgets", R"({"maxBudgets": 3})", Failure {Kind::keyNotFound, u"budgets"_s}},
            {"a budget without an access", listOf(without(sharedBudgetListGroceries, {"access"})),
             Failure {Kind::keyNotFound, u"budgets.[0].access"_s}},
            {"a budget whose spending is a JSON number",
             listOf(with(sharedBudgetListGroceries, "spent", 244.49)),
             Failure {Kind::typeMismatch, u"budgets.[0].spent"_s}},
            {"a budget whose period is a number",
             listOf(with(sharedBudgetListGroceries, "period", 1)),
             Failure {Kind::typeMismatch, u"budgets.[0].period"_s}},
            {"a budget without its member count",
             listOf(without(sharedBudgetListGroceries, {"memberCount"})),
             Failure {Kind::keyNotFound, u"budgets.[0].memberCount"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
