/*
 * Checks how a safe-to-spend answer is decoded, from the complete figure down to single missing,
 * null or wrongly typed members. The table tests describe each case as a list of edits to one full
 * answer; the edited JSON is turned into bytes and decoded as a whole. When available is false
 * there is no breakdown and the other members are not looked at. When it is true the figure's
 * members stand beside it at the top level, and the first fault among them fails the entire
 * answer.
 */
#include "Models/SafeToSpendResponse.h"
#include "TestSupport/QtPrinters.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::json;

// A figure with every member, optional ones included. Values differ wherever two members could be
// swapped by mistake (income and repayments, a bill's charge and its total, …).
Json fullAnswer()
{
    // Parsed anew on each call, so an edit made for one row cannot reach the next. Some members
    // agree with each other, such as 280.00 prorated plus 40.00 in bills making 320.00 committed,
    // but the decoder reads each one by itself and no test here works one out from another.
    return Json::parse(R"({
        "available": true,
        "currency": "AUD",
        "windowStart": "2024-05-01",
        "windowEnd": "2024-05-14",
        "windowLabel": "until payday",
        "nextIncomeDate": "2024-05-15",
        "nextIncomeKnown": true,
        "daysInWindow": 14,
        "startingBalance": {
            "total": "2450.75",
            "accounts": [{
                "id": "acc-1", "name": "Everyday", "institution": "Harbour Bank",
                "type": "transaction", "amount": "1450.75", "originalAmount": "950.00",
                "originalCurrency": "USD", "includeInSafeToSpend": true
            }]
        },
        "incomeBeforePayday": {
            "total": "300.00",
            "items": [{"id": "inc-1", "label": "Side job", "date": "2024-05-08", "amount": "300.00"}]
        },
        "upcomingBills": {
            "total": "29.98",
            "items": [{
                "id": "rec-1", "merchantName": "Streamly", "category": "entertainment",
                "categoryLabel": "Entertainment", "frequency": "fortnightly", "confirmed": true,
                "dueDates": ["2024-05-02", "2024-05-09"], "amount": "14.99", "total": "29.98",
                "originalAmount": "9.99", "originalCurrency": "USD", "countAsCommitted": false
            }]
        },
        "savingsAndInvestmentPayments": {
            "total": "200.00",
            "items": [{
                "id": "rec-2", "merchantName": "Nestegg Invest", "frequency": "monthly",
                "confirmed": false, "dueDates": ["2024-05-10"], "amount": "200.00",
                "total": "200.00", "countAsCommitted": true
            }]
        },
        "repayments": {
            "total": "150.00",
            "items": [{"id": "rep-1", "label": "Car loan", "date": "2024-05-12", "amount": "150.00"}]
        },
        "budgetsStillToSpend": {
            "included": true,
            "total": "320.00",
            "items": [{
                "budgetId": "bud-1", "category": "groceries", "categoryLabel": "Groceries",
                "remainingInPeriod": "410.00", "prorated": "280.00", "billsDue": "40.00",
                "committed": "320.00",
                "bills": [{
                    "id": "rec-3", "merchantName": "Veg Box", "frequency": "weekly",
                    "confirmed": true, "dueDates": [], "amount": "20.00", "total": "40.00"
                }],
                "sharedBudgetId": "sb-1", "sharedBudgetName": "Household"
            }]
        },
        "buffer": {
            "amount": "150.00", "currency": "AUD", "originalAmount": "100.00",
            "originalCurrency": "USD", "converted": true
        },
        "safeToSpendBeforeFloor": "-12.50",
        "safeToSpend": "0.00",
        "perDay": "0.00",
        "settings": {"bufferAmount": "100.00", "bufferCurrency": "USD", "includeBudgets": true}
    })");
}

// One change to the full answer: the member at `pointer` takes `value`, or is removed when there
// is none. The empty pointer replaces the whole answer.
struct Edit
{
    // A JSON Pointer: steps are parted by slashes and list positions count from zero, as in
    // /upcomingBills/items/0/total.
    std::string pointer;
    // nullptr and std::nullopt differ here. The first stores a JSON null in the member, the second
    // takes the member away, and for a required member the decoder reports these as valueNotFound
    // and keyNotFound.
    std::optional<Json> value;
};

