/*
 * Checks the card that sums up a shared budget: its tone, bar, status, caption and amounts. One
 * helper builds a budget with a limit of 100 and six days left, and each case varies only the
 * percent, the amount spent and the amount remaining. Since those three are set separately, a case
 * can make them disagree and so show which field each part of the card is taken from.
 */
#include "ViewModels/SharedBudgets/SharedBudgetSummaryCard.h"

#include "TestSupport/QtPrinters.h"
#include "ViewModels/SharedBudgets/SharedBudgetCurrencyTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SharedBudgetSummaryCardTests {

class SharedBudgetSummaryCardTest : public SharedBudgetCurrencyTest
{
};

SharedBudgetDetail budgetAt(int percentUsed, const QString &spent, const QString &remaining)
{
    return {.name = u"Groceries"_s,
            .category = u"Groceries"_s,
            .currency = u"AUD"_s,
            .limit = u"100.00"_s,
            .period = u"monthly"_s,
            .daysLeft = 6,
            .spent = spent,
            .remaining = remaining,
            .percentUsed = percentUsed};
}

TEST_F(SharedBudgetSummaryCardTest, ToneBarAndTextsFollowTheirOwnFields)
{
    // The bar is the percent divided by 100 and held between 0 and 1, so 79 gives 0.79, 120 gives
    // 1 and -5 gives 0, while the caption keeps the -5. The tone turns to nearLimit at 80 and is
    // still nearLimit at exactly 100. The status follows the remaining amount: the "over" case
    // says $12.50 over, although 120 spent of 100 would make 20.
    const struct
    {
        const char *name;
        SharedBudgetDetail detail;
        SharedBudgetTone tone;
        double bar;
        QString status;
        QString caption;
        QString spent;
    } cases[] = {
            {"79 percent", budgetAt(79, u"79.00"_s, u"21.00"_s), SharedBudgetTone::onTrack, 0.79,
             u"$21.00 left"_s, u"79 percent used, 6 days left"_s, u"$79.00"_s},
            {"80 percent", budgetAt(80, u"80.00"_s, u"20.00"_s), SharedBudgetTone::nearLimit, 0.8,
             u"$20.00 left"_s, u"80 percent used, 6 days left"_s, u"$80.00"_s},
            {"at the limit", budgetAt(100, u"100.00"_s, u"0.00"_s), SharedBudgetTone::nearLimit, 1,
             u"$0.00 left"_s, u"Limit reached, 6 days left"_s, u"$100.00"_s},
            {"over", budgetAt(120, u"120.00"_s, u"-12.50"_s), SharedBudgetTone::over, 1,
             u"$12.50 over"_s, u"Over budget, 6 days left"_s, u"$120.00"_s},
            {"negative percent", budgetAt(-5, u"-5.00"_s, u"105.00"_s), SharedBudgetTone::onTrack,
             0, u"$105.00 left"_s, u"-5 percent used, 6 days left"_s, u"$5.00"_s},
            // Unreadable spending counts as none, so the budget is not over however high the
            // percent the service sent.
            {"unreadable spent", budgetAt(130, u"lots"_s, u"x"_s), SharedBudgetTone::nearLimit, 1,
             u"$0.00 left"_s, u"Limit reached, 6 days left"_s, u"$0.00"_s},
    };
    for (const auto &c : cases) {
        const auto card = SharedBudgetSummaryCard::from(c.detail);
        EXPECT_EQ(card.tone, c.tone) << c.name;
        // Fractions such as 0.79 have no exact binary form, so the comparison allows a tiny
        // rounding difference.
        EXPECT_DOUBLE_EQ(card.barFraction, c.bar) << c.name;
        EXPECT_EQ(card.statusText, c.status) << c.name;
        EXPECT_EQ(card.caption, c.caption) << c.name;
        EXPECT_EQ(card.spentText, c.spent) << c.name;
        EXPECT_EQ(card.limitLine, u"spent of $100.00, everyone together"_s) << c.name;
    }
}

TEST_F(SharedBudgetSummaryCardTest, CategoryAndUnconvertedNote)
{
    SharedBudgetDetail detail = budgetAt(10, u"10"_s, u"90"_s);
    EXPECT_EQ(SharedBudgetSummaryCard::from(detail).categorySymbol, u"cart.fill"_s);
    // The helper does not set an unconverted count, and the default gives no note.
    EXPECT_TRUE(SharedBudgetSummaryCard::from(detail).unconvertedNote.isEmpty());

    // A category without a symbol of its own keeps its name and gets the general card symbol.
    detail.category = u"Moon base"_s;
    detail.unconvertedCount = 3;
    const auto card = SharedBudgetSummaryCard::from(detail);
    EXPECT_EQ(card.categoryName, u"Moon base"_s);
    EXPECT_EQ(card.categorySymbol, u"creditcard.fill"_s);
    EXPECT_EQ(card.unconvertedNote,
              u"3 transactions are left out because there is no exchange rate for them yet."_s);
}

} // namespace SharedBudgetSummaryCardTests
