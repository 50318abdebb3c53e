#include "ViewModels/Plan/PlanScreenController.h"

#include "Platform/UserDefaults.h"
#include "Services/CurrencyStore.h"
#include "Services/ReviewPromptStore.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Plan/GoalProgress.h"
#include "ViewModels/Plan/PlanSegment.h"
#include "ViewModels/Plan/PlanWins.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace PlanScreenControllerTests {

using Routed = TabRouter::BudgetsSegment;

TEST(PlanSegmentTest, RawValuesRoutesAndResolution)
{
    struct Case
    {
        QString raw;
        std::optional<PlanSegment> parsed;
    };
    for (const Case &c :
         {Case {u"budgets"_s, PlanSegment::budgets}, Case {u"goals"_s, PlanSegment::goals},
          Case {u"shared"_s, PlanSegment::shared}, Case {u"roundups"_s, PlanSegment::roundups},
          Case {u"Goals"_s, std::nullopt}, Case {u""_s, std::nullopt}})
        EXPECT_EQ(PlanSegments::fromRawValue(c.raw), c.parsed) << c.raw.toStdString();

    // The router declares round-ups before shared: a positional mapping would swap them.
    struct Route
    {
        Routed requested;
        PlanSegment mapped;
        PlanSegment shown;
    };
    for (const Route &r : {Route {Routed::budgets, PlanSegment::budgets, PlanSegment::budgets},
                           Route {Routed::goals, PlanSegment::goals, PlanSegment::goals},
                           Route {Routed::roundups, PlanSegment::roundups, PlanSegment::budgets},
                           Route {Routed::shared, PlanSegment::shared, PlanSegment::shared}}) {
        EXPECT_EQ(PlanSegments::fromRouter(r.requested), r.mapped);
        EXPECT_EQ(PlanSegments::resolved(r.mapped), r.shown);
    }
    EXPECT_FALSE(PlanSegments::offered().contains(PlanSegment::roundups));
}

BudgetPeriod planPeriod(const QString &id, const QString &budgetId, const QString &status)
{
    BudgetPeriod period;
    period.id = id;
    period.budgetId = budgetId;
    period.status = status;
    return period;
}

SavingsGoal planGoal(const QString &id, const QString &status)
{
    SavingsGoal goal;
    goal.id = id;
    goal.status = status;
    return goal;
}

TEST(PlanWinsTest, AnnouncesOnlyTheFirstNewlyKeptPeriodAndReachedGoal)
{
    CategoryBudget groceries;
    groceries.id = u"b1"_s;
    groceries.category = u"groceries"_s;
    groceries.categoryLabel = u"Groceries"_s;
    const QList<CategoryBudget> budgets {groceries};

    struct Case
    {
        const char *name;
        QList<BudgetPeriod> before, after;
        QList<SavingsGoal> goalsBefore, goalsAfter;
        std::optional<QString> category;
        std::optional<QString> goal;
    };
    const QList<Case> cases {
            {"nothing new",
             {planPeriod(u"p1"_s, u"b1"_s, u"under"_s)},
             {planPeriod(u"p1"_s, u"b1"_s, u"under"_s)},
             {planGoal(u"g1"_s, u"completed"_s)},
             {planGoal(u"g1"_s, u"completed"_s)},
             std::nullopt,
             std::nullopt},
            {"period turns under",
             {planPeriod(u"p1"_s, u"b1"_s, u"active"_s)},
             {planPeriod(u"p1"_s, u"b1"_s, u"under"_s)},
             {},
             {},
             u"Groceries"_s,
             std::nullopt},
            {"under period of an unknown budget",
             {},
             {planPeriod(u"p2"_s, u"gone"_s, u"under"_s), planPeriod(u"p3"_s, u"b1"_s, u"under"_s)},
             {},
             {},
             std::nullopt,
             std::nullopt},
            {"status compared exactly",
             {},
             {planPeriod(u"p1"_s, u"b1"_s, u"Under"_s)},
             {},
             {planGoal(u"g1"_s, u"Completed"_s)},
             std::nullopt,
             std::nullopt},
            {"two goals reached",
             {},
             {},
             {planGoal(u"g1"_s, u"active"_s), planGoal(u"g2"_s, u"active"_s)},
             {planGoal(u"g1"_s, u"completed"_s), planGoal(u"g2"_s, u"completed"_s)},
             std::nullopt,
             u"g1"_s},
    };
    for (const Case &c : cases) {
        const PlanWins wins = PlanWins::find(PlanWinBaseline::capture(c.before, c.goalsBefore),
                                             c.after, budgets, c.goalsAfter);
        EXPECT_EQ(wins.keptBudgetCategory, c.category) << c.name;
        EXPECT_EQ(wins.completedGoal ? std::optional(wins.completedGoal->id) : std::nullopt, c.goal)
                << c.name;
    }
}

