#include "Views/ViewTest.h"

#include "Platform/UserDefaults.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Budgets/BudgetHistoryModel.h"
#include "ViewModels/Plan/PlanScreenController.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace PlanViewTests {

// The goals list of a user who has none: one page, empty.
Fake::Answer noGoalsPage()
{
    return Fake::Answer::json({{"count", 0},
                               {"next", nullptr},
                               {"previous", nullptr},
                               {"results", nlohmann::json::array()}});
}

// The visible item of that name under `item`, menus and alerts of the overlay included.
QQuickItem *shownUnder(QQuickItem *item, const QString &name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shownUnder(child, name))
            return found;
    }
    return nullptr;
}

// The budgets section over the fake service's demo data, as its sidebar entry shows it.
class PlanViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
        TabRouter::setShared(m_router);
        // The budget setup marks itself done on the launch router, over this test's preferences.
        AppRouter::setShared(TestSupport::makeRouter());
        for (const char *key :
             {PlanScreenController::segmentKey, PlanScreenController::tilesKey,
              PlanScreenController::budgetPromptKey, PlanScreenController::goalPromptKey})
            UserDefaults::standard()->remove(QString::fromLatin1(key));
    }

    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }

    bool showLoaded()
    {
        return show() && runUntil([&] { return screen() && screen()->hasProfile(); });
    }

    bool show()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                required property PresentedSheets sheets
                anchors.fill: parent
                WindowLayout.presentedSheets: sheets
                Row {
                    id: toolbarRow
                    anchors.right: parent.right
                    height: 44
                }
                ScreenStack {
                    id: stack
                    objectName: "stack"
                    anchors.fill: parent
                    anchors.topMargin: 44
                    initialItem: PlanView {
                        navigation: stack
                        toolbar: toolbarRow
                        sheetHost: host
                    }
                }
                SheetHost { id: host }
            })",
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, QSize(1100, 800));
    }

    PlanScreenController *screen() const
    {
        QQuickItem *view = m_view.find(u"plan-view"_s);
        return view ? view->findChild<PlanScreenController *>() : nullptr;
    }

    // Chooses an entry of the menu a secondary click on the pane's item at `index` opens.
    bool chooseFromMenu(int index, const QString &title)
    {
        m_view.click(u"master-detail-row-"_s + QString::number(index), Qt::RightButton);
        m_view.settle();
        QQuickItem *entry = shownUnder(m_view.window().contentItem(), u"row-action-"_s + title);
        if (!entry)
            return false;
        m_view.click(entry);
        m_view.settle();
        return true;
    }

    // The banner has finished coming in.
    bool bannerSettled()
    {
        return runUntil([&] { return m_view.find(u"plan-banner-slot"_s)->opacity() == 1.0; });
    }

    bool holdsBudget(const QString &id) const { return screen()->budget(id).isValid(); }

    // Presses Tab until the control of the pane's row `row` has the keyboard.
    bool tabToRow(const QString &row)
    {
        for (int press = 0; press < 60; ++press) {
            m_view.press(Qt::Key_Tab);
            if (isInRow(m_view.window().activeFocusItem(), row))
                return true;
        }
        return false;
    }

    static bool isInRow(const QQuickItem *focused, const QString &row)
    {
        return focused && focused->parentItem() && focused->parentItem()->objectName() == row;
    }

    // The budgets' running periods hold the demo's purchases.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    ClientOverFake m_server {u"access"_s, m_clock.serviceTime()};
    PresentedSheets m_sheets;
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
};

TEST_F(PlanViewTest, TheDemoBudgetsAndGoalsShowAsRowsAndTiles)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"plan-budgets-pane"_s));
    EXPECT_TRUE(m_view.isShown(u"budget-row"_s));
    EXPECT_EQ(m_view.accessibleName(u"plan-rewards-button"_s), u"1995 XP, rewards"_s);
    // A screen reader hears each figure of a budget's row as the row is reached, once.
    const std::optional<QString> row = m_view.heardName(u"master-detail-row-0"_s);
    ASSERT_TRUE(row);
    for (const QString &figure : {u"budget-name"_s, u"budget-status-line"_s, u"budget-headline"_s,
                                  u"budget-limit-line"_s, u"budget-spent-line"_s}) {
        EXPECT_FALSE(m_view.text(figure).isEmpty()) << figure.toStdString();
        EXPECT_TRUE(row->contains(m_view.text(figure))) << figure.toStdString();
        EXPECT_EQ(m_view.heardName(figure), std::nullopt) << figure.toStdString();
    }
    screenshotAll(u"plan-budgets"_s);

    screen()->setShowsBudgetTiles(true);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"master-detail-tiles"_s));
    screenshotBothSchemes(u"plan-budgets-tiles"_s);

    screen()->setShowsBudgetTiles(false);
    screen()->setSegment(PlanSegment::goals);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"plan-goals-pane"_s));
    EXPECT_TRUE(m_view.isShown(u"goal-row"_s));
    // The selected goal's ring is drawn alike beside it, in the colour of its stage.
    ASSERT_TRUE(m_view.waitFor(u"goal-detail-scroll"_s));
    const auto ringIn = [&](const QString &name) {
        return TestSupport::ViewHarness::findIn(m_view.find(name), u"goal-progress-ring"_s);
    };
    ASSERT_TRUE(ringIn(u"master-detail-row-0"_s) && ringIn(u"master-detail-detail"_s));
    // A goal's row says its name, stage, percent and amounts at once.
    const std::optional<QString> goal = m_view.heardName(u"master-detail-row-0"_s);
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->contains(u" of $"_s)) << goal->toStdString();
    const QString progress
            = ringIn(u"master-detail-row-0"_s)->property("spokenProgress").toString();
    EXPECT_TRUE(progress.contains(u'%') && goal->contains(progress)) << goal->toStdString();
    EXPECT_EQ(ringIn(u"master-detail-detail"_s)->property("color"),
              ringIn(u"master-detail-row-0"_s)->property("color"));
    screenshotAll(u"plan-goals"_s);

    screen()->setSegment(PlanSegment::shared);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"shared-budgets-section"_s));
}

