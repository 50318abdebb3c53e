/*
 * Checks how bank accounts and transactions turn into cached rows and back. The models carry
 * figures and dates as texts; a row holds balances and amounts as numbers and dates as times,
 * fills in defaults, and notes when it was cached and at which position. Most tests take a
 * well-filled model, apply one change, build the row and look either at it or at the model made
 * from it. The way back is not exact, so those tests spell out what differs. The last two cover
 * the account type's label and putting a new category on an existing row.
 */
#include "Models/BankAccount.h"
#include "Models/CachedAccount.h"
#include "Models/CachedTransaction.h"
#include "Models/Transaction.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Returns a new account on each call, so a table row can change its copy freely. The two balances
// behave differently on the way back from a row: "1520.35" returns as it was, "1490.00" returns as
// "1490.0".
BankAccount everyAccountMember()
{
    return {
            .id = u"acc-1"_s,
            .institutionName = u"Harbour Bank"_s,
            .accountName = u"Everyday"_s,
            .maskedNumber = u"•••• 4821"_s,
            .accountType = u"transaction"_s,
            .balance = u"1520.35"_s,
            .availableBalance = u"1490.00"_s,
            .currency = u"AUD"_s,
            .originalBalance = u"980.10"_s,
            .originalCurrency = u"USD"_s,
            .isActive = true,
    };
}

// Currency and category differ from the row's defaults, AUD and Uncategorised, so a default filled
// in by mistake would show. The amount is negative and the type is debit, which lets the rows
// change one without the other. Tags and the shared budget are not set here.
Transaction everyTransactionMember()
{
    return {
            .id = u"tx-2"_s,
            .transactionDate = u"2024-03-05T10:00:00Z"_s,
            .amount = u"-12.50"_s,
            .currency = u"NZD"_s,
            .originalAmount = u"-8.10"_s,
            .originalCurrency = u"USD"_s,
            .transactionType = u"debit"_s,
            .description = u"CARD PURCHASE BLUE COFFEE"_s,
            .merchantName = u"Blue Coffee Co"_s,
            .category = u"Dining"_s,
            .categoryLabel = u"Eating out"_s,
            .isIncome = false,
            .accountId = u"acc-1"_s,
            .originalCategory = u"Groceries"_s,
            .isRecategorised = true,
    };
}

QDateTime utc(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone::utc());
}

// The service's texts are read the same whatever the user's locale and zone are; these run in
// Spanish, where strtod would stop at the decimal point.
using CachedRowTest = TestSupport::ForeignLocaleAndZoneTest;

