// Every section of the signed-in window over the demo data, at the widths people's windows
// have, in both schemes and both languages: each text a person sees reads whole, with no pane
// squeezed until its text stands a character a line and nothing cut at a card's edge. Each
// section is read as people meet it: its answers come after it first stood empty, again after a
// refresh, after a live switch of language, and for a newcomer with nothing yet.
#include "DemoNewcomer.h"
#include "Models/BudgetPeriod.h"
#include "Models/CategoryBudget.h"
#include "Models/LocalCache.h"
#include "Models/PaginatedResponse.h"
#include "Models/SharedBudgetList.h"
#include "Models/SharedBudgetSummary.h"
#include "Models/Transaction.h"
#include "Models/TransactionChanges.h"
#include "Networking/APIClient.h"
#include "Networking/CodedRefusal.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "Networking/Routers/BankingRouter.h"
#include "Platform/CancellationToken.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/OffboardedStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/SharedBudgetService.h"
#include "Services/TagService.h"
#include "Services/UserStore.h"
#include "Shared/BudgetCategory.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/FakeNotifications.h"
#include "TestSupport/HomeScreenDependencies.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/App/MainWindowSource.h"
#include "Views/ViewTest.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QQuickItem>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace MainWindowWidthsTests {

// The last second of the user's day in UTC, the zone of the test's clock, when every transaction of
// the day is in. The service and the screens both stand still there, so the rows a test compares
// neither come nor go while it runs.
std::chrono::sys_seconds endOf(const QDate &day)
{
    return std::chrono::sys_seconds(
            std::chrono::seconds(day.endOfDay(QTimeZone::utc()).toSecsSinceEpoch()));
}

