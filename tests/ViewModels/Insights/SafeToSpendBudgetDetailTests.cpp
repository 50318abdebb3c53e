/*
 * Checks the phases a single budget's detail goes through: loading, then the budget, its absence
 * or a failure that can be retried. One test drives the real loading path over a fake client, from
 * appear() through the request to the phase; the other hands budgets straight to the inner view
 * model to see how one is picked by id. The id has to be set before either path can find a budget.
 */
#include "ViewModels/Insights/SafeToSpendBudgetDetail.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Phase = ScreenState::Phase;

class SafeToSpendBudgetDetailTest : public LanguageTest
{
protected:
    std::unique_ptr<SafeToSpendBudgetDetail> makeDetail(const QString &budgetId)
    {
        auto detail = std::make_unique<SafeToSpendBudgetDetail>(
                SafeToSpendBudgetDetail::Dependencies {m_game.service});
        detail->setBudgetId(budgetId);
        return detail;
    }

    // Asks the fake for its own list and takes the first id, so the test doesn't depend on a fixed
    // one. An empty list would throw at at(0).
    QString demoBudgetId() const
    {
        const auto budgets
                = nlohmann::json::parse(m_over.fake.routeAnswer("GET", "user/budgets/")->body);
        return QString::fromStdString(budgets.at(0).at("id").get<std::string>());
    }

    GameServiceOverFake m_game;
    // A reference into m_game, so m_game has to stay declared before it.
    ClientOverFake &m_over = m_game.over;
};

TEST_F(SafeToSpendBudgetDetailTest, TheLoaderGivesWayToTheBudgetItsAbsenceOrTheFailure)
{
    const struct
    {
        const char *name;
        bool known;
        bool budgetsFail;
        Phase phase;
    } cases[] = {
            {"a budget of the user", true, false, Phase::Ready},
            {"an id of no budget", false, false, Phase::Empty},
            {"a failed load is no budget that went", true, true, Phase::Failed},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const QString id = test.known ? demoBudgetId() : u"gone"_s;
        // The scripted 500 serves one request. The retry below therefore gets the fake's normal
        // list and ends in Ready.
        if (test.budgetsFail)
            m_over.fake.script("GET", "user/budgets/", Fake::Answer {.status = 500});
        const auto detail = makeDetail(id);
        // Loading is already the phase before appear() asks for anything, so Empty isn't shown for
        // a budget that was just not fetched yet.
        EXPECT_EQ(detail->state()->phase(), Phase::Loading);
        detail->appear();
        ASSERT_TRUE(TestSupport::runUntil([&] { return !detail->isLoading(); }));
        EXPECT_EQ(detail->state()->phase(), test.phase);
        // The budget is a QVariant that is valid in the Ready phase alone; both Empty and Failed
        // leave it invalid.
        EXPECT_EQ(detail->budget().isValid(), test.phase == Phase::Ready);
        if (test.phase != Phase::Failed)
            continue;
        detail->state()->retry();
        EXPECT_EQ(detail->state()->phase(), Phase::Loading);
        ASSERT_TRUE(TestSupport::runUntil([&] { return !detail->isLoading(); }));
        EXPECT_EQ(detail->state()->phase(), Phase::Ready) << "Try again asks the service again";
    }
}

TEST_F(SafeToSpendBudgetDetailTest, TheFirstOfTwoBudgetsWithTheIdShowsUntilItGoes)
{
    const auto detail = makeDetail(u"b1"_s);
    CategoryBudget first;
    first.id = u"b1"_s;
    first.category = u"food"_s;
    CategoryBudget second = first;
    second.category = u"rent"_s;
    // Set without any request, so the phase follows the list itself. Both entries have the id b1,
    // and the order of the list decides: food is shown, not rent.
    detail->vm()->setBudgets({first, second});
    EXPECT_EQ(detail->budget().value<CategoryBudget>().category, u"food"_s);
    EXPECT_EQ(detail->state()->phase(), Phase::Ready);
    detail->vm()->setBudgets({});
    EXPECT_EQ(detail->state()->phase(), Phase::Empty) << "a budget shown that leaves has gone";
}

} // namespace
