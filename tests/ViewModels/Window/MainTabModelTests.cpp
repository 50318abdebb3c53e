#include "ViewModels/Window/MainTabModel.h"

#include "Models/RecurringExpenseSummary.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/WhatsNewStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/QtPrinters.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Help/WhatsNewEntry.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/SidebarState.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using TestSupport::PendingRecurringService;

namespace {

RecurringExpenseSummary mainTabSummaryWith(std::optional<int> unconfirmed)
{
    return {.totalConfirmedThisMonth = u"0.00"_s, .unconfirmedCount = unconfirmed};
}

Transaction mainTabCoffee()
{
    return {.id = u"tx-1"_s,
            .transactionDate = u"2026-03-01T09:30:00Z"_s,
            .amount = u"-4.50"_s,
            .transactionType = u"debit"_s,
            .isIncome = false};
}

class MainTabModelTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
    }
    void TearDown() override
    {
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    // Runs what the model queued on the main thread.
    static void settle() { QCoreApplication::processEvents(); }

    // Answers the one pending load of the recurring expenses.
    void answerLoad(int index, const RecurringExpenseSummary &summary)
    {
        m_service->summaries.answer(index, summary);
        m_service->lists.answer(index, {});
    }

    std::unique_ptr<UserDefaults> m_defaults = UserDefaults::open(u"test.mainTab"_s);
    std::shared_ptr<PendingRecurringService> m_service
            = std::make_shared<PendingRecurringService>();
    QList<QUrl> m_followed;
    MainTabModel::Dependencies m_dependencies {
            std::make_shared<TabRouter>(),
            std::make_shared<SidebarState>(),
            std::make_shared<TransactionInspector>(),
            std::make_shared<RecurringExpenseStore>(m_service),
            WhatsNewStore::create({std::make_shared<TestSupport::FakeWhatsNewFeed>(),
                                   LaunchedVersionStore(m_defaults.get()), std::nullopt,
                                   [](const AnalyticsSignal &) {},
                                   [this](const QUrl &url) { m_followed.append(url); },
                                   [] {
                                       return true;
                                   }}),
            ReviewPromptStore::create(
                    {ReviewPromptHistoryStore(m_defaults.get()), ReviewPromptPolicy(),
                     [] { return true; }, [] { return QDateTime::currentDateTime(); },
                     [](const AnalyticsSignal &) {}, std::chrono::milliseconds(0)}),
            PasskeyPromptStore::create(
                    {PasskeyPromptHistoryStore(m_defaults.get()),
                     PasskeyPromptPolicy(DayCalendar(QTimeZone::systemTimeZone())), nullptr,
                     []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; },
                     [] { return true; }, [] { return true; },
                     [] { return QDateTime::currentDateTime(); }, std::chrono::milliseconds(0)})};
    TabRouter &m_router = *m_dependencies.router;
};

TEST(SidebarItem, ListsTheSixEntriesInSidebarOrderWithTheirSymbols)
{
    const QList<SidebarItem> items = SidebarItem::mainWindowEntries();
    const struct
    {
        const char *title;
        int selection;
        const char *symbol;
    } expected[] = {
            {"Home", 0, "house"},
            {"Transactions", 5, "list.bullet.rectangle"},
            {"Recurring", 6, "repeat"},
            {"Budgets", 1, "chart.pie"},
            {"Plan", 2, "calendar.badge.checkmark"},
            {"Insights", 3, "chart.line.uptrend.xyaxis.circle"},
    };
    ASSERT_EQ(items.size(), std::size(expected));
    for (qsizetype index = 0; index < items.size(); ++index) {
        SCOPED_TRACE(expected[index].title);
        EXPECT_EQ(items[index].title, QLatin1StringView(expected[index].title));
        EXPECT_EQ(items[index].selection, expected[index].selection);
        EXPECT_EQ(items[index].systemImage, QLatin1StringView(expected[index].symbol));
        EXPECT_EQ(SidebarItem::titleFor(items, expected[index].selection), items[index].title);
    }
    // The profile has no entry; nor has a number no entry stands for.
    EXPECT_EQ(SidebarItem::titleFor(items, 4), QString());
    EXPECT_EQ(SidebarItem::titleFor(items, 7), QString());
    EXPECT_EQ(SidebarItem::titleFor(items, -1), QString());
}