TEST_F(PlanViewTest, TheFirstBudgetsPageListsItsRunningPeriodAndKeepsItThroughARefresh)
{
    ASSERT_TRUE(showLoaded());
    QQuickItem *page = m_view.waitFor(u"budget-history"_s);
    ASSERT_TRUE(page);
    const auto *history = page->property("history").value<BudgetHistoryModel *>();
    ASSERT_TRUE(history && history->hasCurrentPeriod());
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budget-transaction-row"_s); }));
    EXPECT_FALSE(m_view.isShown(u"budget-transactions-empty"_s));

    // The refresh hands the page a new copy of its budget; the page keeps its list.
    TestSupport::runTask(screen()->refresh());
    m_view.settle();
    EXPECT_EQ(page->property("history").value<BudgetHistoryModel *>(), history);
    EXPECT_TRUE(m_view.isShown(u"budget-transaction-row"_s));
    EXPECT_FALSE(m_view.isShown(u"budget-transactions-empty"_s));
}

// A refresh brings the suggestions back as a new list, one of them changed: the rows of the others
// stay the rows they were.
TEST_F(PlanViewTest, ARefreshKeepsTheRowsOfTheSuggestionsItBringsBackUnchanged)
{
    const auto suggestion = [](const char *category, const char *amount) {
        return nlohmann::json {
                {"category", category},
                {"categoryLabel", nullptr},
                {"suggestedAmount", amount},
                {"transactionCount", 12},
                {"suggestedAmounts",
                 {{"weekly", "50.00"}, {"fortnightly", "100.00"}, {"monthly", amount}}},
                {"typicalSpend", amount}};
    };
    const auto suggest = [&](const char *secondAmount) {
        m_server.fake.script("GET", "user/budgets/suggestions/",
                             Fake::Answer::json(nlohmann::json::array(
                                     {suggestion("Shopping", "300.00"),
                                      suggestion("Entertainment", secondAmount)})));
    };
    suggest("70.00");
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    const QPointer<QQuickItem> row = m_view.find(u"budget-suggestion-row"_s);
    ASSERT_TRUE(row);
    const QVariantList before = screen()->budgetSuggestionEntries();

    suggest("90.00");
    TestSupport::runTask(screen()->refresh());
    m_view.settle();
    ASSERT_NE(screen()->budgetSuggestionEntries(), before);
    EXPECT_TRUE(row);
    EXPECT_EQ(m_view.find(u"budget-suggestion-row"_s), row.get());
}

TEST_F(PlanViewTest, WithoutBudgetsOrGoalsTheEmptyCardsShow)
{
    // For every read: the screenshots switch language live, and the plan asks again in each.
    const auto always = FakeService::Repeat::Always;
    m_server.fake.script("GET", "user/budgets/", Fake::Answer::json(nlohmann::json::array()),
                         always);
    m_server.fake.script("GET", "user/budgets/suggestions/",
                         Fake::Answer::json(nlohmann::json::array()), always);
    m_server.fake.script("GET", "user/goals/", noGoalsPage(), always);
    m_server.fake.script("GET", "user/goals/suggestions/",
                         Fake::Answer::json(nlohmann::json::array()), always);
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"plan-empty-card"_s));
    EXPECT_EQ(m_sheets.depth(), 0) << "no set-up offered without suggestions";
    screenshotAll(u"plan-budgets-empty"_s);

    screen()->setSegment(PlanSegment::goals);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"plan-empty-card"_s));
    screenshotAll(u"plan-goals-empty"_s);
}

// Without budgets the failed read of the profile heads the suggestions it stands beside, and the
// invitation card alone never carries it; both segments alike.
TEST_F(PlanViewTest, WithoutEntriesAFailureHeadsTheSuggestionsButNeverTheCardAlone)
{
    const struct
    {
        const char *name;
        bool withSuggestions;
    } cases[] = {{"beside suggestions", true}, {"the card alone", false}};
    for (const auto &[name, withSuggestions] : cases) {
        SCOPED_TRACE(name);
        m_server.fake.forgetScripts();
        m_server.fake.script("GET", "user/gamification/",
                             Fake::Answer::json({{"detail", "down"}}, 503),
                             FakeService::Repeat::Always);
        m_server.fake.script("GET", "user/budgets/", Fake::Answer::json(nlohmann::json::array()),
                             FakeService::Repeat::Always);
        m_server.fake.script("GET", "user/goals/", noGoalsPage(), FakeService::Repeat::Always);
        if (!withSuggestions) {
            for (const char *path : {"user/budgets/suggestions/", "user/goals/suggestions/"})
                m_server.fake.script("GET", path, Fake::Answer::json(nlohmann::json::array()),
                                     FakeService::Repeat::Always);
        }
        ASSERT_TRUE(show());
        ASSERT_TRUE(runUntil([&] {
            return screen() && !screen()->vm()->isLoading() && screen()->vm()->error().has_value();
        }));
        for (const PlanSegment segment : {PlanSegment::budgets, PlanSegment::goals}) {
            SCOPED_TRACE(segment == PlanSegment::goals ? "goals" : "budgets");
            screen()->setSegment(segment);
            m_view.settle();
            EXPECT_TRUE(m_view.isShown(u"plan-empty-card"_s));
            EXPECT_EQ(m_view.isShown(u"plan-empty-pane-error"_s), withSuggestions);
        }
        m_view.clear();
    }
}

