#include "Views/ViewTest.h"

#include "Platform/UserDefaults.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/Plan/PlanScreenController.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace PlanViewTests {

// The budgets section over the fake service's demo data, as its sidebar entry shows it.
class PlanViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
        CoinStore::setShared(nullptr);
        for (const char *key :
             {PlanScreenController::segmentKey, PlanScreenController::tilesKey,
              PlanScreenController::budgetPromptKey, PlanScreenController::goalPromptKey})
            UserDefaults::standard()->remove(QString::fromLatin1(key));
    }

    void TearDown() override
    {
        m_view.clear();
        CoinStore::setShared(nullptr);
        ViewTest::TearDown();
    }

    bool showLoaded()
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
                StackView {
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
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, QSize(1100, 800))
                && runUntil([&] { return screen() && screen()->hasProfile(); });
    }

    PlanScreenController *screen() const
    {
        QQuickItem *view = m_view.find(u"plan-view"_s);
        return view ? view->findChild<PlanScreenController *>() : nullptr;
    }

    ClientOverFake m_server;
    PresentedSheets m_sheets;
};

TEST_F(PlanViewTest, TheDemoBudgetsAndGoalsShowAsRowsAndTiles)
{
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"plan-budgets-pane"_s));
    EXPECT_TRUE(m_view.isShown(u"budget-row"_s));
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
    screenshotAll(u"plan-goals"_s);

    screen()->setSegment(PlanSegment::shared);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"shared-budgets-section"_s));
}

TEST_F(PlanViewTest, WithoutBudgetsOrGoalsTheEmptyCardsShow)
{
    m_server.fake.script("GET", "user/budgets/", Fake::Answer::json(nlohmann::json::array()));
    m_server.fake.script("GET", "user/budgets/suggestions/",
                         Fake::Answer::json(nlohmann::json::array()));
    m_server.fake.script("GET", "user/goals/",
                         Fake::Answer::json({{"count", 0},
                                             {"next", nullptr},
                                             {"previous", nullptr},
                                             {"results", nlohmann::json::array()}}));
    m_server.fake.script("GET", "user/goals/suggestions/",
                         Fake::Answer::json(nlohmann::json::array()));
    ASSERT_TRUE(showLoaded());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"plan-empty-card"_s));
    EXPECT_FALSE(screen()->showBudgetSetup());
    screenshotAll(u"plan-budgets-empty"_s);

    screen()->setSegment(PlanSegment::goals);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"plan-empty-card"_s));
    screenshotAll(u"plan-goals-empty"_s);
}

TEST_F(PlanViewTest, TheWinBannerShowsTheKeptCategory)
{
    ASSERT_TRUE(showLoaded());
    screen()->setBudgetWinCategory(u"Groceries"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"budget-win-banner"_s));
    screenshotAll(u"plan-win-banner"_s);
}

} // namespace PlanViewTests
