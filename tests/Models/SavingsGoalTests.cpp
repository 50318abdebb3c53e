/*
 * Checks how JSON from the service becomes goals, suggestions and goal transactions, and how goal
 * statuses and transaction directions are worded in English and Spanish. Most decoding tests start
 * from one complete JSON object, then decode copies with a key removed, nulled or replaced, so
 * each failure has a single cause. Goal and transaction failures are matched on both the error's
 * kind and the path to the faulty field. The wording tests store a language choice first, because
 * the texts asked for afterwards depend on it.
 */
#include "Models/GoalSuggestion.h"
#include "Models/GoalTransaction.h"
#include "Models/PaginatedResponse.h"
#include "Models/SavingsGoal.h"
#include "Networking/Requests/GoalTransactionDirection.h"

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

// The complete goal the tests below vary by copy. Amounts are strings, and its figures agree:
// 5000.00 less 1250.50 leaves 3749.50, and the share saved, 25.01%, is given as the whole number
// 25.
const nlohmann::json goal = R"({"id": "goal-3f2a", "name": "Emergency fund",
    "goalType": "savings", "targetAmount": "5000.00", "currentAmount": "1250.50",
    "accountId": "acc-savings-01", "accountName": "Everyday Saver", "accountShared": false,
    "deadline": "2025-12-31", "suggestDate": true, "status": "active", "xpAwarded": 120,
    "currency": "AUD", "icon": "shield",
    "progress": {"saved": "1250.50", "target": "5000.00", "remaining": "3749.50",
                 "percent": 25, "currency": "AUD", "asOf": "2025-06-04", "stale": true},
    "plan": {"status": "no_date", "reasonCode": "no_account",
             "message": "Link an account to plan."}})"_json;

// Keys that may be missing or null without failing the goal. A key added here also needs its own
// nullopt expectation in the test that loops over them.
const char *const goalOptionals[] = {"accountId",   "accountName", "accountShared", "deadline",
                                     "suggestDate", "currency",    "progress",      "plan"};

// Goals have no equality: the failure rows say where, and the rows that decode are read below.
void expectGoalFailure(const char *name, const QByteArray &json, const Failure &failure)
{
    // A failed check reports a line in this shared helper, so the trace is what tells which row it
    // came from.
    SCOPED_TRACE(name);
    try {
        Decoder::parse(json).value<PaginatedResponse<SavingsGoal>>();
        // Reached only when decoding did not throw; without it, a bad page that decodes would pass
        // unnoticed.
        ADD_FAILURE() << "decoded, but should fail at " << failure.path.toStdString();
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.kind(), failure.kind) << error.what();
        EXPECT_EQ(DecodeCase::faultPath(error), failure.path);
    }
}

// Puts the intact goal at index 0 and the given one at index 1, which is why expected paths start
// with "results.[1]". The good first goal also shows that one readable entry does not save the
// page.
QByteArray pageOf(const QByteArray &goalJson)
{
    return "{\"count\": 2, \"results\": [" + DecodeCase::text(goal) + ", " + goalJson + "]}";
}

TEST(SavingsGoal, DecodesEveryFieldWithTheFiguresAndPlanItCarries)
{
    const SavingsGoal decoded = Decoder::parse(DecodeCase::text(goal)).value<SavingsGoal>();
    EXPECT_EQ(decoded.id, u"goal-3f2a"_s);
    EXPECT_EQ(decoded.name, u"Emergency fund"_s);
    EXPECT_EQ(decoded.goalType, u"savings"_s);
    EXPECT_EQ(decoded.targetAmount, u"5000.00"_s);
    EXPECT_EQ(decoded.currentAmount, u"1250.50"_s);
    EXPECT_EQ(decoded.accountId, u"acc-savings-01"_s);
    EXPECT_EQ(decoded.accountName, u"Everyday Saver"_s);
    // The field is optional, and an empty optional does not equal false, so this also proves the
    // flag was read.
    EXPECT_EQ(decoded.accountShared, false);
    EXPECT_EQ(decoded.deadline, u"2025-12-31"_s);
    EXPECT_EQ(decoded.suggestDate, true);
    EXPECT_EQ(decoded.status, u"active"_s);
    EXPECT_EQ(decoded.xpAwarded, 120);
    EXPECT_EQ(decoded.currency, u"AUD"_s);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. An empty optional would fail the comparison too.
    EXPECT_EQ(decoded.progress,
              (GoalProgressReport {u"1250.50"_s, u"5000.00"_s, u"3749.50"_s, 25, u"AUD"_s,
                                   u"2025-06-04"_s, true}));
    EXPECT_EQ(decoded.plan,
              (GoalPlan {u"no_date"_s, u"no_account"_s, u"Link an account to plan."_s}));
}

