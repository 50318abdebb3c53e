#include "Views/ViewTest.h"

#include "Models/BankAccount.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/RecurringExpenseStore.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/Challenges/ChallengeTransactionsSheet.h"
#include "ViewModels/Challenges/DailyChallengeViewModel.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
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
// `toldBy` names the item of a screen that tells it above what it keeps showing instead, or that
// answers it (connect bank's button that connects with the computer's region); `shown` is then an
// item that stays beside the failure.
//
// A screen whose only read is a figure beside what it does (the assistant's coins) has nothing to
// retry: `untold` awaits that read to its end, after which `shown` still shows and the figure,
// named among `empty`, does not.
//
// A screen opened over what another screen loaded has it loaded by `opening` before the outage;
// the QML reads each value it gives as a property of `opened`, and objects it makes live under
// `owner`.
struct LoadingScreen
{
    const char *name;
    const char *view;
    QString shown;
    QStringList empty;
    QString toldBy = {};
    QVariantMap (*opening)(QObject &owner) = nullptr;
    // What the presenter starts as it opens the screen, once the service fails.
    void (*presenting)(const QVariantMap &opened) = nullptr;
    void (*untold)() = nullptr;
};

// The settings window's profile, which the window loads as it opens its tabs.
QVariantMap windowProfile(QObject &owner)
{
    return {{u"profile"_s, QVariant::fromValue(new ProfileViewModel(&owner))}};
}

void loadingTheProfile(const QVariantMap &opened)
{
    auto loading = opened.value(u"profile"_s).value<ProfileViewModel *>()->load();
}

// The goals of the screen a goal's detail is opened from.
QVariantMap loadedGoals(QObject &owner)
{
    auto *goals = new GoalsHost(ScreenWiring<GoalsHost>::dependencies(), &owner);
    TestSupport::runTask(goals->model().load());
    return {{u"goals"_s, QVariant::fromValue(goals)}};
}

// The budgets of the screen a budget's page is opened from, and the first of them.
QVariantMap loadedBudgets(QObject &owner)
{
    auto *game = new GamificationViewModel(std::make_shared<GamificationService>(), {}, {},
                                           DayClock::shared(), &owner);
    TestSupport::runTask(game->load());
    return {{u"game"_s, QVariant::fromValue(game)},
            {u"budget"_s, QVariant::fromValue(game->budgets().value(0))}};
}

// An account of the user, as the list it is opened from holds it.
QVariantMap everydayAccount(QObject &)
{
    BankAccount account;
    account.id = u"0b7e2c64-93f1-4d2a-8c5e-6a1f3b9d4e27"_s;
    account.institutionName = u"Harbour Bank"_s;
    account.accountName = u"Everyday Account"_s;
    account.accountType = u"transaction"_s;
    account.balance = u"1250.00"_s;
    account.currency = u"AUD"_s;
    account.isActive = true;
    return {{u"account"_s, QVariant::fromValue(account)}};
}

// Today's mission of `slug`, as the challenge list that opens its sheet holds it.
QVariantMap dailyMission(QObject &owner, const QString &slug, const QString &type,
                         const QString &interaction)
{
    UserChallenge challenge;
    challenge.id = u"daily"_s;
    challenge.challengeName = slug;
    challenge.challengeSlug = slug;
    challenge.challengeType = type;
    challenge.interaction = interaction;
    challenge.coinReward = 5;
    return {{u"challenge"_s, QVariant::fromValue(new DailyChallengeViewModel(challenge, &owner))}};
}

QVariantMap spendingCheck(QObject &owner)
{
    return dailyMission(owner, u"spending_check"_s, u"spending"_s, u"view_spending"_s);
}

QVariantMap yesterdaysReview(QObject &owner)
{
    return dailyMission(owner, u"review_transactions"_s, u"engagement"_s, u"review_transactions"_s);
}

// The tag a tag's detail is opened for, as a transaction lists it.
QVariantMap workLunchTag(QObject &)
{
    return {{u"tagRef"_s, QVariant::fromValue(TransactionTagRef {u"tag-2"_s, u"Work lunches"_s})}};
}

// The review or rate sheet a daily mission opens.
template<ChallengeTransactionsSheet::Kind kind> QVariantMap missionSheet(QObject &owner)
{
    return {{u"sheet"_s, QVariant::fromValue(new ChallengeTransactionsSheet(kind, &owner))}};
}

// The coin balance the assistant's chip reads as the sheet shows, single-flight with the
// screen's own read.
void readingTheCoins()
{
    TestSupport::runTask(CoinStore::shared()->refresh());
}