TEST_F(PlanViewTest, TheLoaderStandsUntilTheFirstLoadEndsAndAFailureHeadsThePane)
{
    m_server.fake.script(
            "GET", "user/gamification/",
            Fake::Answer {.status = 500, .body = R"({"detail":"down"})", .held = true});
    ASSERT_TRUE(show());
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_FALSE(m_view.isShown(u"plan-pane"_s));
    EXPECT_TRUE(m_view.isShown(u"plan-segment-picker"_s));
    EXPECT_EQ(m_view.accessibleName(u"plan-rewards-button"_s), u"Rewards"_s);
    screenshotBothSchemes(u"plan-loading"_s);

    m_server.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isLoading(); }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_TRUE(m_view.isShown(u"plan-pane-error"_s));
    EXPECT_TRUE(m_view.isShown(u"budget-row"_s));
    EXPECT_EQ(m_sheets.depth(), 0) << "no set-up offered after a failed load";
    screenshotAll(u"plan-failed-load"_s);
}

// A list that never came is not an empty one: garbage for the budgets and the goals shows the
// failure with "Try again" in both segments, never the cards that invite to make a first one,
// and trying again waits for the answer before it shows the list.
TEST_F(PlanViewTest, AListThatFailedShowsTheFailureNotTheEmptyCard)
{
    // For every read: the screenshots switch language live, and the plan asks again in each.
    for (const char *path : {"user/budgets/", "user/goals/"})
        m_server.fake.script("GET", path, Fake::Answer {.body = "<html>Bad gateway</html>"},
                             FakeService::Repeat::Always);
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    for (const PlanSegment segment : {PlanSegment::budgets, PlanSegment::goals}) {
        screen()->setSegment(segment);
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"plan-load-failure"_s));
        EXPECT_FALSE(m_view.isShown(u"plan-pane"_s));
        EXPECT_FALSE(m_view.isShown(u"plan-empty-card"_s));
        EXPECT_EQ(m_view.text(u"plan-load-failure-message"_s),
                  segment == PlanSegment::goals
                          ? u"Could not load goals. Press Ctrl-R to try again."_s
                          : u"Could not load budgets. Press Ctrl-R to try again."_s);
    }
    screenshotAll(u"plan-goals-failed"_s);

    // The service answers again, once what the switches asked for again has failed too.
    ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isRefreshing(); }));
    m_server.fake.forgetScripts();
    screen()->setSegment(PlanSegment::budgets);
    m_server.holdNext("GET", "user/goals/");
    EXPECT_EQ(m_sheets.depth(), 0) << "budgets that never came are not none";
    m_view.click(u"plan-load-failure-retry"_s);
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budget-row"_s); }));
    screen()->setSegment(PlanSegment::goals);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s)) << "the goals are on their way";
    EXPECT_FALSE(m_view.isShown(u"plan-load-failure"_s));
    m_server.fake.release(*held);
}

TEST_F(PlanViewTest, TheWinBannerShowsTheKeptCategory)
{
    ASSERT_TRUE(showLoaded());
    screen()->setBudgetWinCategory(u"Groceries"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"budget-win-banner"_s));
    ASSERT_TRUE(bannerSettled());
    screenshotAll(u"plan-win-banner"_s);
}

// The banner floats over the screen's foot: the list's first row and the chosen budget's title
// stay in view while it is up.
TEST_F(PlanViewTest, TheXPBannerHidesNeitherTheFirstRowNorTheChosenBudgetsTitle)
{
    ASSERT_TRUE(showLoaded());
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"master-detail-detail"_s); }));
    screen()->vm()->setPendingXPEarned(10);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budget-xp-banner"_s); }));
    ASSERT_TRUE(bannerSettled());
    m_view.settle();
    const auto sceneRect = [&](const QString &name) {
        const QQuickItem *item = m_view.find(name);
        return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
    };
    const QRectF banner = sceneRect(u"budget-xp-banner-card"_s);
    ASSERT_FALSE(banner.isEmpty());
    EXPECT_FALSE(banner.intersects(sceneRect(u"master-detail-row-0"_s)));
    const QRectF detail = sceneRect(u"master-detail-detail"_s);
    EXPECT_GT(banner.top(), detail.top() + 120) << "the detail's bar and title stand above it";
    EXPECT_LE(banner.bottom(), m_view.window().height());
    screenshotAll(u"plan-xp-banner"_s);
}

TEST_F(PlanViewTest, RefreshCelebratesAReachedGoalThenTheKeptBudgetForFourSeconds)
{
    UserDefaults::standard()->set(QString::fromLatin1(PlanScreenController::budgetPromptKey), true);
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    auto goals = m_server.fake.demo("user-goals.json");
    for (auto &goal : goals["results"])
        goal["status"] = "completed";
    m_server.fake.script("GET", "user/goals/", Fake::Answer::json(goals));
    auto history = nlohmann::json::parse(
            m_server.fake.routeAnswer("GET", "user/budgets/history/")->body);
    history["results"][0]["status"] = "under";
    m_server.fake.script("GET", "user/budgets/history/", Fake::Answer::json(history));

    m_router->requestRefresh();
    ASSERT_TRUE(runUntil([&] { return screen()->showsGoalCelebration(); }));
    m_view.settle();
    EXPECT_EQ(screen()->completedGoalXP(), 120);
    EXPECT_EQ(screen()->budgetWinCategory(), u"Groceries"_s);
    EXPECT_TRUE(m_view.isShown(u"confetti-overlay"_s));
    EXPECT_FALSE(m_view.find(u"budget-win-banner"_s)) << "the banner waits for the confetti";

    screen()->dismissGoalCelebration();
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budget-win-banner"_s); }));
    EXPECT_EQ(m_view.text(u"budget-banner-title"_s), u"Groceries – Under Budget!"_s);
    ASSERT_TRUE(bannerSettled());
    screenshotAll(u"plan-refresh-win"_s);

    // The banner's own time: four seconds, after which it asks to go and the screen lets it.
    m_displayTime.advance(std::chrono::milliseconds(3999));
    EXPECT_EQ(screen()->budgetWinCategory(), u"Groceries"_s);
    m_displayTime.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(screen()->budgetWinCategory().isEmpty());
    EXPECT_TRUE(runUntil([&] { return !m_view.find(u"budget-win-banner"_s); }));
}

