/*
 * Checks the small value types behind the planner's navigation and period picker. A destination is
 * built from a budget line or from other spending, and has to compare and hash by everything that
 * sets it apart. A period pick lies over the model's selection from begin() until the matching
 * end(), after which the model's text decides again. The projection badge depends on two start
 * dates alone.
 */
#include "ViewModels/Plan/PlannerDest.h"
#include "ViewModels/Plan/PlannerPeriodPick.h"

#include "TestSupport/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PlannerDestTests {

PeriodOtherExpense uncategorisedSpending()
{
    return {.actualSpend = u"40.00"_s, .projectedAmount = u"60.00"_s, .transactionCount = 3};
}

TEST(PlannerDestTest, ABudgetLineOpensItsSharedBudgetBeforeItsHistory)
{
    PeriodBudgetSummary line {.id = u"line"_s, .budgetId = u"budget-1"_s};
    EXPECT_EQ(PlannerDest::forBudgetLine(line),
              (PlannerDest {.kind = PlannerDest::Kind::budgetHistory, .id = u"budget-1"_s}));
    // The budget ID is still set, so this shows that the shared budget wins when a line has both.
    // The line's own ID is in neither destination.
    line.sharedBudgetId = u"shared-1"_s;
    EXPECT_EQ(PlannerDest::forBudgetLine(line),
              (PlannerDest {.kind = PlannerDest::Kind::sharedBudget, .id = u"shared-1"_s}));
}

TEST(PlannerDestTest, DestinationsDifferByKindPayloadAndPeriod)
{
    const PlannerDest march = PlannerDest::forOtherSpending(uncategorisedSpending(),
                                                            u"2026-03-01"_s, u"2026-03-14"_s);
    // The first three have the same spending and differ in one date each; the last three share the
    // ID "x" and differ in kind. A pair that compared equal would collapse in the set and leave it
    // smaller than the list.
    const QList<PlannerDest> distinct {
            march,
            PlannerDest::forOtherSpending(uncategorisedSpending(), u"2026-03-15"_s,
                                          u"2026-03-14"_s),
            PlannerDest::forOtherSpending(uncategorisedSpending(), u"2026-03-01"_s,
                                          u"2026-03-28"_s),
            {.kind = PlannerDest::Kind::bill, .id = u"x"_s},
            {.kind = PlannerDest::Kind::budgetHistory, .id = u"x"_s},
            {.kind = PlannerDest::Kind::sharedBudget, .id = u"x"_s},
    };
    const QSet<PlannerDest> set(distinct.begin(), distinct.end());
    EXPECT_EQ(set.size(), distinct.size());
    const PlannerDest again = PlannerDest::forOtherSpending(uncategorisedSpending(),
                                                            u"2026-03-01"_s, u"2026-03-14"_s);
    EXPECT_EQ(again, march);
    // Equal values must hash alike, or a QSet could hold the same destination twice.
    EXPECT_EQ(qHash(again), qHash(march));
}

TEST(PlannerPeriodPickTest, ShowsThePickThenTheModel)
{
    // With no pick under way the model's text decides. It has to match exactly: "monthly" is read,
    // while "Monthly", "custom" and a missing value all fall back to weekly.
    const struct
    {
        std::optional<QString> selected;
        PlannerPeriod shown;
    } cases[] = {
            {std::nullopt, PlannerPeriod::weekly},
            {u"monthly"_s, PlannerPeriod::monthly},
            {u"Monthly"_s, PlannerPeriod::weekly},
            {u"custom"_s, PlannerPeriod::weekly},
    };
    PlannerPeriodPick pick;
    for (const auto &item : cases)
        EXPECT_EQ(pick.shown(item.selected), item.shown)
                << item.selected.value_or(u"none"_s).toStdString();

    pick.begin(PlannerPeriod::fortnightly);
    // The pick hides the model's "monthly" until end() drops it.
    EXPECT_EQ(pick.shown(u"monthly"_s), PlannerPeriod::fortnightly);
    pick.end();
    EXPECT_EQ(pick.chosenPeriod(), std::nullopt);
    EXPECT_EQ(pick.shown(u"monthly"_s), PlannerPeriod::monthly);
}

TEST(PlannerPeriodPickTest, OnlyTheLastPickToEndHandsBackToTheModel)
{
    PlannerPeriodPick pick;
    pick.begin(PlannerPeriod::fortnightly);
    pick.begin(PlannerPeriod::monthly);
    // Two picks have begun and one has ended, so the later one, monthly, still covers the model's
    // "fortnightly". Only the second end() uncovers the model.
    pick.end();
    EXPECT_EQ(pick.shown(u"fortnightly"_s), PlannerPeriod::monthly);
    pick.end();
    EXPECT_EQ(pick.shown(u"monthly"_s), PlannerPeriod::monthly);
    EXPECT_EQ(pick.chosenPeriod(), std::nullopt);
    // An end() without a begin() must leave the pick empty.
    pick.end();
    EXPECT_EQ(pick.chosenPeriod(), std::nullopt);
}

TEST(PlannerPeriodPickTest, TheProjectionBadgeComparesStartsAsText)
{
    // Dates written year first with padded digits sort as text in the order of the calendar, so no
    // parsing is needed. The badge needs a displayed start strictly after the current one: 15
    // March against 1 March shows it, equal or earlier starts do not, and neither does a missing
    // side.
    const struct
    {
        std::optional<QString> displayed;
        std::optional<QString> current;
        bool shows;
    } cases[] = {
            {u"2026-03-15"_s, u"2026-03-01"_s, true},  {u"2026-03-01"_s, u"2026-03-01"_s, false},
            {u"2026-02-15"_s, u"2026-03-01"_s, false}, {std::nullopt, u"2026-03-01"_s, false},
            {u"2026-03-15"_s, std::nullopt, false},
    };
    for (const auto &item : cases)
        EXPECT_EQ(PlannerScreenRules::showsProjectionBadge(item.displayed, item.current),
                  item.shows);
}

} // namespace PlannerDestTests