class MainWindowWidthsTest : public ViewTest
{
protected:
    // Signed in as the user of the access token: the demo user's unless another is named. The
    // service and the screens stand at the end of `day`, an ordinary one unless another is named.
    explicit MainWindowWidthsTest(QString accessToken = u"access"_s,
                                  const QDate &day = QDate(2031, 3, 21))
        : m_accessToken(std::move(accessToken))
        , m_clock(endOf(day))
        , m_server(m_accessToken, m_clock.serviceTime())
    { }

    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(m_cacheDirectory.isValid());
        LocalCache::setContainer(LocalCache::open(m_cacheDirectory.path()));
        TestSupport::shareSignedInClient(m_server.fake.baseUrl(), m_accessToken);
        AppRouter::setShared(TestSupport::makeRouter());
        TabRouter::setShared(m_router);
        SidebarState::setShared(m_sidebar);
        TransactionInspector::setShared(m_inspector);
        // Home's model and stores over the fake, as a new session has them.
        UserStore::setShared(std::make_shared<UserStore>());
        m_homeStores = std::make_unique<TestSupport::HomeStores>(m_server.client());
        DashboardViewModel::setShared(m_home);
        ScreenWiring<DashboardScreen>::install(
                [dependencies = TestSupport::homeScreenDependencies(
                         m_home, std::make_shared<TestSupport::FakeNotifications>(), m_router,
                         RecurringExpenseStore::shared())] { return dependencies; });
    }

    void TearDown() override
    {
        m_view.clear();
        ScreenWiring<DashboardScreen>::install(nullptr);
        // Home goes before its stores: the language the test restores asks it nothing more.
        DashboardViewModel::setShared(nullptr);
        m_home.reset();
        m_homeStores.reset();
        LocalCache::setContainer(nullptr);
        ViewTest::TearDown();
    }

    bool loadWindow()
    {
        return m_view.loadSource(TestSupport::mainWindowSource,
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, QSize(1440, 900));
    }

    // Sizes the window and waits until the layouts have taken the width.
    bool resize(int width)
    {
        m_view.window().resize(width, 900);
        const bool taken = runUntil([&] { return m_sidebar->windowWidth() == width; });
        m_view.settle();
        return taken;
    }

    // Closes what a section opened over the window by itself: home's daily challenges with the
    // window's close command; a sheet that closes itself (the celebration of a level reached, the
    // goals suggested to one who has none) with its own way out. A closed sheet is deleted
    // later, as the application's event loop deletes it once the close has run; the test runs no
    // loop that would, and a form closed but not deleted would stand, hidden, beside the one
    // opened again.
    void closeTopSheet()
    {
        const QStringList ownWaysOut {u"level-up-continue"_s, u"goal-suggestions-skip"_s};
        const auto wayOut = std::ranges::find_if(
                ownWaysOut, [&](const QString &control) { return m_view.isShown(control); });
        if (wayOut != ownWaysOut.end())
            m_view.click(*wayOut);
        else
            m_sheets.requestClose();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Asked again until the sheet goes: a celebration shows its own button a moment after it
    // comes, and until then a request to close finds nothing to press.
    void closeSheets()
    {
        while (m_sheets.depth() > 0) {
            const int depth = m_sheets.depth();
            ASSERT_TRUE(runUntil([&] {
                closeTopSheet();
                return m_sheets.depth() < depth;
            }));
        }
    }

    // Opens a section by its sidebar entry as a person does: what home brings over the window
    // while it loads (its daily challenges, a level reached) is put away first, and a sheet that
    // came in the way of the click is put away and the entry clicked again. Done once the
    // section's screen stands whole, with nothing of it left to build.
    void openSection(int selection)
    {
        const QString entry = u"sidebar-entry-"_s + QString::number(selection);
        ASSERT_TRUE(runUntil([&] {
            if (m_sheets.depth() > 0)
                closeTopSheet();
            else if (m_router->selection() != selection)
                m_view.click(entry);
            return m_sheets.depth() == 0 && m_router->selection() == selection;
        }));
        ASSERT_TRUE(m_view.waitFor(u"section"_s));
    }

    // Clicks `control` until `shown` shows, as a person does: what home brings over the window
    // by itself (a level reached, the day's challenges) may come as the control is clicked and
    // take the click, and is put away before the control is clicked again.
    void clickPastSheets(const QString &control, const QString &shown)
    {
        clickPastSheets(control, [&] { return m_view.isShown(shown); });
        ASSERT_TRUE(m_view.waitFor(shown)) << shown.toStdString() << " never showed; "
                                           << m_sheets.depth() << " sheets stand; the window reads "
                                           << m_view.shownTexts().join(u" | "_s).toStdString();
    }

    // The same until `done` holds.
    void clickPastSheets(const QString &control, const std::function<bool()> &done)
    {
        for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
            closeSheets();
            QQuickItem *item = m_view.waitFor(control);
            ASSERT_TRUE(item) << control.toStdString() << " never showed";
            m_view.scrollTo(item);
            m_view.click(item);
            runUntil([&] { return done() || m_sheets.depth() > 0; });
        }
    }

    // What still cannot be read once the layout has settled, with a celebration put away: a card
    // that is still taking in its data may stand some frames at its old size, and its text reads
    // once it has grown. How many frames depends on how busy the machine is, so only a text that
    // never reads fails.
    QStringList settledUnreadableTexts()
    {
        dismissCelebration();
        runUntil([&] { return m_view.unreadableTexts().isEmpty(); });
        return m_view.unreadableTexts();
    }

    // A celebration over the screen (a day's check-in, a challenge done) is clicked away, as a
    // person does before reading or reaching for what lies under it.
    void dismissCelebration()
    {
        if (m_view.isShown(u"confetti-dismiss-area"_s))
            m_view.click(u"confetti-dismiss-area"_s);
    }

    // The same of the controls: one pushed out of the window or under another is no fault for
    // the frames a pane takes to give way.
    QStringList settledUnreachableControls()
    {
        dismissCelebration();
        runUntil([&] { return m_view.unreachableControls().isEmpty(); });
        return m_view.unreachableControls();
    }

    // Every text of what shows reads whole at each width, in each scheme, and every control
    // stands where a click reaches it.
    void expectReadableAtEveryWidth(const QString &name)
    {
        for (const int width : {760, 1024, 1440, 2560}) {
            ASSERT_TRUE(resize(width)) << "the window's width never reached the layout";
            for (const QStringView scheme : {u"light", u"dark"}) {
                SCOPED_TRACE(QString(name + u' ' + QString::number(width) + u' ' + scheme)
                                     .toStdString());
                useScheme(scheme);
                EXPECT_EQ(settledUnreadableTexts(), QStringList());
                EXPECT_EQ(settledUnreachableControls(), QStringList());
                m_view.screenshot(u"MainWindowWidths-"_s + name + u'-' + QString::number(width)
                                  + u'-' + scheme);
            }
        }
        useScheme(u"light");
    }

    // The same in English, then after a live switch to Spanish, which the window takes while it
    // stands at the last width; the test goes on in English.
    void expectReadableAtEveryWidthInBothLanguages(const QString &name)
    {
        expectReadableAtEveryWidth(name + u"-en"_s);
        useLanguage(u"es"_s);
        expectReadableAtEveryWidth(name + u"-es"_s);
        useLanguage(u"en"_s);
    }

    // Every answer of each route waits until releaseHeldAnswers(); it is what the demo user's
    // world would have answered. Every one, not the next only: a screen that goes while it
    // loads (the window lays itself out again as it opens) cancels its request and asks again.
    void holdAnswers(const std::vector<std::string> &routes)
    {
        for (const std::string &route : routes) {
            std::optional<Fake::Answer> answer = m_server.fake.routeAnswer("GET", route);
            ASSERT_TRUE(answer) << route << " has no route";
            answer->held = true;
            m_server.fake.script("GET", route, std::move(*answer), FakeService::Repeat::Always);
            m_heldRoutes.push_back(route);
        }
    }

    // Once a request of every held route is waiting and the window has drawn what stands
    // without them, lets their answers go, and the routes answer at once again.
    void releaseHeldAnswers()
    {
        const auto eachRouteWaits = [&] {
            const std::vector<Fake::RequestId> waiting = m_server.fake.heldRequests();
            return std::ranges::all_of(m_heldRoutes, [&](const std::string &route) {
                return std::ranges::any_of(m_server.fake.requestsTo("GET", route),
                                           [&](const Fake::RecordedRequest &request) {
                                               return std::ranges::find(waiting, request.id)
                                                       != waiting.end();
                                           });
            });
        };
        // The section builds a piece at a time, as the window builds it between frames.
        ASSERT_TRUE(runUntil([&] {
            m_view.buildPiece();
            return eachRouteWaits();
        })) << heldRequestsSeen();
        m_view.settle();
        m_server.fake.forgetScripts();
        m_heldRoutes.clear();
        for (const Fake::RequestId held : m_server.fake.heldRequests())
            m_server.fake.release(held);
        // The answers come while the rest is built, as they do in the application.
        runUntil([&] { return !m_view.buildPiece(); });
    }

    // What came of each held route's requests, for a wait that ran out.
    std::string heldRequestsSeen() const
    {
        std::string seen = "a held route never had a request waiting:";
        for (const std::string &route : m_heldRoutes) {
            seen += "\n  " + route + ":";
            for (const Fake::RecordedRequest &request : m_server.fake.requestsTo("GET", route))
                seen += request.connectionClosed ? " closed by the client" : " answered or waiting";
        }
        return seen;
    }

    // The toolbar's Refresh, as a person presses it, until every reload has come back.
    void refresh()
    {
        closeSheets();
        m_view.click(u"refresh-button"_s);
        ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"refresh-progress"_s); }));
        m_view.settle();
    }

    QString m_accessToken;
    TestSupport::StoppedClock m_clock;
    QTemporaryDir m_cacheDirectory;
    ClientOverFake m_server;
    std::vector<std::string> m_heldRoutes;
    std::shared_ptr<DashboardViewModel> m_home
            = DashboardViewModel::create(m_server.client(), [] { return true; });
    std::unique_ptr<TestSupport::HomeStores> m_homeStores;
    PresentedSheets m_sheets;
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
};