TEST_F(CachedRowTest, AccountRows)
{
    struct Case
    {
        const char *name;
        std::function<void(BankAccount &)> change;
        std::function<void(const CachedAccount &)> check;
    };
    // An absent institution or masked number becomes an empty text in the row, while absent
    // balances stay absent, so an unknown balance is never shown as zero. The original balance is
    // not turned into a number and keeps its last zero, as in "12.30". A figure such as "1,234.50"
    // gives no balance at all, not the 1 in front of the comma.
    const Case cases[] {
            {"every member", [](BankAccount &) {},
             [](const CachedAccount &row) {
                 EXPECT_EQ(row.id, u"acc-1"_s);
                 EXPECT_EQ(row.institutionName, u"Harbour Bank"_s);
                 EXPECT_EQ(row.accountName, u"Everyday"_s);
                 EXPECT_EQ(row.maskedNumber, u"•••• 4821"_s);
                 EXPECT_EQ(row.accountType, u"transaction"_s);
                 // Exact comparison works here because the text and the literal both give the
                 // double nearest to 1520.35.
                 EXPECT_EQ(row.balance, 1520.35);
                 EXPECT_EQ(row.availableBalance, 1490.0);
                 EXPECT_EQ(row.currency, u"AUD"_s);
                 EXPECT_EQ(row.originalBalance, u"980.10"_s);
                 EXPECT_EQ(row.originalCurrency, u"USD"_s);
                 EXPECT_TRUE(row.isActive);
                 EXPECT_EQ(row.position, 3);
             }},
            {"no institution, masked number or balances",
             [](BankAccount &account) {
                 account.institutionName.reset();
                 account.maskedNumber.reset();
                 account.balance.reset();
                 account.availableBalance.reset();
                 account.originalBalance.reset();
                 account.originalCurrency.reset();
             },
             [](const CachedAccount &row) {
                 EXPECT_EQ(row.institutionName, u""_s);
                 EXPECT_EQ(row.maskedNumber, u""_s);
                 EXPECT_EQ(row.balance, std::nullopt);
                 EXPECT_EQ(row.availableBalance, std::nullopt);
                 EXPECT_EQ(row.originalBalance, std::nullopt);
                 EXPECT_EQ(row.originalCurrency, std::nullopt);
             }},
            {"an original balance stays the text it came as",
             [](BankAccount &account) { account.originalBalance = u"12.30"_s; },
             [](const CachedAccount &row) {
                 EXPECT_EQ(row.originalBalance, u"12.30"_s);
             }},
            {"a balance that is not a number, read the same for the available balance",
             [](BankAccount &account) {
                 account.balance = u"1,234.50"_s;
                 account.availableBalance = u"1,234.50"_s;
             },
             [](const CachedAccount &row) {
                 EXPECT_EQ(row.balance, std::nullopt);
                 EXPECT_EQ(row.availableBalance, std::nullopt);
             }},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        BankAccount account = everyAccountMember();
        item.change(account);
        // Taken before the row is built, since the row reads the clock itself and no exact time
        // can be expected. cachedAt has to lie between this reading and the one made after the
        // checks.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const CachedAccount row(account, 3);
        item.check(row);
        EXPECT_LE(before, row.cachedAt);
        EXPECT_LE(row.cachedAt, QDateTime::currentDateTimeUtc());
    }
}

// Figures are read as the wire writes numbers: the C library's extra forms (a '+', hexadecimal,
// infinities, not-a-number, values beyond a double) are no figures, so no row ever holds a NaN or
// an infinity.
TEST_F(CachedRowTest, NumberTextsAreReadWholeAsWireNumbers)
{
    struct Case
    {
        const char *text;
        std::optional<double> number;
    };
    // The whole text has to be a number, so "12.5abc" and "12.50 " are not cut short to 12.5. A
    // zero before the point may be missing, as ".5" shows. "12,50" is refused although Spanish
    // writes decimals that way, and "1e999" is refused because it is larger than a double can
    // hold.
    const Case cases[] {
            {"12.50", 12.5},           {"-42.10", -42.1},
            {"-1.5e3", -1500},         {".5", 0.5},
            {"+7", std::nullopt},      {"0x1p3", std::nullopt},
            {"inf", std::nullopt},     {"-Infinity", std::nullopt},
            {"nan", std::nullopt},     {"NaN", std::nullopt},
            {"1e999", std::nullopt},   {" 12.50", std::nullopt},
            {"12.50 ", std::nullopt},  {"1,234.50", std::nullopt},
            {"12,50", std::nullopt},   {"$12", std::nullopt},
            {"12.5abc", std::nullopt}, {"", std::nullopt},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.text);
        BankAccount account = everyAccountMember();
        account.balance = QString::fromUtf8(item.text);
        // Both balances get the same text, so a different way of reading either one would fail
        // here.
        account.availableBalance = account.balance;
        const CachedAccount accountRow(account, 0);
        EXPECT_EQ(accountRow.balance, item.number);
        EXPECT_EQ(accountRow.availableBalance, item.number);

        Transaction transaction = everyTransactionMember();
        transaction.amount = QString::fromUtf8(item.text);
        // A transaction's amount has no absent state: what cannot be read counts as 0. The sign is
        // dropped too, so "-42.10" gives 42.1 and "-1.5e3" gives 1500.
        EXPECT_EQ(CachedTransaction(transaction, 0).amount, std::fabs(item.number.value_or(0)));
    }
}

