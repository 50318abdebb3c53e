/*
 * Pins down how the widget summary is read from the service's JSON, written back, and turned into
 * what a widget shows: the choice of budgets, their names, bill amounts and due days. fullSummary
 * and expectedFullSummary describe the same summary as JSON and as a value. Tests copy one of
 * them, change a field or two, and pass the result through decoded, written or a method of the
 * value. Most rules are tables of cases run in a loop, with SCOPED_TRACE naming the case that
 * fails. The tests of names also use the shared listed names, which have to be put back
 * afterwards.
 */
#include "Shared/BudgetSelection.h"
#include "Shared/CategoryName.h"
#include "Shared/WidgetSummary.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/JsonBody.h"

#include "TestSupport/QtPrinters.h"

#include <QTimeZone>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace {

// Every field the service may send, and a key it might add later at each level.
json fullSummary()
{
    // Parsed afresh on each call, so a test may change its copy freely. The unknown futureKey
    // holds an object, a number, null or text depending on its place, so skipping it must not
    // depend on its type.
    return json::parse(R"({
        "generatedAt": "2026-01-24T08:15:02Z",
        "dataAsOf": "2026-01-24T07:58:40Z",
        "currency": "AUD",
        "hasBank": true,
        "refreshAfterSeconds": 1800,
        "futureKey": {"anything": [1, 2]},
        "safeToSpend": {
            "available": true, "amount": "412.35", "perDay": "68.72", "daysInWindow": 6,
            "windowLabel": "Until payday", "nextIncomeDate": "2026-01-30", "futureKey": 1
        },
        "budgets": [{
            "id": "b-1", "category": "Dining", "categoryLabel": "Eating out", "limit": "300.00",
            "spent": "318.40", "remaining": "-18.40", "fraction": 1.0613, "status": "over",
            "periodEnd": "2026-01-31", "daysLeft": 7, "futureKey": null
        }],
        "bills": [{
            "id": "rx-1", "merchantName": "Harbour Energy", "amount": "142.60",
            "dueDate": "2026-01-26", "futureKey": "x"
        }]
    })");
}

// Has to match fullSummary field for field; change both together. Money stays the text that was
// sent, so 318.40 keeps its last zero, while fraction is a double.
const WidgetSummary expectedFullSummary {.generatedAt = u"2026-01-24T08:15:02Z"_s,
                                         .dataAsOf = u"2026-01-24T07:58:40Z"_s,
                                         .currency = u"AUD"_s,
                                         .hasBank = true,
                                         .refreshAfterSeconds = 1800,
                                         .safeToSpend = {.available = true,
                                                         .amount = u"412.35"_s,
                                                         .perDay = u"68.72"_s,
                                                         .daysInWindow = 6,
                                                         .windowLabel = u"Until payday"_s,
                                                         .nextIncomeDate = u"2026-01-30"_s},
                                         .budgets = {{.id = u"b-1"_s,
                                                      .category = u"Dining"_s,
                                                      .categoryLabel = u"Eating out"_s,
                                                      .limit = u"300.00"_s,
                                                      .spent = u"318.40"_s,
                                                      .remaining = u"-18.40"_s,
                                                      .fraction = 1.0613,
                                                      .status = BudgetStatus::over,
                                                      .periodEnd = u"2026-01-31"_s,
                                                      .daysLeft = 7}},
                                         .bills = {{.id = u"rx-1"_s,
                                                    .merchantName = u"Harbour Energy"_s,
                                                    .amount = u"142.60"_s,
                                                    .dueDate = u"2026-01-26"_s}}};

// Throws DecodingError when the document breaks a rule; the rejection test relies on this.
WidgetSummary decoded(const json &document)
{
    return Decoder::parse(QByteArray::fromStdString(document.dump())).value<WidgetSummary>();
}

// Parsed back into json so that tests compare members and values, not the order or spacing of the
// text.
json written(const WidgetSummary &summary)
{
    return json::parse(summary.toJson().toJson().toStdString());
}

TEST(WidgetSummary, ReadsEveryFieldAndIgnoresKeysItDoesNotKnow)
{
    EXPECT_EQ(decoded(fullSummary()), expectedFullSummary);
}