QVariantMap loadedRecurringExpenses(QObject &)
{
    TestSupport::runTask(RecurringExpenseStore::shared()->load());
    return {};
}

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
        {"tags card", "TagsInsightsCard {}", u"tags-card"_s, {u"tags-card-empty"_s}},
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
        {.name = "bank settings",
         .view = "BankSettings { profile: opened.profile; sheetHost: host }",
         .shown = u"bank-list"_s,
         .empty = {u"no-connected-banks"_s},
         .opening = windowProfile,
         .presenting = loadingTheProfile},
        {"budget detail",
         "SafeToSpendBudgetDetailView { budgetId: \"budget-groceries\"; navigation: stack }",
         u"budget-history-scroll"_s,
         {u"budget-detail-unavailable"_s}},
        {"tag picker", "TagPickerSheet {}", u"tag-picker-list"_s, {u"tag-picker-empty"_s}},
        {.name = "recurring detail",
         .view
         = "RecurringExpenseDetailView { expenseId: \"8d5a3f71-e6c2-4b9d-a4f8-7e2b5c0d9a63\" }",
         .shown = u"recurring-detail-transactions"_s,
         .empty = {u"recurring-detail-empty"_s},
         .opening = loadedRecurringExpenses},
        {.name = "goal detail",
         .view = "GoalDetailView { host: opened.goals; goalId: \"goal-3f2a\" }",
         .shown = u"goal-transactions-card"_s,
         .empty = {u"goal-transactions-empty"_s},
         .opening = loadedGoals},
        {.name = "budget page",
         .view = "BudgetHistoryView { budget: opened.budget; vm: opened.game; navigation: stack }",
         .shown = u"budget-transaction-row"_s,
         .empty = {u"budget-transactions-empty"_s},
         .opening = loadedBudgets},
        {.name = "account detail",
         .view = "AccountDetailView { account: opened.account }",
         .shown = u"account-transactions"_s,
         .empty = {u"account-activity-message"_s},
         .opening = everydayAccount},
        {.name = "daily challenge",
         .view = "DailyChallengeSheet { model: opened.challenge }",
         .shown = u"daily-spending-done"_s,
         .empty = {u"daily-no-spending"_s},
         .opening = spendingCheck},
        {.name = "yesterdays review",
         .view = "DailyChallengeSheet { model: opened.challenge; sheetHost: host }",
         .shown = u"daily-review-list"_s,
         .empty = {u"daily-review-nothing"_s},
         .opening = yesterdaysReview},
        {.name = "tag detail",
         .view = "TagDetailView { tag: opened.tagRef; surface: \"insights\" }",
         .shown = u"tag-detail-totals"_s,
         .empty = {u"tag-detail-empty"_s},
         .opening = workLunchTag},
        {"email disclosure", "CDRDisclosureConsentView {}", u"cdr-disclosure-content"_s, {}},
        {"budget setup", "BudgetSetupView {}", u"budget-setup-rows"_s, {u"budget-setup-empty"_s}},
        {.name = "review mission",
         .view = "ReviewTransactionsSheet { model: opened.sheet }",
         .shown = u"review-done"_s,
         .empty = {},
         .opening = missionSheet<ChallengeTransactionsSheet::Review>},
        {.name = "rate mission",
         .view = "RatePurchaseSheet { model: opened.sheet }",
         .shown = u"rate-purchase-name"_s,
         .empty = {u"rate-no-purchase"_s},
         .opening = missionSheet<ChallengeTransactionsSheet::Rate>},
        {.name = "connect bank",
         .view = "ConnectBankView { isOnboardingStep: true; sheetHost: host }",
         .shown = u"connect-bank-title"_s,
         .empty = {u"connect-bank-no-regions"_s, u"connect-bank-region-heading"_s},
         .toldBy = u"connect-bank-connect"_s},
        {.name = "assistant",
         .view = "AssistantView {}",
         .shown = u"assistant-input"_s,
         .empty = {u"assistant-coins"_s},
         .untold = readingTheCoins},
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

    bool place(const LoadingScreen &screen, const QVariantMap &opened)
    {
        QByteArray openedProperties;
        for (const QString &name : opened.keys())
            openedProperties += "property var " + name.toUtf8() + "\n";
        const QByteArray source = R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                id: opened
                anchors.fill: parent
                )"
                + openedProperties + R"(
                property PresentedSheets sheets
                WindowLayout.presentedSheets: sheets
                ScreenStack {
                    id: stack
                    anchors.fill: parent
                    initialItem: )"
                + QByteArray(screen.view) + R"(
                }
                SheetHost { id: host; anchors.fill: parent }
            })";
        QVariantMap context = opened;
        context.insert(u"sheets"_s, QVariant::fromValue(&m_sheets));
        return m_view.loadSource(source, context, QSize(900, 900));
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

    // What loads beside the failing read holds the demo's purchases, so a zero is the failure's.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    ClientOverFake m_server {u"access"_s, m_clock.serviceTime()};
    PresentedSheets m_sheets;
    // Holds what a screen was opened over; gone with the fixture, after the view.
    QObject m_opened;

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
    const QVariantMap opened = screen.opening ? screen.opening(m_opened) : QVariantMap();
    failEveryRead(std::get<Fault>(GetParam()).answer);
    if (screen.presenting)
        screen.presenting(opened);
    ASSERT_TRUE(place(screen, opened));
    const auto expectNoEmptyStateOrZero = [&] {
        for (const QString &empty : screen.empty)
            EXPECT_FALSE(m_view.isShown(empty)) << empty.toStdString();
        EXPECT_EQ(zeroFigures(), QStringList());
    };

    if (screen.untold) {
        screen.untold();
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(screen.shown)) << "the failure took the screen's content away";
        expectNoEmptyStateOrZero();
        return;
    }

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