TEST_F(PlanViewTest, TheXPBannerWaitsForTheWinBannerToLeave)
{
    ASSERT_TRUE(showLoaded());
    screen()->setBudgetWinCategory(u"Groceries"_s);
    screen()->vm()->setPendingXPEarned(25);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"budget-win-banner"_s));
    EXPECT_FALSE(m_view.find(u"budget-xp-banner"_s));

    m_view.click(u"budget-banner-close"_s);
    EXPECT_TRUE(screen()->budgetWinCategory().isEmpty());
    // The win banner keeps its text while it leaves; a busy machine may have let its leaving
    // animation run its course already.
    if (m_view.find(u"budget-win-banner"_s)) {
        EXPECT_EQ(m_view.text(u"budget-banner-title"_s), u"Groceries – Under Budget!"_s);
    }
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"budget-xp-banner"_s); }));
    EXPECT_EQ(m_view.text(u"budget-banner-title"_s), u"+25 XP earned!"_s);
    EXPECT_FALSE(m_view.find(u"budget-win-banner"_s));
}

TEST_F(PlanViewTest, ARowMenuAsksBeforeDeletingAndTheRowGoesOnlyWhenTheServiceAgrees)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    const QString groceries = u"budget-groceries"_s;
    m_server.fake.script("DELETE", "user/budgets/{id}/",
                         Fake::Answer {.status = 204, .held = true});

    ASSERT_TRUE(chooseFromMenu(0, u"Delete"_s));
    ASSERT_TRUE(m_view.isShown(u"plan-budget-delete-confirm-title"_s));
    EXPECT_EQ(m_view.text(u"plan-budget-delete-confirm-title"_s), u"Delete this budget?"_s);
    EXPECT_EQ(m_view.text(u"plan-budget-delete-confirm-delete"_s), u"Delete Groceries budget"_s);
    screenshotAll(u"plan-budget-delete-confirm"_s);
    m_view.click(u"plan-budget-delete-confirm-delete"_s);
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"plan-budget-delete-confirm-title"_s));
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_TRUE(holdsBudget(groceries));
    m_server.fake.release(*held);
    EXPECT_TRUE(runUntil([&] { return !holdsBudget(groceries); }));

    // A refusal leaves the row and says nothing; its Delete asks again.
    m_server.fake.script("DELETE", "user/budgets/{id}/",
                         Fake::Answer::json({{"detail", "no"}}, 403));
    ASSERT_TRUE(chooseFromMenu(0, u"Delete"_s));
    const QString first = screen()->budgetEntries().front().toMap().value(u"id"_s).toString();
    m_view.click(u"plan-budget-delete-confirm-delete"_s);
    ASSERT_TRUE(runUntil(
            [&] { return m_server.fake.requestsTo("DELETE", "user/budgets/{id}/").size() == 2; }));
    m_view.settle();
    EXPECT_TRUE(holdsBudget(first));
    EXPECT_FALSE(screen()->vm()->error());
    ASSERT_TRUE(chooseFromMenu(0, u"Delete"_s));
    EXPECT_TRUE(m_view.isShown(u"plan-budget-delete-confirm-title"_s));
    m_view.click(u"plan-budget-delete-confirm-cancel"_s);
    m_view.settle();
    EXPECT_FALSE(screen()->asksToDeleteBudget());

    screen()->setSegment(PlanSegment::goals);
    m_view.settle();
    ASSERT_TRUE(chooseFromMenu(0, u"Delete"_s));
    EXPECT_EQ(m_view.text(u"plan-goal-delete-confirm-title"_s), u"Delete this goal?"_s);
    EXPECT_EQ(m_view.text(u"plan-goal-delete-confirm-delete"_s), u"Delete Goal"_s);
    screenshotAll(u"plan-goal-delete-confirm"_s);
    m_view.click(u"plan-goal-delete-confirm-cancel"_s);
    m_view.settle();
    EXPECT_TRUE(m_server.fake.requestsTo("DELETE", "user/goals/{id}/").empty());

    ASSERT_TRUE(chooseFromMenu(0, u"Edit"_s));
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"goal-form"_s); }));
}

// The keyboard alone: Tab reaches each row of the pane, Space selects it as a click does, and the
// Menu key opens the focused row's menu, whose first entry Return takes.
TEST_F(PlanViewTest, TabReachesTheRowsSpaceSelectsOneAndTheMenuKeyOpensItsMenu)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.activate();
    ASSERT_GE(screen()->budgetEntries().size(), 2);
    ASSERT_TRUE(tabToRow(u"master-detail-row-1"_s));
    m_view.press(Qt::Key_Space);
    EXPECT_EQ(screen()->selectedBudgetID(),
              screen()->budgetEntries().at(1).toMap().value(u"id"_s).toString());

    screen()->setSegment(PlanSegment::goals);
    m_view.settle();
    ASSERT_TRUE(tabToRow(u"master-detail-row-0"_s));
    m_view.press(Qt::Key_Menu);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Edit"_s));
    m_view.pressReturn();
    ASSERT_TRUE(m_view.waitFor(u"goal-form-name"_s));
    EXPECT_EQ(m_view.text(u"goal-form-name"_s), screen()->vm()->goals().front().name);
}

