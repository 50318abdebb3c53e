#include "Views/ViewTest.h"

#include "Services/ClientOverFake.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Plan/PeriodPlannerScreen.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace PeriodPlannerViewTests {

constexpr auto overviewPath = "user/period-overview/";

// The planner over the fake service's demo data, as the Plan entry shows it.
class PeriodPlannerViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        APIClient::setShared(std::make_unique<APIClient>(APIClient::Dependencies {
                std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
                []() -> QCoro::Task<> { co_return; },
                QUrl(QString::fromStdString(m_server.fake.baseUrl()))}));
    }

    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }

    QQuickItem *show()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                anchors.fill: parent
                Row {
                    id: toolbarRow
                    anchors.right: parent.right
                    height: 44
                }
                StackView {
                    id: stack
                    anchors.fill: parent
                    anchors.topMargin: 44
                    initialItem: PeriodPlannerView { navigation: stack; toolbar: toolbarRow }
                }
            })",
                                 {}, QSize(720, 1600));
    }

    PeriodPlannerScreen *screen() const
    {
        QQuickItem *view = m_view.find(u"period-planner"_s);
        return view ? view->findChild<PeriodPlannerScreen *>() : nullptr;
    }

    ClientOverFake m_server;
};

TEST_F(PeriodPlannerViewTest, TheLoaderCoversTheFirstLoad)
{
    m_server.holdNext("GET", overviewPath);
    ASSERT_TRUE(show());
    ASSERT_TRUE(runUntil([&] { return m_server.fake.heldCount() == 1; }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"planner-scroll"_s));
    screenshotAll(u"period-planner-loading"_s);
}

TEST_F(PeriodPlannerViewTest, TheDemoPeriodShowsItsCards)
{
    ASSERT_TRUE(show());
    ASSERT_TRUE(runUntil([&] { return screen() && screen()->vm()->hasOverview(); }));
    ASSERT_TRUE(runUntil([&] { return !screen()->vm()->isLoading(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"planner-cards"_s));
    EXPECT_FALSE(m_view.isShown(u"planner-no-data"_s));
    EXPECT_NE(screen()->periodTitle(), u"Loading…"_s);
    screenshotAll(u"period-planner"_s);
}

TEST_F(PeriodPlannerViewTest, AFailedFirstLoadShowsTheNoDataContent)
{
    m_server.fake.script("GET", overviewPath, Fake::Answer {.status = 500, .body = "{}"});
    ASSERT_TRUE(show());
    ASSERT_TRUE(runUntil(
            [&] { return screen() && !screen()->vm()->error().value_or(QString()).isEmpty(); }));
    m_view.settle();
    EXPECT_TRUE(runUntil([&] { return m_view.isShown(u"planner-no-data"_s); }));
    EXPECT_FALSE(m_view.isShown(u"planner-cards"_s));
    screenshotAll(u"period-planner-failed"_s);
}

} // namespace PeriodPlannerViewTests