// Whether the transaction counts in a shared budget.
bool isShared(const Transaction &transaction)
{
    return !transaction.sharedBudgetId.value_or(QString()).isEmpty();
}

// A row of a transaction without tags has no tags line: two such rows stand alike but for the
// shared-budget mark.
bool isUntagged(const Transaction &transaction)
{
    return transaction.tags.value_or(QList<TransactionTagRef>()).isEmpty();
}

bool isSharedUntagged(const Transaction &transaction)
{
    return isShared(transaction) && isUntagged(transaction);
}

bool isPlainUntagged(const Transaction &transaction)
{
    return !isShared(transaction) && isUntagged(transaction);
}

// A purchase with a category, which a shared budget of that category may take.
bool isCategorisedPurchase(const Transaction &transaction)
{
    return isPurchase(transaction) && !transaction.category.value_or(QString()).isEmpty();
}

// Links the purchase to a shared budget of its category, a new one when the user shares none;
// false when the service refuses it (a transfer between the user's own accounts counts in none).
bool linkToASharedBudgetOfItsCategory(SharedBudgetService &sharing, const Transaction &purchase)
{
    const auto never = Async::CancellationToken::never();
    const QString category = purchase.category.value_or(QString());
    const SharedBudgetList shared = TestSupport::runTask(sharing.list(never));
    const auto same = std::ranges::find(shared.budgets, category, &SharedBudgetSummary::category);
    const QString budget = same != shared.budgets.end()
            ? same->id
            : TestSupport::runTask(sharing.create(u"Shared "_s + category, category, u"500.00"_s,
                                                  u"monthly"_s, never))
                      .id;
    try {
        TestSupport::runTask(sharing.link(budget, purchase.id, never));
        return true;
    } catch (const CodedRefusal &) {
        return false;
    }
}

void takeItsTagsOff(APIClient &client, const Transaction &transaction)
{
    TagService tags(client);
    for (const TransactionTagRef &tag : transaction.tags.value_or(QList<TransactionTagRef>()))
        TestSupport::runTask(
                tags.remove(tag.id, transaction.id, Async::CancellationToken::never()));
}

// The newest transactions home keeps.
constexpr int homesRows = 4;

QList<Transaction> homesTransactions(APIClient &client)
{
    return TestSupport::runTask(client.request<BankingRouter, PaginatedResponse<Transaction>>(
                                        BankingRouter::listTransactions(homesRows, 0),
                                        Async::CancellationToken::never()))
            .results;
}

// Home shows the demo user's few newest transactions, and on many days none of them counts in a
// shared budget, or those that do are tagged and the others not: unless one without tags counts in
// a shared budget, the newest purchase among them joins one of its category and loses its tags,
// and unless one without tags counts in none, another loses its tags.
void giveHomeASharedAndAPlainRow(APIClient &client)
{
    if (const QList<Transaction> newest = homesTransactions(client);
        !std::ranges::any_of(newest, isSharedUntagged)) {
        SharedBudgetService sharing(client);
        const Transaction *linked = nullptr;
        for (const Transaction &transaction : newest) {
            if (isCategorisedPurchase(transaction) && !isShared(transaction)
                && linkToASharedBudgetOfItsCategory(sharing, transaction)) {
                linked = &transaction;
                break;
            }
        }
        ASSERT_TRUE(linked) << "no purchase among home's rows that a shared budget takes";
        takeItsTagsOff(client, *linked);
    }
    const QList<Transaction> newest = homesTransactions(client);
    if (std::ranges::any_of(newest, isPlainUntagged))
        return;
    const auto plain = std::ranges::find_if(newest, std::not_fn(isShared));
    ASSERT_NE(plain, newest.end()) << "every one of home's rows counts in a shared budget";
    takeItsTagsOff(client, *plain);
}