// Replan with the keyboard alone: a budget other than the first is selected, its row's menu opens
// Replan, a new limit is typed and Replace Budget is pressed with Return, as is Continue on the
// level the replan reaches. The saved budget, under a new id at the end of the list, replaces the
// one replanned: the selection, the detail and the keyboard, with its ring and in view, go with it
// rather than stay at the place it left.
TEST_F(PlanViewTest, ReplanFromTheKeyboardKeepsTheSelectionAndTheKeyboardOnTheReplannedBudget)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.activate();
    ASSERT_GE(screen()->budgetEntries().size(), 3);
    const CategoryBudget replaced
            = screen()->budgetEntries().at(1).toMap().value(u"budget"_s).value<CategoryBudget>();
    ASSERT_TRUE(tabToRow(u"master-detail-row-1"_s));
    m_view.press(Qt::Key_Space);
    ASSERT_EQ(screen()->selectedBudgetID(), replaced.id);
    m_view.press(Qt::Key_Menu);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Edit"_s));
    m_view.pressReturn();
    ASSERT_TRUE(m_view.waitFor(u"budgetForm.limit"_s));
    EXPECT_EQ(m_view.text(u"budgetForm.title"_s), u"Replan Budget"_s);
    QQuickItem *limit = m_view.find(u"budgetForm.limit"_s);
    ASSERT_TRUE(runUntil([&] {
        const QQuickItem *focused = m_view.window().activeFocusItem();
        return focused && limit->isAncestorOf(focused);
    })) << "the limit has the keyboard as the sheet opens";
    m_view.press(Qt::Key_A, Qt::ControlModifier);
    for (const Qt::Key digit : {Qt::Key_3, Qt::Key_4, Qt::Key_5})
        m_view.press(digit);

    QQuickItem *save = m_view.find(u"budgetForm.save"_s);
    const auto saveHasTheKeyboard = [&] {
        QQuickItem *focused = m_view.window().activeFocusItem();
        return focused && (focused == save || save->isAncestorOf(focused));
    };
    for (int press = 0; press < 40 && !saveHasTheKeyboard(); ++press)
        m_view.press(Qt::Key_Tab);
    ASSERT_TRUE(saveHasTheKeyboard());
    EXPECT_EQ(m_view.text(u"budgetForm.save"_s), u"Replace Budget"_s);
    m_view.pressReturn();

    ASSERT_TRUE(runUntil(
            [&] { return !m_view.isShown(u"budgetForm.limit"_s) && !holdsBudget(replaced.id); }));
    // The replan's XP takes the demo user to the next level: the celebration takes the form's
    // place at once, so no moment without a sheet is to be waited for; Return leaves it.
    ASSERT_TRUE(m_view.waitFor(u"level-up-continue"_s));
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    const auto sent = m_server.fake.requestsTo("POST", "user/budgets/");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent.front().body.find("345"), std::string::npos) << sent.front().body;
    const QVariantList entries = screen()->budgetEntries();
    const auto successor = std::ranges::find_if(entries, [&](const QVariant &entry) {
        return entry.toMap().value(u"budget"_s).value<CategoryBudget>().category
                == replaced.category;
    });
    ASSERT_NE(successor, entries.end());
    const QString successorID = successor->toMap().value(u"id"_s).toString();
    const QString successorRow
            = u"master-detail-row-"_s + QString::number(std::distance(entries.begin(), successor));
    ASSERT_NE(successorRow, u"master-detail-row-1"_s) << "the successor moved in the list";
    EXPECT_EQ(screen()->selectedBudgetID(), successorID);
    EXPECT_TRUE(runUntil([&] {
        QQuickItem *detail = m_view.find(u"budget-history"_s);
        return detail && detail->property("budget").value<CategoryBudget>().id == successorID;
    })) << "the detail shows the replanned budget";
    ASSERT_TRUE(runUntil([&] { return isInRow(m_view.window().activeFocusItem(), successorRow); }))
            << "the keyboard is not on the replanned budget";
    EXPECT_EQ(KeyboardFocus::shared()->item(), m_view.window().activeFocusItem())
            << "with its ring";
    EXPECT_TRUE(m_view.waitForSight(m_view.find(successorRow)));
    screenshotAll(u"plan-replan-keyboard-back"_s);
}

// Each way into a form on the plan opens it filled with what was chosen, as the user chose it:
// a row's Edit, a suggestion's Add or Start. Escape closes it and the plan is back.
TEST_F(PlanViewTest, EveryWayIntoAFormFillsItWithTheChosenItem)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    const QString suggestion
            = screen()->budgetSuggestionEntries().front().toMap().value(u"name"_s).toString();
    const QString goalName = screen()->vm()->goals().front().name;
    const QString goalSuggestion = screen()->vm()->goalSuggestions().front().name;
    const struct
    {
        const char *way;
        PlanSegment segment;
        std::function<void()> open;
        QString field;
        QString filled;
    } cases[] = {
            {"a budget's Edit", PlanSegment::budgets,
             [&] { ASSERT_TRUE(chooseFromMenu(0, u"Edit"_s)); }, u"budgetForm.title"_s,
             u"Replan Budget"_s},
            {"a budget suggestion's Add", PlanSegment::budgets,
             [&] { m_view.click(u"budget-suggestion-row"_s); }, u"budgetForm.categoryName"_s,
             suggestion},
            {"a goal's Edit", PlanSegment::goals,
             [&] { ASSERT_TRUE(chooseFromMenu(0, u"Edit"_s)); }, u"goal-form-name"_s, goalName},
            {"a goal suggestion's Start", PlanSegment::goals,
             [&] { m_view.click(u"goal-suggestion-row"_s); }, u"goal-form-name"_s, goalSuggestion},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.way);
        screen()->setSegment(test.segment);
        m_view.settle();
        test.open();
        ASSERT_TRUE(m_view.waitFor(test.field));
        EXPECT_EQ(m_view.text(test.field), test.filled);
        m_view.activate();
        m_view.press(Qt::Key_Escape);
        EXPECT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    }
}