TEST(SavingsGoal, TheEightOptionalFieldsMayBeAbsentOrNull)
{
    nlohmann::json absent = goal;
    nlohmann::json nulls = goal;
    for (const char *key : goalOptionals) {
        absent.erase(key);
        // Assigning null keeps the key in the object, unlike erase above, so the two copies
        // exercise different inputs that must decode alike.
        nulls[key] = nullptr;
    }
    for (const auto &[name, json] : {std::pair {"absent", absent}, std::pair {"null", nulls}}) {
        SCOPED_TRACE(name);
        const SavingsGoal decoded = Decoder::parse(DecodeCase::text(json)).value<SavingsGoal>();
        EXPECT_EQ(decoded.accountId, std::nullopt);
        EXPECT_EQ(decoded.accountName, std::nullopt);
        EXPECT_EQ(decoded.accountShared, std::nullopt);
        EXPECT_EQ(decoded.deadline, std::nullopt);
        EXPECT_EQ(decoded.suggestDate, std::nullopt);
        EXPECT_EQ(decoded.currency, std::nullopt);
        EXPECT_EQ(decoded.progress, std::nullopt);
        EXPECT_EQ(decoded.plan, std::nullopt);
        // A required field still arrives, so the empty optionals do not come from a goal left
        // blank.
        EXPECT_EQ(decoded.id, u"goal-3f2a"_s);
    }
}

TEST(SavingsGoal, OneGoalThatDoesNotDecodeFailsTheWholePage)
{
    // Each row breaks one thing in the second goal. Optional covers absent or null, not a wrong
    // type, so "yes" for accountShared still fails; likewise a plan that is present must be whole,
    // and its error path reaches down to plan.message.
    const struct
    {
        const char *name;
        QByteArray json;
        Failure failure;
    } cases[] = {
            {"without XP",
             without(goal, {"xpAwarded"}),
             {Kind::keyNotFound, u"results.[1].xpAwarded"_s}},
            {"the target as a number",
             with(goal, "targetAmount", 5000),
             {Kind::typeMismatch, u"results.[1].targetAmount"_s}},
            {"a shared flag in words, although optional",
             with(goal, "accountShared", "yes"),
             {Kind::typeMismatch, u"results.[1].accountShared"_s}},
            {"a plan without its message",
             with(goal, "plan", R"({"status": "tight", "reasonCode": "ok"})"_json),
             {Kind::keyNotFound, u"results.[1].plan.message"_s}},
    };
    for (const auto &[name, json, failure] : cases)
        expectGoalFailure(name, pageOf(json), failure);
}

TEST(GoalSuggestion, EveryFieldIsRequiredAndTheAmountIsText)
{
    const nlohmann::json suggestion = R"({"name": "Holiday", "description": "A trip in spring.",
        "suggestedAmount": "1500.00", "icon": "airplane", "goalType": "savings"})"_json;
    const GoalSuggestion decoded
            = Decoder::parse(DecodeCase::text(suggestion)).value<GoalSuggestion>();
    EXPECT_EQ(decoded.name, u"Holiday"_s);
    EXPECT_EQ(decoded.description, u"A trip in spring."_s);
    EXPECT_EQ(decoded.suggestedAmount, u"1500.00"_s);
    EXPECT_EQ(decoded.icon, u"airplane"_s);
    EXPECT_EQ(decoded.goalType, u"savings"_s);

    // The same digits as a JSON number are refused, as the amount must arrive as text. Here only
    // the exception's type is checked, not its kind or path.
    EXPECT_THROW(Decoder::parse(with(suggestion, "suggestedAmount", 1500)).value<GoalSuggestion>(),
                 DecodingError);
    EXPECT_THROW(Decoder::parse(without(suggestion, {"icon"})).value<GoalSuggestion>(),
                 DecodingError);
}

