#include "Views/ViewTest.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

constexpr auto breakdownViewPath = "bank/insights/safe-to-spend/";

// The breakdown sheet over the fake service's demo user.
class SafeToSpendBreakdownViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        SafeToSpendBreakdownScreen::overrideService(
                std::make_shared<BankingService>(m_server.client()));
    }

    void TearDown() override
    {
        m_view.clear();
        SafeToSpendBreakdownScreen::overrideService(nullptr);
        ViewTest::TearDown();
    }

    SafeToSpendBreakdownScreen *screen() const
    {
        QQuickItem *view = m_view.find(u"safe-to-spend-breakdown"_s);
        return view ? view->findChild<SafeToSpendBreakdownScreen *>() : nullptr;
    }

    QQuickItem *place(QSize size)
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                anchors.fill: parent
                SafeToSpendBreakdownView { anchors.fill: parent }
            })",
                                 {}, size);
    }

    bool show()
    {
        if (!place({560, 1400}))
            return false;
        const bool settled = runUntil([&] { return screen() && !screen()->vm()->isLoading(); });
        m_view.settle();
        return settled;
    }

    ClientOverFake m_server;
};

TEST_F(SafeToSpendBreakdownViewTest, TheDemoBreakdownShowsItsSectionsAndOpensItsAccounts)
{
    ASSERT_TRUE(show());
    EXPECT_TRUE(m_view.isShown(u"breakdown-scroll"_s));
    EXPECT_TRUE(m_view.isShown(u"breakdown-bills"_s));
    EXPECT_TRUE(m_view.isShown(u"breakdown-result"_s));
    EXPECT_FALSE(m_view.isShown(u"breakdown-income"_s)) << "the demo's income total is zero";
    EXPECT_FALSE(m_view.isShown(u"breakdown-account-toggle"_s));
    screenshotAll(u"SafeToSpendBreakdownView"_s);

    m_view.click(u"breakdown-accounts-header"_s);
    m_view.settle();
    EXPECT_TRUE(screen()->accountsExpanded());
    EXPECT_TRUE(m_view.isShown(u"breakdown-account-toggle"_s));
    screenshotAll(u"SafeToSpendBreakdownView-accounts"_s);
}

TEST_F(SafeToSpendBreakdownViewTest, EachStateShowsAloneUntilABreakdownArrives)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString shown;
    } cases[] = {
            {"unavailable", Fake::Answer::json({{"available", false}}), u"breakdown-unavailable"_s},
            {"failed", Fake::Answer::json({{"detail", "down"}}, 500), u"breakdown-failed"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_server.fake.script("GET", breakdownViewPath, testCase.answer);
        ASSERT_TRUE(show());
        for (const auto &name : {u"breakdown-unavailable"_s, u"breakdown-failed"_s,
                                 u"breakdown-scroll"_s, u"full-screen-loader"_s})
            EXPECT_EQ(m_view.isShown(name), name == testCase.shown) << name.toStdString();
        screenshotAll(u"SafeToSpendBreakdownView-"_s + QString::fromLatin1(testCase.name));
    }

    // "Try again" loads the demo's breakdown.
    m_view.click(u"breakdown-try-again"_s);
    ASSERT_TRUE(runUntil([&] { return screen()->vm()->hasBreakdown(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"breakdown-scroll"_s));
}

TEST_F(SafeToSpendBreakdownViewTest, TheLoaderCoversTheFirstLoad)
{
    m_server.holdNext("GET", breakdownViewPath);
    ASSERT_TRUE(place({560, 900}));
    ASSERT_TRUE(m_server.heldRequest());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    screenshotAll(u"SafeToSpendBreakdownView-loading"_s);
}

} // namespace