TEST_F(PlanViewTest, RouterRequestsSwitchTheSegmentAndOpenTheRequestedBudget)
{
    UserDefaults::standard()->set(QString::fromLatin1(PlanScreenController::segmentKey),
                                  u"goals"_s);
    ASSERT_TRUE(showLoaded());
    ASSERT_EQ(screen()->segmentRawValue(), u"goals"_s);

    // On Goals the requested budget's history is pushed.
    m_router->setBudgetToOpen(u"budget-dining"_s);
    ASSERT_TRUE(runUntil([&] { return !m_router->budgetToOpen(); }));
    m_view.settle();
    EXPECT_EQ(m_view.find(u"stack"_s)->property("depth").toInt(), 2);
    // Once pushed, the history hides the plan: the user goes back to it to see the segments.
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    // Asked for again while it stands, it is not pushed a second time.
    m_router->setBudgetToOpen(u"budget-dining"_s);
    ASSERT_TRUE(runUntil([&] { return !m_router->budgetToOpen(); }));
    m_view.settle();
    EXPECT_EQ(m_view.find(u"stack"_s)->property("depth").toInt(), 2);
    QQuickItem *back = TestSupport::ViewHarness::findIn(m_view.find(u"budget-history"_s),
                                                        u"pushed-bar-back"_s);
    ASSERT_TRUE(back && back->isVisible());
    m_view.click(back);
    EXPECT_EQ(m_view.find(u"stack"_s)->property("depth").toInt(), 1);
    // Once its history has left, the same budget opens again.
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    m_router->setBudgetToOpen(u"budget-dining"_s);
    ASSERT_TRUE(runUntil([&] { return !m_router->budgetToOpen(); }));
    m_view.settle();
    EXPECT_EQ(m_view.find(u"stack"_s)->property("depth").toInt(), 2);
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    m_view.click(TestSupport::ViewHarness::findIn(m_view.find(u"budget-history"_s),
                                                  u"pushed-bar-back"_s));
    EXPECT_EQ(m_view.find(u"stack"_s)->property("depth").toInt(), 1);

    m_router->setBudgetsSegment(TabRouter::BudgetsSegment::shared);
    m_view.settle();
    EXPECT_EQ(screen()->segmentRawValue(), u"shared"_s);
    EXPECT_FALSE(m_router->budgetsSegment());
    EXPECT_EQ(
            UserDefaults::standard()->string(QString::fromLatin1(PlanScreenController::segmentKey)),
            u"shared"_s);
    // A pane stands once its segment's lists have come, which the fake service answers when it
    // gets to them.
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"shared-budgets-section"_s); }));

    m_router->setBudgetsSegment(TabRouter::BudgetsSegment::roundups);
    m_view.settle();
    EXPECT_EQ(screen()->segmentRawValue(), u"budgets"_s);
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"plan-budgets-pane"_s); }));

    // On Budgets with budgets it is selected in the list and nothing is pushed.
    m_router->setBudgetToOpen(u"budget-transport"_s);
    ASSERT_TRUE(runUntil([&] { return !m_router->budgetToOpen(); }));
    m_view.settle();
    EXPECT_EQ(screen()->selectedBudgetID(), u"budget-transport"_s);
    EXPECT_EQ(m_view.find(u"stack"_s)->property("depth").toInt(), 1) << "nothing pushed";

    m_router->setNewBudgetRequested(true);
    m_view.settle();
    EXPECT_FALSE(m_router->newBudgetRequested());
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"budget-form-sheet"_s); }));
}

TEST_F(PlanViewTest, TheLayoutChoiceAndTheSuggestionsFormSurviveARelaunch)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"budget-suggestion-row"_s));
    EXPECT_FALSE(m_view.isShown(u"budget-suggestion-tile"_s));
    m_view.click(u"budget-layout-toggle"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"budget-suggestion-tile"_s));

    m_view.clear();
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    EXPECT_TRUE(screen()->showsBudgetTiles());
    EXPECT_TRUE(m_view.isShown(u"master-detail-tiles"_s));
    EXPECT_TRUE(m_view.isShown(u"budget-suggestion-tile"_s));
    screenshotAll(u"plan-budgets-tiles-suggestions"_s);

    screen()->setSegment(PlanSegment::goals);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"goal-tile"_s));
    EXPECT_TRUE(m_view.isShown(u"goal-suggestion-tile"_s));
    screenshotAll(u"plan-goals-tiles"_s);

    m_view.click(u"goal-suggestion-tile"_s);
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"goal-form"_s); }));
}

TEST_F(PlanViewTest, WithoutBudgetsTheSuggestionsStayRowsAndAChosenOneOpensItsForm)
{
    // For every read: the screenshots switch language live, and the plan asks again in each.
    m_server.fake.script("GET", "user/budgets/", Fake::Answer::json(nlohmann::json::array()),
                         FakeService::Repeat::Always);
    UserDefaults::standard()->set(QString::fromLatin1(PlanScreenController::tilesKey), true);
    UserDefaults::standard()->set(QString::fromLatin1(PlanScreenController::budgetPromptKey), true);
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"plan-empty-card"_s));
    EXPECT_TRUE(m_view.isShown(u"budget-suggestion-row"_s));
    EXPECT_FALSE(m_view.isShown(u"budget-suggestion-tile"_s));
    screenshotAll(u"plan-budgets-empty-suggestions"_s);

    m_view.click(u"budget-suggestion-row"_s);
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"budget-form-sheet"_s); }));
    EXPECT_FALSE(m_view.presentedSheetProperties()
                         .value(u"prefill"_s)
                         .value<BudgetSuggestion>()
                         .category.isEmpty());
}

