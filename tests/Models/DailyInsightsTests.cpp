/*
 * Checks how the daily insights decode, starting from one complete answer and changing it a little
 * for each case. A row holds a JSON Patch and either a function that inspects the decoded result
 * or the failure it must end in. The patches count on starting from the complete answer, since
 * they replace and remove keys that other rows take away. Together the rows show three sets of
 * rules: figures that depend on a flag, subscription details that may be absent, and a money
 * moment whose body is required. A last test covers the identity of a subscription.
 */
#include "Models/DailyInsights.h"

#include "Models/PatchedDecodeCase.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// The sixteen figure keys, which the service sends beside "available".
const nlohmann::json figureKeys = R"({"availableBalance": "2450.00", "safeToSpend": "812.40",
    "safeToSpendBeforeFloor": "812.40", "perDay": "90.27", "daysUntilIncome": 9,
    "daysInWindow": 9, "nextIncomeDate": "2024-06-14", "windowLabel": "until payday",
    "billsTotal": "1020.00", "savingsAndInvestmentsTotal": "300.00", "repaymentsTotal": "150.00",
    "budgetCommitment": "67.60", "buffer": "100.00", "bufferCurrency": "AUD",
    "bufferConverted": false, "includeBudgets": true})"_json;

// Builds the answer that the patches are applied to. A patch names its target by path, so renaming
// a key or reordering the subscriptions here also means changing the rows that point at them.
nlohmann::json completeInsights()
{
    // The amounts agree with one another: 2450.00 less 1020.00, 300.00, 150.00, 67.60 and 100.00
    // leaves 812.40, which over 9 days is 90.27 a day. The tests compare the texts as sent and do
    // no such sum.
    nlohmann::json safeToSpend = figureKeys;
    // The flag sits beside the figures in the same object, not around them. It is added here so
    // that the shared keys stay without it and can also be placed in a nested object by one of the
    // rows.
    safeToSpend["available"] = true;
    // The count says 3 while the list holds two subscriptions, so a count taken from the list
    // instead of from its own key would be noticed.
    return {{"safeToSpend", safeToSpend},
            {"subscriptions", R"({"available": true, "monthlyTotal": "64.97",
                "annualTotal": "779.64", "count": 3, "dormantCount": 1, "subscriptions": [
                    {"merchant": "StreamBox", "amount": "16.99", "monthlyEquivalent": "16.99",
                     "frequency": "monthly", "nextExpected": "2024-06-20", "dormant": false},
                    {"merchant": "CloudDrive", "amount": "119.88", "monthlyEquivalent": "9.99",
                     "frequency": "annual", "nextExpected": "2025-01-03", "dormant": true}]})"_json},
            {"moneyMoment", R"({"type": "payday", "title": "Payday is close",
                "body": "Your pay lands in 9 days."})"_json}};
}

