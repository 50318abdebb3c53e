#include "Views/ViewTest.h"

#include "Services/ClientOverFake.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace FailingServiceTests {

// Every screen that loads, placed as the window places it: in a navigation stack, with the
// window's sheets. `view` is the QML of the screen; `shown` an item its answer brings; `empty`
// what it shows for an empty answer, never for a failure.
//
// Most screens tell a failure before any answer in place of their content, with "Try again".
// `toldBy` names the item of a screen that tells it above what it keeps showing instead; `shown`
// is then an item that stays beside the failure.
struct LoadingScreen
{
    const char *name;
    const char *view;
    QString shown;
    QStringList empty;
    QString toldBy = {};
};

const LoadingScreen loadingScreens[] = {
        {"home",
         "DashboardView { navigation: stack; sheetHost: host }",
         u"accounts-row"_s,
         {u"accounts-empty"_s, u"transactions-empty"_s}},
        {"recurring",
         "RecurringExpensesView { navigation: stack }",
         u"recurring-rows"_s,
         {u"recurring-empty"_s}},
        {"store", "MarketplaceView { sheetHost: host }", u"store-perk-cashflow_forecast_7d"_s, {}},
        {"leaderboard", "LeaderboardView { sheetHost: host }", u"podium-place-1"_s, {}},
        {"notifications",
         "NotificationsSheet { screen: DashboardScreen {} }",
         u"notifications-list"_s,
         {u"notifications-empty"_s}},
        {"shared budgets",
         "SharedBudgetsSection { navigation: stack; sheetHost: host; showsPane: false }",
         u"shared-budgets-list"_s,
         {u"shared-budgets-empty"_s, u"shared-budgets-introduction"_s}},
        {"rewards", "RewardsView { sheetHost: host }", u"rewards-level"_s, {}},
        {"challenges",
         "ChallengesView { navigation: stack; sheetHost: host }",
         u"challenges-mission-user-challenge-checkin"_s,
         {u"challenges-available-empty"_s, u"challenges-active-empty"_s}},
        {"transactions",
         "TransactionsView { navigation: stack; sheetHost: host }",
         u"transactions-wide"_s,
         {}},
        {"insights",
         "InsightsView { navigation: stack; sheetHost: host }",
         u"insights-cards"_s,
         {}},
        {"plan", "PlanView { navigation: stack; sheetHost: host }", u"plan-pane"_s, {}},
        {"period planner",
         "PeriodPlannerView { navigation: stack; sheetHost: host }",
         u"planner-cards"_s,
         {u"planner-no-data"_s}},
        {"tax time",
         "TaxTimeView { navigation: stack; sheetHost: host }",
         u"tax-refund-card"_s,
         {}},
        {"tax pick",
         "TaxPickView { sheetHost: host }",
         u"tax-pick-subtitle"_s,
         {u"tax-pick-empty"_s}},
        {"safe to spend", "SafeToSpendBreakdownView {}", u"breakdown-accounts"_s, {}},
        {"donate", "DonateView { sheetHost: host }", u"donate-charity-charity-coasts"_s, {}},
        {"passkeys", "PasskeysView {}", u"passkeys-add"_s, {}, u"passkeys-error"_s},
        {"display currency", "DisplayCurrencyView {}", u"currency-row-AUD"_s, {}},
        {"notification settings",
         "NotificationPrefsView {}",
         u"push-switch-weekly_digest"_s,
         {},
         u"notification-load-error"_s},
        {"category transactions",
         "CategoryTransactionsView { group: \"Groceries\"; periodDays: 30; total: 84.5 }",
         u"category-transactions-list"_s,
         {u"category-transactions-empty"_s}},
        {"planner bill",
         "PlannerBillDetailView { billID: \"8d5a3f71-e6c2-4b9d-a4f8-7e2b5c0d9a63\" }",
         u"recurring-detail"_s,
         {u"planner-bill-gone"_s}},
        {"whats new",
         "WhatsNewListView { id: list; vm: HelpModels.makeWhatsNewList(list) }",
         u"whats-new-rows"_s,
         {u"whats-new-empty"_s}},
        {"shared budget detail",
         "SharedBudgetDetailView { budgetID: \"sb-household\"; sheetHost: host }",
         u"shared-budget-scroll"_s,
         {}},
        {"profile",
         "ProfileView { sheetHost: host }",
         u"profile-bank-a6c1e9f4-2d7b-4e83-9b5a-0f8d3c6e1a27"_s,
         {u"profile-no-banks"_s}},
};

// The ways the service fails a screen: it errs, or it answers what is not its document.
struct Fault
{
    const char *name;
    Fake::Answer answer;
};

const Fault faults[] = {
        {"server error", Fake::Answer::json({{"detail", "down"}}, 503)},
        {"garbage", Fake::Answer {.body = "<html>Bad gateway</html>"}},
};

void PrintTo(const LoadingScreen &screen, std::ostream *out)
{
    *out << screen.name;
}

