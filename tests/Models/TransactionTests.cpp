/*
 * Checks how a transaction is read from JSON, how two transactions compare, and how one takes
 * another's place in a list. The tests build on a pair that must stay in step: a full JSON object
 * and the same data written out as a C++ value. A test changes one side or both, decodes the JSON
 * from its text, and compares the result with the expected value or the error's kind and path.
 */
#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "TestSupport/QtPrinters.h"

#include "Models/DecodeCase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// Returns a new object on each call, so a test may change it freely. A member added here needs its
// counterpart in everyMemberDecoded, and in optionalKeys if it may be absent.
nlohmann::json transactionEveryMember()
{
    return R"({
        "id": "tx-2",
        "transactionDate": "2026-03-01T09:30:00.123+10:00",
        "amount": "-12.50",
        "currency": "AUD",
        "originalAmount": "-8.10",
        "originalCurrency": "USD",
        "transactionType": "debit",
        "description": "CARD PURCHASE BLUE COFFEE",
        "merchantName": "Blue Coffee Co",
        "category": "Dining",
        "categoryLabel": "Eating out",
        "isIncome": false,
        "accountId": "acc-1",
        "accountName": "Everyday",
        "institution": "Harbour Bank",
        "roundup": {"amount": "0.50", "currency": "AUD", "invested": true},
        "originalCategory": "Groceries",
        "isRecategorised": true,
        "tags": [{"id": "tag-1", "name": "Trips"}, {"id": "tag-2", "name": "Work"}],
        "sharedBudgetId": "sb-7"
    })"_json;
}

// Goes through JSON text, so the parser is exercised along with the member decoding. A
// DecodingError is not caught here and fails the calling test.
Transaction transactionDecode(const nlohmann::json &json)
{
    return Decoder::parse(DecodeCase::text(json)).value<Transaction>();
}

// Spelled out rather than decoded, so a decoding mistake cannot appear on both sides of a
// comparison. Designated initialisers have to follow the order in which Transaction declares its
// members.
Transaction everyMemberDecoded()
{
    return {
            .id = u"tx-2"_s,
            .transactionDate = u"2026-03-01T09:30:00.123+10:00"_s,
            .amount = u"-12.50"_s,
            .currency = u"AUD"_s,
            .originalAmount = u"-8.10"_s,
            .originalCurrency = u"USD"_s,
            .transactionType = u"debit"_s,
            .description = u"CARD PURCHASE BLUE COFFEE"_s,
            .merchantName = u"Blue Coffee Co"_s,
            .category = u"Dining"_s,
            .categoryLabel = u"Eating out"_s,
            .isIncome = false,
            .accountId = u"acc-1"_s,
            .accountName = u"Everyday"_s,
            .institution = u"Harbour Bank"_s,
            .roundup = TransactionRoundup {u"0.50"_s, u"AUD"_s, true},
            .originalCategory = u"Groceries"_s,
            .isRecategorised = true,
            .tags = QList<TransactionTagRef> {{u"tag-1"_s, u"Trips"_s}, {u"tag-2"_s, u"Work"_s}},
            .sharedBudgetId = u"sb-7"_s,
    };
}

// Of the 20 members in the full object these 15 may be absent or null; the other five are the ones
// requiredOnly sets. An optional key left off this list would stay in the JSON and break the
// comparison with requiredOnly.
const char *const optionalKeys[] {
        "currency", "originalAmount",   "originalCurrency", "description", "merchantName",
        "category", "categoryLabel",    "accountId",        "accountName", "institution",
        "roundup",  "originalCategory", "isRecategorised",  "tags",        "sharedBudgetId",
};

Transaction requiredOnly()
{
    return {.id = u"tx-2"_s,
            .transactionDate = u"2026-03-01T09:30:00.123+10:00"_s,
            .amount = u"-12.50"_s,
            .transactionType = u"debit"_s,
            .isIncome = false};
}

