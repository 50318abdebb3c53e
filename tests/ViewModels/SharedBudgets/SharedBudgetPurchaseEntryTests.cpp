/*
 * Checks the text a screen reader gets for a row in the list of shared purchases. Two purchases
 * that differ only in the amount originally paid are turned into entries together, and each
 * entry's spoken text is compared with the texts the same entry shows.
 */
#include "ViewModels/SharedBudgets/SharedBudgetPurchaseEntry.h"

#include "TestSupport/QtPrinters.h"
#include "ViewModels/SharedBudgets/SharedBudgetCurrencyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SharedBudgetPurchaseEntryTests {

class SharedBudgetPurchaseEntryTest : public SharedBudgetCurrencyTest
{
};

// The original currency is set even when the original amount is missing, so the second row shows
// that a currency alone gives no text.
SharedBudgetTransaction purchase(std::optional<QString> amount,
                                 std::optional<QString> originalAmount)
{
    return {.id = u"t1"_s,
            .member = {u"sam"_s, u"Sam"_s},
            .merchant = u"Corner Cafe"_s,
            .date = u"2026-03-02"_s,
            .amount = std::move(amount),
            .originalAmount = std::move(originalAmount),
            .originalCurrency = u"EUR"_s};
}

TEST_F(SharedBudgetPurchaseEntryTest, ARowReadsOutTheTextsItShowsAndNoEmptyOnes)
{
    const auto entries = SharedBudgetPurchaseEntry::list(
            {purchase(u"-12.50"_s, u"-7.00"_s), purchase(u"-12.50"_s, std::nullopt)}, u"AUD"_s, {});
    ASSERT_EQ(entries.size(), 2);
    const SharedBudgetPurchaseEntry &paidAbroad = entries.at(0);
    const SharedBudgetPurchaseEntry &paidHere = entries.at(1);
    // The second line and the original amount are taken from the entry itself, so this fixes the
    // order and the separators but not their wording.
    EXPECT_EQ(paidAbroad.accessibleText(),
              QStringList({u"Corner Cafe"_s, paidAbroad.secondLine, u"-$12.50"_s,
                           paidAbroad.originalAmountText})
                      .join(u", "_s));
    EXPECT_FALSE(paidAbroad.originalAmountText.isEmpty());
    EXPECT_TRUE(paidHere.originalAmountText.isEmpty());
    EXPECT_EQ(paidHere.accessibleText(), u"Corner Cafe, "_s + paidHere.secondLine + u", -$12.50"_s)
            << "no separator for the amount paid it lacks";
}

} // namespace SharedBudgetPurchaseEntryTests