// A press on an item presents its form with that item from the press's own handler, before the
// event loop runs: a row menu's Edit of a budget and of a goal, a budget suggestion and a goal
// suggestion.
TEST_F(PlanViewTest, APressOnAnItemPresentsItsFormWithThatItemAtOnce)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.activate();
    const auto editFromMenu = [this] {
        m_view.click(u"master-detail-row-0"_s, Qt::RightButton);
        m_view.settle();
        QQuickItem *entry = shownUnder(m_view.window().contentItem(), u"row-action-Edit"_s);
        ASSERT_TRUE(entry);
        m_view.click(entry);
    };
    const auto made = [this](const QString &property) {
        return m_view.presentedSheetProperties().value(property);
    };
    QString chosen;
    const struct
    {
        const char *name;
        QString segment;
        std::function<void()> press;
        std::function<QString()> expected;
        std::function<QString()> made;
    } cases[] = {
            {"a budget's Edit", u"budgets"_s, editFromMenu,
             [&] { return screen()->vm()->budgets().at(0).id; },
             [&] {
                 return made(u"editing"_s).value<CategoryBudget>().id;
             }},
            {"a goal's Edit", u"goals"_s, editFromMenu,
             [&] { return screen()->vm()->goals().at(0).id; },
             [&] {
                 return made(u"goalId"_s).toString();
             }},
            {"a budget suggestion", u"budgets"_s,
             [&] {
                 QQuickItem *row = m_view.find(u"budget-suggestion-row"_s);
                 chosen = row->property("suggestion").toMap().value(u"id"_s).toString();
                 m_view.click(row);
             },
             [&] { return chosen; },
             [&] {
                 return made(u"prefill"_s).value<BudgetSuggestion>().category;
             }},
            {"a goal suggestion", u"goals"_s,
             [&] {
                 QQuickItem *row = m_view.find(u"goal-suggestion-row"_s);
                 chosen = row->property("name").toString();
                 m_view.click(row);
             },
             [&] { return chosen; },
             [&] {
                 return made(u"suggestionName"_s).toString();
             }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_view.click(u"plan-segment-picker-"_s + test.segment);
        m_view.settle();
        test.press();
        const QString made = test.made();
        EXPECT_FALSE(made.isEmpty());
        EXPECT_EQ(made, test.expected());
        m_view.settle();
        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    }
}

// A screen reader hears each sheet of the budgets and goals as a dialog named by its title the
// moment it opens, and reaches nothing in it without a name, in either language.
TEST_F(PlanViewTest, EachSheetOfThePlanIsANamedDialogWithEveryControlNamed)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.activate();
    const auto in = [this](const QString &segment, std::function<void()> open) {
        return [=, this] {
            m_view.click(u"plan-segment-picker-"_s + segment);
            m_view.settle();
            open();
        };
    };
    // The entries are named by their titles, in the language of the moment.
    const auto menu = [this](const char *entry) {
        return [=, this] {
            ASSERT_TRUE(chooseFromMenu(0, QCoreApplication::translate("PlanView", entry)));
        };
    };
    expectEachSheetHeardAsANamedDialog({
            {"a new budget", in(u"budgets"_s, clicking(u"plan-add-button"_s)),
             u"budget-form-sheet"_s, u"New Budget"_s},
            {"a budget's Edit", in(u"budgets"_s, menu("Edit")), u"budget-form-sheet"_s,
             u"Replan Budget"_s},
            {"a budget suggestion", in(u"budgets"_s, clicking(u"budget-suggestion-row"_s)),
             u"budget-form-sheet"_s, u"New Budget"_s},
            {"a budget's Delete", in(u"budgets"_s, menu("Delete")),
             u"plan-budget-delete-confirm-title"_s, u"Delete this budget?"_s},
            {"a new goal", in(u"goals"_s, clicking(u"plan-add-button"_s)), u"goal-form"_s,
             u"New Goal"_s},
            {"a goal's Edit", in(u"goals"_s, menu("Edit")), u"goal-form"_s, u"Edit Goal"_s},
            {"a goal suggestion", in(u"goals"_s, clicking(u"goal-suggestion-row"_s)),
             u"goal-form"_s, u"New Goal"_s},
            {"a goal's Delete", in(u"goals"_s, menu("Delete")), u"plan-goal-delete-confirm-title"_s,
             u"Delete this goal?"_s},
            {"the goal suggestions offered", [this] { screen()->setShowGoalSuggestions(true); },
             u"goal-suggestions-sheet"_s, u"Start your savings journey"_s},
    });
}

TEST_F(PlanViewTest, AGoalChosenInTheSuggestionsSheetOpensItsFormOnceTheSheetHasGone)
{
    ASSERT_TRUE(showLoaded());
    screen()->setShowGoalSuggestions(true);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"goal-suggestions-sheet"_s); }));
    const QString name = screen()->vm()->goalSuggestions().front().name;
    screen()->chooseGoalSuggestion(name);
    EXPECT_FALSE(m_view.isShown(u"goal-form"_s));
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"goal-form"_s); }));
    EXPECT_FALSE(m_view.isShown(u"goal-suggestions-sheet"_s));
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"suggestionName"_s).toString(), name);
}

// The forms the section opens from its own toolbar and row menus, each with the values of the
// item chosen at that moment; Escape takes the form away and leaves the section as it stood.
TEST_F(PlanViewTest, TheAddButtonAndAGoalsEditOpenTheirFormsWithTheChosenItemAndEscapeReturns)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.activate();
    const SavingsGoal first = screen()->vm()->goals().at(0);
    const SavingsGoal chosen = screen()->vm()->goals().at(1);
    const auto add = [&] {
        m_view.click(u"plan-add-button"_s);
    };
    const auto editOnItsPage = [&] {
        m_view.click(u"master-detail-row-0"_s);
        QQuickItem *edit = m_view.waitFor(u"goal-edit"_s);
        ASSERT_TRUE(edit);
        ASSERT_TRUE(runUntil([&] { return edit->isEnabled(); }));
        m_view.click(edit);
        // The press presents the form with its goal before the event loop runs.
        EXPECT_EQ(m_view.presentedSheetProperties().value(u"goalId"_s).toString(), first.id);
    };
    const struct
    {
        const char *name;
        QString segment;
        std::function<void()> open;
        QString sheet;
        QString title;
        QString field;
        QString value;
    } cases[] = {
            {"a new budget", u"budgets"_s, add, u"budget-form-sheet"_s, u"New Budget"_s,
             u"budgetForm.limit"_s, QString()},
            {"a new goal", u"goals"_s, add, u"goal-form"_s, u"New Goal"_s, u"goal-form-name"_s,
             QString()},
            {"the second goal's Edit", u"goals"_s,
             [&] { ASSERT_TRUE(chooseFromMenu(1, u"Edit"_s)); }, u"goal-form"_s, u"Edit Goal"_s,
             u"goal-form-name"_s, chosen.name},
            {"the first goal's page, its edit button", u"goals"_s, editOnItsPage, u"goal-form"_s,
             u"Edit Goal"_s, u"goal-form-name"_s, first.name},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_view.click(u"plan-segment-picker-"_s + test.segment);
        m_view.settle();
        ASSERT_EQ(screen()->segmentRawValue(), test.segment);
        test.open();
        QQuickItem *sheet = m_view.waitFor(test.sheet);
        ASSERT_TRUE(sheet);
        const QString titleName
                = test.sheet == u"goal-form"_s ? u"goal-form-title"_s : u"budgetForm.title"_s;
        EXPECT_EQ(TestSupport::ViewHarness::findIn(sheet, titleName)->property("text"), test.title);
        EXPECT_EQ(TestSupport::ViewHarness::findIn(sheet, test.field)->property("text"),
                  test.value);

        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return !m_view.isShown(test.sheet); }));
        EXPECT_EQ(m_sheets.depth(), 0);
        EXPECT_TRUE(m_view.isShown(u"plan-"_s + test.segment + u"-pane"_s));
    }
}