TEST(GoalProgressTest, StageAndTonesByStatusPlanAndInclusiveBounds)
{
    using Tone = GoalProgress::Tone;
    struct Case
    {
        const char *saved;
        QString status;
        std::optional<QString> plan;
        QString stage;
        Tone stageTone;
        Tone labelTone;
    };
    const QList<Case> cases {
            {"75", u"active"_s, std::nullopt, u"Almost There"_s, Tone::blue, Tone::secondary},
            {"74", u"active"_s, std::nullopt, u"Halfway"_s, Tone::cyan, Tone::secondary},
            {"50", u"active"_s, std::nullopt, u"Halfway"_s, Tone::cyan, Tone::secondary},
            {"25", u"active"_s, std::nullopt, u"On Track"_s, Tone::amber, Tone::secondary},
            {"24", u"active"_s, std::nullopt, u"Just Started"_s, Tone::faint, Tone::secondary},
            {"-5", u"active"_s, std::nullopt, u"Just Started"_s, Tone::faint, Tone::secondary},
            {"10", u"completed"_s, u"tight"_s, u"Complete"_s, Tone::blue, Tone::blue},
            {"80", u"cancelled"_s, std::nullopt, u"Cancelled"_s, Tone::blue, Tone::secondary},
            {"10", u"active"_s, u"not_realistic"_s, goalPlanStatusLabel(u"not_realistic"),
             Tone::faint, Tone::red},
            {"60", u"active"_s, u"realistic"_s, goalPlanStatusLabel(u"realistic"), Tone::cyan,
             Tone::green},
    };
    for (const Case &c : cases) {
        SavingsGoal goal;
        goal.status = c.status;
        goal.currentAmount = QString::fromLatin1(c.saved);
        goal.targetAmount = u"100"_s;
        if (c.plan) {
            GoalPlan plan;
            plan.status = *c.plan;
            goal.plan = plan;
        }
        const GoalProgress progress = GoalProgress::of(goal);
        EXPECT_EQ(progress.stageLabel, c.stage) << c.saved << " " << c.status.toStdString();
        EXPECT_EQ(progress.stageTone, c.stageTone) << c.saved << " " << c.status.toStdString();
        EXPECT_EQ(progress.labelTone, c.labelTone) << c.saved << " " << c.status.toStdString();
    }
}

constexpr auto planHistoryPath = "user/budgets/history/";

nlohmann::json planHistory(const nlohmann::json &periods)
{
    return {{"count", periods.size()},
            {"next", nullptr},
            {"previous", nullptr},
            {"results", periods}};
}

nlohmann::json planPeriodJson(const std::string &id, const std::string &budgetId,
                              const std::string &status)
{
    return {{"id", id},
            {"budgetId", budgetId},
            {"periodStart", "2025-06-01"},
            {"periodEnd", "2025-06-30"},
            {"actualSpend", "10.00"},
            {"budgetAmount", "100.00"},
            {"xpAwarded", 0},
            {"status", status}};
}

class PlanScreenControllerTest : public ::testing::Test
{
protected:
    PlanScreenControllerTest() { ReviewPromptStore::setShared(nullptr); }
    // The display currency read the offline client.
    ~PlanScreenControllerTest() override { CurrencyStore::setShared(nullptr); }