// The first budget's running period holds purchases of its category only on some days, and none
// at all on a month's first day before its first purchase. It is given one in a shared budget and
// another in none, both without tags (a tags line would set their rows apart): its own where it
// has them, else purchases of the period moved into its category. The shared one is linked before
// it moves, as a shared budget takes only purchases of its own category.
void giveTheFirstBudgetASharedAndAPlainPurchase(APIClient &client)
{
    const auto never = Async::CancellationToken::never();
    GamificationService budgets(client);
    const QList<CategoryBudget> all = TestSupport::runTask(budgets.fetchBudgets(never));
    ASSERT_FALSE(all.isEmpty()) << "the user has no budget";
    const CategoryBudget &first = all.first();
    const std::optional<BudgetCategory> category = BudgetCategory::fromRawValue(first.category);
    ASSERT_TRUE(category) << "the first budget's category " << first.category.toStdString()
                          << " is none of the catalogue's";
    const QList<Transaction> counted
            = TestSupport::runTask(budgets.fetchBudgetTransactions(first.id, std::nullopt, never))
                      .results;
    const QDate today = DayClock::shared()->today();
    const QList<BudgetPeriod> periods
            = TestSupport::runTask(budgets.fetchBudgetHistory(never)).results;
    const auto running = std::ranges::find_if(periods, [&](const BudgetPeriod &period) {
        return period.budgetId == first.id
                && QDate::fromString(period.periodStart, Qt::ISODate) <= today
                && QDate::fromString(period.periodEnd, Qt::ISODate) >= today;
    });
    ASSERT_NE(running, periods.end()) << "the first budget has no period running on "
                                      << today.toString(Qt::ISODate).toStdString();
    BankingService banking(client);
    const QList<Transaction> ofThePeriod
            = TestSupport::runTask(
                      banking.fetchFilteredTransactions(
                              {.direction = TransactionDirection::moneyOut,
                               .fromDate
                               = QDate::fromString(running->periodStart, Qt::ISODate).startOfDay(),
                               .toDate = today.startOfDay()},
                              true, 100, 0, never))
                      .results;
    const std::string days = running->periodStart.toStdString() + " to "
            + today.toString(Qt::ISODate).toStdString();
    const auto ofAnotherCategory = [&](const Transaction &purchase) {
        return isCategorisedPurchase(purchase)
                && purchase.category.value_or(QString()) != first.category;
    };
    const auto moveIn = [&](const Transaction &purchase) {
        takeItsTagsOff(client, purchase);
        TestSupport::runTask(banking.recategorise(purchase.id, category, false, never));
    };
    QString sharedOne;
    if (const auto own = std::ranges::find_if(counted, isShared); own != counted.end()) {
        takeItsTagsOff(client, *own);
        sharedOne = own->id;
    } else {
        SharedBudgetService sharing(client);
        for (const Transaction &purchase : ofThePeriod) {
            if (ofAnotherCategory(purchase)
                && (isShared(purchase) || linkToASharedBudgetOfItsCategory(sharing, purchase))) {
                moveIn(purchase);
                sharedOne = purchase.id;
                break;
            }
        }
    }
    ASSERT_FALSE(sharedOne.isEmpty())
            << "no purchase from " << days << " that a shared budget takes";
    if (const auto own = std::ranges::find_if(counted, std::not_fn(isShared));
        own != counted.end()) {
        takeItsTagsOff(client, *own);
        return;
    }
    const auto plain = std::ranges::find_if(ofThePeriod, [&](const Transaction &purchase) {
        return ofAnotherCategory(purchase) && !isShared(purchase) && purchase.id != sharedOne;
    });
    ASSERT_NE(plain, ofThePeriod.end())
            << "no purchase from " << days << " in no shared budget"
            << " besides the shared one, of " << ofThePeriod.size() << " debits";
    moveIn(*plain);
}

// Each entry; the routes whose answers it shows, which come only once it has stood without them;
// and an item that shows once they have come.
struct WidthsSection
{
    int selection;
    const char *name;
    std::vector<std::string> lateRoutes;
    const char *loaded;
    // An item whose click opens the inspector beside the section, or none.
    const char *opensInspector = nullptr;
};

void PrintTo(const WidthsSection &section, std::ostream *out)
{
    *out << section.name;
}

class EverySectionAtEveryWidth
    : public MainWindowWidthsTest
    , public testing::WithParamInterface<WidthsSection>
{
};

TEST_P(EverySectionAtEveryWidth, ReadsWholeWithLateAnswersAfterARefreshAndInBothLanguages)
{
    const WidthsSection &section = GetParam();
    ASSERT_NO_FATAL_FAILURE(giveTheFirstBudgetASharedAndAPlainPurchase(m_server.client()));
    const bool isHome = section.selection == 0;
    if (isHome)
        holdAnswers(section.lateRoutes);
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(resize(1440));
    if (!isHome) {
        // Home comes first with answers of its own, some of which the section asks again.
        ASSERT_TRUE(m_view.waitFor(u"accounts-row"_s));
        holdAnswers(section.lateRoutes);
        openSection(section.selection);
    }
    releaseHeldAnswers();
    ASSERT_TRUE(m_view.waitFor(QString::fromLatin1(section.loaded)));
    closeSheets();
    const QString name = QString::fromLatin1(section.name);
    expectReadableAtEveryWidth(name);
    refresh();
    expectReadableAtEveryWidthInBothLanguages(name + u"-refreshed"_s);
    if (!section.opensInspector)
        return;
    ASSERT_TRUE(resize(1440));
    QQuickItem *opener = m_view.waitFor(QString::fromLatin1(section.opensInspector));
    ASSERT_TRUE(opener);
    m_view.scrollTo(opener);
    closeSheets();
    m_view.click(opener);
    ASSERT_TRUE(m_view.waitFor(u"inspector"_s));
    expectReadableAtEveryWidthInBothLanguages(name + u"-inspector"_s);
}

const std::vector<WidthsSection> everySection {
        WidthsSection {0, "home", {"bank/accounts/"}, "accounts-row"},
        WidthsSection {5, "transactions", {"bank/transactions/"}, "transactions-table"},
        // Home has loaded the charges into the store the section shows.
        WidthsSection {6, "recurring", {}, "recurring-summary"},
        WidthsSection {1, "budgets", {"user/budgets/"}, "budget-row", "budget-transaction-row"},
        WidthsSection {2, "plan", {"user/period-overview/"}, "planner-cards"},
        WidthsSection {3, "insights", {"bank/cashflow/forecast/"}, "next-30-days-card"},
};

INSTANTIATE_TEST_SUITE_P(MainWindowWidths, EverySectionAtEveryWidth,
                         testing::ValuesIn(everySection),
                         [](const testing::TestParamInfo<WidthsSection> &testCase) {
                             return testCase.param.name;
                         });

// A sheet or pushed screen of a section; the segment chosen first, when the opener is one of a
// segment's; the opener; and an item that shows once the sheet or screen stands.
struct WidthsSheet
{
    int selection;
    const char *name;
    const char *segment;
    const char *opener;
    const char *shown;
    // A form's Save, pressed while nothing is filled in, with the form scrolled to its end, and
    // the refusal that must then stand in sight; none for a sheet that is no form.
    const char *save = nullptr;
    const char *refusal = nullptr;
};

void PrintTo(const WidthsSheet &sheet, std::ostream *out)
{
    *out << sheet.name;
}

class EverySheetAtTwoWidths
    : public MainWindowWidthsTest
    , public testing::WithParamInterface<WidthsSheet>
{
};