TEST_F(CachedRowTest, TransactionRows)
{
    struct Case
    {
        const char *name;
        std::function<void(Transaction &)> change;
        std::function<void(const CachedTransaction &)> check;
    };
    // Each row changes one aspect of the same debit. The type alone sets isDebit, the amount loses
    // its sign, and a date that cannot be read falls back on the caching time. Missing texts get a
    // default or stay absent, depending on the member.
    const Case cases[] {
            {"every member", [](Transaction &) {},
             [](const CachedTransaction &row) {
                 EXPECT_EQ(row.id, u"tx-2"_s);
                 EXPECT_EQ(row.accountId, u"acc-1"_s);
                 EXPECT_EQ(row.transactionDate, utc(2024, 3, 5, 10));
                 EXPECT_EQ(row.amount, 12.5);
                 EXPECT_TRUE(row.isDebit);
                 EXPECT_EQ(row.transactionDescription, u"CARD PURCHASE BLUE COFFEE"_s);
                 EXPECT_EQ(row.merchantName, u"Blue Coffee Co"_s);
                 EXPECT_EQ(row.category, u"Dining"_s);
                 EXPECT_EQ(row.categoryLabel, u"Eating out"_s);
                 EXPECT_FALSE(row.isIncome);
                 EXPECT_EQ(row.currency, u"NZD"_s);
                 EXPECT_EQ(row.position, 7);
                 EXPECT_EQ(row.originalCategory, u"Groceries"_s);
                 EXPECT_EQ(row.isRecategorised, true);
             }},
            {"amount -42.10", [](Transaction &item) { item.amount = u"-42.10"_s; },
             [](const CachedTransaction &row) {
                 EXPECT_EQ(row.amount, 42.1);
             }},
            {"amount abc", [](Transaction &item) { item.amount = u"abc"_s; },
             [](const CachedTransaction &row) {
                 EXPECT_EQ(row.amount, 0);
             }},
            {"type Debit", [](Transaction &item) { item.transactionType = u"Debit"_s; },
             [](const CachedTransaction &row) {
                 // Letter case counts here, unlike in an account type's label: "Debit" is not
                 // taken for "debit".
                 EXPECT_FALSE(row.isDebit);
             }},
            {"type DEBIT", [](Transaction &item) { item.transactionType = u"DEBIT"_s; },
             [](const CachedTransaction &row) {
                 EXPECT_FALSE(row.isDebit);
             }},
            {"type credit with a negative amount",
             [](Transaction &item) { item.transactionType = u"credit"_s; },
             [](const CachedTransaction &row) {
                 // The amount is still -12.50, so a debit is recognised by the type and not by the
                 // sign.
                 EXPECT_FALSE(row.isDebit);
             }},
            {"date with an offset",
             [](Transaction &item) { item.transactionDate = u"2024-03-05T10:00:00+10:00"_s; },
             [](const CachedTransaction &row) {
                 // Ten o'clock at ten hours ahead of UTC is midnight UTC on the same day.
                 EXPECT_EQ(row.transactionDate, utc(2024, 3, 5, 0));
             }},
            {"date with a fraction of a second",
             [](Transaction &item) { item.transactionDate = u"2024-03-05T10:00:00.250Z"_s; },
             [](const CachedTransaction &row) {
                 // The date is a valid moment, but its fraction of a second is not accepted, so
                 // the caching time stands in. The two are equal only if the row uses one reading
                 // of the clock for both; a second reading could be a millisecond later.
                 EXPECT_EQ(row.transactionDate, row.cachedAt);
             }},
            {"date without a time",
             [](Transaction &item) { item.transactionDate = u"2024-03-05"_s; },
             [](const CachedTransaction &row) {
                 EXPECT_EQ(row.transactionDate, row.cachedAt);
             }},
            {"time without a zone",
             [](Transaction &item) { item.transactionDate = u"2024-03-05T10:00:00"_s; },
             [](const CachedTransaction &row) {
                 EXPECT_EQ(row.transactionDate, row.cachedAt);
             }},
            {"no merchant name", [](Transaction &item) { item.merchantName.reset(); },
             [](const CachedTransaction &row) {
                 // The description stands in for a missing merchant name, and "Unknown" is used
                 // only when both are missing.
                 EXPECT_EQ(row.merchantName, u"CARD PURCHASE BLUE COFFEE"_s);
             }},
            {"neither merchant name nor description",
             [](Transaction &item) {
                 item.merchantName.reset();
                 item.description.reset();
             },
             [](const CachedTransaction &row) {
                 EXPECT_EQ(row.merchantName, u"Unknown"_s);
                 EXPECT_EQ(row.transactionDescription, u""_s);
             }},
            {"no category, currency, account or recategorisation",
             [](Transaction &item) {
                 item.category.reset();
                 item.categoryLabel.reset();
                 item.currency.reset();
                 item.accountId.reset();
                 item.originalCategory.reset();
                 item.isRecategorised.reset();
             },
             [](const CachedTransaction &row) {
                 // Category, currency and account id are plain texts in the row and need a value,
                 // so they get a default or an empty text. The label, the original category and
                 // the recategorised flag can stay absent, which for the flag is not the same as
                 // false.
                 EXPECT_EQ(row.category, u"Uncategorised"_s);
                 EXPECT_EQ(row.categoryLabel, std::nullopt);
                 EXPECT_EQ(row.currency, u"AUD"_s);
                 EXPECT_EQ(row.accountId, u""_s);
                 EXPECT_EQ(row.originalCategory, std::nullopt);
                 EXPECT_EQ(row.isRecategorised, std::nullopt);
             }},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        Transaction transaction = everyTransactionMember();
        item.change(transaction);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const CachedTransaction row(transaction, 7);
        item.check(row);
        EXPECT_LE(before, row.cachedAt);
        EXPECT_LE(row.cachedAt, QDateTime::currentDateTimeUtc());
    }
}

