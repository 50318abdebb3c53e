/*
 * Checks the planner screen over a planning service whose answers the test hands out by hand. A
 * load asks for a period overview and for the budgets, both wait in queues, and the test answers
 * them and runs the event loop so that the waiting coroutines resume and the cards fill. Later
 * overview requests are answered by their place in the queue, which lets a test look at the screen
 * between a pick and its answer. The day, the currency and the locale are fixed.
 */
#include "ViewModels/Plan/PeriodPlannerScreen.h"

#include "Services/GamificationService.h"
#include "Services/PendingAnswers.h"
#include "Services/PeriodPlanning.h"
#include "Services/PlannerPeriodRemembering.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Plan/PeriodPlannerViewModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QHash>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PeriodPlannerScreenTests {

// Gives no answer of its own: each call waits in its queue until a test answers it by index,
// counted from 0 in the order of asking. The period asked for is ignored, so the test decides what
// comes back.
class ScreenPlanning final : public PeriodPlanning
{
public:
    QCoro::Task<PeriodOverview> fetchPeriodOverview(std::optional<QString>, std::optional<QString>,
                                                    Async::CancellationToken token) override
    {
        return overviews.next(std::move(token));
    }
    QCoro::Task<QList<CategoryBudget>> fetchBudgets(Async::CancellationToken token) override
    {
        return budgets.next(std::move(token));
    }

    TestSupport::PendingAnswers<PeriodOverview> overviews;
    TestSupport::PendingAnswers<QList<CategoryBudget>> budgets;
};

// Remembers nothing, so each screen starts without a period from an earlier one.
class ScreenPeriodMemory final : public PlannerPeriodRemembering
{
public:
    std::optional<PlannerPeriod> rememberedPeriod(const QString &) const override
    {
        return std::nullopt;
    }
    void rememberPeriod(PlannerPeriod, const QString &) override { }
};

// The totals are set on their own and are not the sums of the lines: other spending has lines of
// 10 and 2 under an actual total of 10. The figures give budgets an overrun of 5, income a
// difference of 0 and other spending less than projected.
PeriodOverview screenOverview(const QString &payCycle)
{
    PeriodOverview overview;
    overview.periodStart = u"2025-06-09"_s;
    overview.periodEnd = u"2025-06-15"_s;
    overview.payCycle = payCycle;
    overview.totalProjectedIncome = u"1000"_s;
    overview.totalActualIncome = u"1000"_s;
    overview.totalProjectedBudgetExpenses = u"100"_s;
    overview.totalActualBudgetExpenses = u"105"_s;
    overview.totalProjectedOtherExpenses = u"50"_s;
    overview.totalActualOtherExpenses = u"10"_s;
    overview.percentageIncomeSpent = u"45"_s;
    overview.incomeItems = {{u"Salary"_s, u"1000"_s, u"1000"_s, u"0"_s}};
    overview.otherExpenseItems = {{.actualSpend = u"10"_s}, {.actualSpend = u"2"_s}};
    return overview;
}

class PeriodPlannerScreenTest : public ::testing::Test
{
protected:
    // Ends the requests a test left open, so that no coroutine stays waiting on the queues when
    // the fixture goes.
    void TearDown() override
    {
        m_planning->overviews.failUnanswered();
        m_planning->budgets.failUnanswered();
    }

    std::unique_ptr<PeriodPlannerScreen> makeScreen()
    {
        PeriodPlannerViewModel::Dependencies planner {
                m_planning, std::make_shared<ScreenPeriodMemory>(),
                [](Async::CancellationToken) -> QCoro::Task<std::optional<QString>> {
                    co_return u"42"_s;
                },
                std::make_shared<DayClock>(
                        [] { return QDateTime(QDate(2025, 6, 15), QTime(10, 0)); })};
        return std::make_unique<PeriodPlannerScreen>(PeriodPlannerScreen::Dependencies {
                std::make_unique<PeriodPlannerViewModel>(std::move(planner)),
                std::make_unique<GamificationViewModel>(std::make_shared<GamificationService>()),
                [] {
                    return PlannerMoney {u"AUD"_s, QLocale(QLocale::English, QLocale::Australia)};
                }});
    }

    // Answers the newest overview request, so a load must already have asked for one; with none
    // waiting there would be no valid index.
    void answerOverview(const PeriodOverview &overview)
    {
        m_planning->overviews.answer(m_planning->overviews.count() - 1, overview);
        QCoreApplication::processEvents();
    }

    TestSupport::OfflineClient m_offline;
    std::shared_ptr<ScreenPlanning> m_planning = std::make_shared<ScreenPlanning>();
};