// Serves both the unpatched answer and the one with extra keys, which shows that unknown keys
// leave the known values unchanged.
void expectEveryInsightAsSent(const DailyInsights &insights)
{
    EXPECT_TRUE(insights.safeToSpend.available);
    // The figures are optional, so their presence has to be settled before they are dereferenced.
    // A failed ASSERT leaves only this function.
    ASSERT_TRUE(insights.safeToSpend.figures);
    const SafeToSpend::Figures &figures = *insights.safeToSpend.figures;
    // Amounts stay text, trailing zeros included: "2450.00" must not come back as 2450. The two
    // day counts are whole numbers.
    EXPECT_EQ(figures.availableBalance, u"2450.00"_s);
    EXPECT_EQ(figures.safeToSpend, u"812.40"_s);
    EXPECT_EQ(figures.safeToSpendBeforeFloor, u"812.40"_s);
    EXPECT_EQ(figures.perDay, u"90.27"_s);
    EXPECT_EQ(figures.daysUntilIncome, 9);
    EXPECT_EQ(figures.daysInWindow, 9);
    EXPECT_EQ(figures.nextIncomeDate, u"2024-06-14"_s);
    EXPECT_EQ(figures.windowLabel, u"until payday"_s);
    EXPECT_EQ(figures.billsTotal, u"1020.00"_s);
    EXPECT_EQ(figures.savingsAndInvestmentsTotal, u"300.00"_s);
    EXPECT_EQ(figures.repaymentsTotal, u"150.00"_s);
    EXPECT_EQ(figures.budgetCommitment, u"67.60"_s);
    EXPECT_EQ(figures.buffer, u"100.00"_s);
    EXPECT_EQ(figures.bufferCurrency, u"AUD"_s);
    EXPECT_FALSE(figures.bufferConverted);
    EXPECT_TRUE(figures.includeBudgets);

    const SubscriptionRadar &radar = insights.subscriptions;
    EXPECT_TRUE(radar.available);
    EXPECT_EQ(radar.monthlyTotal, u"64.97"_s);
    EXPECT_EQ(radar.annualTotal, u"779.64"_s);
    EXPECT_EQ(radar.count, 3);
    EXPECT_EQ(radar.dormantCount, 1);
    // Presence is tested before size, and both before the second entry is read.
    ASSERT_TRUE(radar.subscriptions && radar.subscriptions->size() == 2);
    // The annual subscription tells more than the monthly one: its amount of 119.88 and its
    // monthly equivalent of 9.99 differ, so mixing up the two would show. For StreamBox both are
    // 16.99.
    const SubscriptionItem &cloudDrive = radar.subscriptions->at(1);
    EXPECT_EQ(cloudDrive.merchant, u"CloudDrive"_s);
    EXPECT_EQ(cloudDrive.amount, u"119.88"_s);
    EXPECT_EQ(cloudDrive.monthlyEquivalent, u"9.99"_s);
    EXPECT_EQ(cloudDrive.frequency, u"annual"_s);
    EXPECT_EQ(cloudDrive.nextExpected, u"2025-01-03"_s);
    EXPECT_TRUE(cloudDrive.dormant);

    EXPECT_EQ(insights.moneyMoment.type, u"payday"_s);
    EXPECT_EQ(insights.moneyMoment.title, u"Payday is close"_s);
    EXPECT_EQ(insights.moneyMoment.body, u"Your pay lands in 9 days."_s);
}

// With the flag false, the figure keys beside it are not examined at all. A perDay sent as the
// number 90.27 passes here, though it is a type mismatch once the flag is true.
void expectNoFigures(const DailyInsights &insights)
{
    EXPECT_FALSE(insights.safeToSpend.available);
    EXPECT_FALSE(insights.safeToSpend.figures.has_value());
}

// Leaves the available flag unchecked, because the rows using this differ in it: one sends false,
// the other keeps true and sets each detail to null. A missing key and a null both decode to no
// value.
void expectNoSubscriptionDetails(const DailyInsights &insights)
{
    const SubscriptionRadar &radar = insights.subscriptions;
    EXPECT_EQ(radar.monthlyTotal, std::nullopt);
    EXPECT_EQ(radar.annualTotal, std::nullopt);
    EXPECT_EQ(radar.count, std::nullopt);
    EXPECT_EQ(radar.dormantCount, std::nullopt);
    EXPECT_FALSE(radar.subscriptions.has_value());
}

