/*
 * Checks the decoding of a budget suggestion and of one period of a budget's history, then what a
 * suggestion answers about its amounts and its category name. Each decode table changes one
 * complete JSON object by JSON Patch and expects either certain values or a failure with its kind
 * and path. The other tests skip JSON and set just the members they need. The naming test writes
 * to a shared list of category names, so it also has to empty that list again.
 */
#include "Models/BudgetPeriod.h"
#include "Models/BudgetSuggestion.h"

#include "PatchedDecodeCase.h"

#include "Shared/CategoryName.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// Amounts are texts and the count is a number, and the rows below show that neither is accepted in
// the other's form. The amounts agree with one another: 120.00 a month is 1440 a year, which is
// 27.69 over 52 weeks, 55.38 over 26 fortnights and 360.00 over four quarters. No check reads
// "confidence".
const nlohmann::json entertainment = R"({"category": "entertainment",
    "categoryLabel": "Entertainment", "suggestedAmount": "120.00", "transactionCount": 14,
    "suggestedAmounts": {"weekly": "27.69", "fortnightly": "55.38", "monthly": "120.00",
                         "quarterly": "360.00"},
    "typicalSpend": "114.80", "confidence": "high"})"_json;

TEST(BudgetSuggestionTest, DecodesTheServicesSuggestion)
{
    // The second entry of a row is a JSON Patch, and "[]" leaves the object as it is. Patch paths
    // use slashes while failures use dots, so a change at /suggestedAmounts/weekly is reported as
    // suggestedAmounts.weekly. An empty object of amounts decodes, but the key itself has to be
    // there; the label may be null.
    const PatchedDecodeCase::Row<BudgetSuggestion> rows[] = {
            {"every member, and one it does not know", "[]",
             [](const BudgetSuggestion &suggestion) {
                 EXPECT_EQ(suggestion.category, u"entertainment"_s);
                 EXPECT_EQ(suggestion.categoryLabel, u"Entertainment"_s);
                 EXPECT_EQ(suggestion.suggestedAmount, u"120.00"_s);
                 EXPECT_EQ(suggestion.transactionCount, 14);
                 EXPECT_EQ(suggestion.suggestedAmounts.value(u"fortnightly"_s), u"55.38"_s);
                 EXPECT_EQ(suggestion.suggestedAmounts.value(u"quarterly"_s), u"360.00"_s);
                 EXPECT_EQ(suggestion.typicalSpend, u"114.80"_s);
             }},
            {"a null label", R"([{"op": "replace", "path": "/categoryLabel", "value": null}])",
             [](const BudgetSuggestion &suggestion) {
                 EXPECT_EQ(suggestion.categoryLabel, std::nullopt);
             }},
            {"no amounts at all",
             R"([{"op": "replace", "path": "/suggestedAmounts", "value": {}}])",
             [](const BudgetSuggestion &suggestion) {
                 EXPECT_TRUE(suggestion.suggestedAmounts.isEmpty());
             }},
            {"without the amounts", R"([{"op": "remove", "path": "/suggestedAmounts"}])",
             Failure {Kind::keyNotFound, u"suggestedAmounts"_s}},
            {"an amount of a period as a JSON number",
             R"([{"op": "replace", "path": "/suggestedAmounts/weekly", "value": 27.69}])",
             Failure {Kind::typeMismatch, u"suggestedAmounts.weekly"_s}},
            {"the suggested amount as a JSON number",
             R"([{"op": "replace", "path": "/suggestedAmount", "value": 120}])",
             Failure {Kind::typeMismatch, u"suggestedAmount"_s}},
            {"a count as a text",
             R"([{"op": "replace", "path": "/transactionCount", "value": "14"}])",
             Failure {Kind::typeMismatch, u"transactionCount"_s}},
            {"without the typical spend", R"([{"op": "remove", "path": "/typicalSpend"}])",
             Failure {Kind::keyNotFound, u"typicalSpend"_s}},
    };
    PatchedDecodeCase::expectRows(entertainment, rows);
}