// Each case is decoded, written and decoded again, and both values must agree. That proves writing
// loses nothing reading had kept, without fixing the exact text.
TEST(WidgetSummary, ReadsWhatItWroteAndWritesNoNulls)
{
    const struct
    {
        const char *name;
        std::function<void(json &)> change;
    } cases[] = {
            {"every field",
             [](json &) {
             }},
            {"no optional field",
             [](json &document) {
                 document.erase("dataAsOf");
                 // Replaces the whole object, leaving only the one field that is required in it.
                 document["safeToSpend"] = {{"available", false}};
                 document["budgets"][0].erase("categoryLabel");
             }},
            {"optional fields null",
             [](json &document) {
                 // A null optional reads the same as an absent one, and the check for null below
                 // shows that it is then left out when written.
                 document["dataAsOf"] = nullptr;
                 for (const char *key :
                      {"amount", "perDay", "daysInWindow", "windowLabel", "nextIncomeDate"})
                     document["safeToSpend"][key] = nullptr;
                 document["budgets"][0]["categoryLabel"] = nullptr;
             }},
            {"no budgets or bills",
             [](json &document) {
                 document["budgets"] = json::array();
                 document["bills"] = json::array();
             }},
            {"extreme figures",
             [](json &document) {
                 // The largest and smallest 64-bit integers. A detour through a double would
                 // change the first, since 9223372036854775807 is not representable there and
                 // rounds up by one.
                 document["refreshAfterSeconds"] = std::numeric_limits<qint64>::max();
                 document["budgets"][0]["daysLeft"] = std::numeric_limits<qint64>::min();
                 // This sum is 0.30000000000000004, which needs 17 significant digits; a writer
                 // using fewer would give back a different double.
                 document["budgets"][0]["fraction"] = 0.1 + 0.2;
             }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        json document = fullSummary();
        testCase.change(document);
        const WidgetSummary summary = decoded(document);
        const json rewritten = written(summary);

        EXPECT_EQ(decoded(rewritten), summary);
        // Searching the whole text covers every level at once. It works because no text in
        // fullSummary contains the word null.
        EXPECT_EQ(rewritten.dump().find("null"), std::string::npos) << rewritten.dump();
        EXPECT_FALSE(rewritten.contains("futureKey"));
    }
}

TEST(WidgetSummary, MissingBillsReadAsNoneAndAreWrittenAsAnEmptyList)
{
    // bills is lenient where budgets is not: null or absent gives an empty list, while a missing
    // budgets rejects the summary.
    for (const bool asNull : {false, true}) {
        SCOPED_TRACE(asNull ? "null" : "absent");
        json document = fullSummary();
        if (asNull)
            document["bills"] = nullptr;
        else
            document.erase("bills");

        const WidgetSummary summary = decoded(document);

        EXPECT_TRUE(summary.bills.isEmpty());
        // The key is written even when the list is empty, so a reader of the output always finds
        // an array; at throws if it is missing.
        EXPECT_EQ(written(summary).at("bills"), json::array());
    }
}

// A status the enum does not know is not an error, but its text is lost: paused reads as onTrack
// and goes out as on_track. A status that is not text at all is still rejected.
TEST(WidgetSummary, AnUnknownStatusReadsAsOnTrackAndIsWrittenSo)
{
    json document = fullSummary();
    document["budgets"][0]["status"] = "paused";

    const WidgetSummary summary = decoded(document);

    EXPECT_EQ(summary.budgets.at(0).status, BudgetStatus::onTrack);
    EXPECT_EQ(written(summary)["budgets"][0]["status"], "on_track");
}

TEST(WidgetSummary, RejectsTheWholeSummaryForAnyBrokenRule)
{
    using Kind = DecodingError::Kind;
    const struct
    {
        const char *name;
        std::function<void(json &)> change;
        // The kinds differ by cause. A wrong JSON type is typeMismatch, a null in a required field
        // is valueNotFound, and a number that does not fit the integer, such as 2.5 or
        // 18446744073709551615, is dataCorrupted.
        Kind kind;
        // For a missing key the path names the object that lacks it, so a bill without dueDate
        // gives bills.[0] and a missing top-level key gives <root>. For a bad value it names the
        // value itself, as in budgets.[0].limit.
        QString path;
    } cases[] = {
            {"no budgets", [](json &d) { d.erase("budgets"); }, Kind::keyNotFound, u"<root>"_s},
            {"safe to spend null", [](json &d) { d["safeToSpend"] = nullptr; }, Kind::valueNotFound,
             u"safeToSpend"_s},
            {"limit as a number", [](json &d) { d["budgets"][0]["limit"] = 300; },
             Kind::typeMismatch, u"budgets.[0].limit"_s},
            {"bill id as a number", [](json &d) { d["bills"][0]["id"] = 17; }, Kind::typeMismatch,
             u"bills.[0].id"_s},
            {"optional amount as a number", [](json &d) { d["safeToSpend"]["amount"] = 412.35; },
             Kind::typeMismatch, u"safeToSpend.amount"_s},
            {"optional date as a number", [](json &d) { d["dataAsOf"] = 5; }, Kind::typeMismatch,
             u"dataAsOf"_s},
            {"status as a number", [](json &d) { d["budgets"][0]["status"] = 2; },
             Kind::typeMismatch, u"budgets.[0].status"_s},
            {"fraction as text", [](json &d) { d["budgets"][0]["fraction"] = "0.5"; },
             Kind::typeMismatch, u"budgets.[0].fraction"_s},
            {"days left with a fraction", [](json &d) { d["budgets"][0]["daysLeft"] = 2.5; },
             Kind::dataCorrupted, u"budgets.[0].daysLeft"_s},
            {"refresh interval as text", [](json &d) { d["refreshAfterSeconds"] = "1800"; },
             Kind::typeMismatch, u"refreshAfterSeconds"_s},
            {"refresh interval beyond 64 bits",
             [](json &d) { d["refreshAfterSeconds"] = 18446744073709551615ULL; },
             Kind::dataCorrupted, u"refreshAfterSeconds"_s},
            {"has bank as a number", [](json &d) { d["hasBank"] = 1; }, Kind::typeMismatch,
             u"hasBank"_s},
            {"an incomplete bill", [](json &d) { d["bills"][0].erase("dueDate"); },
             Kind::keyNotFound, u"bills.[0]"_s},
            {"snake_case keys",
             [](json &d) {
                 // The value is still there under the other spelling, so the failure shows that
                 // keys are matched exactly and not converted.
                 d["generated_at"] = d["generatedAt"];
                 d.erase("generatedAt");
             },
             Kind::keyNotFound, u"<root>"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        json document = fullSummary();
        testCase.change(document);
        try {
            decoded(document);
            // Reached only when decoding did not throw. Without it, a case that is wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "decoded";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), testCase.kind) << error.what();
            EXPECT_EQ(error.pathText(), testCase.path);
        }
    }
}

TEST(WidgetSummary, CannotWriteAFractionJsonCannotCarry)
{
    WidgetSummary summary = expectedFullSummary;
    // JSON has no way to write NaN, so toJson throws instead of putting something in its place
    // that would not read back as a fraction.
    summary.budgets[0].fraction = std::numeric_limits<double>::quiet_NaN();

    EXPECT_THROW(summary.toJson(), std::invalid_argument);
}

// Keeps order and duplicates, so comparing the lists checks the sequence as well as the members.
QStringList ids(const QList<WidgetBudget> &budgets)
{
    QStringList list;
    for (const WidgetBudget &budget : budgets)
        list.append(budget.id);
    return list;
}

TEST(WidgetSummary, PutsTheChosenBudgetFirstAndNeverReordersTheRest)
{
    WidgetSummary summary = expectedFullSummary;
    summary.budgets.clear();
    // C comes twice to show which of two budgets with the same id is chosen and that the other is
    // still kept.
    for (const QString &id : {u"A"_s, u"B"_s, u"C"_s, u"C"_s}) {
        WidgetBudget budget = expectedFullSummary.budgets.at(0);
        budget.id = id;
        // The size before the append is the budget's index, so A, B, C and C get 0, 1, 2 and 3.
        // This is the only field besides their place that tells the two C budgets apart.
        budget.spent = u"spent of "_s + QString::number(summary.budgets.size());
        summary.budgets.append(budget);
    }
    const struct
    {
        const char *name;
        BudgetSelection selection;
        // Applied after the chosen budget has moved to the front. C with a limit of 3 gives C, A,
        // B and cuts off the second C; with a limit of 1 it gives C, although C is third in the
        // list. Zero or less gives an empty list, and a limit beyond the size gives all there are.
        qsizetype limit;
        QStringList expected;
    } cases[] = {
            {"most at risk, one", BudgetSelection::mostAtRisk(), 1, {u"A"_s}},
            {"most at risk, more than there are",
             BudgetSelection::mostAtRisk(),
             9,
             {u"A"_s, u"B"_s, u"C"_s, u"C"_s}},
            {"chosen, three", BudgetSelection::budget(u"C"_s), 3, {u"C"_s, u"A"_s, u"B"_s}},
            {"chosen, one", BudgetSelection::budget(u"C"_s), 1, {u"C"_s}},
            {"chosen, the first", BudgetSelection::budget(u"A"_s), 3, {u"A"_s, u"B"_s, u"C"_s}},
            {"an id no budget has", BudgetSelection::budget(u"Z"_s), 3, {u"A"_s, u"B"_s, u"C"_s}},
            {"none wanted", BudgetSelection::budget(u"C"_s), 0, {}},
            {"a negative limit", BudgetSelection::mostAtRisk(), -1, {}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // An id that no budget has falls back to the list's own order, the same answer as
        // mostAtRisk, so a widget set to a vanished budget still shows something.
        EXPECT_EQ(ids(summary.budgetsFor(testCase.selection, testCase.limit)), testCase.expected);
    }
    // Of two budgets with the chosen id, the first is the one shown.
    EXPECT_EQ(summary.budgetsFor(BudgetSelection::budget(u"C"_s), 1).at(0).spent, u"spent of 2"_s);
}

// Selections are compared by value: two built separately are equal when they make the same choice
// with the same id.
TEST(BudgetSelection, IsEqualOnlyForTheSameChoice)
{
    EXPECT_EQ(BudgetSelection::mostAtRisk(), BudgetSelection::mostAtRisk());
    EXPECT_EQ(BudgetSelection::budget(u"A"_s), BudgetSelection::budget(u"A"_s));
    EXPECT_NE(BudgetSelection::budget(u"A"_s), BudgetSelection::budget(u"B"_s));
    EXPECT_NE(BudgetSelection::budget(u""_s), BudgetSelection::mostAtRisk());
}

TEST(WidgetBudget, IsNamedByTheServiceLabelElseTheListedNameElseTheCategory)
{
    // The listed names are shared across the process, so this replacement is visible outside this
    // test until it is undone below.
    CategoryName::ListedNames::shared()->replace({{u"Dining"_s, u"Dining out"_s}});
    const struct
    {
        const char *name;
        QString category;
        // A label made only of blanks counts as none and falls through to the listed name, then to
        // the category. A label with any visible text wins and is not trimmed, so its outer spaces
        // stay.
        std::optional<QString> label;
        QString expected;
    } cases[] = {
            {"service label", u"Dining"_s, u"Eating out"_s, u"Eating out"_s},
            {"label kept with its spaces", u"Dining"_s, u"  Eating out "_s, u"  Eating out "_s},
            {"blank label, listed", u"Dining"_s, u" \t "_s, u"Dining out"_s},
            {"no label, listed", u"Dining"_s, std::nullopt, u"Dining out"_s},
            {"blank label, not listed", u"Pets"_s, u"  "_s, u"Pets"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        WidgetBudget budget = expectedFullSummary.budgets.at(0);
        budget.category = testCase.category;
        budget.categoryLabel = testCase.label;
        // EXPECT rather than ASSERT, so that a failing case does not leave the test before the
        // shared names are reset.
        EXPECT_EQ(budget.displayName(), testCase.expected);
    }
    // Empties the list again, so later tests in this process do not see Dining renamed.
    CategoryName::ListedNames::shared()->replace({});
}

// Narrower than WireMoney::read, which takes .5, 5. and 1e3: here there must be digits on both
// sides of a point and no exponent. A single newline at the end is let through and dropped, but
// two are refused, as are blanks, a plus sign, grouping and non-ASCII digits.
TEST(WidgetBill, ReadsOnlyPlainDecimalAmounts)
{
    const struct
    {
        QString amount;
        std::optional<QString> expected;
    } cases[] = {
            {u"142"_s, u"142"_s},     {u"-18"_s, u"-18"_s},       {u"142.60"_s, u"142.60"_s},
            {u"-0.05"_s, u"-0.05"_s}, {u"16.99\n"_s, u"16.99"_s}, {u"+5"_s, std::nullopt},
            {u" 5"_s, std::nullopt},  {u"5 "_s, std::nullopt},    {u"1,000"_s, std::nullopt},
            {u"5."_s, std::nullopt},  {u".5"_s, std::nullopt},    {u"1e3"_s, std::nullopt},
            {u"-"_s, std::nullopt},   {u""_s, std::nullopt},      {u"5\n\n"_s, std::nullopt},
            {u"nan"_s, std::nullopt}, {u"١٢"_s, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.amount.toStdString());
        WidgetBill bill = expectedFullSummary.bills.at(0);
        bill.amount = testCase.amount;
        const std::optional<Decimal> amount = bill.decimalAmount();
        // Fatal, so a case that reads when it should not, or the reverse, stops before the values
        // are compared.
        ASSERT_EQ(amount.has_value(), testCase.expected.has_value());
        if (amount) {
            // Compared as text to show that the scale survives: 142.60 must not become 142.6.
            EXPECT_EQ(amount->toString(), *testCase.expected);
        }
    }
}

TEST(WidgetBill, DueDayIsTheStartOfAnExistingDayInTheZone)
{
    // Chosen for a daylight-saving change on 2026-04-05 and a half-hour offset.
    const QTimeZone adelaide("Australia/Adelaide");
    // Stops here where the system has no data for the zone, instead of failing each case below for
    // the same reason.
    ASSERT_TRUE(adelaide.isValid());
    const struct
    {
        QString dueDate;
        // Midnight in Adelaide as UTC. In January the offset is +10:30, so the 26th starts at
        // 13:30Z on the 25th. On 2026-04-05 the clocks go back only after midnight, so that day
        // still uses +10:30, while the 6th starts at +09:30, which is 14:30Z.
        std::optional<QString> expectedUtc;
    } cases[] = {
            {u"2026-01-26"_s, u"2026-01-25T13:30:00Z"_s},
            {u"2026-1-6"_s, u"2026-01-05T13:30:00Z"_s},
            {u"+2026-+04-05"_s, u"2026-04-04T13:30:00Z"_s},
            {u"2026-04-06"_s, u"2026-04-05T14:30:00Z"_s},
            {u"2028-02-29"_s, u"2028-02-28T13:30:00Z"_s},
            {u"2026-02-30"_s, std::nullopt},
            {u"2026-02-29"_s, std::nullopt},
            {u"2026-13-01"_s, std::nullopt},
            {u"2026-00-10"_s, std::nullopt},
            {u"2026-01-26T00:00:00"_s, std::nullopt},
            {u"2026-01"_s, std::nullopt},
            {u"2026-01-26-01"_s, std::nullopt},
            {u""_s, std::nullopt},
            {u"-2026-01-26"_s, std::nullopt},
            {u"2026--01"_s, std::nullopt},
            {u"2026-01- 26"_s, std::nullopt},
            {u"99999999999-01-01"_s, std::nullopt},
            {u"99999999999999999999-01-01"_s, std::nullopt},
    };
    // The date is taken as exactly three numbers between hyphens. Missing zero padding and plus
    // signs are accepted; an empty part, an inner blank, a time or a fourth part is not. The day
    // must also exist, so 2028-02-29 reads and 2026-02-29 does not. Years too large for 32 or even
    // 64 bits give no day rather than wrapping round to another one.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.dueDate.toStdString());
        WidgetBill bill = expectedFullSummary.bills.at(0);
        bill.dueDate = testCase.dueDate;
        const std::optional<QDateTime> day = bill.dueDay(adelaide);
        ASSERT_EQ(day.has_value(), testCase.expectedUtc.has_value());
        if (day) {
            // Converted to UTC first, so the result depends on the moment alone and not on how the
            // zone is printed.
            EXPECT_EQ(day->toUTC().toString(Qt::ISODate), *testCase.expectedUtc);
        }
    }
}

} // namespace