    UserDefaults &defaults() { return *UserDefaults::standard(); }

    std::unique_ptr<PlanScreenController> makeScreen(QStringList arguments = {})
    {
        return std::make_unique<PlanScreenController>(PlanScreenController::Dependencies {
                .goals = std::make_shared<GoalsHost>(GoalsHost::Dependencies {
                        .model = std::make_shared<GamificationViewModel>(m_game.service)}),
                .router = m_router,
                .inspector = m_inspector,
                .defaults = &defaults(),
                .launchArguments = std::move(arguments)});
    }

    // Shows the screen and waits for its first load.
    std::unique_ptr<PlanScreenController> shownScreen(QStringList arguments = {})
    {
        auto screen = makeScreen(std::move(arguments));
        runTask(screen->show());
        return screen;
    }

    std::optional<QString> stored(const char *key)
    {
        return defaults().string(QString::fromLatin1(key));
    }

    TestSupport::ScopedPreferences m_preferences;
    TestSupport::OfflineClient m_offline;
    GameServiceOverFake m_game;
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
};

TEST_F(PlanScreenControllerTest, ChoosesTheSegmentOnAppearanceAndRemembersOnlyARealChange)
{
    struct Case
    {
        std::optional<QString> remembered;
        std::optional<Routed> request;
        PlanSegment shown;
        std::optional<QString> rememberedAfter;
    };
    const QList<Case> cases {
            {std::nullopt, std::nullopt, PlanSegment::budgets, std::nullopt},
            {u"goals"_s, std::nullopt, PlanSegment::goals, u"goals"_s},
            {u"roundups"_s, std::nullopt, PlanSegment::budgets, u"roundups"_s},
            {u"Goals"_s, std::nullopt, PlanSegment::budgets, u"Goals"_s},
            {u"shared"_s, Routed::goals, PlanSegment::goals, u"goals"_s},
            {std::nullopt, Routed::roundups, PlanSegment::budgets, std::nullopt},
    };
    for (const Case &c : cases) {
        defaults().remove(QString::fromLatin1(PlanScreenController::segmentKey));
        if (c.remembered)
            defaults().set(QString::fromLatin1(PlanScreenController::segmentKey), *c.remembered);
        m_router->setBudgetsSegment(c.request);
        auto screen = shownScreen();
        EXPECT_EQ(screen->segment(), c.shown) << c.remembered.value_or(u"-"_s).toStdString();
        EXPECT_EQ(stored(PlanScreenController::segmentKey), c.rememberedAfter);
        EXPECT_FALSE(m_router->budgetsSegment());
    }
}

TEST_F(PlanScreenControllerTest, TakesSegmentRequestsWhileShownAndClearsThem)
{
    defaults().set(QString::fromLatin1(PlanScreenController::segmentKey), u"goals"_s);
    auto screen = shownScreen();
    ASSERT_EQ(screen->segment(), PlanSegment::goals);
    Transaction shown;
    m_inspector->setTransaction(shown);

    // A request for the segment already shown is only cleared: no change, so the inspector stays.
    m_router->setBudgetsSegment(Routed::goals);
    EXPECT_FALSE(m_router->budgetsSegment());
    EXPECT_TRUE(m_inspector->transaction());

    m_router->setBudgetsSegment(Routed::shared);
    EXPECT_EQ(screen->segment(), PlanSegment::shared);
    EXPECT_FALSE(m_router->budgetsSegment());
    EXPECT_EQ(stored(PlanScreenController::segmentKey), u"shared"_s);
    EXPECT_FALSE(m_inspector->transaction());
    EXPECT_TRUE(screen->showsPane());

    // The picker offers no round-ups: writing it is refused with nothing changed.
    screen->setSegmentRawValue(u"roundups"_s);
    EXPECT_EQ(screen->segment(), PlanSegment::shared);
}