// The home screen shows cached rows as the service's models before the service answers: what the
// row keeps comes back as the service would have sent it, what it does not keep comes back absent.
TEST_F(CachedRowTest, AccountRowsGoBackToAccounts)
{
    struct Case
    {
        const char *name;
        std::function<void(BankAccount &)> change;
        // Applied to a new, unchanged account and not to the one changed above. A change that
        // should survive the round trip therefore has to be repeated here.
        std::function<void(BankAccount &)> expected;
    };
    const Case cases[] {
            {"every member, balances as the shortest figure text", [](BankAccount &) {},
             [](BankAccount &account) {
                 // The row holds the number 1490, so the second zero of "1490.00" is lost and one
                 // decimal place is written. "1520.35" needs both its places and needs no entry
                 // here.
                 account.availableBalance = u"1490.0"_s;
             }},
            {"a whole balance keeps one decimal place",
             [](BankAccount &account) {
                 account.balance = u"250"_s;
                 account.availableBalance = u"-3.00"_s;
             },
             [](BankAccount &account) {
                 // An account's balance keeps its minus sign, unlike the amount of a transaction.
                 account.balance = u"250.0"_s;
                 account.availableBalance = u"-3.0"_s;
             }},
            {"empty institution and masked number texts come back absent",
             [](BankAccount &account) {
                 account.institutionName = u""_s;
                 account.maskedNumber.reset();
             },
             [](BankAccount &account) {
                 // The row holds an empty text in both cases and cannot tell an empty one from an
                 // absent one, so both come back absent.
                 account.institutionName.reset();
                 account.maskedNumber.reset();
                 account.availableBalance = u"1490.0"_s;
             }},
            {"absent and unreadable balances come back absent",
             [](BankAccount &account) {
                 account.balance.reset();
                 // Read as no figure when the row is built, so it comes back absent and not as the
                 // text "nan".
                 account.availableBalance = u"nan"_s;
                 account.originalBalance.reset();
                 account.originalCurrency.reset();
             },
             [](BankAccount &account) {
                 account.balance.reset();
                 account.availableBalance.reset();
                 account.originalBalance.reset();
                 account.originalCurrency.reset();
             }},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        BankAccount account = everyAccountMember();
        item.change(account);
        BankAccount expected = everyAccountMember();
        item.expected(expected);
        const BankAccount back = CachedAccount(account, 0).bankAccount();
        // Comparing one member at a time makes a failure name the member. A member added to
        // BankAccount is not covered until it gets a line here.
        EXPECT_EQ(back.id, expected.id);
        EXPECT_EQ(back.institutionName, expected.institutionName);
        EXPECT_EQ(back.accountName, expected.accountName);
        EXPECT_EQ(back.maskedNumber, expected.maskedNumber);
        EXPECT_EQ(back.accountType, expected.accountType);
        EXPECT_EQ(back.balance, expected.balance);
        EXPECT_EQ(back.availableBalance, expected.availableBalance);
        EXPECT_EQ(back.currency, expected.currency);
        EXPECT_EQ(back.originalBalance, expected.originalBalance);
        EXPECT_EQ(back.originalCurrency, expected.originalCurrency);
        EXPECT_EQ(back.isActive, expected.isActive);
    }
}