// Sets the category and the amounts only. The other members keep what default construction gives
// them, so a test that reads one of them has to set it first.
BudgetSuggestion suggestionWith(const QMap<QString, QString> &amounts)
{
    BudgetSuggestion suggestion;
    suggestion.category = u"entertainment"_s;
    suggestion.suggestedAmounts = amounts;
    return suggestion;
}

TEST(BudgetSuggestionTest, MissingPeriodsAreTheKeysWithoutAnEntryInTheirFixedOrder)
{
    // What counts is whether the key is there, letter case included, and not whether its amount
    // can be read. The expected order is weekly, fortnightly, monthly. A QMap is sorted by key and
    // would give fortnightly, monthly, weekly, so the order cannot come from walking the map.
    const struct
    {
        const char *name;
        QMap<QString, QString> amounts;
        QStringList missing;
    } cases[] = {
            {"all three",
             {{u"weekly"_s, u"1"_s}, {u"fortnightly"_s, u"2"_s}, {u"monthly"_s, u"4"_s}},
             {}},
            {"only monthly", {{u"monthly"_s, u"120.00"_s}}, {u"weekly"_s, u"fortnightly"_s}},
            {"none", {}, {u"weekly"_s, u"fortnightly"_s, u"monthly"_s}},
            {"an unreadable amount is still there",
             {{u"weekly"_s, u"abc"_s}, {u"fortnightly"_s, u""_s}, {u"monthly"_s, u"4"_s}},
             {}},
            {"other keys do not stand in for the three",
             {{u"Weekly"_s, u"1"_s}, {u"quarterly"_s, u"12"_s}, {u"monthly"_s, u"4"_s}},
             {u"weekly"_s, u"fortnightly"_s}},
    };
    for (const auto &[name, amounts, missing] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(suggestionWith(amounts).missingPeriods(), missing);
    }
}

TEST(BudgetSuggestionTest, TheAmountOfAPeriodIsItsPlainDecimalOrNothing)
{
    // The texts cover a trailing zero, an exponent, a leading space, a thousands comma and a minus
    // sign. The space and the comma make an amount unreadable; the minus sign does not.
    const BudgetSuggestion suggestion = suggestionWith({{u"weekly"_s, u"27.690"_s},
                                                        {u"fortnightly"_s, u"250.00"_s},
                                                        {u"monthly"_s, u"1e3"_s},
                                                        {u"quarterly"_s, u" 360"_s},
                                                        {u"yearly"_s, u"1,440"_s},
                                                        {u"daily"_s, u"-4"_s}});
    const struct
    {
        QString key;
        // Absent both for a key without an entry and for a text that cannot be read;
        // suggestedAmountFor turns either into an empty text.
        std::optional<QString> decimal;
        QString text;
    } cases[] = {
            {u"weekly"_s, u"27.690"_s, u"27.69"_s},
            {u"fortnightly"_s, u"250.00"_s, u"250"_s},
            // Read as every amount of the service is, and written back plainly.
            {u"monthly"_s, u"1000"_s, u"1000"_s},
            // Unreadable texts give nothing, not zero: a form then starts empty.
            {u"quarterly"_s, std::nullopt, u""_s},
            {u"yearly"_s, std::nullopt, u""_s},
            {u"daily"_s, u"-4"_s, u"-4"_s},
            {u"Weekly"_s, std::nullopt, u""_s},
            {u"hourly"_s, std::nullopt, u""_s},
    };
    for (const auto &[key, decimal, text] : cases) {
        SCOPED_TRACE(key.toStdString());
        const std::optional<Decimal> amount = suggestion.suggestedDecimalFor(key);
        // Compared as text because the two lookups differ only there: the decimal of "27.690"
        // keeps its last zero, while the text for the same key drops it and gives "27.69".
        EXPECT_EQ(amount ? std::optional(amount->toString()) : std::nullopt, decimal);
        EXPECT_EQ(suggestion.suggestedAmountFor(key), text);
    }
}

