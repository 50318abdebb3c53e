/*
 * Checks the decoding of bank accounts and of the smaller account balance, and how an account
 * shows a balance in its own currency. The decoding tables start from one valid JSON object, apply
 * a JSON Patch for each row, and expect either checks on the decoded object or a failure with its
 * kind and path. The two types read money differently: an account takes decimal text, an account
 * balance a JSON number. The display test builds its accounts directly, without decoding.
 */
#include "Models/AccountBalance.h"
#include "Models/BankAccount.h"
#include "TestSupport/QtPrinters.h"

#include "Models/PatchedDecodeCase.h"
#include "Shared/LanguageTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// A complete account for the patches to work on. Its amounts are texts and stay as written:
// "1490.00" keeps both zeros.
nlohmann::json everyMember()
{
    return R"({
        "id": "acc-1",
        "institution": "Harbour Bank",
        "accountName": "Everyday",
        "maskedNumber": "•••• 4821",
        "accountType": "transaction",
        "balance": "1520.35",
        "availableBalance": "1490.00",
        "currency": "AUD",
        "originalBalance": "980.10",
        "originalCurrency": "USD",
        "isActive": true
    })"_json;
}

TEST(BankAccount, DecodeCases)
{
    // The patch "[]" changes nothing, and a remove makes a member absent. For a required member,
    // absence is keyNotFound and null is valueNotFound; the optional balance comes out empty in
    // both cases. A value of the wrong type is an error even in an optional member.
    const PatchedDecodeCase::Row<BankAccount> rows[] {
            {"every member", "[]",
             [](const BankAccount &account) {
                 EXPECT_EQ(account.id, u"acc-1"_s);
                 EXPECT_EQ(account.institutionName, u"Harbour Bank"_s);
                 EXPECT_EQ(account.accountName, u"Everyday"_s);
                 EXPECT_EQ(account.maskedNumber, u"•••• 4821"_s);
                 EXPECT_EQ(account.accountType, u"transaction"_s);
                 EXPECT_EQ(account.balance, u"1520.35"_s);
                 EXPECT_EQ(account.availableBalance, u"1490.00"_s);
                 EXPECT_EQ(account.currency, u"AUD"_s);
                 EXPECT_EQ(account.originalBalance, u"980.10"_s);
                 EXPECT_EQ(account.originalCurrency, u"USD"_s);
                 EXPECT_TRUE(account.isActive);
             }},
            {"the institution only under institutionName",
             R"([{"op": "move", "from": "/institution", "path": "/institutionName"}])",
             [](const BankAccount &account) {
                 // The JSON key is institution although the field is institutionName. Moved to the
                 // field's own name, the value is not found, and as the member is optional the
                 // field is left empty without an error.
                 EXPECT_EQ(account.institutionName, std::nullopt);
             }},
            {"only the required members",
             R"([{"op": "remove", "path": "/institution"},
                 {"op": "remove", "path": "/maskedNumber"},
                 {"op": "remove", "path": "/balance"},
                 {"op": "remove", "path": "/availableBalance"},
                 {"op": "remove", "path": "/originalBalance"},
                 {"op": "remove", "path": "/originalCurrency"}])",
             [](const BankAccount &account) {
                 // The six members removed here are optional; the five left in place, id,
                 // accountName, accountType, currency and isActive, are enough to decode.
                 EXPECT_EQ(account.institutionName, std::nullopt);
                 EXPECT_EQ(account.maskedNumber, std::nullopt);
                 EXPECT_EQ(account.balance, std::nullopt);
                 EXPECT_EQ(account.availableBalance, std::nullopt);
                 EXPECT_EQ(account.originalBalance, std::nullopt);
                 EXPECT_EQ(account.originalCurrency, std::nullopt);
             }},
            {"a null balance", R"([{"op": "replace", "path": "/balance", "value": null}])",
             [](const BankAccount &account) {
                 EXPECT_EQ(account.balance, std::nullopt);
             }},
            {"a balance as a JSON number",
             R"([{"op": "replace", "path": "/balance", "value": 1520.35}])",
             Failure {Kind::typeMismatch, u"balance"_s}},
            {"an original balance as a JSON number",
             R"([{"op": "replace", "path": "/originalBalance", "value": 980.1}])",
             Failure {Kind::typeMismatch, u"originalBalance"_s}},
            {"no currency", R"([{"op": "remove", "path": "/currency"}])",
             Failure {Kind::keyNotFound, u"currency"_s}},
            {"a null isActive", R"([{"op": "replace", "path": "/isActive", "value": null}])",
             Failure {Kind::valueNotFound, u"isActive"_s}},
            {"an institution as a number",
             R"([{"op": "replace", "path": "/institution", "value": 7}])",
             Failure {Kind::typeMismatch, u"institution"_s}},
    };
    PatchedDecodeCase::expectRows(everyMember(), rows);
}

