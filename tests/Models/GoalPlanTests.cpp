/*
 * Checks how a savings goal's plan and its progress figures decode, compare and are labelled. The
 * JSON constants and the hand-built records describe the same data, so a decoded document can be
 * compared with a whole record at once. Plan rows edit the plan directly, while preview rows first
 * wrap it together with the figures, which puts "plan" or "progress" in front of the error paths.
 * The equality test backs up the tables, since a comparison that skipped a field would let a wrong
 * decode pass. The label test needs a stored language before it asks for a text.
 */
#include "Models/GoalPlanPreview.h"

#include "DecodeCase.h"
#include "Shared/LanguageTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// Amounts are text, while percent is a JSON number. Keep the values in step with progressReport,
// which is the expected result of decoding them.
const nlohmann::json goalPlanProgress = R"({"saved": "1250.50", "target": "5000.00",
    "remaining": "3749.50", "percent": 25, "currency": "AUD", "asOf": "2025-06-04",
    "stale": false})"_json;

// Has every optional part filled in, so a row can remove one and expect the others unchanged. The
// figures fit together: 693.33 needed less 610.00 spare leaves the shortfall of 83.33.
const nlohmann::json plan = R"({"status": "tight", "reasonCode": "ok",
    "message": "Save about $160 a week.", "targetDate": "2025-12-31",
    "targetDateSource": "deadline",
    "required": {"perWeek": "160.00", "perMonth": "693.33",
                 "perPayPeriod": {"amount": "320.00", "cycle": "fortnightly"}},
    "spare": {"perMonth": "610.00", "availableNow": "240.00"},
    "suggestedDate": "2026-02-28", "earliestRealisticDate": "2026-02-14",
    "neededPerMonth": "693.33", "shortfallPerMonth": "83.33",
    "assumptions": {"incomeKnown": true, "payCycleKnown": false, "incomplete": true}})"_json;

// Filled by position, so its order has to follow the record's members; two swapped amounts would
// still compile, as they are all texts.
const GoalProgressReport progressReport {u"1250.50"_s, u"5000.00"_s,    u"3749.50"_s, 25,
                                         u"AUD"_s,     u"2025-06-04"_s, false};

// The decoded form of plan. The three flags differ from their neighbours (true, false, true), so a
// mix-up of two adjacent ones would show.
const GoalPlan fullPlan {u"tight"_s,
                         u"ok"_s,
                         u"Save about $160 a week."_s,
                         u"2025-12-31"_s,
                         u"deadline"_s,
                         GoalPlanRequired {u"160.00"_s, u"693.33"_s,
                                           GoalPlanPayPeriod {u"320.00"_s, u"fortnightly"_s}},
                         GoalPlanSpare {u"610.00"_s, u"240.00"_s},
                         u"2026-02-28"_s,
                         u"2026-02-14"_s,
                         u"693.33"_s,
                         u"83.33"_s,
                         GoalPlanAssumptions {true, false, true}};

// A braced list of pairs that start with text becomes a JSON object, here one with the two keys of
// a preview.
nlohmann::json previewOf(const nlohmann::json &planJson)
{
    return {{"progress", goalPlanProgress}, {"plan", planJson}};
}

// Status, reason and message must be there, and the other parts may be left out. A part that is
// present must be complete in its required fields: dropping perWeek fails the decode instead of
// dropping the whole required part.
TEST(GoalPlan, DecodesTheVerdictAloneOrWithEveryPartEachWhole)
{
    // Names three members and leaves the others at their defaults, which is what a decode of the
    // bare verdict must equal.
    GoalPlan verdictOnly {u"tight"_s, u"ok"_s, u"Save about $160 a week."_s};
    GoalPlan withoutPayPeriod = fullPlan;
    // Clears the inner optional only, so required stays present with its weekly and monthly
    // amounts.
    withoutPayPeriod.required->perPayPeriod.reset();
    GoalPlan withEmptySpare = fullPlan;
    // An empty object must give a spare part that is present but has no amounts, which differs
    // from having no spare part as in verdictOnly.
    withEmptySpare.spare = GoalPlanSpare {};

    const DecodeCase::Row<GoalPlan> rows[] = {
            {"every field", DecodeCase::text(plan), fullPlan},
            {"the verdict alone",
             without(plan,
                     {"targetDate", "targetDateSource", "required", "spare", "suggestedDate",
                      "earliestRealisticDate", "neededPerMonth", "shortfallPerMonth",
                      "assumptions"}),
             verdictOnly},
            {"required without a pay period",
             DecodeCase::text(
                     plan.patch(R"([{"op": "remove", "path": "/required/perPayPeriod"}])"_json)),
             withoutPayPeriod},
            {"an empty spare", with(plan, "spare", nlohmann::json::object()), withEmptySpare},
            {"without its message", without(plan, {"message"}),
             Failure {Kind::keyNotFound, u"message"_s}},
            {"required without the weekly amount",
             DecodeCase::text(
                     plan.patch(R"([{"op": "remove", "path": "/required/perWeek"}])"_json)),
             Failure {Kind::keyNotFound, u"required.perWeek"_s}},
            {"a pay period without its cycle",
             DecodeCase::text(plan.patch(
                     R"([{"op": "remove", "path": "/required/perPayPeriod/cycle"}])"_json)),
             Failure {Kind::keyNotFound, u"required.perPayPeriod.cycle"_s}},
            {"assumptions with two of their three flags",
             DecodeCase::text(
                     plan.patch(R"([{"op": "remove", "path": "/assumptions/incomplete"}])"_json)),
             Failure {Kind::keyNotFound, u"assumptions.incomplete"_s}},
            {"an optional amount as a number", with(plan, "neededPerMonth", 693.33),
             Failure {Kind::typeMismatch, u"neededPerMonth"_s}},
    };
    DecodeCase::expectRows(rows);
}