// With asNull the optional keys stay and hold null, otherwise the keys themselves go. Both forms
// are expected to decode to requiredOnly.
QByteArray withoutOptionalMembers(bool asNull)
{
    nlohmann::json json = transactionEveryMember();
    for (const char *key : optionalKeys) {
        if (asNull)
            json[key] = nullptr;
        else
            json.erase(key);
    }
    return DecodeCase::text(json);
}

Transaction withEveryMember(const std::function<void(Transaction &)> &change)
{
    Transaction transaction = everyMemberDecoded();
    change(transaction);
    return transaction;
}

TEST(Transaction, DecodeCases)
{
    using DecodeCase::with;
    using DecodeCase::without;
    nlohmann::json withExtraMembers = transactionEveryMember();
    withExtraMembers["merchantLogo"] = "https://cdn.example/logo.png";
    withExtraMembers["amountCents"] = -1250;
    nlohmann::json badRoundup = transactionEveryMember();
    badRoundup["roundup"]["amount"] = 0.5;
    nlohmann::json roundupWithoutInvested = transactionEveryMember();
    roundupWithoutInvested["roundup"].erase("invested");
    nlohmann::json tagWithoutName = transactionEveryMember();
    // Index 1 is the second tag; the first stays whole, so the expected path tags.[1].name also
    // checks the reported position.
    tagWithoutName["tags"][1].erase("name");

    // A row expects a value or a Failure. A required key that is absent gives keyNotFound, a
    // required key holding null gives valueNotFound, and a value of another JSON type gives
    // typeMismatch, even for an optional member. In the last row nlohmann reads the list of pairs
    // that start with a string as one object, so tags is an object where a list is expected.
    const DecodeCase::Row<Transaction> rows[] {
            {"every member", DecodeCase::text(transactionEveryMember()), everyMemberDecoded()},
            {"only the required members", withoutOptionalMembers(false), requiredOnly()},
            {"null for every optional member", withoutOptionalMembers(true), requiredOnly()},
            {"members it does not name are ignored", DecodeCase::text(withExtraMembers),
             everyMemberDecoded()},
            {"an empty tag list stays an empty list",
             with(transactionEveryMember(), "tags", nlohmann::json::array()),
             withEveryMember([](Transaction &t) { t.tags = QList<TransactionTagRef> {}; })},
            {"an empty merchant name is kept, apart from none",
             with(transactionEveryMember(), "merchantName", ""),
             withEveryMember([](Transaction &t) { t.merchantName = u""_s; })},
            {"a type other than credit and debit is kept",
             with(transactionEveryMember(), "transactionType", "refund"),
             withEveryMember([](Transaction &t) { t.transactionType = u"refund"_s; })},
            {"an amount as a JSON number", with(transactionEveryMember(), "amount", 12.5),
             Failure {Kind::typeMismatch, u"amount"_s}},
            {"an original amount as a JSON number",
             with(transactionEveryMember(), "originalAmount", -8.1),
             Failure {Kind::typeMismatch, u"originalAmount"_s}},
            {"no isIncome", without(transactionEveryMember(), {"isIncome"}),
             Failure {Kind::keyNotFound, u"isIncome"_s}},
            {"a null isIncome", with(transactionEveryMember(), "isIncome", nullptr),
             Failure {Kind::valueNotFound, u"isIncome"_s}},
            {"a null id", with(transactionEveryMember(), "id", nullptr),
             Failure {Kind::valueNotFound, u"id"_s}},
            {"a numeric id", with(transactionEveryMember(), "id", 2),
             Failure {Kind::typeMismatch, u"id"_s}},
            {"isRecategorised as text", with(transactionEveryMember(), "isRecategorised", "true"),
             Failure {Kind::typeMismatch, u"isRecategorised"_s}},
            {"a round-up amount as a JSON number", DecodeCase::text(badRoundup),
             Failure {Kind::typeMismatch, u"roundup.amount"_s}},
            {"a round-up without invested", DecodeCase::text(roundupWithoutInvested),
             Failure {Kind::keyNotFound, u"roundup.invested"_s}},
            {"a tag without a name", DecodeCase::text(tagWithoutName),
             Failure {Kind::keyNotFound, u"tags.[1].name"_s}},
            {"tags as one object",
             with(transactionEveryMember(), "tags", {{"id", "tag-1"}, {"name", "Trips"}}),
             Failure {Kind::typeMismatch, u"tags"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(Transaction, OneBadTransactionFailsItsWholePage)
{
    nlohmann::json second = transactionEveryMember();
    second["amount"] = 12.5;
    // The outer braces make an object, since each entry is a pair starting with a string. The
    // inner braces hold two objects, not such pairs, so they make the results array.
    const nlohmann::json page {{"count", 2}, {"results", {transactionEveryMember(), second}}};
    // Caught by hand because the kind and path are checked too, not just that something was
    // thrown. FAIL is reached only when decoding returns normally.
    try {
        Decoder::parse(DecodeCase::text(page)).value<PaginatedResponse<Transaction>>();
        FAIL() << "a page with a bad transaction decoded";
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.kind(), Kind::typeMismatch);
        EXPECT_EQ(error.pathText(), u"results.[1].amount"_s);
    }
}

TEST(Transaction, MissingAndNullTagsAreAbsentAndDifferFromAnEmptyList)
{
    nlohmann::json withoutTags = transactionEveryMember();
    withoutTags.erase("tags");
    nlohmann::json nullTags = transactionEveryMember();
    nullTags["tags"] = nullptr;
    nlohmann::json emptyTags = transactionEveryMember();
    emptyTags["tags"] = nlohmann::json::array();

    const auto absent = transactionDecode(withoutTags);
    EXPECT_FALSE(absent.tags.has_value());
    // Once decoded, a null list cannot be told from an absent one, whereas an empty list remains a
    // list.
    EXPECT_TRUE(absent == transactionDecode(nullTags));
    const auto empty = transactionDecode(emptyTags);
    ASSERT_TRUE(empty.tags.has_value());
    EXPECT_TRUE(empty.tags->isEmpty());
    EXPECT_FALSE(absent == empty);
}

TEST(Transaction, EqualityComparesEveryMember)
{
    const Transaction transaction = everyMemberDecoded();
    EXPECT_TRUE(transaction == everyMemberDecoded());

    // None of the changes touches the id. They also reach into nested values and alter the order
    // and number of the tags; the dereferences rely on everyMemberDecoded filling roundup and
    // tags.
    const std::function<void(Transaction &)> changes[] {
            [](Transaction &t) { t.categoryLabel = u"Coffee"_s; },
            [](Transaction &t) { t.sharedBudgetId = std::nullopt; },
            [](Transaction &t) { t.isRecategorised = false; },
            [](Transaction &t) { t.roundup->invested = false; },
            [](Transaction &t) { (*t.tags)[1].name = u"Business"_s; },
            [](Transaction &t) { std::swap((*t.tags)[0], (*t.tags)[1]); },
            [](Transaction &t) { t.tags->removeLast(); },
    };
    for (std::size_t index = 0; index < std::size(changes); ++index) {
        SCOPED_TRACE(index);
        // A fresh copy for each change, so a difference left by an earlier one cannot hide a
        // change that equality overlooks.
        Transaction changed = transaction;
        changes[index](changed);
        EXPECT_FALSE(changed == transaction) << "the same id does not make two transactions equal";
    }
}

// What a long history repeats is held once, texts that differ however little stay apart, and the
// date and amount are read as the texts read, once, whatever a copy does with them afterwards.
TEST(Transaction, DecodedTransactionsShareRepeatedTextsAndReadTheirDateAndAmountOnce)
{
    // The second transaction differs where sharing could go wrong: Dining out begins with Dining,
    // and Harbour bank differs from Harbour Bank in one capital.
    nlohmann::json other = transactionEveryMember();
    other["id"] = "tx-3";
    other["transactionDate"] = "2026-03-02";
    other["amount"] = "not a number";
    other["category"] = "Dining out";
    other["institution"] = "Harbour bank";
    const Transaction first = transactionDecode(transactionEveryMember());
    const Transaction second = transactionDecode(other);
    // Equal buffer addresses mean that both texts use one block of characters, which equal
    // contents alone would not show. The loop that follows is stricter and compares the addresses
    // of the text objects themselves.
    EXPECT_EQ(first.accountName->constData(), second.accountName->constData());
    EXPECT_EQ(first.merchantName->constData(), second.merchantName->constData());
    EXPECT_EQ(first.transactionType.constData(), second.transactionType.constData());
    // Not a copy in each transaction either: a history of many holds each such text once.
    for (const OptionalText Transaction::*member :
         {&Transaction::currency, &Transaction::originalCurrency, &Transaction::description,
          &Transaction::merchantName, &Transaction::categoryLabel, &Transaction::accountId,
          &Transaction::accountName, &Transaction::originalCategory, &Transaction::sharedBudgetId})
        EXPECT_EQ(&*(first.*member), &*(second.*member));
    EXPECT_EQ(*second.category, u"Dining out"_s) << "a longer text is not its prefix's";
    EXPECT_EQ(*second.institution, u"Harbour bank"_s) << "texts apart only in case stay apart";

    const QTimeZone zone("America/New_York");
    for (const Transaction &transaction : {first, second}) {
        SCOPED_TRACE(transaction.id.toStdString());
        Transaction made = transaction;
        // Empties the kept readings in the copy, so the comparisons below hold only if those
        // readings match what the texts give when read anew.
        made.readings = {};
        EXPECT_EQ(transaction.msecsSinceEpoch(zone), made.msecsSinceEpoch(zone));
        EXPECT_EQ(transaction.msecsSinceEpoch(), made.msecsSinceEpoch());
        EXPECT_EQ(transaction.amountValue(), made.amountValue());
        EXPECT_EQ(made, transaction) << "the readings take no part in comparisons";
    }
    // A date without a time counts as midnight in the zone passed in: New York is five hours
    // behind UTC on 2026-03-02, so this is 05:00 UTC.
    EXPECT_EQ(second.msecsSinceEpoch(zone),
              QDateTime(QDate(2026, 3, 2), QTime(0, 0), zone).toMSecsSinceEpoch());
    EXPECT_EQ(first.amountValue(), Decimal::fromString("-12.5"));
    // An amount that is text but not a number still decodes, as it did above; it just has no
    // value.
    EXPECT_EQ(second.amountValue(), std::nullopt);
}

TEST(Transaction, ReplacingPutsTheTransactionInPlaceOfTheFirstWithItsId)
{
    const auto withId = [](const QString &id, const QString &label) {
        Transaction transaction = requiredOnly();
        transaction.id = id;
        transaction.categoryLabel = label;
        return transaction;
    };
    // The id a stands at 0 and 2, so replacing the first can be told from replacing both or the
    // last.
    const QList<Transaction> original {withId(u"a"_s, u"old"_s), withId(u"b"_s, u"old"_s),
                                       withId(u"a"_s, u"old"_s)};

    QList<Transaction> list = original;
    replaceTransaction(list, withId(u"a"_s, u"new"_s));
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].categoryLabel, u"new"_s);
    EXPECT_TRUE(list[1] == original[1]);
    EXPECT_TRUE(list[2] == original[2]) << "a later element with the same id stays";

    // Starts again from the untouched list: an unknown id must neither append the transaction nor
    // change an element.
    list = original;
    replaceTransaction(list, withId(u"c"_s, u"new"_s));
    EXPECT_EQ(list, original);
}

} // namespace