// Works on its own copy of the answer and returns the JSON text as bytes, the form the decoder
// takes. Without edits it only serialises the answer.
QByteArray edited(Json answer, const std::vector<Edit> &edits)
{
    // Edits apply in the order listed, each to the result of those before it, so an edit with the
    // empty pointer belongs first or it discards the earlier ones.
    for (const Edit &edit : edits) {
        const Json::json_pointer pointer(edit.pointer);
        // Assignment creates a last member that does not exist yet, which is how the rows add
        // unknown members such as iban. Removal goes through the parent object: a missing parent
        // throws, but a misspelt last key removes nothing and raises no error. The empty pointer
        // has no parent, so it must come with a value.
        if (edit.value)
            answer[pointer] = *edit.value;
        else
            answer.at(pointer.parent_pointer()).erase(pointer.back());
    }
    // nlohmann::json sorts object keys by name when it writes them, so the text does not keep the
    // order of the members in fullAnswer.
    return QByteArray::fromStdString(answer.dump());
}

// Throws DecodingError when the body does not fit; the tests that expect a fault rely on that.
SafeToSpendResponse safeToSpendResponseDecoded(const QByteArray &body)
{
    return Decoder::parse(body).value<SafeToSpendResponse>();
}

// Compares the decoded members with the text they had in the JSON. Amounts and dates stay strings,
// so "0.00" and "2450.75" must come back character for character.
TEST(SafeToSpendResponseTest, decodesEveryMemberOfAFigure)
{
    const SafeToSpendResponse response = safeToSpendResponseDecoded(edited(fullAnswer(), {}));
    // An assertion rather than an expectation, because the next line dereferences the optional and
    // the test has to stop if it is empty.
    ASSERT_TRUE(response.breakdown);
    const SafeToSpendBreakdown &breakdown = *response.breakdown;

    EXPECT_EQ(breakdown.currency, u"AUD"_s);
    EXPECT_EQ(breakdown.windowStart, u"2024-05-01"_s);
    EXPECT_EQ(breakdown.windowEnd, u"2024-05-14"_s);
    EXPECT_EQ(breakdown.windowLabel, u"until payday"_s);
    EXPECT_EQ(breakdown.nextIncomeDate, u"2024-05-15"_s);
    EXPECT_TRUE(breakdown.nextIncomeKnown);
    // A JSON number, unlike the amounts. Counting both ends, 1 May to 14 May is 14 days, the day
    // before the next income on the 15th.
    EXPECT_EQ(breakdown.daysInWindow, 14);

    EXPECT_EQ(breakdown.startingBalance.total, u"2450.75"_s);
    // Each size is asserted before first() is called, since QList::first needs a list that is not
    // empty.
    ASSERT_EQ(breakdown.startingBalance.accounts.size(), 1);
    // Refers into response, as the other references below do, so response has to stay alive until
    // the last check.
    const SafeToSpendBreakdown::Account &account = breakdown.startingBalance.accounts.first();
    EXPECT_EQ(account.id, u"acc-1"_s);
    EXPECT_EQ(account.name, u"Everyday"_s);
    EXPECT_EQ(account.institution, u"Harbour Bank"_s);
    EXPECT_EQ(account.type, u"transaction"_s);
    // The amount in the breakdown's own currency, while originalAmount keeps the 950.00 USD that
    // the account was sent with.
    EXPECT_EQ(account.amount, u"1450.75"_s);
    EXPECT_EQ(account.originalAmount, u"950.00"_s);
    EXPECT_EQ(account.originalCurrency, u"USD"_s);
    EXPECT_TRUE(account.includeInSafeToSpend);

    EXPECT_EQ(breakdown.incomeBeforePayday.total, u"300.00"_s);
    ASSERT_EQ(breakdown.incomeBeforePayday.items.size(), 1);
    const SafeToSpendBreakdown::ScheduledAmount &income
            = breakdown.incomeBeforePayday.items.first();
    EXPECT_EQ(income.id, u"inc-1"_s);
    EXPECT_EQ(income.label, u"Side job"_s);
    EXPECT_EQ(income.date, u"2024-05-08"_s);
    EXPECT_EQ(income.amount, u"300.00"_s);

    EXPECT_EQ(breakdown.upcomingBills.total, u"29.98"_s);
    ASSERT_EQ(breakdown.upcomingBills.items.size(), 1);
    // Upcoming bills and savings payments share the type Bill. This one has all its optional
    // members set, and the payment further down lacks several.
    const SafeToSpendBreakdown::Bill &bill = breakdown.upcomingBills.items.first();
    EXPECT_EQ(bill.id, u"rec-1"_s);
    EXPECT_EQ(bill.merchantName, u"Streamly"_s);
    EXPECT_EQ(bill.category, u"entertainment"_s);
    EXPECT_EQ(bill.categoryLabel, u"Entertainment"_s);
    EXPECT_EQ(bill.frequency, u"fortnightly"_s);
    EXPECT_TRUE(bill.confirmed);
    // Holds the order of the dates as well as their values.
    EXPECT_EQ(bill.dueDates, (QStringList {u"2024-05-02"_s, u"2024-05-09"_s}));
    EXPECT_EQ(bill.amount, u"14.99"_s);
    EXPECT_EQ(bill.total, u"29.98"_s);
    EXPECT_EQ(bill.originalAmount, u"9.99"_s);
    EXPECT_EQ(bill.originalCurrency, u"USD"_s);
    // The member is an optional bool, so it is compared with false. EXPECT_FALSE would ask whether
    // a value is there and would fail for a flag that was sent as false.
    EXPECT_EQ(bill.countAsCommitted, false);

    EXPECT_EQ(breakdown.savingsAndInvestmentPayments.total, u"200.00"_s);
    ASSERT_EQ(breakdown.savingsAndInvestmentPayments.items.size(), 1);
    const SafeToSpendBreakdown::Bill &payment
            = breakdown.savingsAndInvestmentPayments.items.first();
    EXPECT_EQ(payment.id, u"rec-2"_s);
    EXPECT_FALSE(payment.confirmed);
    // The JSON leaves this key out, and the rest of the payment decodes all the same.
    EXPECT_EQ(payment.category, std::nullopt);
    EXPECT_EQ(payment.countAsCommitted, true);

    EXPECT_EQ(breakdown.repayments.total, u"150.00"_s);
    ASSERT_EQ(breakdown.repayments.items.size(), 1);
    EXPECT_EQ(breakdown.repayments.items.first().id, u"rep-1"_s);
    EXPECT_EQ(breakdown.repayments.items.first().label, u"Car loan"_s);

    // Unlike the other groups, budgets carry a flag of their own next to the total and the items.
    const SafeToSpendBreakdown::BudgetsStillToSpend &budgets = breakdown.budgetsStillToSpend;
    EXPECT_TRUE(budgets.included);
    EXPECT_EQ(budgets.total, u"320.00"_s);
    ASSERT_EQ(budgets.items.size(), 1);
    const SafeToSpendBreakdown::BudgetLine &line = budgets.items.first();
    EXPECT_EQ(line.budgetId, u"bud-1"_s);
    EXPECT_EQ(line.category, u"groceries"_s);
    EXPECT_EQ(line.categoryLabel, u"Groceries"_s);
    EXPECT_EQ(line.remainingInPeriod, u"410.00"_s);
    EXPECT_EQ(line.prorated, u"280.00"_s);
    EXPECT_EQ(line.billsDue, u"40.00"_s);
    EXPECT_EQ(line.committed, u"320.00"_s);
    ASSERT_EQ(line.bills.size(), 1);
    EXPECT_EQ(line.bills.first().id, u"rec-3"_s);
    // An empty list is a valid answer even though the bill has a total of 40.00; the decoder does
    // not weigh one against the other.
    EXPECT_TRUE(line.bills.first().dueDates.isEmpty());
    EXPECT_EQ(line.sharedBudgetId, u"sb-1"_s);
    EXPECT_EQ(line.sharedBudgetName, u"Household"_s);

    // The buffer holds the converted amount and the one it came from, here 150.00 AUD from 100.00
    // USD. The settings further down repeat the 100.00 USD, not the converted amount.
    EXPECT_EQ(breakdown.buffer.amount, u"150.00"_s);
    EXPECT_EQ(breakdown.buffer.currency, u"AUD"_s);
    EXPECT_EQ(breakdown.buffer.originalAmount, u"100.00"_s);
    EXPECT_EQ(breakdown.buffer.originalCurrency, u"USD"_s);
    EXPECT_TRUE(breakdown.buffer.converted);

    // The figure before the floor may be negative, while safeToSpend has been held at zero. Both
    // are decoded as sent.
    EXPECT_EQ(breakdown.safeToSpendBeforeFloor, u"-12.50"_s);
    EXPECT_EQ(breakdown.safeToSpend, u"0.00"_s);
    EXPECT_EQ(breakdown.perDay, u"0.00"_s);
    // shortfall() works from safeToSpendBeforeFloor, so -12.50 gives 12.50 although safeToSpend
    // reads 0.00.
    ASSERT_TRUE(breakdown.shortfall());
    EXPECT_EQ(breakdown.shortfall()->toString(), u"12.50"_s);

    EXPECT_EQ(breakdown.settings.bufferAmount, u"100.00"_s);
    EXPECT_EQ(breakdown.settings.bufferCurrency, u"USD"_s);
    EXPECT_TRUE(breakdown.settings.includeBudgets);
}