// The screens the section pushes: the rewards its toolbar button opens and the budget a link
// names, each with its own content and a back control that returns to the section.
TEST_F(PlanViewTest, TheRewardsButtonAndABudgetLinkPushTheirScreensAndBackReturns)
{
    ASSERT_TRUE(showLoaded());
    m_view.click(u"plan-segment-picker-goals"_s);
    m_view.settle();
    QQuickItem *stack = m_view.find(u"stack"_s);
    const struct
    {
        const char *name;
        std::function<void()> open;
        QString shown;
        QString field;
        QString value;
    } cases[] = {
            {"the rewards button", [&] { m_view.click(u"plan-rewards-button"_s); }, u"rewards"_s,
             u"pushed-bar-title"_s, u"Rewards"_s},
            {"a link to the dining budget", [&] { m_router->setBudgetToOpen(u"budget-dining"_s); },
             u"budget-history"_s, u"pushed-bar-title"_s,
             screen()->budget(u"budget-dining"_s).value<CategoryBudget>().categoryName()},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        test.open();
        QQuickItem *pushed = m_view.waitFor(test.shown);
        ASSERT_TRUE(pushed);
        ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
        EXPECT_EQ(stack->property("depth").toInt(), 2);
        EXPECT_EQ(TestSupport::ViewHarness::findIn(pushed, test.field)->property("text").toString(),
                  test.value);

        m_view.click(TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-back"_s));
        ASSERT_TRUE(runUntil([&] {
            return !stack->property("busy").toBool() && stack->property("depth").toInt() == 1;
        }));
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"plan-goals-pane"_s));
    }
}

// With no goals yet, the first visit to Goals offers the service's suggestions once, and the
// empty card's button opens an empty form; each goes away by its own control or Escape.
TEST_F(PlanViewTest, WithoutGoalsTheFirstVisitOffersTheSuggestionsAndTheEmptyCardOpensTheForm)
{
    m_server.fake.script("GET", "user/goals/", noGoalsPage(), FakeService::Repeat::Always);
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    m_view.activate();

    m_view.click(u"plan-segment-picker-goals"_s);
    QQuickItem *suggestions = m_view.waitFor(u"goal-suggestions-sheet"_s);
    ASSERT_TRUE(suggestions);
    const auto offered = nlohmann::json::parse(
            m_server.fake.routeAnswer("GET", "user/goals/suggestions/")->body);
    ASSERT_FALSE(offered.empty());
    EXPECT_TRUE(runUntil([&] {
        return TestSupport::ViewHarness::findIn(suggestions, u"goal-suggestion-row"_s) != nullptr;
    }));
    EXPECT_EQ(screen()->goals()->suggestions()->rowCount(), int(offered.size()));
    m_view.click(TestSupport::ViewHarness::findIn(suggestions, u"goal-suggestions-skip"_s));
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"goal-suggestions-sheet"_s); }));
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"plan-empty-card"_s); }));

    m_view.click(u"plan-empty-action"_s);
    QQuickItem *form = m_view.waitFor(u"goal-form"_s);
    ASSERT_TRUE(form);
    EXPECT_EQ(TestSupport::ViewHarness::findIn(form, u"goal-form-title"_s)->property("text"),
              u"New Goal"_s);
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"goal-form"_s); }));
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"plan-empty-card"_s); }));
    EXPECT_FALSE(m_view.isShown(u"goal-suggestions-sheet"_s)) << "offered once";
}

// With no budgets yet and suggestions from the spending, the empty card's "Set Budgets" opens the
// setup with those suggestions from its own press, and a second ask while it stands opens no other;
// its Skip returns to the section.
TEST_F(PlanViewTest, WithoutBudgetsSetBudgetsOpensTheSetupWithTheSuggestionsAndSkipReturns)
{
    m_server.fake.script("GET", "user/budgets/", Fake::Answer::json(nlohmann::json::array()),
                         FakeService::Repeat::Always);
    UserDefaults::standard()->set(QString::fromLatin1(PlanScreenController::budgetPromptKey), true);
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    ASSERT_EQ(m_view.text(u"plan-empty-action"_s), u"Set Budgets"_s);

    m_view.click(u"plan-empty-action"_s);
    EXPECT_EQ(m_view.presentedSheetCount(), 1) << "presented by the press";
    screen()->openEmptyCardForm();
    EXPECT_EQ(m_view.presentedSheetCount(), 1);
    QQuickItem *setup = m_view.waitFor(u"budget-setup-rows"_s);
    ASSERT_TRUE(setup);
    EXPECT_TRUE(runUntil([&] { return !m_view.isShown(u"budget-setup-loading"_s); }));
    EXPECT_EQ(m_view.find(u"budget-setup-rows"_s)->property("count").toInt(),
              int(nlohmann::json::parse(
                          m_server.fake.routeAnswer("GET", "user/budgets/suggestions/")->body)
                          .size()));
    m_view.click(u"budget-setup-skip"_s);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"budget-setup"_s); }));
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"plan-empty-card"_s); }));
}

} // namespace PlanViewTests