TEST_F(PlanScreenControllerTest, OpensARequestedBudgetInTheListOrItsHistory)
{
    struct Case
    {
        const char *remembered;
        QString requested;
        QString selected;
        QString opened;
    };
    for (const Case &c : {Case {"budgets", u"budget-dining"_s, u"budget-dining"_s, u""_s},
                          Case {"goals", u"budget-dining"_s, u""_s, u"budget-dining"_s},
                          Case {"budgets", u"budget-unknown"_s, u""_s, u""_s}}) {
        defaults().set(QString::fromLatin1(PlanScreenController::segmentKey),
                       QString::fromLatin1(c.remembered));
        auto screen = shownScreen();
        m_router->setBudgetToOpen(c.requested);
        EXPECT_TRUE(runUntil([&] { return !m_router->budgetToOpen(); }))
                << c.requested.toStdString();
        EXPECT_EQ(screen->selectedBudgetID(), c.selected) << c.requested.toStdString();
        EXPECT_EQ(screen->openedBudgetID(), c.opened) << c.requested.toStdString();
    }
}

TEST_F(PlanScreenControllerTest, TakesANewBudgetRequestLeftBeforeTheScreenShowed)
{
    m_router->setNewBudgetRequested(true);
    auto screen = shownScreen();
    EXPECT_TRUE(screen->showCreateBudget());
    EXPECT_FALSE(m_router->newBudgetRequested());
}

TEST_F(PlanScreenControllerTest, FirstTimePromptOpensOnceOnlyAfterASuccessfulLoad)
{
    struct Case
    {
        const char *name;
        bool suggestions;
        bool suppressed;
        bool loadFails;
        bool opens;
    };
    for (const Case &c : {Case {"suggestions", true, false, false, true},
                          Case {"no suggestions", false, false, false, false},
                          Case {"suppressed", true, true, false, false},
                          Case {"failed load", true, false, true, false}}) {
        defaults().remove(QString::fromLatin1(PlanScreenController::budgetPromptKey));
        m_game.answer("GET", "user/budgets/", nlohmann::json::array());
        m_game.answer("GET", "user/budgets/suggestions/",
                      c.suggestions ? m_game.demo("user-budget-suggestions.json")
                                    : nlohmann::json::array());
        if (c.loadFails)
            m_game.fail("GET", "user/gamification/");
        else
            m_game.answer("GET", "user/gamification/",
                          m_game.demo("user-gamification-profile.json"));
        const QStringList arguments = c.suppressed
                ? QStringList {QString::fromLatin1(PlanScreenController::suppressPromptsArgument)}
                : QStringList {};
        auto screen = shownScreen(arguments);
        EXPECT_EQ(screen->showBudgetSetup(), c.opens) << c.name;
        EXPECT_EQ(defaults().boolValue(QString::fromLatin1(PlanScreenController::budgetPromptKey)),
                  c.opens ? std::optional(true) : std::nullopt)
                << c.name;
    }
}

TEST_F(PlanScreenControllerTest, RefreshAnnouncesAKeptBudgetAndTheFirstReachedGoal)
{
    auto screen = shownScreen({QString::fromLatin1(PlanScreenController::suppressPromptsArgument)});
    ASSERT_FALSE(screen->vm()->goals().isEmpty());
    auto goals = m_game.demo("user-goals.json");
    for (auto &goal : goals["results"])
        goal["status"] = "completed";
    const QString firstActive = u"goal-3f2a"_s;
    m_game.answer("GET", "user/goals/", goals);
    m_game.answer("GET", planHistoryPath,
                  planHistory(nlohmann::json::array(
                          {planPeriodJson("p-new", "budget-groceries", "under")})));

    runTask(screen->refresh());

    ASSERT_EQ(screen->vm()->periods().size(), 1);
    EXPECT_EQ(screen->budgetWinCategory(), u"Groceries"_s);
    ASSERT_TRUE(screen->completedGoal());
    EXPECT_EQ(screen->completedGoal()->id, firstActive);

    // Nothing newly reached: the celebration still up is taken away; the win banner stays.
    runTask(screen->refresh());
    EXPECT_FALSE(screen->completedGoal());
    EXPECT_EQ(screen->budgetWinCategory(), u"Groceries"_s);
}

} // namespace PlanScreenControllerTests