// A preview of the full plan whose figures have `key` set to `value`.
nlohmann::json previewWithProgress(const char *key, const nlohmann::json &value)
{
    // Works on a copy, because the constant is shared by the other tests.
    nlohmann::json figures = goalPlanProgress;
    figures[key] = value;
    return {{"progress", figures}, {"plan", plan}};
}

// Both halves are required, and a fault deep inside either one fails the whole preview with a path
// from the top, such as plan.required.perWeek.
TEST(GoalPlanPreview, NeedsBothFiguresAndPlanEachDecodingWhole)
{
    // The staleness row passes nullptr, which becomes a JSON null, so the error is valueNotFound
    // under a key that exists.
    const DecodeCase::Row<GoalPlanPreview> rows[] = {
            {"both", DecodeCase::text(previewOf(plan)), GoalPlanPreview {progressReport, fullPlan}},
            {"without a plan", without(previewOf(plan), {"plan"}),
             Failure {Kind::keyNotFound, u"plan"_s}},
            {"a plan whose required part lacks the weekly amount",
             DecodeCase::text(previewOf(
                     plan.patch(R"([{"op": "remove", "path": "/required/perWeek"}])"_json))),
             Failure {Kind::keyNotFound, u"plan.required.perWeek"_s}},
            {"the percent as text", DecodeCase::text(previewWithProgress("percent", "25")),
             Failure {Kind::typeMismatch, u"progress.percent"_s}},
            {"the saved amount as a number", DecodeCase::text(previewWithProgress("saved", 1250.5)),
             Failure {Kind::typeMismatch, u"progress.saved"_s}},
            {"the staleness unknown", DecodeCase::text(previewWithProgress("stale", nullptr)),
             Failure {Kind::valueNotFound, u"progress.stale"_s}},
    };
    DecodeCase::expectRows(rows);
}

// Changes one field at a time in a copy: a top-level text, a value two optionals deep and a flag
// in the figures.
TEST(GoalPlanPreview, EqualOnlyWhenEveryFieldIsEqual)
{
    GoalPlan reworded = fullPlan;
    reworded.message = u"Save about $170 a week."_s;
    EXPECT_FALSE(reworded == fullPlan);

    GoalPlan otherCycle = fullPlan;
    otherCycle.required->perPayPeriod->cycle = u"weekly"_s;
    EXPECT_FALSE(otherCycle == fullPlan) << "nested records compare too";

    GoalProgressReport stale = progressReport;
    stale.stale = true;
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments.
    EXPECT_TRUE((GoalPlanPreview {progressReport, fullPlan}
                 == GoalPlanPreview {progressReport, fullPlan}));
    EXPECT_FALSE((GoalPlanPreview {stale, fullPlan} == GoalPlanPreview {progressReport, fullPlan}));
}

// Labels are translated, so the tests need LanguageTest for choosing the language.
class GoalPlanStatusLabel : public LanguageTest
{
};

// The status stays plain text in the record, so a value without a wording of its own must still
// give a readable label.
TEST_F(GoalPlanStatusLabel, KnownStatusesAreWordedAndOthersSayTheStatusIsUnknown)
{
    storeChoice(u"en"_s);
    // Matching is exact: "NOT_REALISTIC" in capitals and an empty status both fall to the unknown
    // label, just as the unlisted "over_budget" does.
    const struct
    {
        QString status;
        QString label;
    } cases[] = {
            {u"realistic"_s, u"Realistic"_s},
            {u"tight"_s, u"Tight"_s},
            {u"not_realistic"_s, u"Not realistic"_s},
            {u"reached"_s, u"Reached"_s},
            {u"needs_info"_s, u"Needs more info"_s},
            {u"no_date"_s, u"No date"_s},
            {u"over_budget"_s, u"Unknown status"_s},
            {u"NOT_REALISTIC"_s, u"Unknown status"_s},
            {u""_s, u"Unknown status"_s},
    };
    for (const auto &[status, label] : cases) {
        SCOPED_TRACE(status.toStdString());
        EXPECT_EQ(goalPlanStatusLabel(status), label);
    }
    // Changing the language within the test shows that the label is looked up at each call, and
    // that the fallback is translated too.
    storeChoice(u"es"_s);
    EXPECT_EQ(goalPlanStatusLabel(u"paused"_s), u"Estado desconocido"_s);
}

} // namespace