TEST_F(CachedRowTest, TransactionRowsGoBackToTransactions)
{
    struct Case
    {
        const char *name;
        std::function<void(Transaction &)> change;
        std::function<void(Transaction &)> expected;
    };
    // What the cache never keeps, and the size of the amount in place of its sign.
    const auto kept = [](Transaction &item) {
        // From "-12.50" the row keeps 12.5. Which way the money went is then told by the
        // transaction type alone.
        item.amount = u"12.5"_s;
        item.originalAmount.reset();
        item.originalCurrency.reset();
        // The row does hold the account's id, but the transaction made from it comes back without
        // one.
        item.accountId.reset();
    };
    const Case cases[] {
            {"a debit of 12.50", [](Transaction &) {}, kept},
            {"a whole credit with an offset date, tags and a shared budget",
             [](Transaction &item) {
                 item.transactionType = u"credit"_s;
                 item.amount = u"2500"_s;
                 item.transactionDate = u"2024-03-05T10:00:00+10:00"_s;
                 // An empty list of tags is not the same as no tags. Neither it nor the shared
                 // budget is repeated in the expected transaction, so both have to come back
                 // absent.
                 item.tags = QList<TransactionTagRef> {};
                 item.sharedBudgetId = u"sb-1"_s;
             },
             [&kept](Transaction &item) {
                 // Runs first because it sets the amount to "12.5", which this row then replaces
                 // with its own.
                 kept(item);
                 item.transactionType = u"credit"_s;
                 item.amount = u"2500.0"_s;
                 // The date comes back in UTC with a Z: the same moment, but no longer the offset
                 // it was sent with.
                 item.transactionDate = u"2024-03-05T00:00:00Z"_s;
             }},
            {"a type other than debit comes back as a credit",
             [](Transaction &item) { item.transactionType = u"DEBIT"_s; },
             [&kept](Transaction &item) {
                 kept(item);
                 // The row stores only whether the type was "debit", not the text itself. "DEBIT"
                 // was not recognised as one, so it is written back as a credit.
                 item.transactionType = u"credit"_s;
             }},
            {"defaults the row filled in stay",
             [](Transaction &item) {
                 item.merchantName.reset();
                 item.description.reset();
                 item.category.reset();
                 item.currency.reset();
                 item.categoryLabel.reset();
                 item.originalCategory.reset();
                 item.isRecategorised.reset();
             },
             [&kept](Transaction &item) {
                 kept(item);
                 // A filled-in default looks like any other value in the row, so it comes back as
                 // if the service had sent it. A missing description likewise returns as an empty
                 // text, where an account's empty institution name returns as absent.
                 item.merchantName = u"Unknown"_s;
                 item.description = u""_s;
                 item.category = u"Uncategorised"_s;
                 item.currency = u"AUD"_s;
                 item.categoryLabel.reset();
                 item.originalCategory.reset();
                 item.isRecategorised.reset();
             }},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        Transaction transaction = everyTransactionMember();
        item.change(transaction);
        Transaction expected = everyTransactionMember();
        item.expected(expected);
        // Compares the whole transaction, so a member that no row mentions still has to match the
        // well-filled one.
        EXPECT_EQ(CachedTransaction(transaction, 0).transaction(), expected);
    }
}