void PrintTo(const Fault &fault, std::ostream *out)
{
    *out << fault.name;
}

// A figure read where none came: no money, coins or XP stated as nothing.
const QRegularExpression zeroFigure(uR"((^|\s)(\$0(\.00)?|0 coins|0 XP)(\s|$))"_s);

class FailingServiceTest
    : public ViewTest
    , public testing::WithParamInterface<std::tuple<LoadingScreen, Fault>>
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    }

    void TearDown() override
    {
        m_view.clear();
        ViewTest::TearDown();
    }

    // Every request for a document fails as `fault` does, whatever its path.
    void failEveryRead(const Fake::Answer &fault)
    {
        std::string pattern;
        for (int segments = 1; segments <= 8; ++segments) {
            pattern += "{s" + std::to_string(segments) + "}";
            m_server.fake.script("GET", pattern, fault, FakeService::Repeat::Always);
            m_server.fake.script("GET", pattern + "/", fault, FakeService::Repeat::Always);
            pattern += "/";
        }
    }

    bool place(const LoadingScreen &screen)
    {
        const QByteArray source = R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                anchors.fill: parent
                property PresentedSheets sheets
                WindowLayout.presentedSheets: sheets
                StackView {
                    id: stack
                    anchors.fill: parent
                    initialItem: )" + QByteArray(screen.view) + R"(
                }
                SheetHost { id: host; anchors.fill: parent }
            })";
        return m_view.loadSource(source, {{u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                 QSize(900, 900));
    }

    // The shown "Try again" of the failure standing in for the screen; null while none shows.
    QQuickItem *retry() { return shownWhere(m_view.window().contentItem(), isRetry); }

    // The shown texts that state a figure of nothing.
    QStringList zeroFigures()
    {
        return shownTexts(m_view.window().contentItem()).filter(zeroFigure);
    }

    // The texts shown within `root`, none when it is not shown.
    static QStringList shownTexts(const QQuickItem *root)
    {
        QStringList found;
        if (root)
            collectTexts(root, found);
        return found;
    }

    ClientOverFake m_server;
    PresentedSheets m_sheets;

private:
    static bool isRetry(const QQuickItem *item)
    {
        return item->inherits("QQuickAbstractButton")
                && item->property("text").toString() == u"Try again"_s;
    }

    static QQuickItem *shownWhere(QQuickItem *item, bool (*holds)(const QQuickItem *))
    {
        if (!item->isVisible() || item->opacity() == 0)
            return nullptr;
        if (holds(item))
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = shownWhere(child, holds))
                return found;
        }
        return nullptr;
    }

    static void collectTexts(const QQuickItem *item, QStringList &texts)
    {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        if (const QVariant text = item->property("text"); text.typeId() == QMetaType::QString)
            texts.append(text.toString());
        for (const QQuickItem *child : item->childItems())
            collectTexts(child, texts);
    }
};

TEST_P(FailingServiceTest, TheScreenTellsItsFailureNeverItsEmptyStateOrAZero)
{
    const LoadingScreen &screen = std::get<LoadingScreen>(GetParam());
    failEveryRead(std::get<Fault>(GetParam()).answer);
    ASSERT_TRUE(place(screen));
    const auto expectNoEmptyStateOrZero = [&] {
        for (const QString &empty : screen.empty)
            EXPECT_FALSE(m_view.isShown(empty)) << empty.toStdString();
        EXPECT_EQ(zeroFigures(), QStringList());
    };

    if (!screen.toldBy.isEmpty()) {
        ASSERT_TRUE(runUntil([&] {
            m_view.settle();
            return m_view.isShown(screen.toldBy);
        })) << "the failure is not told";
        QStringList told = shownTexts(m_view.find(screen.toldBy));
        told.removeAll(u"Try again"_s);
        told.removeAll(QString());
        EXPECT_FALSE(told.isEmpty()) << "the failure is told without its message";
        EXPECT_TRUE(m_view.isShown(screen.shown)) << "the failure took the screen's content away";
        expectNoEmptyStateOrZero();
        return;
    }

    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return retry() != nullptr;
    })) << "no way to try again";
    EXPECT_FALSE(m_view.isShown(screen.shown));
    expectNoEmptyStateOrZero();

    m_server.fake.forgetScripts();
    m_view.click(retry());
    EXPECT_TRUE(runUntil([&] {
        m_view.settle();
        return m_view.isShown(screen.shown);
    })) << "Try again did not load the screen";
    EXPECT_EQ(retry(), nullptr);
}

std::string caseName(const testing::TestParamInfo<FailingServiceTest::ParamType> &info)
{
    std::string name = std::string(std::get<LoadingScreen>(info.param).name) + '_'
            + std::get<Fault>(info.param).name;
    std::ranges::replace(name, ' ', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenThatLoads, FailingServiceTest,
                         testing::Combine(testing::ValuesIn(loadingScreens),
                                          testing::ValuesIn(faults)),
                         caseName);

} // namespace FailingServiceTests