// Each kept section is made from its own file with what its screen takes; every other entry, the
// profile's and numbers no entry stands for, shows the placeholder, which takes only the title.
TEST(SectionScreen, EachKeptSectionHasItsFileAndWhatItsScreenTakes)
{
    const struct
    {
        int selection;
        const char *file;
        bool sheetHost;
        bool followsShown;
        bool principal;
        bool backSwitch;
    } cases[] = {
            {MainSection::home, "../Dashboard/DashboardView.qml", true, true, false, false},
            {TabRouter::transactionsEntry, "../Transactions/TransactionsView.qml", true, true,
             false, true},
            {TabRouter::recurringEntry, "../Recurring/RecurringExpensesView.qml", false, false,
             false, true},
            {MainSection::insights, "../Insights/InsightsView.qml", true, true, false, false},
            {MainSection::plan, "../Plan/PeriodPlannerView.qml", true, true, true, false},
            {MainSection::budgets, "../Plan/PlanView.qml", true, true, true, false},
    };
    const QList<SectionScreen> kept = SectionScreen::keptSections();
    ASSERT_EQ(kept.size(), std::size(cases) + 1);
    for (qsizetype index = 0; index < qsizetype(std::size(cases)); ++index) {
        const auto &c = cases[index];
        SCOPED_TRACE(c.file);
        const SectionScreen &section = kept[index];
        EXPECT_EQ(SectionScreen::shownEntry(c.selection), c.selection);
        EXPECT_EQ(section.entry, c.selection);
        EXPECT_EQ(section.file, QLatin1StringView(c.file));
        EXPECT_EQ(section.takesSheetHost, c.sheetHost);
        EXPECT_EQ(section.followsShown, c.followsShown);
        EXPECT_EQ(section.takesPrincipalToolbar, c.principal);
        EXPECT_EQ(section.takesBackSwitch, c.backSwitch);
        EXPECT_FALSE(section.isPlaceholder);
    }
    const SectionScreen &placeholder = kept.last();
    EXPECT_TRUE(placeholder.isPlaceholder);
    EXPECT_EQ(placeholder.file, u"SectionPlaceholder.qml"_s);
    for (const int other : {int(MainSection::you), 7, -1, -2})
        EXPECT_EQ(SectionScreen::shownEntry(other), placeholder.entry) << other;
}

// Only the Recurring entry carries the count; every other entry, and a number no entry stands
// for, shows none.
TEST(SidebarItem, OnlyTheRecurringEntryCarriesTheBadge)
{
    const struct
    {
        int selection;
        int count;
        int badge;
    } cases[] = {
            {TabRouter::recurringEntry, 3, 3},    {TabRouter::recurringEntry, 0, 0},
            {TabRouter::transactionsEntry, 3, 0}, {MainSection::home, 3, 0},
            {MainSection::budgets, 3, 0},         {-1, 3, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.selection << ", count " << c.count);
        EXPECT_EQ(SidebarItem::badgeFor(c.selection, c.count), c.badge);
    }
}

// The badge of the Recurring row as the sidebar reads it.
int recurringBadge(const MainTabModel &model)
{
    const auto &items = model.sidebarItems();
    const auto row
            = std::ranges::find(items, int(TabRouter::recurringEntry), &SidebarItem::selection);
    return row == items.end() ? -1 : row->badge;
}