// Gives the label test storeChoice, with which it switches between the two languages.
class CachedAccountTypeLabelTest : public LanguageTest
{
};

// A known type is worded in the user's language whatever its letter case; any other type is an
// account, never the service's key.
TEST_F(CachedAccountTypeLabelTest, WordsEachKnownTypeAndAnyOtherAsAnAccount)
{
    // The whole text has to match a known key apart from its letter case. "term deposit" with a
    // space is therefore not term_deposit, and "OFFSET\tACCOUNT" does not pass for offset just
    // because it starts that way. An empty type is an account too.
    const struct
    {
        QString type;
        QString english;
        QString spanish;
    } cases[] {
            {u"transaction"_s, u"Transaction"_s, u"Cuenta corriente"_s},
            {u"Savings"_s, u"Savings"_s, u"Ahorros"_s},
            {u"CREDIT_CARD"_s, u"Credit Card"_s, u"Tarjeta de crédito"_s},
            {u"loan"_s, u"Loan"_s, u"Préstamo"_s},
            {u"MORTGAGE"_s, u"Mortgage"_s, u"Hipoteca"_s},
            {u"term_deposit"_s, u"Term Deposit"_s, u"Plazo fijo"_s},
            {u"investment"_s, u"Investment"_s, u"Inversión"_s},
            {u"offset"_s, u"Offset"_s, u"Cuenta de compensación"_s},
            {u"term deposit"_s, u"Account"_s, u"Cuenta"_s},
            {u"OFFSET\tACCOUNT"_s, u"Account"_s, u"Cuenta"_s},
            {u"ÉPARGNE"_s, u"Account"_s, u"Cuenta"_s},
            {u""_s, u"Account"_s, u"Cuenta"_s},
    };
    for (const auto &[type, english, spanish] : cases) {
        SCOPED_TRACE(type.toStdString());
        // Only the type is set, since the label needs nothing else from the row.
        CachedAccount row;
        row.accountType = type;
        storeChoice(u"en"_s);
        EXPECT_EQ(row.typeLabel(), english);
        // The same row now has to answer in Spanish, so the label must be worked out on each call
        // and not kept from the first one.
        storeChoice(u"es"_s);
        EXPECT_EQ(row.typeLabel(), spanish);
    }
}

TEST(CachedTransaction, ApplyCategoryTakesTheFourCategoryMembersAbsentOnesIncluded)
{
    const CachedTransaction before(everyTransactionMember(), 2);
    Transaction recategorised = everyTransactionMember();
    recategorised.category.reset();
    recategorised.categoryLabel.reset();
    recategorised.originalCategory = u"Dining"_s;
    recategorised.isRecategorised.reset();
    // The merchant and the amount are not part of the category, so these new values must not reach
    // the row.
    recategorised.merchantName = u"Another merchant"_s;
    recategorised.amount = u"-99"_s;

    CachedTransaction row = before;
    row.applyCategory(recategorised);

    // Copied from the first row and not built anew, because a second construction would read the
    // clock again and cachedAt could differ.
    CachedTransaction expected = before;
    // A missing category gets the same default as in a newly built row. The other absent members
    // clear what the row had, so the old label "Eating out" does not stay behind beside the new
    // category.
    expected.category = u"Uncategorised"_s;
    expected.categoryLabel.reset();
    expected.originalCategory = u"Dining"_s;
    expected.isRecategorised.reset();
    EXPECT_EQ(row, expected);
}

} // namespace