// A sheet follows its window's width, so each is opened once and read as the window narrows: at
// the widest a sheet keeps and at the narrowest window, where its content has least room.
TEST_P(EverySheetAtTwoWidths, ReadsWholeWithEveryControlReachableInBothLanguages)
{
    const WidthsSheet &sheet = GetParam();
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(resize(1440));
    ASSERT_TRUE(m_view.waitFor(u"accounts-row"_s));
    openSection(sheet.selection);
    // What home brings over the window by itself (a level reached, the day's prompt) may come
    // as the segment or the opener is clicked and take the click: it is put away and both are
    // clicked again.
    const QString shown = QString::fromLatin1(sheet.shown);
    const QString openerName = QString::fromLatin1(sheet.opener);
    for (int attempt = 0; attempt < 3 && !m_view.isShown(shown); ++attempt) {
        closeSheets();
        if (sheet.segment) {
            ASSERT_TRUE(m_view.waitFor(QString::fromLatin1(sheet.segment)));
            m_view.click(QString::fromLatin1(sheet.segment));
        }
        // A segment whose click was taken never shows its opener.
        ASSERT_TRUE(runUntil([&] { return m_view.isShown(openerName) || m_sheets.depth() > 0; }))
                << "the opener never showed";
        if (m_sheets.depth() > 0)
            continue;
        QQuickItem *opener = m_view.waitFor(openerName);
        ASSERT_TRUE(opener);
        // Some openers wait for what the section loads.
        ASSERT_TRUE(runUntil([&] { return opener->isEnabled(); }));
        m_view.click(opener);
        runUntil([&] { return m_view.isShown(shown); });
    }
    ASSERT_TRUE(m_view.waitFor(shown)) << m_sheets.depth() << " sheets stand instead";
    runUntil([&] { return !m_view.buildPiece(); });
    const QQuickItem *refusal = nullptr;
    if (sheet.save) {
        refusal = m_view.find(QString::fromLatin1(sheet.refusal));
        ASSERT_TRUE(refusal);
        for (QQuickItem *view = refusal->parentItem(); view; view = view->parentItem()) {
            if (view->inherits("QQuickFlickable"))
                view->setProperty(
                        "contentY",
                        std::max(0.0, view->property("contentHeight").toReal() - view->height()));
        }
        m_view.settle();
        m_view.click(QString::fromLatin1(sheet.save));
        // Save refuses at once while nothing is filled in: no refusal means the click reached
        // something else, such as what home brought over the form.
        ASSERT_TRUE(runUntil([&] { return refusal->isVisible(); }))
                << "Save brought no refusal; " << m_sheets.depth() << " sheets stand";
    }
    for (const QString &language : {u"en"_s, u"es"_s}) {
        useLanguage(language);
        for (const int width : {1440, 760}) {
            ASSERT_TRUE(resize(width));
            const QString name = QString::fromLatin1(sheet.name) + u'-' + language + u'-'
                    + QString::number(width);
            SCOPED_TRACE(name.toStdString());
            if (refusal) {
                EXPECT_TRUE(m_view.waitForSight(refusal)) << "the refusal stands out of sight; "
                                                          << m_sheets.depth() << " sheets stand";
            }
            EXPECT_EQ(settledUnreadableTexts(), QStringList());
            EXPECT_EQ(settledUnreachableControls(), QStringList());
            m_view.screenshot(u"MainWindowWidths-sheet-"_s + name);
        }
    }
    useLanguage(u"en"_s);
}

const std::vector<WidthsSheet> everySheet {
        WidthsSheet {0, "store", nullptr, "dashboard-store", "store"},
        WidthsSheet {0, "leaderboard", nullptr, "dashboard-leaderboard", "leaderboard"},
        WidthsSheet {0, "notifications", nullptr, "dashboard-notifications", "notifications-sheet"},
        WidthsSheet {1, "budget-form", nullptr, "plan-add-button", "budget-form-sheet",
                     "budgetForm.save", "budgetForm.error"},
        WidthsSheet {1, "rewards", nullptr, "plan-rewards-button", "rewards"},
        WidthsSheet {1, "goal-form", "plan-segment-picker-goals", "plan-add-button", "goal-form",
                     "goal-form-save", "goal-form-error"},
        WidthsSheet {1, "shared-budget-form", "plan-segment-picker-shared",
                     "shared-budgets-toolbar-new", "shared-budget-form"},
        WidthsSheet {1, "shared-budget-join", "plan-segment-picker-shared",
                     "shared-budgets-toolbar-join", "shared-budget-join-sheet"},
};