TEST(DailyInsights, DecodesAsTheRulesOfEachMemberSay)
{
    // When the flag is true, each missing figure key fails the whole answer. Two rows name
    // availableBalance because it is the first key looked for, and removing only includeBudgets
    // shows that the last is required too. Figures sent inside a nested "figures" object count as
    // missing, since that grouping exists in the decoded type and not on the wire. The
    // subscription details follow another rule: they may be absent, but they are read whatever
    // their flag says, so a count sent as "3" fails even with the flag false.
    const PatchedDecodeCase::Row<DailyInsights> rows[] {
            {"every member as sent", "[]", expectEveryInsightAsSent},
            {"unknown keys at any depth are ignored",
             R"([{"op": "add", "path": "/generatedAt", "value": "2024-06-05"},
                 {"op": "add", "path": "/moneyMoment/icon", "value": "calendar"}])",
             expectEveryInsightAsSent},

            {"no safe-to-spend figure, and only the flag that says so",
             R"([{"op": "replace", "path": "/safeToSpend", "value": {"available": false}}])",
             expectNoFigures},
            {"no safe-to-spend figure, beside figure keys that are missing, null or mistyped",
             R"([{"op": "replace", "path": "/safeToSpend/available", "value": false},
                 {"op": "remove", "path": "/safeToSpend/availableBalance"},
                 {"op": "replace", "path": "/safeToSpend/perDay", "value": 90.27},
                 {"op": "replace", "path": "/safeToSpend/daysInWindow", "value": "nine"},
                 {"op": "replace", "path": "/safeToSpend/nextIncomeDate", "value": null}])",
             expectNoFigures},
            {"a safe-to-spend figure without any figure keys",
             R"([{"op": "replace", "path": "/safeToSpend", "value": {"available": true}}])",
             Failure {Kind::keyNotFound, u"safeToSpend.availableBalance"_s}},
            {"a safe-to-spend figure whose keys sit in a nested object",
             R"([{"op": "replace", "path": "/safeToSpend", "value": {"available": true, "figures": )"
                     + figureKeys.dump() + "}}]",
             Failure {Kind::keyNotFound, u"safeToSpend.availableBalance"_s}},
            {"a safe-to-spend figure missing its last key",
             R"([{"op": "remove", "path": "/safeToSpend/includeBudgets"}])",
             Failure {Kind::keyNotFound, u"safeToSpend.includeBudgets"_s}},
            {"no safe-to-spend flag", R"([{"op": "remove", "path": "/safeToSpend/available"}])",
             Failure {Kind::keyNotFound, u"safeToSpend.available"_s}},
            {"a safe-to-spend flag written as text",
             R"([{"op": "replace", "path": "/safeToSpend/available", "value": "true"}])",
             Failure {Kind::typeMismatch, u"safeToSpend.available"_s}},
            {"a figure amount written as a JSON number",
             R"([{"op": "replace", "path": "/safeToSpend/perDay", "value": 90.27}])",
             Failure {Kind::typeMismatch, u"safeToSpend.perDay"_s}},
            {"a day count written as text",
             R"([{"op": "replace", "path": "/safeToSpend/daysUntilIncome", "value": "9"}])",
             Failure {Kind::typeMismatch, u"safeToSpend.daysUntilIncome"_s}},
            {"a figure amount that does not read as a number stays the text it was",
             R"([{"op": "replace", "path": "/safeToSpend/safeToSpend", "value": "nan"}])",
             [](const DailyInsights &insights) {
                 ASSERT_TRUE(insights.safeToSpend.figures);
                 // Decoding checks that an amount is text, not that it is a number. Code that
                 // calculates with it has to expect something like "nan".
                 EXPECT_EQ(insights.safeToSpend.figures->safeToSpend, u"nan"_s);
             }},

            {"no subscriptions, and only the flag that says so",
             R"([{"op": "replace", "path": "/subscriptions", "value": {"available": false}}])",
             expectNoSubscriptionDetails},
            {"null subscription details",
             R"([{"op": "replace", "path": "/subscriptions/monthlyTotal", "value": null},
                 {"op": "replace", "path": "/subscriptions/annualTotal", "value": null},
                 {"op": "replace", "path": "/subscriptions/count", "value": null},
                 {"op": "replace", "path": "/subscriptions/dormantCount", "value": null},
                 {"op": "replace", "path": "/subscriptions/subscriptions", "value": null}])",
             expectNoSubscriptionDetails},
            {"an empty list of subscriptions is a list, not an absent one",
             R"([{"op": "replace", "path": "/subscriptions/subscriptions", "value": []}])",
             [](const DailyInsights &insights) {
                 // Screens can tell an empty list from no list, as only a missing or null key
                 // leaves the optional without a value.
                 ASSERT_TRUE(insights.subscriptions.subscriptions.has_value());
                 EXPECT_TRUE(insights.subscriptions.subscriptions->isEmpty());
             }},
            {"subscription details are read even when the radar is not available",
             R"([{"op": "replace", "path": "/subscriptions/available", "value": false}])",
             [](const DailyInsights &insights) {
                 EXPECT_FALSE(insights.subscriptions.available);
                 // The 3 comes from the complete answer, as the patch changes only the flag.
                 EXPECT_EQ(insights.subscriptions.count, 3);
             }},
            {"so a mistyped detail fails even when the radar is not available",
             R"([{"op": "replace", "path": "/subscriptions/available", "value": false},
                 {"op": "replace", "path": "/subscriptions/count", "value": "3"}])",
             Failure {Kind::typeMismatch, u"subscriptions.count"_s}},
            {"a subscription without frequency and next charge",
             R"([{"op": "remove", "path": "/subscriptions/subscriptions/0/frequency"},
                 {"op": "remove", "path": "/subscriptions/subscriptions/0/nextExpected"}])",
             [](const DailyInsights &insights) {
                 ASSERT_TRUE(insights.subscriptions.subscriptions);
                 // Index 0 is the entry the patch stripped of its two keys. Both may be absent,
                 // unlike the monthly equivalent, whose removal fails the decode with the entry's
                 // index in the path.
                 const SubscriptionItem &item = insights.subscriptions.subscriptions->at(0);
                 EXPECT_EQ(item.frequency, std::nullopt);
                 EXPECT_EQ(item.nextExpected, std::nullopt);
             }},
            {"a subscription without its monthly equivalent",
             R"([{"op": "remove", "path": "/subscriptions/subscriptions/1/monthlyEquivalent"}])",
             Failure {Kind::keyNotFound, u"subscriptions.subscriptions.[1].monthlyEquivalent"_s}},
            {"a subscription amount written as a JSON number",
             R"([{"op": "replace", "path": "/subscriptions/subscriptions/0/amount", "value": 16.99}])",
             Failure {Kind::typeMismatch, u"subscriptions.subscriptions.[0].amount"_s}},

            {"a money moment of a kind the screen does not know",
             R"([{"op": "replace", "path": "/moneyMoment/type", "value": "streak_kept"}])",
             [](const DailyInsights &insights) {
                 // The kind is kept as free text, so a new one from the service does not fail the
                 // whole answer, and whoever shows it needs a case for kinds it does not know.
                 EXPECT_EQ(insights.moneyMoment.type, u"streak_kept"_s);
             }},
            {"a money moment without its body",
             R"([{"op": "remove", "path": "/moneyMoment/body"}])",
             Failure {Kind::keyNotFound, u"moneyMoment.body"_s}},
            {"no money moment", R"([{"op": "remove", "path": "/moneyMoment"}])",
             Failure {Kind::keyNotFound, u"moneyMoment"_s}},
    };
    PatchedDecodeCase::expectRows(completeInsights(), rows);
}

// Two entries for one merchant share an id even when price, frequency and dormancy differ, so an
// id is unique within a list only if each merchant appears once.
TEST(SubscriptionItem, IsIdentifiedByItsMerchantAlone)
{
    const SubscriptionItem monthly {u"StreamBox"_s, u"16.99"_s, u"16.99"_s,
                                    u"monthly"_s,   {},         false};
    const SubscriptionItem yearly {u"StreamBox"_s, u"169.90"_s, u"14.16"_s, u"annual"_s, {}, true};
    // Matches the monthly StreamBox entry in all but the merchant, so nothing else can account for
    // the different id.
    const SubscriptionItem other {u"CloudDrive"_s, u"16.99"_s, u"16.99"_s, u"monthly"_s, {}, false};
    EXPECT_EQ(monthly.id(), yearly.id());
    EXPECT_NE(monthly.id(), other.id());
}

} // namespace
