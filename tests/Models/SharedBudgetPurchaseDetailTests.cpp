/*
 * Verifies the step from a SharedBudgetTransaction, whose amounts are text, to a
 * SharedBudgetPurchaseDetail, whose amounts are optional decimals. The tests start from one
 * complete transaction, pass it to from together with a currency, and look at the fields that come
 * out. They run in a fixture with a foreign locale because reading numbers must not depend on it.
 * Unreadable amounts become empty without affecting the rest, and equality follows the numeric
 * value and not the spelling.
 */
#include "Models/SharedBudgetPurchaseDetail.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A refund in a foreign currency with every field used here filled in, so a field lost on the way
// to the detail would be noticed. The two amounts and the two currencies differ, which would
// reveal them being swapped.
const SharedBudgetTransaction deli {.id = u"sb-txn-2"_s,
                                    .isMine = true,
                                    .member = {u"m-2"_s, u"Sam Okafor"_s},
                                    .merchant = u"Corner Deli"_s,
                                    .date = u"2026-03-05"_s,
                                    .amount = u"1236.74"_s,
                                    .originalAmount = u"812.10"_s,
                                    .originalCurrency = u"USD"_s,
                                    .category = u"Groceries"_s,
                                    .isRefund = true,
                                    .refundOf = u"sb-txn-1"_s};

// Amounts are read the same way whatever the user's locale: a decimal comma there must not turn
// "1236.74" into nothing, nor into 123674.
class SharedBudgetPurchaseDetailTest : public TestSupport::ForeignLocaleAndZoneTest
{
};

// The second argument becomes currency, while originalCurrency comes from the transaction. Of the
// member only the display name survives, as addedBy.
TEST_F(SharedBudgetPurchaseDetailTest, TakesTheTransactionWithItsAmountsAsNumbers)
{
    const auto detail = SharedBudgetPurchaseDetail::from(deli, u"AUD"_s);

    // The original amount is written as 812.1 although the transaction says 812.10, so this
    // comparison already relies on decimals being equal by value.
    const SharedBudgetPurchaseDetail expected {.id = u"sb-txn-2"_s,
                                               .merchant = u"Corner Deli"_s,
                                               .date = u"2026-03-05"_s,
                                               .amount = Decimal::fromString("1236.74"),
                                               .currency = u"AUD"_s,
                                               .originalAmount = Decimal::fromString("812.1"),
                                               .originalCurrency = u"USD"_s,
                                               .category = u"Groceries"_s,
                                               .addedBy = u"Sam Okafor"_s,
                                               .isRefund = true};
    EXPECT_EQ(detail, expected);
    // Stops the test if the amount is empty, because the next line dereferences the optional.
    ASSERT_TRUE(detail.amount);
    // Comparing the printed digits shows that the value was kept exactly, as a detour through
    // binary floating point might not.
    EXPECT_EQ(detail.amount->toString(), u"1236.74"_s);
}

// An unreadable amount is no reason to refuse the purchase: the detail is still made, only without
// that figure. Missing, blank, wordy and comma-separated amounts all end the same way. "36,74"
// must not be read as 36 or 3674, and "nan" must not turn into a special number.
TEST_F(SharedBudgetPurchaseDetailTest, AnAmountThatDoesNotReadIsLeftOutAndNothingElse)
{
    const struct
    {
        const char *name;
        std::optional<QString> amount;
    } cases[] = {
            {"no amount", std::nullopt},
            {"not a number", u"n/a"_s},
            {"a decimal comma", u"36,74"_s},
            {"not a number at all", u"nan"_s},
            {"blank", u""_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        SharedBudgetTransaction transaction = deli;
        // The same text goes into both amounts, so each case covers the two conversions at once.
        transaction.amount = testCase.amount;
        transaction.originalAmount = testCase.amount;

        const auto detail = SharedBudgetPurchaseDetail::from(transaction, u"AUD"_s);
        EXPECT_FALSE(detail.amount);
        EXPECT_FALSE(detail.originalAmount);
        // The remaining fields are compared one by one to prove that a failed amount does not cut
        // the conversion short. The currencies stay too, even with no amount beside them.
        EXPECT_EQ(detail.id, deli.id);
        EXPECT_EQ(detail.merchant, deli.merchant);
        EXPECT_EQ(detail.date, deli.date);
        EXPECT_EQ(detail.currency, u"AUD"_s);
        EXPECT_EQ(detail.originalCurrency, deli.originalCurrency);
        EXPECT_EQ(detail.category, deli.category);
        EXPECT_EQ(detail.addedBy, u"Sam Okafor"_s);
        EXPECT_TRUE(detail.isRefund);
    }
}

// 1236.740 and 1236.74 are the same number, so the details are equal although the transactions
// hold different text. The second half guards against equality that is too generous: one cent
// more, 1236.75, has to make a difference.
TEST_F(SharedBudgetPurchaseDetailTest, TheSameAmountWrittenDifferentlyIsTheSamePurchase)
{
    SharedBudgetTransaction trailingZero = deli;
    trailingZero.amount = u"1236.740"_s;
    EXPECT_EQ(SharedBudgetPurchaseDetail::from(trailingZero, u"AUD"_s),
              SharedBudgetPurchaseDetail::from(deli, u"AUD"_s));

    SharedBudgetTransaction otherAmount = deli;
    otherAmount.amount = u"1236.75"_s;
    EXPECT_NE(SharedBudgetPurchaseDetail::from(otherAmount, u"AUD"_s),
              SharedBudgetPurchaseDetail::from(deli, u"AUD"_s));
}

} // namespace