INSTANTIATE_TEST_SUITE_P(MainWindowWidths, EverySheetAtTwoWidths, testing::ValuesIn(everySheet),
                         [](const testing::TestParamInfo<WidthsSheet> &testCase) {
                             std::string name = testCase.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(MainWindowWidthsTest, ASharedBudgetReadsWholeBesideTheInspectorAtEveryWidthInBothLanguages)
{
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(m_view.waitFor(u"accounts-row"_s));
    openSection(1);
    ASSERT_NO_FATAL_FAILURE(
            clickPastSheets(u"plan-segment-picker-shared"_s, u"shared-budget-transaction-other"_s));
    ASSERT_NO_FATAL_FAILURE(
            clickPastSheets(u"shared-budget-transaction-other"_s, u"inspector-purchase-detail"_s));
    expectReadableAtEveryWidthInBothLanguages(u"shared-inspector"_s);
}

TEST_F(MainWindowWidthsTest, TheRecurringSummaryKeepsTheNextChargesNameThroughALiveSwitch)
{
    ASSERT_TRUE(loadWindow());
    closeSheets();
    m_view.click(u"sidebar-entry-6"_s);
    QQuickItem *name = m_view.waitFor(u"recurring-summary-next-name"_s);
    ASSERT_TRUE(name);
    const QString shown = name->property("text").toString();
    ASSERT_FALSE(shown.isEmpty());
    const qreal width = name->width();
    ASSERT_GT(width, 0);
    for (const QString &language : {u"es"_s, u"en"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        useScheme(u"dark");
        useScheme(u"light");
        EXPECT_EQ(name->property("text").toString(), shown);
        EXPECT_EQ(name->width(), width) << "the name keeps the room it had";
        EXPECT_EQ(name->property("lineCount").toInt(), 1);
        EXPECT_EQ(settledUnreadableTexts(), QStringList());
    }
}

// Every item named `name` that shows, wherever it stands in the window.
QList<QQuickItem *> shownItemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        found.append(shownItemsNamed(child, name));
    }
    return found;
}

// Whether a row's transaction counts in a shared budget.
bool isMarkedRow(const QQuickItem *row)
{
    return isShared(row->property("transaction").value<Transaction>());
}

// The rows of a section that open a transaction, and the name each shows.
struct TransactionRows
{
    int selection;
    const char *row;
    const char *name;
};

// The transactions of home and of the budgets as the demo user has them, some in a shared budget
// and some not: a row whose name carries the mark stands exactly as tall as one whose name does
// not, at every width and in both languages. Rows whose tags or name take another line are
// compared with their likes only.
TEST_F(MainWindowWidthsTest, AMarkedTransactionRowIsAsTallAsAPlainOneAtEveryWidthInBothLanguages)
{
    ASSERT_NO_FATAL_FAILURE(giveHomeASharedAndAPlainRow(m_server.client()));
    ASSERT_NO_FATAL_FAILURE(giveTheFirstBudgetASharedAndAPlainPurchase(m_server.client()));
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(m_view.waitFor(u"accounts-row"_s));
    for (const TransactionRows &rows :
         {TransactionRows {0, "recent-transaction", "transaction-row-name"},
          TransactionRows {1, "budget-transaction-row", "budget-transaction-title"}}) {
        openSection(rows.selection);
        ASSERT_TRUE(m_view.waitFor(QString::fromLatin1(rows.row)));
        for (const QString &language : {u"en"_s, u"es"_s}) {
            useLanguage(language);
            for (const int width : {760, 1024, 1440, 2560}) {
                ASSERT_TRUE(resize(width));
                SCOPED_TRACE(QString(QString::fromLatin1(rows.row) + u' ' + language + u' '
                                     + QString::number(width))
                                     .toStdString());
                // A list may show its rows before the one that carries the mark has come.
                ASSERT_TRUE(runUntil([&] {
                    return std::ranges::any_of(shownItemsNamed(m_view.window().contentItem(),
                                                               QString::fromLatin1(rows.row)),
                                               isMarkedRow);
                })) << "no row with the mark to compare";
                // The heights of the marked and the plain rows, by the lines of their name and
                // whether a tags line shows under it.
                QHash<QPair<int, bool>, QList<qreal>> marked;
                QHash<QPair<int, bool>, QList<qreal>> plain;
                for (QQuickItem *row : shownItemsNamed(m_view.window().contentItem(),
                                                       QString::fromLatin1(rows.row))) {
                    const QQuickItem *name = m_view.findIn(row, QString::fromLatin1(rows.name));
                    ASSERT_TRUE(name);
                    const QPair<int, bool> kind {
                            name->property("lineCount").toInt(),
                            !shownItemsNamed(row, u"transaction-tags-line"_s).isEmpty()};
                    ASSERT_TRUE(row->property("transaction").canConvert<Transaction>());
                    (isMarkedRow(row) ? marked : plain)[kind].append(row->height());
                }
                int compared = 0;
                for (auto kind = marked.cbegin(); kind != marked.cend(); ++kind) {
                    if (!plain.contains(kind.key()))
                        continue;
                    ++compared;
                    const qreal plainHeight = plain.value(kind.key()).first();
                    for (const qreal height : kind.value())
                        EXPECT_EQ(height, plainHeight)
                                << kind.key().first << " line(s), tags " << kind.key().second;
                }
                EXPECT_GT(compared, 0) << "no plain row like a marked one";
            }
        }
        useLanguage(u"en"_s);
    }
}

// A day on which the first budget's running period is only a day or so old: the first days of a
// month, and the new year's first.
struct PeriodsFirstDay
{
    const char *name;
    QDate (*day)();
};

void PrintTo(const PeriodsFirstDay &day, std::ostream *out)
{
    *out << day.name;
}

QDate monthsDay(int day)
{
    return {2031, 2, day};
}

class OnAPeriodsFirstDays
    : public MainWindowWidthsTest
    , public testing::WithParamInterface<PeriodsFirstDay>
{
protected:
    OnAPeriodsFirstDays()
        : MainWindowWidthsTest(u"access"_s, GetParam().day())
    { }
};

// What the width tests compare of the budgets stands on those days too: the screens take the
// service's day for theirs, and the running period holds a purchase in a shared budget and one in
// none.
TEST_P(OnAPeriodsFirstDays, TheBudgetsShowASharedAndAPlainPurchaseOfTheRunningPeriod)
{
    const QDate day = GetParam().day();
    ASSERT_NO_FATAL_FAILURE(giveTheFirstBudgetASharedAndAPlainPurchase(m_server.client()));
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(m_view.waitFor(u"accounts-row"_s));
    openSection(1);
    ASSERT_TRUE(m_view.waitFor(u"budget-transaction-row"_s));
    QList<Transaction> shown;
    const bool both = runUntil([&] {
        shown.clear();
        for (const QQuickItem *row :
             shownItemsNamed(m_view.window().contentItem(), u"budget-transaction-row"_s))
            shown.append(row->property("transaction").value<Transaction>());
        return std::ranges::any_of(shown, isShared) && !std::ranges::all_of(shown, isShared);
    });
    EXPECT_TRUE(both) << shown.size() << " rows, " << std::ranges::count_if(shown, isShared)
                      << " of them in a shared budget";
    for (const Transaction &transaction : shown) {
        const QDate made
                = QDateTime::fromMSecsSinceEpoch(transaction.msecsSinceEpoch().value_or(0)).date();
        EXPECT_TRUE(made.month() == day.month() && made <= day)
                << transaction.transactionDate.toStdString() << " is not of the period running on "
                << day.toString(Qt::ISODate).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindowWidths, OnAPeriodsFirstDays,
                         testing::Values(PeriodsFirstDay {"months_first",
                                                          [] {
                                                              return monthsDay(1);
                                                          }},
                                         PeriodsFirstDay {"months_second",
                                                          [] {
                                                              return monthsDay(2);
                                                          }},
                                         PeriodsFirstDay {"months_third",
                                                          [] {
                                                              return monthsDay(3);
                                                          }},
                                         PeriodsFirstDay {"new_years_day",
                                                          [] {
                                                              return QDate(2031, 1, 1);
                                                          }}),
                         [](const testing::TestParamInfo<PeriodsFirstDay> &testCase) {
                             return std::string(testCase.param.name);
                         });

// Our texts that the Spanish catalogue words otherwise: a text among them on a Spanish screen was
// left in English. Counted texts are left out, as their source never shows as it stands.
QSet<QString> textsWordedOtherwiseInSpanish()
{
    QSet<QString> texts;
    QFile file(TestSupport::translationsFolder() + u"/pelfin_es.ts"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no Spanish catalogue at " << file.fileName().toStdString();
        return texts;
    }
    QXmlStreamReader catalogue(&file);
    QString source;
    while (!catalogue.atEnd()) {
        if (catalogue.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (catalogue.name() == "message"_L1
            && catalogue.attributes().value("numerus"_L1) == "yes"_L1)
            catalogue.skipCurrentElement();
        else if (catalogue.name() == "source"_L1)
            source = catalogue.readElementText();
        else if (catalogue.name() == "translation"_L1 && catalogue.readElementText() != source)
            texts.insert(source);
    }
    EXPECT_FALSE(catalogue.hasError()) << catalogue.errorString().toStdString();
    return texts;
}

// A text as sent.
void collectTexts(const nlohmann::json &value, QSet<QString> &texts)
{
    if (value.is_string())
        texts.insert(QString::fromStdString(value.get<std::string>()));
    else if (value.is_structured())
        for (const nlohmann::json &element : value)
            collectTexts(element, texts);
}

// Every text the service answered the window's reads with.
QSet<QString> textsTheServiceSent(const FakeService &fake)
{
    QSet<QString> texts;
    for (const Fake::RecordedRequest &request : fake.requests()) {
        if (request.method != "GET")
            continue;
        const std::optional<Fake::Answer> answer
                = fake.routeAnswer(request.method, request.path, request.body, request.headers);
        if (answer)
            collectTexts(nlohmann::json::parse(answer->body, nullptr, false), texts);
    }
    return texts;
}

// Every section, walked in Spanish after a live switch: no text of ours shows in English. What
// the service words stays as sent, in every language, even where it reads like one of ours (a
// budget the user named "Household groceries", a pay cycle "fortnightly" shown capitalised): the
// texts of its answers and the category names of its catalogue.
TEST_F(MainWindowWidthsTest, EverySectionInSpanishShowsNoTextOfOursLeftInEnglish)
{
    QSet<QString> ours = textsWordedOtherwiseInSpanish();
    for (const BudgetCategory &category : BudgetCategory::allCases())
        ours.remove(category.rawValue());
    ASSERT_TRUE(loadWindow());
    ASSERT_TRUE(m_view.waitFor(u"accounts-row"_s));
    closeSheets();
    useLanguage(u"es"_s);
    for (const WidthsSection &section : everySection) {
        SCOPED_TRACE(section.name);
        openSection(section.selection);
        ASSERT_TRUE(m_view.waitFor(QString::fromLatin1(section.loaded)));
        runUntil([&] { return !m_view.buildPiece(); });
        m_view.settle();
        const QSet<QString> sent = textsTheServiceSent(m_server.fake);
        QStringList leftInEnglish;
        for (const QString &text : m_view.shownTexts()) {
            if (ours.contains(text) && !sent.contains(text))
                leftInEnglish << text;
        }
        EXPECT_EQ(leftInEnglish, QStringList());
    }
    useLanguage(u"en"_s);
}

// The newcomer: no bank connected, no budget, goal or shared budget, and no answer to any
// consent yet.
class NewcomerWidthsTest : public MainWindowWidthsTest
{
protected:
    NewcomerWidthsTest()
        : MainWindowWidthsTest(QString::fromLatin1(Fake::DemoNewcomer::accessToken.data(),
                                                   Fake::DemoNewcomer::accessToken.size()))
    { }

    // The window on home as the newcomer's first visit of the day opens it: once home has
    // loaded, it brings the day's challenges over itself, and they are put away, as a person
    // does before going on; a section read before they came would be read under them.
    void loadHome()
    {
        ASSERT_TRUE(loadWindow());
        ASSERT_TRUE(m_view.waitFor(u"accounts-empty"_s));
        ASSERT_TRUE(runUntil([&] { return m_sheets.depth() > 0; }))
                << "the day's challenges never came";
        closeSheets();
    }
};

// A section as the newcomer meets it: its entry, the segment of the plan's picker chosen in it
// (none for its first), and an item that shows once it stands with what the newcomer has.
struct NewcomerSection
{
    int selection;
    const char *name;
    const char *segment;
    const char *loaded;
};

void PrintTo(const NewcomerSection &section, std::ostream *out)
{
    *out << section.name;
}

class EveryNewcomerSection
    : public NewcomerWidthsTest
    , public testing::WithParamInterface<NewcomerSection>
{
};

TEST_P(EveryNewcomerSection, ReadsWholeAtEveryWidthInBothLanguages)
{
    const NewcomerSection &section = GetParam();
    ASSERT_NO_FATAL_FAILURE(loadHome());
    openSection(section.selection);
    const QString loaded = QString::fromLatin1(section.loaded);
    if (section.segment) {
        const QString segment = QString::fromLatin1(section.segment);
        const auto chosen = [&] {
            const QQuickItem *picker = m_view.find(u"plan-segment-picker"_s);
            return picker && picker->property("selection").toString() == segment;
        };
        ASSERT_NO_FATAL_FAILURE(clickPastSheets(u"plan-segment-picker-"_s + segment, chosen));
        ASSERT_TRUE(chosen()) << "the segment was never chosen";
    }
    ASSERT_TRUE(m_view.waitFor(loaded)) << section.loaded << " never showed; the window reads "
                                        << m_view.shownTexts().join(u" | "_s).toStdString();
    runUntil([&] { return !m_view.buildPiece(); });
    // As opened, then refreshed and read after a live switch to Spanish.
    const QString name = u"newcomer-"_s + QString::fromLatin1(section.name);
    expectReadableAtEveryWidth(name + u"-en"_s);
    refresh();
    useLanguage(u"es"_s);
    expectReadableAtEveryWidth(name + u"-refreshed-es"_s);
    useLanguage(u"en"_s);
}

const std::vector<NewcomerSection> everyNewcomerSection {
        NewcomerSection {0, "home", nullptr, "accounts-empty"},
        NewcomerSection {5, "transactions", nullptr, "transactions-empty"},
        NewcomerSection {6, "recurring", nullptr, "recurring-empty"},
        NewcomerSection {1, "budgets", nullptr, "plan-empty-card"},
        // The goals suggested to one who has none come over the segment: they are read as
        // they come, and the segment under them once the refresh has put them away.
        NewcomerSection {1, "goals", "goals", "goal-suggestions-sheet"},
        NewcomerSection {1, "shared", "shared", "shared-budgets-introduction"},
        NewcomerSection {2, "plan", nullptr, "planner-cards"},
        NewcomerSection {3, "insights", nullptr, "insights-cards"},
};

INSTANTIATE_TEST_SUITE_P(MainWindowWidths, EveryNewcomerSection,
                         testing::ValuesIn(everyNewcomerSection),
                         [](const testing::TestParamInfo<NewcomerSection> &testCase) {
                             return testCase.param.name;
                         });

// The challenges, which home pushes over itself, as a link or a command asks for them.
TEST_F(NewcomerWidthsTest, TheChallengesReadWholeAtEveryWidthInBothLanguages)
{
    ASSERT_NO_FATAL_FAILURE(loadHome());
    m_router->setShowChallenges(true);
    ASSERT_TRUE(m_view.waitFor(u"challenges"_s));
    runUntil([&] { return !m_view.buildPiece(); });
    expectReadableAtEveryWidthInBothLanguages(u"newcomer-challenges"_s);
}

// The screens' side margin, which a section keeps from its edges where the window leaves it no
// inset of its own.
constexpr qreal sideMargin = 24;

// What a newcomer meets of sharing: whether they have said yes to it, and an item that then
// shows.
struct NewcomerSharing
{
    const char *name;
    bool consents;
    const char *shown;
};

void PrintTo(const NewcomerSharing &sharing, std::ostream *out)
{
    *out << sharing.name;
}

class NewcomerSharingAtEveryWidth
    : public NewcomerWidthsTest
    , public testing::WithParamInterface<NewcomerSharing>
{
};

// It stands inside the section's side margins at every width, the narrowest included, where the
// window insets nothing.
TEST_P(NewcomerSharingAtEveryWidth, KeepsTheScreensSideMargins)
{
    const NewcomerSharing &sharing = GetParam();
    if (sharing.consents) {
        SharedBudgetService service(m_server.client());
        TestSupport::runTask(service.setConsent(true, {}));
    }
    ASSERT_NO_FATAL_FAILURE(loadHome());
    openSection(1);
    const QString name = QString::fromLatin1(sharing.shown);
    ASSERT_NO_FATAL_FAILURE(clickPastSheets(u"plan-segment-picker-shared"_s, name));
    for (const int width : {760, 1024, 1440, 2560}) {
        ASSERT_TRUE(resize(width));
        SCOPED_TRACE(width);
        const QQuickItem *section = m_view.find(u"section"_s);
        const QQuickItem *item = m_view.waitFor(name);
        ASSERT_TRUE(section && item);
        const QRectF room = section->mapRectToScene(section->boundingRect())
                                    .adjusted(sideMargin, 0, -sideMargin, 0);
        const QRectF frame = item->mapRectToScene(item->boundingRect());
        EXPECT_GE(frame.left(), room.left());
        EXPECT_LE(frame.right(), room.right());
    }
}

INSTANTIATE_TEST_SUITE_P(
        MainWindowWidths, NewcomerSharingAtEveryWidth,
        testing::Values(NewcomerSharing {"before_saying_yes", false, "shared-budgets-get-started"},
                        NewcomerSharing {"sharing_nothing_yet", true, "shared-budgets-empty-card"}),
        [](const testing::TestParamInfo<NewcomerSharing> &testCase) {
            return std::string(testCase.param.name);
        });

// Once sharing is on, before the first shared budget.
TEST_F(NewcomerWidthsTest, TheEmptySharedBudgetsReadWholeAtEveryWidthInBothLanguages)
{
    SharedBudgetService sharing(m_server.client());
    TestSupport::runTask(sharing.setConsent(true, {}));
    ASSERT_NO_FATAL_FAILURE(loadHome());
    openSection(1);
    ASSERT_NO_FATAL_FAILURE(
            clickPastSheets(u"plan-segment-picker-shared"_s, u"shared-budget-new"_s));
    expectReadableAtEveryWidthInBothLanguages(u"newcomer-shared"_s);
}

} // namespace MainWindowWidthsTests
