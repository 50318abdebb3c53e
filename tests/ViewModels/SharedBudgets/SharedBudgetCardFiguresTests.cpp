/*
 * Checks how a shared budget becomes the tone, bar fill and texts of its card. cardBudget builds
 * budgets that differ in their spent, limit and percent, and SharedBudgetCardFigures::from turns
 * them into figures. Whether a budget is over is decided by comparing the amounts, while the fill
 * follows the percent, so the two can disagree. The fixture puts a currency store in place before
 * a test runs, which is why the amounts are written with "$".
 */
#include "ViewModels/SharedBudgets/SharedBudgetCardFigures.h"

#include "TestSupport/QtPrinters.h"
#include "ViewModels/SharedBudgets/SharedBudgetCurrencyTest.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace SharedBudgetCardFiguresTests {

class SharedBudgetCardFiguresTest : public SharedBudgetCurrencyTest
{
};

// The category is not a listed one, so the detail line shows its text unchanged. The 3 days and 2
// members reappear in the expected texts.
SharedBudgetSummary cardBudget(const QString &spent, const QString &limit, int percentUsed)
{
    return {.id = u"b"_s,
            .name = u"Food"_s,
            .category = u"not-a-listed-category"_s,
            .currency = u"AUD"_s,
            .limit = limit,
            .spent = spent,
            .percentUsed = percentUsed,
            .period = u"monthly"_s,
            .daysLeft = 3,
            .memberCount = 2};
}

TEST_F(SharedBudgetCardFiguresTest, ToneBarAndLineFollowTheSpendAgainstTheLimit)
{
    const struct
    {
        const char *name;
        QString spent;
        QString limit;
        int percentUsed;
        // Spending past the limit is over even when the percent says 40. Otherwise 80 percent is
        // near the limit and 79 is still on track. Unreadable spending is taken as 0, which is
        // more than a limit of -1 and so over as well.
        SharedBudgetTone tone;
        // The percent divided by 100 and held between 0 and 1: 79 gives 0.79, 150 gives 1 and -5
        // gives 0.
        double fill;
        QString spentText;
        QString progress;
    } cases[] = {
            {"79 percent", u"79"_s, u"100"_s, 79, SharedBudgetTone::onTrack, 0.79, u"$79.00"_s,
             u"79 percent used, 3 days left"_s},
            {"80 percent", u"80"_s, u"100"_s, 80, SharedBudgetTone::nearLimit, 0.8, u"$80.00"_s,
             u"80 percent used, 3 days left"_s},
            {"spent equals the limit", u"100"_s, u"100"_s, 100, SharedBudgetTone::nearLimit, 1,
             u"$100.00"_s, u"Limit reached, 3 days left"_s},
            {"over by a cent whatever the percent says", u"100.01"_s, u"100"_s, 40,
             SharedBudgetTone::over, 0.4, u"$100.01"_s, u"Over budget, 3 days left"_s},
            {"150 percent fills the bar", u"150"_s, u"100"_s, 150, SharedBudgetTone::over, 1,
             u"$150.00"_s, u"Over budget, 3 days left"_s},
            {"negative percent empties it", u"0"_s, u"100"_s, -5, SharedBudgetTone::onTrack, 0,
             u"$0.00"_s, u"-5 percent used, 3 days left"_s},
            {"unreadable spent counts as 0", u"lots"_s, u"100"_s, 10, SharedBudgetTone::onTrack,
             0.1, u"$0.00"_s, u"10 percent used, 3 days left"_s},
            {"negative spent shows its magnitude", u"-20"_s, u"0"_s, 0, SharedBudgetTone::onTrack,
             0, u"$20.00"_s, u"0 percent used, 3 days left"_s},
            {"unreadable spent with a limit below 0", u"lots"_s, u"-1"_s, 0, SharedBudgetTone::over,
             0, u"$0.00"_s, u"Over budget, 3 days left"_s},
    };
    for (const auto &c : cases) {
        const auto figures
                = SharedBudgetCardFigures::from(cardBudget(c.spent, c.limit, c.percentUsed));
        EXPECT_EQ(figures.tone, c.tone) << c.name;
        EXPECT_DOUBLE_EQ(figures.fill, c.fill) << c.name;
        EXPECT_EQ(figures.spentText, c.spentText) << c.name;
        EXPECT_EQ(figures.progressText, c.progress) << c.name;
    }
}

TEST_F(SharedBudgetCardFiguresTest, DetailLineLeavesOutAMissingPeriod)
{
    auto budget = cardBudget(u"5"_s, u"100"_s, 5);
    EXPECT_EQ(SharedBudgetCardFigures::from(budget).detailLine,
              u"not-a-listed-category, Monthly, 2 people"_s);
    // A missing period takes its comma with it, so the category and the people stand next to each
    // other.
    budget.period = std::nullopt;
    const auto figures = SharedBudgetCardFigures::from(budget);
    EXPECT_EQ(figures.detailLine, u"not-a-listed-category, 2 people"_s);
    EXPECT_EQ(figures.amountsText, u"$5.00 of $100.00"_s);
    EXPECT_EQ(figures.ofLimitText, u"of $100.00"_s);
}

} // namespace SharedBudgetCardFiguresTests