TEST(GoalTransaction, IsATransactionObjectWithARunningTotal)
{
    const nlohmann::json transaction = R"({"id": "txn-0193",
        "transactionDate": "2025-06-01T09:15:00Z", "amount": "200.00",
        "transactionType": "credit", "description": "Transfer to saver", "isIncome": false,
        "runningTotal": "1250.50"})"_json;
    // The transaction part shared by both rows that decode, so they differ only in the running
    // total.
    Transaction bankTransaction;
    bankTransaction.id = u"txn-0193"_s;
    bankTransaction.transactionDate = u"2025-06-01T09:15:00Z"_s;
    bankTransaction.amount = u"200.00"_s;
    bankTransaction.transactionType = u"credit"_s;
    bankTransaction.description = u"Transfer to saver"_s;

    // Each row expects either a decoded value or a failure. The transaction's keys sit beside
    // runningTotal in one object, so a missing amount is reported as "amount", with no parent in
    // the path.
    const DecodeCase::Row<GoalTransaction> rows[] = {
            {"with a running total", DecodeCase::text(transaction),
             GoalTransaction {bankTransaction, u"1250.50"_s}},
            {"without one", without(transaction, {"runningTotal"}),
             GoalTransaction {bankTransaction, std::nullopt}},
            {"a running total as a number", with(transaction, "runningTotal", 1250.5),
             Failure {Kind::typeMismatch, u"runningTotal"_s}},
            {"a transaction part that does not decode", without(transaction, {"amount"}),
             Failure {Kind::keyNotFound, u"amount"_s}},
    };
    DecodeCase::expectRows(rows);
}

class GoalStatusLabel : public LanguageTest
{
};

TEST_F(GoalStatusLabel, KnownStatusesAreWordedExactlyAndOthersSayTheStatusIsUnknown)
{
    storeChoice(u"en"_s);
    // Matching is exact: "complete" lacks the final "d" and "ACTIVE" differs only in case, so both
    // get the unknown label.
    const struct
    {
        QString status;
        QString label;
    } cases[] = {
            {u"active"_s, u"Active"_s},         {u"completed"_s, u"Completed"_s},
            {u"cancelled"_s, u"Cancelled"_s},   {u"complete"_s, u"Unknown status"_s},
            {u"ACTIVE"_s, u"Unknown status"_s},
    };
    for (const auto &[status, label] : cases) {
        SCOPED_TRACE(status.toStdString());
        EXPECT_EQ(goalStatusLabel(status), label);
    }
    // Changing the choice mid-test shows that the label follows the language stored at the time of
    // the call.
    storeChoice(u"es"_s);
    EXPECT_EQ(goalStatusLabel(u"paused"_s), u"Estado desconocido"_s);
}

class GoalTransactionDirectionTitle : public LanguageTest
{
};

TEST_F(GoalTransactionDirectionTitle, TheFilterOffersMoneyInThenAllInEitherLanguage)
{
    // Collects titles in the order of allCases(), and the list comparison below is sensitive to
    // that order. It runs again after each storeChoice, so titles are asked for in the new
    // language.
    const auto titles = [] {
        QStringList offered;
        for (const GoalTransactionDirection direction : GoalTransactionDirection::allCases())
            offered << direction.title();
        return offered;
    };
    storeChoice(u"en"_s);
    EXPECT_EQ(titles(), (QStringList {u"Money in"_s, u"All"_s}));
    storeChoice(u"es"_s);
    EXPECT_EQ(titles(), (QStringList {u"Entradas"_s, u"Todas"_s}));
}

} // namespace