// Every row must decode without an error. The rows cover optional members that are missing or
// null, empty lists, text that is no amount or date, and members the decoder does not know.
TEST(SafeToSpendResponseTest, decodesWhatTheServiceMayLeaveOutOrSendOddly)
{
    using Check = std::function<void(const SafeToSpendResponse &)>;
    // For the rows where available is false: the decoder must stop there, even when the figures
    // beside it have types that would otherwise fail.
    const Check noFigure = [](const SafeToSpendResponse &response) {
        EXPECT_EQ(response.breakdown, std::nullopt);
    };
    const struct
    {
        const char *name;
        std::vector<Edit> edits;
        // Apart from noFigure, the checks dereference breakdown without testing it first, so they
        // suit only rows whose answer stays available.
        Check check;
    } cases[] = {
            {"only available, false", {{"", Json {{"available", false}}}}, noFigure},
            {"false beside figures of the wrong type",
             {{"/available", false},
              {"/currency", 5},
              {"/daysInWindow", "fourteen"},
              {"/startingBalance", "n/a"},
              {"/upcomingBills", Json::array()},
              {"/buffer", nullptr},
              {"/settings", nullptr},
              {"/safeToSpend", 12.5}},
             noFigure},
            {"an account without its amounts",
             {{"/startingBalance/accounts/0/amount", std::nullopt},
              {"/startingBalance/accounts/0/originalAmount", std::nullopt},
              {"/startingBalance/accounts/0/originalCurrency", nullptr}},
             [](const SafeToSpendResponse &response) {
                 // Two of the members were removed and originalCurrency was set to null; both ways
                 // must end as an empty optional.
                 const auto &account = response.breakdown->startingBalance.accounts.first();
                 EXPECT_EQ(account.amount, std::nullopt);
                 EXPECT_EQ(account.originalAmount, std::nullopt);
                 EXPECT_EQ(account.originalCurrency, std::nullopt);
             }},
            {"a bill without its optional members",
             {{"/upcomingBills/items/0/category", std::nullopt},
              {"/upcomingBills/items/0/categoryLabel", nullptr},
              {"/upcomingBills/items/0/originalAmount", std::nullopt},
              {"/upcomingBills/items/0/originalCurrency", std::nullopt},
              {"/upcomingBills/items/0/countAsCommitted", std::nullopt},
              {"/upcomingBills/items/0/dueDates", Json::array()}},
             [](const SafeToSpendResponse &response) {
                 const auto &bill = response.breakdown->upcomingBills.items.first();
                 EXPECT_EQ(bill.category, std::nullopt);
                 EXPECT_EQ(bill.categoryLabel, std::nullopt);
                 EXPECT_EQ(bill.originalAmount, std::nullopt);
                 EXPECT_EQ(bill.originalCurrency, std::nullopt);
                 EXPECT_EQ(bill.countAsCommitted, std::nullopt);
                 // The list was sent empty rather than left out, and it stays empty instead of
                 // becoming an error.
                 EXPECT_TRUE(bill.dueDates.isEmpty());
             }},
            {"a budget line without its optional members",
             {{"/budgetsStillToSpend/items/0/sharedBudgetId", std::nullopt},
              {"/budgetsStillToSpend/items/0/sharedBudgetName", nullptr},
              {"/budgetsStillToSpend/items/0/categoryLabel", std::nullopt}},
             [](const SafeToSpendResponse &response) {
                 const auto &line = response.breakdown->budgetsStillToSpend.items.first();
                 EXPECT_EQ(line.sharedBudgetId, std::nullopt);
                 EXPECT_EQ(line.sharedBudgetName, std::nullopt);
                 EXPECT_EQ(line.categoryLabel, std::nullopt);
             }},
            {"a buffer without its original amount",
             {{"/buffer/originalAmount", std::nullopt},
              {"/buffer/originalCurrency", std::nullopt},
              {"/buffer/converted", false}},
             [](const SafeToSpendResponse &response) {
                 // Only the two original members are optional. The converted flag has to be sent,
                 // so this row sets it to false instead of removing it.
                 const auto &buffer = response.breakdown->buffer;
                 EXPECT_EQ(buffer.originalAmount, std::nullopt);
                 EXPECT_EQ(buffer.originalCurrency, std::nullopt);
                 EXPECT_FALSE(buffer.converted);
             }},
            {"every list empty",
             {{"/startingBalance/accounts", Json::array()},
              {"/incomeBeforePayday/items", Json::array()},
              {"/upcomingBills/items", Json::array()},
              {"/savingsAndInvestmentPayments/items", Json::array()},
              {"/repayments/items", Json::array()},
              {"/budgetsStillToSpend/items", Json::array()}},
             [](const SafeToSpendResponse &response) {
                 const SafeToSpendBreakdown &breakdown = *response.breakdown;
                 EXPECT_TRUE(breakdown.startingBalance.accounts.isEmpty());
                 EXPECT_TRUE(breakdown.incomeBeforePayday.items.isEmpty());
                 EXPECT_TRUE(breakdown.upcomingBills.items.isEmpty());
                 EXPECT_TRUE(breakdown.savingsAndInvestmentPayments.items.isEmpty());
                 EXPECT_TRUE(breakdown.repayments.items.isEmpty());
                 EXPECT_TRUE(breakdown.budgetsStillToSpend.items.isEmpty());
             }},
            {"malformed amounts and dates stay as they came",
             {{"/safeToSpend", "twelve"},
              {"/perDay", "nan"},
              {"/safeToSpendBeforeFloor", "-inf"},
              {"/windowEnd", "soon"},
              {"/upcomingBills/items/0/dueDates/0", "2024-13-45"}},
             [](const SafeToSpendResponse &response) {
                 // Only the JSON type is checked while decoding, so text that is no number or date
                 // passes through unchanged.
                 const SafeToSpendBreakdown &breakdown = *response.breakdown;
                 EXPECT_EQ(breakdown.safeToSpend, u"twelve"_s);
                 EXPECT_EQ(breakdown.perDay, u"nan"_s);
                 EXPECT_EQ(breakdown.safeToSpendBeforeFloor, u"-inf"_s);
                 // "-inf" starts with a minus sign but is no readable amount, so it must not turn
                 // into a shortfall.
                 EXPECT_EQ(breakdown.shortfall(), std::nullopt);
                 EXPECT_EQ(breakdown.windowEnd, u"soon"_s);
                 EXPECT_EQ(breakdown.upcomingBills.items.first().dueDates.first(), u"2024-13-45"_s);
             }},
            {"members it does not know, a stray breakdown object among them",
             {{"/breakdown", Json {{"currency", "EUR"}}},
              {"/startingBalance/accounts/0/iban", "hidden"},
              {"/settings/theme", 3}},
             [](const SafeToSpendResponse &response) {
                 // The figure comes from the top level, where currency is AUD; the EUR inside the
                 // stray object must not replace it.
                 EXPECT_EQ(response.breakdown->currency, u"AUD"_s);
             }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        try {
            // The result is a named local because the check takes it by reference and reads into
            // it.
            const SafeToSpendResponse response
                    = safeToSpendResponseDecoded(edited(fullAnswer(), testCase.edits));
            testCase.check(response);
        } catch (const DecodingError &error) {
            // Records the failure and lets the loop go on, so one run shows every row that breaks.
            // Only decoding errors are caught: a pointer that nlohmann::json rejects throws its
            // own exception and ends the test.
            ADD_FAILURE() << error.what();
        }
    }
}

// Every row must throw, and kind, path and missing key must all match. The rows reach into nested
// objects and lists, so they also hold how a path is put together from member names and bracketed
// positions.
TEST(SafeToSpendResponseTest, failsWholeAtTheFirstFaultOfAFigure)
{
    using Kind = DecodingError::Kind;
    const struct
    {
        const char *name;
        // Most rows make one edit, so the fault has a single source. In the last row currency and
        // settings are both null, and the error must name currency.
        std::vector<Edit> edits;
        // A missing member is keyNotFound, a null one valueNotFound and a wrong JSON type
        // typeMismatch. A number that does not fit is dataCorrupted: 14.5 days has the right type
        // but is no whole number, while "14" as text is a typeMismatch.
        Kind kind;
        // For keyNotFound the path stops at the object that lacks the key: a budget line without
        // prorated gives budgetsStillToSpend.items.[0]. For the other kinds it runs on to the
        // faulty member itself. The top level is written <root>.
        QString path;
        // The key that keyNotFound misses; empty for the other kinds.
        QString missingKey;
    } cases[] = {
            {"no available",
             {{"/available", std::nullopt}},
             Kind::keyNotFound,
             u"<root>"_s,
             u"available"_s},
            {"available null", {{"/available", nullptr}}, Kind::valueNotFound, u"available"_s, {}},
            {"available as text", {{"/available", "true"}}, Kind::typeMismatch, u"available"_s, {}},
            {"an answer that is not an object",
             {{"", Json::array({true})}},
             Kind::typeMismatch,
             u"<root>"_s,
             {}},
            {"only available, true",
             {{"", Json {{"available", true}}}},
             Kind::keyNotFound,
             u"<root>"_s,
             u"currency"_s},
            {"an amount as a number",
             {{"/safeToSpend", 0}},
             Kind::typeMismatch,
             u"safeToSpend"_s,
             {}},
            {"a bill's total as a number",
             {{"/upcomingBills/items/0/total", 29.98}},
             Kind::typeMismatch,
             u"upcomingBills.items.[0].total"_s,
             {}},
            {"an optional amount as a number",
             {{"/startingBalance/accounts/0/amount", 1450.75}},
             Kind::typeMismatch,
             u"startingBalance.accounts.[0].amount"_s,
             {}},
            {"days as text", {{"/daysInWindow", "14"}}, Kind::typeMismatch, u"daysInWindow"_s, {}},
            {"days with a fraction",
             {{"/daysInWindow", 14.5}},
             Kind::dataCorrupted,
             u"daysInWindow"_s,
             {}},
            {"an account without its flag",
             {{"/startingBalance/accounts/0/includeInSafeToSpend", std::nullopt}},
             Kind::keyNotFound,
             u"startingBalance.accounts.[0]"_s,
             u"includeInSafeToSpend"_s},
            {"a budget line without its prorated share",
             {{"/budgetsStillToSpend/items/0/prorated", std::nullopt}},
             Kind::keyNotFound,
             u"budgetsStillToSpend.items.[0]"_s,
             u"prorated"_s},
            {"a bill of a budget line without its merchant",
             {{"/budgetsStillToSpend/items/0/bills/0/merchantName", std::nullopt}},
             Kind::keyNotFound,
             u"budgetsStillToSpend.items.[0].bills.[0]"_s,
             u"merchantName"_s},
            {"a payment's commitment as text",
             {{"/savingsAndInvestmentPayments/items/0/countAsCommitted", "yes"}},
             Kind::typeMismatch,
             u"savingsAndInvestmentPayments.items.[0].countAsCommitted"_s,
             {}},
            {"a due date as a number",
             {{"/upcomingBills/items/0/dueDates/1", 20240509}},
             Kind::typeMismatch,
             u"upcomingBills.items.[0].dueDates.[1]"_s,
             {}},
            {"a repayment without its date",
             {{"/repayments/items/0/date", nullptr}},
             Kind::valueNotFound,
             u"repayments.items.[0].date"_s,
             {}},
            {"budgets without their flag",
             {{"/budgetsStillToSpend/included", std::nullopt}},
             Kind::keyNotFound,
             u"budgetsStillToSpend"_s,
             u"included"_s},
            {"a buffer without its conversion flag",
             {{"/buffer/converted", std::nullopt}},
             Kind::keyNotFound,
             u"buffer"_s,
             u"converted"_s},
            {"settings with a null flag",
             {{"/settings/includeBudgets", nullptr}},
             Kind::valueNotFound,
             u"settings.includeBudgets"_s,
             {}},
            {"a group without its total",
             {{"/incomeBeforePayday/total", std::nullopt}},
             Kind::keyNotFound,
             u"incomeBeforePayday"_s,
             u"total"_s},
            {"the first fault in reading order wins",
             {{"/currency", nullptr}, {"/settings", nullptr}},
             Kind::valueNotFound,
             u"currency"_s,
             {}},
    };
    // With only available sent as true, every figure is missing and the error names currency.
    // buffer and budgetsStillToSpend come earlier in the alphabet, so the decoder's own reading
    // order decides which fault is first, not the sorted order of the keys in the text.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        try {
            // The value is thrown away because only the exception matters here.
            safeToSpendResponseDecoded(edited(fullAnswer(), testCase.edits));
            // Reports a row that decoded although it should not have; the loop then goes on to the
            // next one.
            ADD_FAILURE() << "decoded";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), testCase.kind);
            EXPECT_EQ(error.pathText(), testCase.path);
            // Checked apart from the path, since two keys missing from the same object would give
            // the same kind and path.
            EXPECT_EQ(error.missingKey(), testCase.missingKey);
        }
    }
}

// Guards the flat layout: the decoded type has a breakdown member, but the JSON must not have the
// figures under a key of that name.
TEST(SafeToSpendResponseTest, aFigureNestedUnderBreakdownIsNotAFigure)
{
    Json figures = fullAnswer();
    // The flag moves to the outer object, so the figures themselves are complete and only their
    // place is wrong.
    figures.erase("available");
    const Json nested = {{"available", true}, {"breakdown", figures}};
    try {
        safeToSpendResponseDecoded(QByteArray::fromStdString(nested.dump()));
        ADD_FAILURE() << "decoded";
    } catch (const DecodingError &error) {
        // The same error as for an answer with nothing but available set to true: currency is
        // looked for at the top level and the nested object is not consulted.
        EXPECT_EQ(error.kind(), DecodingError::Kind::keyNotFound);
        EXPECT_EQ(error.missingKey(), u"currency"_s);
        EXPECT_EQ(error.pathText(), u"<root>"_s);
    }
}

} // namespace