// English in the United States, with Australian dollars on display.
using BankAccountBalanceTest = LanguageTest;

TEST_F(BankAccountBalanceTest, TheOwnCurrencyBalanceShowsOnlyWhenItReads)
{
    struct Case
    {
        // Either of the two may be missing, and then there is no balance to show.
        std::optional<QString> balance;
        std::optional<QString> currency;
        // None: "Balance unavailable" and no note.
        std::optional<QString> expected;
    };
    // The text must be a number from its first character to its last. A sign and an exponent are
    // accepted, so "+1e3" reads as 1000 and shows as US$1,000.00, but blanks, a decimal comma, a
    // double sign, hexadecimal, nan and inf are refused. Australian dollars get a plain $, as the
    // currency on display, and US dollars the prefix US$.
    const Case cases[] {
            {u"12.5"_s, u"USD"_s, u"US$12.50"_s},    {u"-3.2"_s, u"EUR"_s, u"-€3.20"_s},
            {u"+1e3"_s, u"USD"_s, u"US$1,000.00"_s}, {u"7"_s, u"AUD"_s, u"$7.00"_s},
            {u" 12.5"_s, u"USD"_s, std::nullopt},    {u"12.5 "_s, u"USD"_s, std::nullopt},
            {u"\n12.5"_s, u"USD"_s, std::nullopt},   {u"12,5"_s, u"USD"_s, std::nullopt},
            {u""_s, u"USD"_s, std::nullopt},         {u"+-5"_s, u"USD"_s, std::nullopt},
            {u"nan"_s, u"USD"_s, std::nullopt},      {u"inf"_s, u"USD"_s, std::nullopt},
            {u"0x10"_s, u"USD"_s, std::nullopt},     {u"12.5"_s, std::nullopt, std::nullopt},
            {std::nullopt, u"USD"_s, std::nullopt},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.balance.value_or(u"<none>"_s).toStdString() + " "
                     + testCase.currency.value_or(u"<none>"_s).toStdString());
        // Designated initialisers must follow the order in which the members are declared. No
        // balance is given, only the original one.
        BankAccount account {.id = u"acc-1"_s,
                             .accountName = u"Everyday"_s,
                             .accountType = u"transaction"_s,
                             .currency = u"AUD"_s,
                             .originalBalance = testCase.balance,
                             .originalCurrency = testCase.currency,
                             .isActive = true};
        // The text and the note go together: a balance that reads comes with the note about the
        // exchange rate, and one that does not read comes with the unavailable text and no note.
        if (testCase.expected) {
            EXPECT_EQ(account.originalBalanceText(u"AUD"_s), *testCase.expected);
            EXPECT_EQ(account.exchangeRateNote(), u"No exchange rate today"_s);
        } else {
            EXPECT_EQ(account.originalBalanceText(u"AUD"_s), u"Balance unavailable"_s);
            EXPECT_EQ(account.exchangeRateNote(), std::nullopt);
        }
    }
}

TEST(AccountBalance, DecodeCases)
{
    const auto line = R"({"accountName": "Everyday", "institution": "Harbour Bank",
                          "balance": 1520.35, "accountType": "transaction"})"_json;
    // Here the balance is a JSON number and decimal text is refused, the reverse of BankAccount. A
    // null balance is allowed and stays empty, while a missing institution is an error, although a
    // BankAccount can do without one.
    const PatchedDecodeCase::Row<AccountBalance> rows[] {
            {"every member", "[]",
             [](const AccountBalance &balance) {
                 EXPECT_EQ(balance.accountName, u"Everyday"_s);
                 EXPECT_EQ(balance.institution, u"Harbour Bank"_s);
                 EXPECT_EQ(balance.balance, 1520.35);
                 EXPECT_EQ(balance.accountType, u"transaction"_s);
             }},
            {"a whole balance", R"([{"op": "replace", "path": "/balance", "value": -20}])",
             [](const AccountBalance &balance) {
                 // A whole number is read into the floating-point field, and a negative balance
                 // keeps its sign.
                 EXPECT_EQ(balance.balance, -20.0);
             }},
            {"no usable balance", R"([{"op": "replace", "path": "/balance", "value": null}])",
             [](const AccountBalance &balance) {
                 EXPECT_EQ(balance.balance, std::nullopt);
             }},
            {"a balance as decimal text",
             R"([{"op": "replace", "path": "/balance", "value": "1520.35"}])",
             Failure {Kind::typeMismatch, u"balance"_s}},
            {"no institution", R"([{"op": "remove", "path": "/institution"}])",
             Failure {Kind::keyNotFound, u"institution"_s}},
    };
    PatchedDecodeCase::expectRows(line, rows);
}

} // namespace