TEST(MainTabModelBadge, CountsTheUnconfirmedChargesOfTheSummary)
{
    const struct
    {
        const char *name;
        std::optional<RecurringExpenseSummary> summary;
        int count;
    } cases[] = {
            {"no summary", std::nullopt, 0},
            {"no count", mainTabSummaryWith(std::nullopt), 0},
            {"none unconfirmed", mainTabSummaryWith(0), 0},
            {"three unconfirmed", mainTabSummaryWith(3), 3},
            {"a count below zero", mainTabSummaryWith(-2), 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(MainTabModel::badgeCount(testCase.summary), testCase.count);
    }
}

TEST_F(MainTabModelTest, TheTitleFollowsTheSelectionAndTheSidebarSelectsThroughTheRouter)
{
    MainTabModel model(m_dependencies);
    QSignalSpy titles(&model, &MainTabModel::navigationTitleChanged);
    EXPECT_EQ(model.navigationTitle(), u"Home"_s);

    model.select(TabRouter::recurringEntry);
    EXPECT_EQ(m_router.selection(), TabRouter::recurringEntry);
    EXPECT_EQ(model.navigationTitle(), u"Recurring"_s);
    m_router.setSelection(3);
    EXPECT_EQ(model.navigationTitle(), u"Insights"_s);
    EXPECT_EQ(titles.size(), 2);

    // The profile is never kept: the router turns it into home.
    model.select(4);
    EXPECT_EQ(model.selection(), 0);
    EXPECT_EQ(model.navigationTitle(), u"Home"_s);
}

TEST_F(MainTabModelTest, TheSidebarIsRetitledInPlaceAfterAChangeOfLanguage)
{
    MainTabModel model(m_dependencies);
    QAbstractItemModelTester tester(model.sidebarModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy retitled(model.sidebarModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy removed(model.sidebarModel(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy titles(&model, &MainTabModel::navigationTitleChanged);
    QSignalSpy toggles(&model, &MainTabModel::sidebarToggleChanged);

    storeChoice(u"es"_s);
    AppTranslator::shared()->refresh();

    EXPECT_GE(retitled.size(), 1);
    EXPECT_EQ(removed.size(), 0) << "the entries keep their rows, and the selection its place";
    EXPECT_EQ(titles.size(), 1);
    EXPECT_EQ(toggles.size(), 1);
    EXPECT_EQ(model.sidebarItems(), SidebarItem::mainWindowEntries());
    EXPECT_EQ(model.sidebarModel()->count(), 6);
}

TEST_F(MainTabModelTest, ASectionChangeEmptiesTheInspectorButShowingTheWindowDoesNot)
{
    TransactionInspector &inspector = *m_dependencies.inspector;
    inspector.openTransaction(mainTabCoffee());
    MainTabModel model(m_dependencies);
    model.appear();
    settle();
    EXPECT_TRUE(inspector.isOpen()) << "the first selection is no change";

    model.select(TabRouter::transactionsEntry);
    settle();
    EXPECT_FALSE(inspector.isOpen());
    EXPECT_EQ(inspector.transaction(), std::nullopt);

    // A tag goes the same way; choosing the entry already selected is no change.
    inspector.openTag({u"tag-1"_s, u"Coffee"_s}, u"transactions"_s);
    model.select(TabRouter::transactionsEntry);
    settle();
    EXPECT_TRUE(inspector.isOpen());
    model.select(0);
    settle();
    EXPECT_EQ(inspector.tag(), std::nullopt);
}

TEST_F(MainTabModelTest, LoadsTheRecurringExpensesOnlyAwayFromHomeAndOnlyUntilLoaded)
{
    MainTabModel model(m_dependencies);
    QSignalSpy rowChanges(model.sidebarModel(), &QAbstractItemModel::dataChanged);

    model.appear();
    settle();
    EXPECT_EQ(m_service->summaries.count(), 0) << "home fetches its own";

    model.select(3);
    settle();
    EXPECT_EQ(m_service->summaries.count(), 0) << "a section change alone loads nothing";

    model.requestRefresh();
    EXPECT_EQ(m_router.refreshRequests(), 1);
    settle();
    ASSERT_EQ(m_service->summaries.count(), 1);
    answerLoad(0, mainTabSummaryWith(2));
    EXPECT_EQ(recurringBadge(model), 2);
    EXPECT_EQ(rowChanges.size(), 1) << "the Recurring row's badge alone";

    model.requestRefresh();
    settle();
    model.appear();
    EXPECT_EQ(m_service->summaries.count(), 1) << "a loaded store is not loaded again";
}

TEST_F(MainTabModelTest, AFailedLoadIsIgnoredAndTheNextShowingTriesAgain)
{
    m_router.setSelection(TabRouter::recurringEntry);
    MainTabModel model(m_dependencies);
    model.appear();
    ASSERT_EQ(m_service->summaries.count(), 1) << "shown away from home, it loads at once";
    m_service->summaries.fail(0);
    m_service->lists.answer(0, {});
    settle();
    EXPECT_FALSE(m_dependencies.recurring->hasLoaded());
    EXPECT_EQ(recurringBadge(model), 0);

    model.appear();
    EXPECT_EQ(m_service->summaries.count(), 2);
    // The second load is let go, so that nothing is left waiting when the test ends.
    m_service->summaries.fail(1);
    m_service->lists.answer(1, {});
    settle();
}

TEST_F(MainTabModelTest, TheRefreshButtonWaitsWhileARefreshRuns)
{
    MainTabModel model(m_dependencies);
    QSignalSpy refreshing(&model, &MainTabModel::isRefreshingChanged);
    EXPECT_FALSE(model.isRefreshing());

    m_router.beginRefresh();
    m_router.beginRefresh();
    EXPECT_TRUE(model.isRefreshing());
    m_router.endRefresh();
    EXPECT_TRUE(model.isRefreshing()) << "another refresh still runs";
    m_router.endRefresh();
    EXPECT_FALSE(model.isRefreshing());
    EXPECT_EQ(refreshing.size(), 2) << "observers hear only of a real change";
}

TEST_F(MainTabModelTest, TheToggleOffersTheOppositeOfWhatShowsAndRecordsTheChoice)
{
    SidebarState &sidebar = *m_dependencies.sidebar;
    sidebar.noteWidth(700);
    MainTabModel model(m_dependencies);
    QSignalSpy toggles(&model, &MainTabModel::sidebarToggleChanged);
    ASSERT_TRUE(sidebar.isCollapsed());
    EXPECT_EQ(model.sidebarToggleTitle(), u"Show Sidebar"_s);
    EXPECT_EQ(model.sidebarToggleHelp(), u"Show sidebar"_s);

    model.toggleSidebar();
    EXPECT_EQ(sidebar.choice(), false);
    EXPECT_EQ(model.sidebarToggleTitle(), u"Hide Sidebar"_s);
    EXPECT_EQ(model.sidebarToggleHelp(), u"Hide sidebar"_s);
    EXPECT_EQ(toggles.size(), 1);

    model.toggleSidebar();
    EXPECT_EQ(sidebar.choice(), true);
}

TEST_F(MainTabModelTest, TheInspectorTakesTheSidebarsRoomAndAPickedSectionPutsACoveringSidebarAway)
{
    SidebarState &sidebar = *m_dependencies.sidebar;
    sidebar.noteWidth(1024);
    m_dependencies.inspector->openTransaction(mainTabCoffee());
    MainTabModel model(m_dependencies);
    EXPECT_TRUE(sidebar.isInspectorOpen()) << "an inspector open before the window counts";
    EXPECT_TRUE(sidebar.isCollapsed());
    m_dependencies.inspector->close();
    EXPECT_FALSE(sidebar.isInspectorOpen());
    EXPECT_FALSE(sidebar.isCollapsed());

    sidebar.apply(760);
    model.toggleSidebar();
    ASSERT_TRUE(sidebar.sidebarCoversDetail());
    model.select(TabRouter::recurringEntry);
    EXPECT_EQ(m_router.selection(), TabRouter::recurringEntry);
    EXPECT_TRUE(sidebar.isCollapsed());
    EXPECT_EQ(sidebar.choice(), std::nullopt) << "the narrow window hides it by itself";

    sidebar.apply(1200);
    model.select(MainSection::home);
    EXPECT_FALSE(sidebar.isCollapsed()) << "a sidebar beside the detail stays";
}

TEST_F(MainTabModelTest, APromptSheetCoversTheSectionsAndALinkWaitsForTheWhatsNewSheet)
{
    const auto &whatsNew = m_dependencies.whatsNew;
    WhatsNewItem news;
    news.id = u"wn-1"_s;
    news.title = u"Budgets that roll over"_s;
    whatsNew->setSheet(WhatsNewSheet {QUuid::createUuid(), {news}});
    MainTabModel model(m_dependencies);
    EXPECT_FALSE(m_router.tabsCoveredBySheet()) << "written when the window shows";
    model.appear();
    EXPECT_TRUE(m_router.tabsCoveredBySheet());
    EXPECT_TRUE(model.showsWhatsNew());
    QAbstractItemModelTester tester(model.whatsNewModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.whatsNewItems().size(), 1);
    EXPECT_EQ(model.whatsNewItems().front().id, news.id);
    EXPECT_EQ(model.whatsNewItems().front().entry.title(), news.title);

    const QUrl link(u"lumbry://budgets"_s);
    EXPECT_TRUE(whatsNew->deferDeepLink(link));
    EXPECT_TRUE(m_followed.isEmpty());
    model.whatsNewDismissed();
    EXPECT_EQ(m_followed, QList {link});
    EXPECT_FALSE(model.showsWhatsNew());
    EXPECT_TRUE(model.whatsNewItems().isEmpty());
    EXPECT_FALSE(m_router.tabsCoveredBySheet());

    // The review and passkey prompts cover the sections the same way.
    QSignalSpy covers(&model, &MainTabModel::isCoveredBySheetChanged);
    m_dependencies.reviewPrompt->setPresented(true);
    m_dependencies.passkeyPrompt->setPresented(true);
    EXPECT_TRUE(m_router.tabsCoveredBySheet());
    m_dependencies.reviewPrompt->setPresented(false);
    EXPECT_TRUE(m_router.tabsCoveredBySheet()) << "the passkey prompt is still up";
    m_dependencies.passkeyPrompt->setPresented(false);
    EXPECT_FALSE(model.isCoveredBySheet());
    EXPECT_EQ(covers.size(), 2);
}

TEST_F(MainTabModelTest, DismissingTheReviewSheetConsumesAnOwedReview)
{
    MainTabModel model(m_dependencies);
    ReviewPromptStore &review = *m_dependencies.reviewPrompt;
    review.present();
    ASSERT_TRUE(model.showsReviewPrompt());
    review.recordLoved();
    EXPECT_TRUE(review.reviewOwed());

    model.reviewPromptDismissed();
    EXPECT_FALSE(review.reviewOwed());
    EXPECT_FALSE(review.isPresented());
    EXPECT_FALSE(m_router.tabsCoveredBySheet());
}

} // namespace