TEST(BudgetSuggestionTest, NamesItsCategoryByTheBudgetRule)
{
    // These names are shared and outlive this suggestion, so they stay in force for whatever reads
    // them until they are replaced again.
    CategoryName::ListedNames::shared()->replace({{u"entertainment"_s, u"Fun & leisure"_s}});
    BudgetSuggestion suggestion = suggestionWith({});
    // A label of nothing but white space counts as no label, and the name listed for the category
    // key is used.
    suggestion.categoryLabel = u" \t"_s;
    EXPECT_EQ(suggestion.categoryName(), u"Fun & leisure"_s);
    // A label with visible text wins over the listed name and comes back with its outer spaces.
    suggestion.categoryLabel = u" Going out "_s;
    EXPECT_EQ(suggestion.categoryName(), u" Going out "_s);
    // Emptying the list leaves the raw category key as the last resort, and keeps the name above
    // from reaching later tests. A failed EXPECT does not end the test, so this line runs in that
    // case too.
    CategoryName::ListedNames::shared()->replace({});
    suggestion.categoryLabel.reset();
    EXPECT_EQ(suggestion.categoryName(), u"entertainment"_s);
}

const nlohmann::json juneOfGroceries = R"({"id": "period-7", "budgetId": "budget-1",
    "periodStart": "2025-06-01", "periodEnd": "2025-06-30", "actualSpend": "540.10",
    "budgetAmount": "600.00", "xpAwarded": 50, "status": "under", "notes": null})"_json;

TEST(BudgetPeriodTest, DecodesAPeriodOfTheHistoryWithAnyStatusText)
{
    // The status is kept as plain text and not matched against known values, so "Rolled Over"
    // keeps its capitals and its space instead of failing. It still has to be present. A null
    // limit is reported as valueNotFound and a removed key as keyNotFound, and the dates stay
    // texts as well.
    const PatchedDecodeCase::Row<BudgetPeriod> rows[] = {
            {"every member, and one it does not know", "[]",
             [](const BudgetPeriod &period) {
                 EXPECT_EQ(period.id, u"period-7"_s);
                 EXPECT_EQ(period.budgetId, u"budget-1"_s);
                 EXPECT_EQ(period.periodStart, u"2025-06-01"_s);
                 EXPECT_EQ(period.periodEnd, u"2025-06-30"_s);
                 EXPECT_EQ(period.actualSpend, u"540.10"_s);
                 EXPECT_EQ(period.budgetAmount, u"600.00"_s);
                 EXPECT_EQ(period.xpAwarded, 50);
                 EXPECT_EQ(period.status, u"under"_s);
             }},
            {"a pending period", R"([{"op": "replace", "path": "/status", "value": "pending"}])",
             [](const BudgetPeriod &period) {
                 EXPECT_EQ(period.status, u"pending"_s);
             }},
            {"a status it does not know, kept as it came",
             R"([{"op": "replace", "path": "/status", "value": "Rolled Over"}])",
             [](const BudgetPeriod &period) {
                 EXPECT_EQ(period.status, u"Rolled Over"_s);
             }},
            {"without a status", R"([{"op": "remove", "path": "/status"}])",
             Failure {Kind::keyNotFound, u"status"_s}},
            {"a spend as a JSON number",
             R"([{"op": "replace", "path": "/actualSpend", "value": 540.1}])",
             Failure {Kind::typeMismatch, u"actualSpend"_s}},
            {"a null limit", R"([{"op": "replace", "path": "/budgetAmount", "value": null}])",
             Failure {Kind::valueNotFound, u"budgetAmount"_s}},
            {"XP as a text", R"([{"op": "replace", "path": "/xpAwarded", "value": "50"}])",
             Failure {Kind::typeMismatch, u"xpAwarded"_s}},
            {"without the budget", R"([{"op": "remove", "path": "/budgetId"}])",
             Failure {Kind::keyNotFound, u"budgetId"_s}},
    };
    PatchedDecodeCase::expectRows(juneOfGroceries, rows);
}

} // namespace