TEST_F(PeriodPlannerScreenTest, TheCardsFollowTheOverview)
{
    auto screen = makeScreen();
    // Keeps the testers alive to the end of the test, so they watch the rows while the answers
    // fill them.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (KeyedListModelBase *rows :
         {screen->incomeRows(), screen->budgetRows(), screen->otherRows(), screen->billRows()})
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
                rows, QAbstractItemModelTester::FailureReportingMode::Fatal));
    EXPECT_EQ(screen->periodTitle(), u"Loading…"_s);

    screen->vm()->load();
    // Lets the load run as far as its requests, which have to be in the queues before they can be
    // answered.
    QCoreApplication::processEvents();
    answerOverview(screenOverview(u"weekly"_s));
    m_planning->budgets.answer(0, {});
    QCoreApplication::processEvents();

    EXPECT_EQ(screen->incomeRows()->count(), 1);
    EXPECT_EQ(screen->otherRows()->count(), 2);
    // The excess is projected less actual: 100 - 105 = -5, an overrun and so unfavourable. The
    // spoken line repeats the three figures.
    EXPECT_EQ(screen->budgetTotals(),
              (PlannerTotals {
                      u"$100.00"_s, u"$105.00"_s, u"-$5.00"_s, int(PlannerExcessTone::unfavourable),
                      u"Total, projected $100.00, actual $105.00, excess -$5.00"_s, QString()}));
    // Income came in as projected, 1000 against 1000, so the difference is zero, written with a
    // plus sign and in a neutral tone.
    EXPECT_EQ(screen->incomeTotals().excess, u"+$0.00"_s);
    EXPECT_EQ(screen->incomeTotals().excessTone, int(PlannerExcessTone::neutral));
    // Other spending shows a dash although its totals, 50 and 10, do differ.
    EXPECT_EQ(screen->otherTotals().excess, u"\u2013"_s);
    // No excess figure, none said.
    EXPECT_FALSE(screen->otherTotals().spoken.contains(u"excess"_s));
    EXPECT_EQ(screen->incomeSpentText(), u"45.0%"_s);
    EXPECT_EQ(screen->payCycleLabel(), u"Weekly"_s);
    EXPECT_FALSE(screen->showsProjectionBadge());
}

TEST_F(PeriodPlannerScreenTest, APickShowsAtOnceAndTheLastToEndHandsBack)
{
    auto screen = makeScreen();
    screen->vm()->load();
    QCoreApplication::processEvents();
    answerOverview(screenOverview(u"weekly"_s));
    m_planning->budgets.answer(0, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->periodSelection(), u"weekly"_s);

    // The new choice shows before the event loop runs, so it does not wait for the service.
    screen->setPeriodSelection(u"fortnightly"_s);
    EXPECT_EQ(screen->periodSelection(), u"fortnightly"_s);
    screen->setPeriodSelection(u"monthly"_s);
    QCoreApplication::processEvents();
    // Index 0 was the first load, so 1 is the fortnightly request and 2 the monthly one. Answering
    // the earlier request must not take the selection away from the pick still waiting.
    m_planning->overviews.answer(1, screenOverview(u"fortnightly"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->periodSelection(), u"monthly"_s);
    m_planning->overviews.answer(2, screenOverview(u"monthly"_s));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->periodSelection(), u"monthly"_s);

    // Not a period the screen accepts, so the selection stays as it was.
    screen->setPeriodSelection(u"yearly"_s);
    EXPECT_EQ(screen->periodSelection(), u"monthly"_s);
}

TEST_F(PeriodPlannerScreenTest, EachLineOpensItsScreen)
{
    auto screen = makeScreen();
    PeriodOverview overview = screenOverview(u"weekly"_s);
    // The second line has both a budget and a shared budget, and the shared one decides which
    // screen opens.
    overview.expenseItems
            = {{.id = u"line-1"_s, .budgetId = u"budget-1"_s},
               {.id = u"line-2"_s, .budgetId = u"budget-2"_s, .sharedBudgetId = u"shared-1"_s}};
    overview.upcomingBills = {{.id = u"bill-1"_s, .merchantName = u"Power"_s}};
    screen->vm()->load();
    QCoreApplication::processEvents();
    answerOverview(overview);
    // Only budget-1 is handed over, so budget-2 is named by a line of the overview but not held by
    // the planner.
    CategoryBudget budget;
    budget.id = u"budget-1"_s;
    m_planning->budgets.answer(0, {budget});
    QCoreApplication::processEvents();

    QSignalSpy history(screen.get(), &PeriodPlannerScreen::budgetHistoryRequested);
    QSignalSpy shared(screen.get(), &PeriodPlannerScreen::sharedBudgetRequested);
    QSignalSpy spending(screen.get(), &PeriodPlannerScreen::otherSpendingRequested);
    QSignalSpy bill(screen.get(), &PeriodPlannerScreen::billRequested);
    // Finds the role by its name, as a view would, so the test does not depend on role numbers.
    const auto destination = [](KeyedListModelBase *rows, int row) {
        return rows->data(rows->index(row), rows->roleNames().key("destination"));
    };
    for (int row = 0; row < 2; ++row)
        screen->open(destination(screen->budgetRows(), row));
    screen->open(destination(screen->otherRows(), 1));
    screen->open(destination(screen->billRows(), 0));
    // An income line opens nothing, so its destination is an invalid value.
    EXPECT_FALSE(destination(screen->incomeRows(), 0).isValid());

    // Taking the first signal also checks the routing: the plain line asked for its history and
    // the other for its shared budget.
    EXPECT_EQ(history.takeFirst(), QVariantList {u"budget-1"_s});
    EXPECT_EQ(shared.takeFirst(), QVariantList {u"shared-1"_s});
    EXPECT_EQ(bill.takeFirst(), QVariantList {u"bill-1"_s});
    ASSERT_EQ(spending.count(), 1);
    // Row 1 is the line with a spend of 2. The whole item travels with the signal, followed by the
    // start and the end of the overview's period.
    EXPECT_EQ(spending.at(0).at(0).value<PeriodOtherExpense>(), overview.otherExpenseItems.at(1));
    EXPECT_EQ(spending.at(0).at(1), u"2025-06-09"_s);
    EXPECT_EQ(spending.at(0).at(2), u"2025-06-15"_s);

    // Only the budgets the planner holds open their history.
    EXPECT_EQ(screen->budget(u"budget-1"_s).value<CategoryBudget>().id, u"budget-1"_s);
    EXPECT_FALSE(screen->budget(u"budget-2"_s).isValid());
}

} // namespace PeriodPlannerScreenTests
