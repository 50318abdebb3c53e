/*
 * Runs the home screen, its sheets, the screens it pushes and its inbox as real QML over a
 * scripted fake service. A test scripts answers, shows home with show(), showWithSheets() or
 * showAt(), acts by click, key or model call, then waits: runUntil() for work the event loop
 * finishes, settle() for the scene. Whether a script is set before or after a load decides which
 * read it answers. The fixture installs shared models and stores before a scene loads, and clears
 * the scene before it takes them away.
 */
#include "Views/ViewTest.h"

#include "Models/LocalCache.h"
#include "Models/Transaction.h"
#include "Models/TransactionChanges.h"
#include "Platform/UserDefaults.h"
#include "Services/APINotificationTransport.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/NotificationService.h"
#include "Services/OffboardedStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/UserStore.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/FakeNotifications.h"
#include "TestSupport/HomeScreenDependencies.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Challenges/DailyChallengeViewModel.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Dashboard/HomeSheets.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"

#include <QAccessible>
#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Home as the window shows it: pushed on the section's stack, its buttons in the toolbar.
constexpr auto homeSource = R"(
    import QtQuick
    import QtQuick.Controls
    import Pelfin
    Item {
        anchors.fill: parent
        Row { id: toolbar; objectName: "toolbar" }
        ScreenStack {
            id: stack
            anchors.fill: parent
            anchors.topMargin: 44
            initialItem: DashboardView { navigation: stack; toolbar: toolbar }
        }
    })";

// The two reads that decide whether home shows figures, placeholders, failures or invitations. The
// fake matches scripts by this text, so a script and a request count for one route have to use the
// same spelling.
constexpr auto accountsPath = "bank/accounts/";
constexpr auto transactionsPath = "bank/transactions/";

// The home screen over the fake service's demo data, in a navigation stack of its own, with a
// router, lock and inbox of the test's own.
class DashboardViewTest : public ViewTest
{
protected:
    // The steps build on one another: the cache and the user store come before the stores, and
    // useNewHome() comes last, because dependencies() takes RecurringExpenseStore::shared() as it
    // stands at that moment.
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(m_cacheDirectory.isValid());
        m_cache = LocalCache::open(m_cacheDirectory.path());
        LocalCache::setContainer(m_cache);
        UserStore::setShared(std::make_shared<UserStore>());
        m_stores = std::make_unique<TestSupport::HomeStores>(m_server.client());
        useNewHome();
    }

    // A home model of its own, as a new session has, for the screens shown from now on.
    void useNewHome()
    {
        m_home = DashboardViewModel::create(m_server.client(), [] { return true; });
        DashboardViewModel::setShared(m_home);
        // The dependencies are gathered once, here, and copied into the function, so every screen
        // made from now on shares this home model. Replacing m_home without installing again would
        // leave new screens on the old model.
        ScreenWiring<DashboardScreen>::install(
                [dependencies = dependencies()] { return dependencies; });
    }

    // The screen's models and stores over this test's service, without the goal screens.
    DashboardScreen::Dependencies dependencies() const
    {
        return TestSupport::homeScreenDependencies(m_home, m_inbox, m_router,
                                                   RecurringExpenseStore::shared());
    }

    // Undoes SetUp() from the outside in: first the scene, whose items use the models, then the
    // wiring, the home model, the stores and the cache. The base class comes last, since what is
    // put back there can still reach shared objects.
    void TearDown() override
    {
        m_view.clear();
        ScreenWiring<DashboardScreen>::install(nullptr);
        // Home goes before its stores: the language the test restores asks it nothing more.
        DashboardViewModel::setShared(nullptr);
        m_home.reset();
        m_stores.reset();
        LocalCache::setContainer(nullptr);
        m_cache.reset();
        ViewTest::TearDown();
    }

    // The screen once its first load has ended, unless `settled` is false.
    QQuickItem *show(bool settled = true)
    {
        QQuickItem *root = m_view.loadSource(homeSource, {}, QSize(720, 2100));
        // A test that holds an answer passes false: the load cannot end until the answer is
        // released, so waiting here would run out. It then sees home in the middle of loading.
        if (root && settled)
            runUntil([&] { return m_home->hasLoaded() && !m_home->isLoading(); });
        m_view.settle();
        return root;
    }

    // Home in a window of `width` with the window's sheets, which its cards and buttons open
    // theirs in, once its first load has ended and the check-in's confetti has gone.
    QQuickItem *showWithSheets(int width = 720)
    {
        // What home opens reaches the service through the shared client; the stores home reads
        // stay those over this test's own client.
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
        m_stores->install();
        QQuickItem *root = m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                anchors.fill: parent
                property PresentedSheets sheets
                WindowLayout.presentedSheets: sheets
                Row { id: toolbar; objectName: "toolbar" }
                ScreenStack {
                    id: stack
                    objectName: "stack"
                    anchors.fill: parent
                    anchors.topMargin: 44
                    initialItem: DashboardView {
                        navigation: stack
                        sheetHost: host
                        toolbar: toolbar
                    }
                }
                SheetHost { id: host }
            })",
                                             {{u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                             QSize(width, 2100));
        // Gives null when the scene does not load and also when the first load does not end, so a
        // caller's ASSERT_TRUE covers both.
        if (!root || !runUntil([&] { return m_home->hasLoaded() && !m_home->isLoading(); }))
            return nullptr;
        // The check-in made by the first load raises the confetti. It goes away here so that it
        // neither covers home nor takes the first click of the test.
        screen()->celebrations()->dismissCheckInConfetti();
        // The demo's check-in reaches a new level, which home celebrates at once: put away with
        // the confetti.
        if (m_home->showLevelUp())
            screen()->sheets()->close(HomeSheets::Sheet::LevelUp);
        m_view.settle();
        return root;
    }

    // The card of the challenge named `name` among today's missions.
    QQuickItem *missionCard(const QString &name) const
    {
        // Compares with the name as drawn, so the caller passes it in the language shown. Cards
        // that are hidden are passed over, and the result is null when no card matches.
        for (QQuickItem *card :
             itemsIn(m_view.find(u"todays-missions-section"_s), u"daily-challenge-card"_s)) {
            if (textIn(card, u"daily-challenge-name"_s) == name)
                return card;
        }
        return nullptr;
    }

    // The names on today's mission cards, in their order.
    QStringList missionNames() const
    {
        // Tests compare this list from before and after a refresh to tell that the same cards
        // stayed, in the same order.
        QStringList names;
        for (QQuickItem *card :
             itemsIn(m_view.find(u"todays-missions-section"_s), u"daily-challenge-card"_s))
            names << textIn(card, u"daily-challenge-name"_s);
        return names;
    }

    // QML creates the screen object inside the view, so it is found through the item named
    // "dashboard". It is null while no home is loaded, and a pointer kept from before
    // m_view.clear() must not be used after it; hence the lookup at each use.
    DashboardScreen *screen() const
    {
        QQuickItem *view = m_view.find(u"dashboard"_s);
        return view ? view->findChild<DashboardScreen *>() : nullptr;
    }

    // The items of the name drawn under `item`, in the order they are drawn.
    static QList<QQuickItem *> itemsIn(QQuickItem *item, const QString &name)
    {
        QList<QQuickItem *> found;
        // A hidden item ends the descent, so nothing under a hidden section is counted. Null is
        // accepted too, which lets callers pass the result of find() straight in.
        if (!item || !item->isVisible())
            return found;
        if (item->objectName() == name)
            found << item;
        for (QQuickItem *child : item->childItems())
            found << itemsIn(child, name);
        return found;
    }
    // The texts shown within the items named, in item order.
    QStringList textsIn(const QStringList &names) const
    {
        QStringList texts;
        // A std::function because the walk calls itself, which a plain lambda cannot do by name.
        // It holds `texts` and itself by reference and is used only within this method.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (!item || !item->isVisible())
                return;
            // inherits() also accepts types derived from Text, so labels built on it are collected
            // as well.
            if (item->inherits("QQuickText"))
                texts << item->property("text").toString();
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        for (const QString &name : names)
            collect(m_view.find(name));
        return texts;
    }
    // Gives 0 for a section that is hidden or absent as well as for one without such items. A test
    // that expects 0 therefore says nothing about which of these it is.
    int shownCount(const QString &within, const QString &name) const
    {
        return int(itemsIn(m_view.find(within), name).size());
    }
    static QString textIn(QQuickItem *within, const QString &name)
    {
        // Takes the first match. With nothing shown the result is an empty string, so a comparison
        // with a real text fails with a readable message instead of stopping the program.
        const auto items = itemsIn(within, name);
        return items.isEmpty() ? QString() : items.first()->property("text").toString();
    }
    QString textIn(const QString &within, const QString &name) const
    {
        return textIn(m_view.find(within), name);
    }

    // Serves one read. A second call for the same path lines up a second answer behind the first,
    // as answerFirstProfile() uses it. Where the number of reads is not known, keepAnswering() is
    // the one to use.
    void answer(std::string_view path, const nlohmann::json &document, int status = 200)
    {
        m_server.fake.script("GET", path, Fake::Answer::json(document, status));
    }
    // An answer for every later read: the screenshots switch language live, and home asks for
    // everything again in the new one.
    void keepAnswering(std::string_view path, const Fake::Answer &answer)
    {
        m_server.fake.script("GET", path, answer, FakeService::Repeat::Always);
    }
    void keepAnswering(std::string_view path, const nlohmann::json &document, int status = 200)
    {
        keepAnswering(path, Fake::Answer::json(document, status));
    }
    // The profile of a first showing: read with the snapshot, and again after the check-in that
    // the first load makes.
    void answerFirstProfile(const nlohmann::json &document)
    {
        answer("user/gamification/", document);
        answer("user/gamification/", document);
    }

    // Home's cards and the inbox stand on the service's running periods, which hold purchases.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    // Declared ahead of the cache whose files it holds: members are destroyed in reverse order, so
    // the directory is removed after the cache has gone.
    QTemporaryDir m_cacheDirectory;
    std::shared_ptr<LocalCache> m_cache;
    // Members are initialised in the order they are declared. This one reads the service time from
    // m_clock above it, and m_inbox below takes its client from here, so none of the three can
    // change places.
    ClientOverFake m_server {u"access"_s, m_clock.serviceTime()};
    std::unique_ptr<TestSupport::HomeStores> m_stores;
    // Held here and as the shared home model at once. useNewHome() replaces both together, and
    // TearDown() drops both before the stores.
    std::shared_ptr<DashboardViewModel> m_home;
    std::shared_ptr<NotificationService> m_inbox = std::make_shared<NotificationService>(
            std::make_shared<APINotificationTransport>(m_server.client()));
    // The tests read its selection and segment to learn where a click on home led. They often set
    // another value first, so that the value found afterwards can only come from the click.
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    // QML receives a plain pointer to this object, so the scene must go before it does. It stays
    // readable after m_view.clear(), and a depth() of 0 is how the tests know that no sheet is
    // left.
    PresentedSheets m_sheets;
};

// Keeps the first load open by holding the accounts answer, checks the placeholders, then releases
// it and checks the same scene with its sections filled. The scene is not loaded again in between,
// so what is tested is the change from one state to the other.
TEST_F(DashboardViewTest, AFirstLoadShowsPlaceholdersThenTheSectionsInOrder)
{
    Fake::Answer oneAccount = Fake::Answer::json({{"count", 1},
                                                  {"next", nullptr},
                                                  {"previous", nullptr},
                                                  {"results",
                                                   {{{"id", "a1"},
                                                     {"institution", "Harbour Bank"},
                                                     {"accountName", "Everyday"},
                                                     {"accountType", "transaction"},
                                                     {"balance", "1200.5"},
                                                     {"currency", "USD"},
                                                     {"isActive", true}}}}});
    // A held answer lets the request arrive but not finish. The load stays under way until the
    // request is released below.
    oneAccount.held = true;
    keepAnswering(accountsPath, oneAccount);
    ASSERT_TRUE(show(false));
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_view.settle();
    QQuickItem *strip = m_view.find(u"progress-strip-placeholder"_s);
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->implicitHeight(), 164 + 28);
    EXPECT_EQ(shownCount(u"accounts-section"_s, u"account-placeholder"_s), 2);
    EXPECT_EQ(shownCount(u"transactions-section"_s, u"transaction-placeholder"_s), 4);
    EXPECT_FALSE(m_view.find(u"section-header-count"_s)->isVisible());
    EXPECT_TRUE(m_view.isShown(u"net-worth-skeleton-page"_s));
    EXPECT_FALSE(m_view.isShown(u"page-dots"_s));
    EXPECT_FALSE(m_view.endlessAnimations().isEmpty()) << "the placeholders breathe";
    screenshotAll(u"DashboardView-loading"_s);

    // The answers the switches of language asked for again are held too.
    m_server.fake.forgetScripts();
    // The releasing is part of the condition because ending one read can start another that is
    // held as well. The loop goes on until home is neither loading nor refreshing.
    ASSERT_TRUE(runUntil([&] {
        for (const auto request : m_server.fake.heldRequests())
            m_server.fake.release(request);
        return !m_home->isLoading() && !m_home->isRefreshing();
    }));
    m_view.settle();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(m_view.isShown(u"accounts-placeholder"_s));
    // Hidden placeholders left behind must not keep the window drawing.
    EXPECT_EQ(m_view.endlessAnimations(), QStringList());
    EXPECT_GT(shownCount(u"accounts-row"_s, u"account-card"_s), 0);
    EXPECT_GT(shownCount(u"transactions-rows"_s, u"recent-transaction"_s), 0);
    // The sections are placed in one column at this width, so their y values can be compared
    // directly. The recurring section takes part only if it is shown.
    const qreal accounts = m_view.find(u"accounts-section"_s)->y();
    const qreal recurring = m_view.find(u"recurring-section"_s)->y();
    const qreal transactions = m_view.find(u"transactions-section"_s)->y();
    EXPECT_LT(accounts, transactions);
    if (m_view.isShown(u"recurring-section"_s)) {
        EXPECT_LT(accounts, recurring);
        EXPECT_LT(recurring, transactions);
    }
    // The bell's badge shows the inbox's count as the screen words it, and only with unread
    // items.
    ASSERT_TRUE(runUntil([&] { return screen()->inbox()->unreadCount() > 0; }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"dashboard-notifications-badge"_s));
    EXPECT_EQ(m_view.text(u"dashboard-notifications-badge"_s), screen()->notificationBadgeText());
    // The button carries the count in a property of its own beside the badge drawn on it. Both are
    // compared with the screen object, so neither can drift from it.
    EXPECT_EQ(m_view.find(u"dashboard-notifications"_s)->property("badgeValue").toString(),
              screen()->notificationBadgeValue());
    screenshotAll(u"DashboardView-home"_s);
    if (m_view.isShown(u"recurring-section"_s)) {
        // Brings the top of the recurring section to the top of the view, so that the screenshots
        // show it and not the start of home.
        m_view.find(u"dashboard-scroll"_s)->setProperty("contentY", recurring);
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"next-recurring-card"_s));
        screenshotAll(u"DashboardView-recurring"_s);
        // The name beside its status, and a bank's name beside its account's type, take the
        // room they need while their card has it, in either language and after a switch.
        for (const QString &language : {u"es"_s, u"en"_s}) {
            SCOPED_TRACE(language.toStdString());
            useLanguage(language);
            for (const QString &name : {u"next-recurring-name"_s, u"account-card-institution"_s})
                EXPECT_FALSE(m_view.find(name)->property("truncated").toBool())
                        << name.toStdString();
        }
    }
}

// What a screen reader hears of each figure home shows with the demo data: each is in the
// accessibility tree, said with its label.
TEST_F(DashboardViewTest, AScreenReaderHearsEveryFigureWithItsLabel)
{
    ASSERT_TRUE(show());
    // The confetti of the check-in would be part of what is heard, so it is put away before the
    // tree is read.
    screen()->celebrations()->dismissCheckInConfetti();
    m_view.settle();

    // Pairs an item's name with a regular expression for what is said of it. Amounts and names are
    // patterns, so the demo data may change without touching the test: "Net Worth, $12,345.67"
    // fits the third entry, while a figure said without its label does not.
    m_view.expectHeard({
            {"dashboard-greeting", "Good (morning|afternoon|evening)|Hey"},
            {"dashboard-name", ".+"},
            {"net-worth-figure", R"(Net Worth, \$[0-9,]+\.[0-9]{2})"},
            {"net-worth-change-pill", R"([-+][0-9]+\.[0-9]%)"},
            {"net-worth-sparkline", R"(From \$[0-9,.]+ on .+ to \$[0-9,.]+ on .+)"},
            {"progress-strip-card", R"(Rewards, .+, [0-9]+ XP, .+, [0-9]+ streak.*)"},
            {"progress-coins-pill", "[0-9]+ coins"},
            {"mission-card",
             R"(Current Mission, Stay under .+ budget, .+ left, \+[0-9]+ XP, \+[0-9]+ coins?)"},
            {"current-quest-card", R"(Current Goal, .+, 64%, Halfway, .+ left, \+[0-9]+ XP)"},
            {"account-card", R"(.+, .+, .+, ••• [0-9]{4}, -?\$[0-9,]+\.[0-9]{2})"},
            {"active-challenge-card", R"(.+, .+, .+ of .+, .+ left, \+[0-9]+ coins?)"},
            {"daily-challenge-card", R"(.+, \+[0-9]+ coins?, .+)"},
            {"recurring-row", R"(.+, (Monthly|Quarterly|Fortnightly), \$[0-9,]+\.[0-9]{2})"},
            {"recent-transaction", R"(.+, .+, [-+]\$[0-9,]+\.[0-9]{2})"},
    });
    // The caption is said with the figure, once.
    EXPECT_EQ(m_view.heardName(u"net-worth-title"_s), std::nullopt);
    // Two checks over the whole scene: the list of things said twice and the list of controls
    // without a name both have to be empty.
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
}

TEST_F(DashboardViewTest, AccountsAndTransactionsShowAsTheirCardsAndRowsSayThem)
{
    // Each account covers a case of its own: the first has no institution and a type without a
    // word, the second a balance that is not a number, the third is inactive.
    keepAnswering(accountsPath,
                  {{"count", 3},
                   {"next", nullptr},
                   {"previous", nullptr},
                   {"results",
                    {{{"id", "a1"},
                      {"institution", nullptr},
                      {"accountName", "Everyday"},
                      {"maskedNumber", "123456789"},
                      {"accountType", "CHECKING_ACCT"},
                      {"balance", "1200.5"},
                      {"currency", "USD"},
                      {"isActive", true}},
                     {{"id", "a2"},
                      {"institution", "Harbour Bank"},
                      {"accountName", "Card"},
                      {"accountType", "credit_card"},
                      {"balance", "nan"},
                      {"currency", "USD"},
                      {"isActive", true}},
                     {{"id", "a3"},
                      {"institution", "Harbour Bank"},
                      {"accountName", "Old"},
                      {"accountType", "savings"},
                      {"balance", "5"},
                      {"currency", "USD"},
                      {"isActive", false}}}}});
    // The first transaction has no merchant, so its row falls back to the word "Transaction". The
    // second has one decimal and no sign in its amount, yet shows as "+$12.50".
    keepAnswering(transactionsPath,
                  {{"count", 2},
                   {"next", nullptr},
                   {"previous", nullptr},
                   {"results",
                    {{{"id", "t1"},
                      {"transactionDate", "2026-03-01T09:30:00Z"},
                      {"amount", "-12.50"},
                      {"transactionType", "debit"},
                      {"isIncome", false}},
                     {{"id", "t2"},
                      {"transactionDate", "2026-03-02T09:30:00Z"},
                      {"amount", "12.5"},
                      {"transactionType", "credit"},
                      {"merchantName", "Payroll"},
                      {"isIncome", true}}}}});
    ASSERT_TRUE(show());

    const auto counts = itemsIn(m_view.find(u"accounts-section"_s), u"section-header-count"_s);
    ASSERT_EQ(counts.size(), 1);
    // The number is read from the first child of the count item, so this line depends on how the
    // section header is built.
    EXPECT_EQ(counts.first()->childItems().first()->property("text").toString(), u"3"_s);
    // The header counts the three accounts of the answer, while the row has a card for the two
    // active ones. The header's figure is thus not the number of cards.
    EXPECT_EQ(shownCount(u"accounts-row"_s, u"account-card"_s), 2);
    // Reads the first card, whose account has no institution: the card says "Bank" in its place.
    // The number on the next line is cut to its last four digits, "123456789" giving "••• 6789".
    EXPECT_EQ(m_view.text(u"account-card-institution"_s), u"Bank"_s);
    EXPECT_EQ(m_view.text(u"account-card-number"_s), u"••• 6789"_s);
    EXPECT_EQ(m_view.find(u"account-type-chip"_s)->property("label").toString(), u"Account"_s)
            << "a type without a word of its own";
    QStringList amounts;
    QStringList names;
    for (QQuickItem *row : itemsIn(m_view.find(u"transactions-rows"_s), u"transaction-row"_s)) {
        amounts << textIn(row, u"transaction-row-amount"_s);
        names << textIn(row, u"transaction-row-name"_s);
    }
    EXPECT_EQ(amounts, (QStringList {u"-$12.50"_s, u"+$12.50"_s}));
    EXPECT_EQ(names.first(), u"Transaction"_s);
    screenshotAll(u"DashboardView-rows"_s);
}

// A type the application knows is a word of the chosen language, worded again on a switch; any
// other is an account, in that language too, never the service's key.
TEST_F(DashboardViewTest, AnAccountsTypeIsAWordOfTheChosenLanguage)
{
    // Builds an active account that is named after its id. The type is the one thing the two
    // accounts differ in that the chips show.
    const auto account = [](const char *id, const char *type) {
        return nlohmann::json {{"id", id},          {"institution", "Harbour Bank"},
                               {"accountName", id}, {"accountType", type},
                               {"balance", "10"},   {"currency", "USD"},
                               {"isActive", true}};
    };
    keepAnswering(accountsPath,
                  {{"count", 2},
                   {"next", nullptr},
                   {"previous", nullptr},
                   {"results", {account("a1", "credit_card"), account("a2", "CHECKING_ACCT")}}});
    useLanguage(u"es"_s);
    ASSERT_TRUE(show());
    // Collects the labels anew at each call, in the order of the cards, so that the same lambda
    // serves before and after the switch of language.
    const auto chips = [&] {
        QStringList labels;
        for (QQuickItem *chip : itemsIn(m_view.find(u"accounts-row"_s), u"account-type-chip"_s))
            labels << chip->property("label").toString();
        return labels;
    };
    EXPECT_EQ(chips(), (QStringList {u"Tarjeta de crédito"_s, u"Cuenta"_s}));
    // Switches the language while home is shown. Home asks for its data again then, which is why
    // the accounts were scripted to be answered each time.
    useLanguage(u"en"_s);
    EXPECT_EQ(chips(), (QStringList {u"Credit Card"_s, u"Account"_s}));
}

TEST_F(DashboardViewTest, WithoutAccountsBothSectionsInviteToConnectABank)
{
    // Records the analytics events for as long as this object lives, so it has to be there before
    // the first click.
    TestSupport::RecordingAnalyticsClient::Installation analytics;
    const nlohmann::json empty = {{"count", 0},
                                  {"next", nullptr},
                                  {"previous", nullptr},
                                  {"results", nlohmann::json::array()}};
    keepAnswering(accountsPath, Fake::Answer::json(empty));
    keepAnswering(transactionsPath, Fake::Answer::json(empty));
    ASSERT_TRUE(show());
    screen()->celebrations()->dismissCheckInConfetti();

    // The two sections use the same item names inside their empty states, so each text is looked
    // up under its own section and not in the whole scene.
    EXPECT_EQ(textIn(u"accounts-empty"_s, u"empty-state-message"_s), u"No accounts yet"_s);
    EXPECT_EQ(textIn(u"transactions-empty"_s, u"empty-state-message"_s),
              u"Transactions appear once a bank is connected"_s);
    screenshotAll(u"DashboardView-empty"_s);

    m_view.click(itemsIn(m_view.find(u"accounts-empty"_s), u"empty-state-action"_s).value(0));
    EXPECT_TRUE(screen()->sheets()->isShown(HomeSheets::Sheet::ConnectBank));
    ASSERT_FALSE(analytics.client().captures.isEmpty());
    EXPECT_EQ(analytics.client().captures.last().event, u"dashboard_connect_bank_tapped"_s);
    EXPECT_EQ(analytics.client().captures.last().properties.value(u"entry"_s), u"accounts_row"_s);

    // The first sheet is closed before the card's button is tried. Left open, it would satisfy the
    // same expectation below without the second button doing anything.
    screen()->sheets()->close(HomeSheets::Sheet::ConnectBank);
    ASSERT_TRUE(m_view.isShown(u"net-worth-invitation-page"_s));
    EXPECT_FALSE(m_view.isShown(u"page-dots"_s));
    m_view.click(u"net-worth-connect-bank"_s);
    EXPECT_TRUE(screen()->sheets()->isShown(HomeSheets::Sheet::ConnectBank));
    EXPECT_EQ(analytics.client().captures.last().properties.value(u"entry"_s), u"card"_s);
}

// Accounts once received stay through a refresh that fails, under the failure's banner.
TEST_F(DashboardViewTest, AFailedAccountRequestSaysHowToTryAgain)
{
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.isShown(u"accounts-row"_s));
    // Scripted after the first load has ended, so the accounts are already on screen when the
    // refresh meets the failure.
    keepAnswering(accountsPath, {{"detail", "down"}}, 500);
    runTask(m_home->refresh());
    m_view.settle();

    EXPECT_TRUE(m_view.isShown(u"accounts-row"_s));
    EXPECT_FALSE(m_view.isShown(u"accounts-failed"_s));
    EXPECT_TRUE(m_view.isShown(u"dashboard-error"_s));
    // The failure is told in the banner because there are accounts to keep. When none were
    // received yet, the section itself tells it, as the next test shows.
    EXPECT_EQ(m_view.find(u"dashboard-error"_s)->property("message").toString(),
              u"Couldn't refresh your accounts. Press Ctrl-R to try again."_s);
    screenshotAll(u"DashboardView-error"_s);
}

// A figure shows only once it is received: while the accounts and transactions are on their way
// the placeholders stand in, a failure says so with a way to try again, and only lists received
// empty invite to connect a bank. No $0.00 net worth or "No accounts yet" stands for an answer
// that never came.
TEST_F(DashboardViewTest, NoFigureOrEmptySectionShowsBeforeItsAnswerIsReceived)
{
    const nlohmann::json empty = {{"count", 0},
                                  {"next", nullptr},
                                  {"previous", nullptr},
                                  {"results", nlohmann::json::array()}};
    // One answer serves both the accounts and the transactions, beside the page and the two
    // section states it must lead to. "garbage" sets no error status: its body cannot be read as
    // JSON, which has to count as a failure too.
    const struct
    {
        const char *name;
        Fake::Answer answer;
        const char16_t *netWorthPage;
        const char16_t *accounts;
        const char16_t *transactions;
    } cases[] = {
            {"held", Fake::Answer {.held = true}, u"net-worth-skeleton-page",
             u"accounts-placeholder", u"transactions-placeholder"},
            {"a server error", Fake::Answer {.status = 500, .body = "{}"}, u"net-worth-failed-page",
             u"accounts-failed", u"transactions-failed"},
            {"garbage", Fake::Answer {.body = "<html>Bad gateway</html>"}, u"net-worth-failed-page",
             u"accounts-failed", u"transactions-failed"},
            {"received empty", Fake::Answer::json(empty), u"net-worth-invitation-page",
             u"accounts-empty", u"transactions-empty"},
    };
    // The states either section can be in. The loop below goes through the whole list, so it fails
    // as much for a second state shown beside the right one as for a missing one.
    const QStringList sectionStates
            = {u"accounts-placeholder"_s, u"accounts-failed"_s,          u"accounts-empty"_s,
               u"accounts-row"_s,         u"transactions-placeholder"_s, u"transactions-failed"_s,
               u"transactions-empty"_s,   u"transactions-rows"_s};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a model that has received nothing. One that already had accounts would
        // keep showing them through a failure, and the failed state would not appear.
        useNewHome();
        keepAnswering(accountsPath, c.answer);
        keepAnswering(transactionsPath, c.answer);
        // A held answer means that the load does not end, so show() must not wait for it.
        ASSERT_TRUE(show(!c.answer.held));
        if (c.answer.held) {
            // Two requests are held: the accounts and the transactions. Looking earlier could find
            // home before both reads had started.
            ASSERT_TRUE(runUntil([&] { return m_server.fake.heldCount() == 2; }));
        }
        m_view.settle();
        for (const QString &name : sectionStates) {
            EXPECT_EQ(m_view.isShown(name),
                      name == QString::fromUtf16(c.accounts)
                              || name == QString::fromUtf16(c.transactions))
                    << name.toStdString();
        }
        EXPECT_TRUE(m_view.isShown(QString::fromUtf16(c.netWorthPage)));
        EXPECT_FALSE(m_view.isShown(u"net-worth-page"_s));
        // In each case but the received empty list, none of the three sections may state an amount
        // or say that there is nothing.
        if (QString::fromUtf16(c.accounts) != u"accounts-empty"_s) {
            for (const QString &text :
                 textsIn({u"net-worth-card"_s, u"accounts-section"_s, u"transactions-section"_s})) {
                EXPECT_FALSE(text.contains(u"$"_s) || text.contains(u"No accounts"_s)
                             || text.contains(u"No transactions"_s))
                        << text.toStdString();
            }
        }
        if (QString::fromUtf16(c.accounts) == u"accounts-failed"_s) {
            EXPECT_EQ(m_view.text(u"accounts-failed-message"_s),
                      u"Couldn't refresh your accounts. Press Ctrl-R to try again."_s);
            EXPECT_EQ(m_view.text(u"transactions-failed-message"_s),
                      u"Couldn't load your recent transactions. Press Ctrl-R to try again."_s);
            EXPECT_FALSE(m_view.isShown(u"dashboard-error"_s)) << "said by the section";
        }
        screenshotAll(u"DashboardView-answer-"_s + QString::fromUtf16(c.accounts));
        // The case's home ends every read, each answered as the case says, before the next
        // case's scripts take their place.
        ASSERT_TRUE(runUntil([&] {
            for (const auto held : m_server.fake.heldRequests())
                m_server.fake.release(held);
            return !m_home->isLoading() && !m_home->isRefreshing();
        }));
        // Follows the end of all reads of this case. The scripts repeat for as long as they stand,
        // so without this they would also answer the next case's home.
        m_server.fake.forgetScripts();
        m_view.clear();
    }

    // Trying again waits for the answer with the placeholders, then shows it.
    useNewHome();
    // Fails one read only, so the first load ends in the failed state and the retry gets whatever
    // is scripted next.
    m_server.fake.script("GET", accountsPath, Fake::Answer {.status = 500, .body = "{}"});
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_view.isShown(u"accounts-failed"_s));
    // Takes the answer the fake would give for this route and holds it. The retry then succeeds
    // with ordinary data, but not before the waiting state has been looked at.
    Fake::Answer accounts = *m_server.fake.routeAnswer("GET", accountsPath);
    accounts.held = true;
    m_server.fake.script("GET", accountsPath, accounts);
    m_view.click(u"accounts-failed-retry"_s);
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_view.settle();
    // During the retry the placeholders are back in place of the failure, both in the section and
    // on the net worth card.
    EXPECT_TRUE(m_view.isShown(u"accounts-placeholder"_s));
    EXPECT_TRUE(m_view.isShown(u"net-worth-skeleton-page"_s));
    EXPECT_FALSE(m_view.isShown(u"accounts-failed"_s));
    m_server.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"accounts-row"_s); }));
    EXPECT_TRUE(m_view.isShown(u"net-worth-page"_s));
}

TEST_F(DashboardViewTest, ADisconnectedBankKeepsTheGreetingAndReplacesTheSections)
{
    // No connection, together with a notice saying why the bank was disconnected, makes home show
    // the offboarded page. The two come from separate reads, so both are scripted.
    keepAnswering("bank/connections/",
                  {{"count", 0},
                   {"next", nullptr},
                   {"previous", nullptr},
                   {"results", nlohmann::json::array()}});
    keepAnswering("bank/connections/offboarded/",
                  {{"offboarded", {{"reason", "inactive"}, {"at", "2026-03-01T09:30:00Z"}}}});
    ASSERT_TRUE(show());
    // The notice is waited for by itself: the end of home's first load is not taken as proof that
    // it has been received.
    ASSERT_TRUE(runUntil([&] { return OffboardedStore::shared()->hasNotice(); }));
    m_view.settle();

    EXPECT_TRUE(m_view.isShown(u"dashboard-greeting"_s));
    EXPECT_TRUE(m_view.isShown(u"dashboard-notifications"_s));
    EXPECT_TRUE(m_view.isShown(u"offboarded-title"_s));
    EXPECT_FALSE(m_view.isShown(u"dashboard-sections"_s));
    screenshotAll(u"DashboardView-offboarded"_s);
}

TEST_F(DashboardViewTest, RouterRequestsPushTheirScreensWithAWayBack)
{
    ASSERT_TRUE(show());
    // The stack makes its pages its own children, so the parent of the home view is the stack.
    QQuickItem *stack = m_view.find(u"dashboard"_s)->parentItem();
    ASSERT_TRUE(stack);

    // The flag is a request that is used up: home pushes the screen and lowers the flag itself, as
    // the expectation below checks. Were it left raised, a later request could not be told from
    // this one.
    m_router->setShowChallenges(true);
    // The stack is busy while its transition runs. Depth and the back button are looked at after
    // it.
    ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
    m_view.settle();
    EXPECT_FALSE(m_router->showChallenges());
    EXPECT_EQ(stack->property("depth").toInt(), 2);
    ASSERT_TRUE(m_view.isShown(u"pushed-bar-back"_s));
    m_view.screenshot(u"DashboardView-pushed"_s);
    m_view.click(u"pushed-bar-back"_s);
    ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
    EXPECT_EQ(stack->property("depth").toInt(), 1);
    EXPECT_FALSE(screen()->sheets()->showChallenges());
}

// Builds a profile at level 4 with a score of 1240 and 85 coins, which later tests look for on the
// sheets. A nullopt `nextLevelScore` becomes null, which means the top level. Of three badges the
// first `earnedBadges` are earned: 2 marks badge-0 and badge-1. `levelChanged` is false, so that
// this profile does not bring up the level-up.
nlohmann::json dashboardViewProfile(std::optional<qint64> nextLevelScore, int earnedBadges,
                                    qint64 streakDays)
{
    nlohmann::json badges = nlohmann::json::array();
    for (int index = 0; index < 3; ++index) {
        badges.push_back({{"id", "badge-" + std::to_string(index)},
                          {"name", "Badge"},
                          {"description", ""},
                          {"category", "saving"},
                          {"iconName", "star"},
                          {"isEarned", index < earnedBadges},
                          {"earnedAt", nullptr}});
    }
    return {{"score", 1240},
            {"coins", 85},
            {"level", 4},
            {"levelName", "Planner"},
            {"nextLevelName", "Strategist"},
            {"currentLevelMinScore", 1000},
            {"nextLevelScore", nextLevelScore ? nlohmann::json(*nextLevelScore) : nullptr},
            {"levelChanged", false},
            {"streakDays", streakDays},
            {"longestStreak", 21},
            {"badges", badges},
            {"xpBoostExpiresAt", nullptr},
            {"entitlements", nullptr}};
}

TEST_F(DashboardViewTest, TheGameSectionsStandInTheirOrderWithTheDemoData)
{
    ASSERT_TRUE(show());
    screen()->celebrations()->dismissCheckInConfetti();
    m_view.settle();

    EXPECT_TRUE(m_view.isShown(u"net-worth-page"_s));
    EXPECT_TRUE(m_view.isShown(u"progress-strip-card"_s));
    EXPECT_EQ(shownCount(u"missions-section"_s, u"mission-card"_s), 2);
    EXPECT_EQ(m_view.text(u"quest-percent"_s), u"64%"_s);
    EXPECT_EQ(m_view.find(u"quest-stage"_s)->property("text").toString(), u"Halfway"_s);
    EXPECT_GT(shownCount(u"active-challenges-section"_s, u"active-challenge-card"_s), 0);
    EXPECT_GT(shownCount(u"todays-missions-section"_s, u"daily-challenge-card"_s), 0);
    EXPECT_GT(shownCount(u"join-challenge-section"_s, u"joinable-challenge-card"_s), 0);
    // Collects the tops of the sections in the order they should stand and checks that the list is
    // sorted. A section above its predecessor breaks the order, whatever the heights in between.
    QList<qreal> places;
    for (const QString &section : {u"progress-strip"_s, u"missions-section"_s, u"quest-section"_s,
                                   u"active-challenges-section"_s, u"todays-missions-section"_s,
                                   u"join-challenge-section"_s, u"accounts-section"_s}) {
        places << m_view.find(section)->y();
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << places.size();
    screenshotAll(u"DashboardView-game"_s);
}

TEST_F(DashboardViewTest, NetWorthShowsTheOwingPageAtTagOneAndAFallInRed)
{
    // The percentage shown is the one the service sends, rounded to a decimal: -1.26 gives
    // "-1.3%", although the two points alone would make -5%. The liabilities are what adds the
    // owing page, hence two dots.
    keepAnswering("bank/networth/history/",
                  Fake::Answer::json({{"data",
                                       {{{"date", "2026-03-01"}, {"netWorth", 1000.0}},
                                        {{"date", "2026-03-02"}, {"netWorth", 950.0}}}},
                                      {"changeAmount", -50.0},
                                      {"changePercent", -1.26},
                                      {"periodDays", 30},
                                      {"liabilities", 1200.0}}));
    ASSERT_TRUE(show());
    screen()->celebrations()->dismissCheckInConfetti();
    m_view.settle();

    EXPECT_EQ(m_view.find(u"net-worth-owing-page"_s)->property("tag").toInt(), 1);
    EXPECT_EQ(m_view.find(u"page-dots"_s)->property("count").toInt(), 2);
    EXPECT_EQ(m_view.text(u"net-worth-change-text"_s), u"-1.3%"_s);
    // The line takes the danger colour because the change is a fall.
    EXPECT_EQ(m_view.find(u"net-worth-sparkline"_s)->property("trendColor").value<QColor>(),
              Theme::shared()->palette().danger);
    EXPECT_EQ(m_view.text(u"net-worth-foot"_s), u"Updated today"_s);
    screenshotAll(u"NetWorthCard-falling"_s);

    // A press on the chart scrubs it; a click elsewhere on the page opens insights.
    m_router->setSelection(0);
    // The selection stays at 0 after the chart is pressed and becomes 3 after the figure is
    // clicked, so the chart keeps its presses from the page under it.
    m_view.click(u"net-worth-drag-area"_s);
    EXPECT_EQ(m_router->selection(), 0);
    m_view.click(u"net-worth-figure"_s);
    EXPECT_EQ(m_router->selection(), 3);

    // The dot's number is the tag of the page it leads to, which is why the owing page must have
    // the tag 1.
    m_view.click(u"page-dot-1"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"net-worth-owing-page"_s));
    EXPECT_FALSE(m_view.isShown(u"net-worth-page"_s));
    screenshotAll(u"NetWorthCard-owing"_s);
}

TEST_F(DashboardViewTest, AtTheTopLevelTheStripSaysSoAndTheCoinPillOpensOnlyTheStore)
{
    // No next level score puts the user at the top level, and two earned badges call for the
    // plural "badges".
    keepAnswering("user/gamification/", dashboardViewProfile(std::nullopt, 2, 6));
    ASSERT_TRUE(show());
    screen()->celebrations()->dismissCheckInConfetti();
    m_view.settle();

    EXPECT_TRUE(m_view.isShown(u"progress-max-level"_s));
    EXPECT_FALSE(m_view.isShown(u"progress-level-bar"_s));
    EXPECT_FALSE(m_view.isShown(u"progress-next-level"_s));
    EXPECT_EQ(textIn(u"progress-badges"_s, u"progress-stat-label"_s), u"badges"_s);
    screenshotAll(u"ProgressStrip-max-level"_s);

    // The pill lies on the strip, which is a button too. A click on the pill must not reach the
    // strip as well, so the rewards sheet is expected to stay shut until the strip itself is
    // clicked.
    m_view.click(u"progress-coins-pill"_s);
    EXPECT_TRUE(screen()->sheets()->isShown(HomeSheets::Sheet::Store));
    EXPECT_FALSE(screen()->sheets()->isShown(HomeSheets::Sheet::Rewards));
    m_view.click(u"progress-strip-button"_s);
    EXPECT_TRUE(screen()->sheets()->isShown(HomeSheets::Sheet::Rewards));
}

TEST_F(DashboardViewTest, AMissionAtEightyPercentIsCriticalAndRedThroughout)
{
    // The list of missions is empty and the single mission is answered by a route of its own, so
    // one card is shown, without the title over the section.
    keepAnswering("user/gamification/missions/", nlohmann::json::array());
    // 80.00 spent of 100.00 is exactly 80 per cent, the edge at which the mission counts as
    // critical.
    keepAnswering("user/gamification/mission/",
                  {{"category", "dining"},
                   {"actualSpend", "80.00"},
                   {"budgetAmount", "100.00"},
                   {"daysRemaining", 3},
                   {"reward", {{"xp", 50}, {"coins", 5}}}});
    ASSERT_TRUE(show());
    screen()->celebrations()->dismissCheckInConfetti();
    m_view.settle();

    EXPECT_FALSE(m_view.isShown(u"missions-title"_s));
    EXPECT_EQ(shownCount(u"missions-section"_s, u"mission-card"_s), 1);
    EXPECT_EQ(m_view.text(u"mission-status"_s), u"Critical – 3 days left"_s);
    const QColor red = Theme::shared()->palette().systemRed;
    for (const QString &part : {u"mission-status"_s, u"mission-header"_s, u"mission-symbol"_s})
        EXPECT_EQ(m_view.find(part)->property("color").value<QColor>(), red) << part.toStdString();
    EXPECT_EQ(m_view.find(u"mission-bar"_s)->property("color").value<QColor>(), red);
    screenshotAll(u"MissionCard-critical"_s);

    // The segment is set to the goals first, so that finding the budgets afterwards proves that
    // the click on the card chose them.
    m_router->setBudgetsSegment(TabRouter::BudgetsSegment::goals);
    m_view.click(u"mission-card"_s);
    EXPECT_EQ(m_router->selection(), 1);
    EXPECT_EQ(m_router->budgetsSegment(), TabRouter::BudgetsSegment::budgets);
}

// "See all" over the missions opens them, whichever segment the plan was left on.
TEST_F(DashboardViewTest, MissionsSeeAllOpensTheMissionsWhateverSegmentWasLeft)
{
    ASSERT_TRUE(show());
    screen()->celebrations()->dismissCheckInConfetti();
    m_view.settle();
    ASSERT_TRUE(m_view.isShown(u"missions-see-all"_s));
    m_router->setBudgetsSegment(TabRouter::BudgetsSegment::shared);
    m_view.click(u"missions-see-all"_s);
    // Both are checked because opening the right tab would not be enough: with the segment left at
    // `shared` the user would not see the missions.
    EXPECT_EQ(m_router->selection(), 1);
    EXPECT_EQ(m_router->budgetsSegment(), TabRouter::BudgetsSegment::budgets);
}

TEST_F(DashboardViewTest, OnlyTheJoiningCardIsBusyAndTheStartedBannerBeatsTheStreakBanner)
{
    nlohmann::json joinable = nlohmann::json::array();
    // Two challenges are needed: one to join and one that must stay idle meanwhile.
    for (const char *id : {"challenge-review", "no-spend-week"}) {
        joinable.push_back({{"id", id},
                            {"name", id},
                            {"description", "A week of it."},
                            {"challengeType", "spending"},
                            {"targetValue", "1"},
                            {"xpReward", 30},
                            {"coinReward", 3},
                            {"durationDays", 7},
                            {"isEnrolled", false}});
    }
    // A day short of the milestone, whatever the demo's check-in made of the streak.
    answerFirstProfile(dashboardViewProfile(2000, 1, 6));
    ASSERT_TRUE(show());
    screen()->celebrations()->dismissCheckInConfetti();
    // Replaces the list of the demo data at the refresh below, so the section then offers just
    // these two challenges.
    keepAnswering("user/challenges/available/", Fake::Answer::json(joinable));
    // Joining reloads the profile, which must still hold the streak.
    m_server.fake.script("GET", "user/gamification/",
                         Fake::Answer::json(dashboardViewProfile(2000, 1, 7)),
                         FakeService::Repeat::Always);
    // Takes the streak from 6 to 7 days. The milestone comes from that step, which is why the
    // first load had to see 6.
    runTask(m_home->refresh());
    m_view.settle();
    ASSERT_EQ(m_home->streakMilestone(), 7);
    EXPECT_EQ(m_view.text(u"streak-milestone-title"_s), u"7-Day Streak!"_s);
    screenshotAll(u"StreakMilestoneBanner"_s);

    Fake::Answer enrolled = Fake::Answer::json({{"id", "user-challenge-review"},
                                                {"challengeName", "challenge-review"},
                                                {"challengeDescription", "A week of it."},
                                                {"challengeType", "spending"},
                                                {"challengeSlug", "challenge-review"},
                                                {"progress", "0"},
                                                {"targetValue", "1"},
                                                {"status", "active"},
                                                {"enrolledAt", "2025-06-05T09:00:00Z"},
                                                {"expiresAt", "2030-05-07T23:59:59Z"},
                                                {"xpReward", 30},
                                                {"coinReward", 3}});
    // Holds the enrolment, so that the card can be looked at while joining is under way.
    enrolled.held = true;
    m_server.fake.script("POST", "user/challenges/challenge-review/enroll/", enrolled);
    screen()->startEnrolment(u"challenge-review"_s);
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_view.settle();
    const auto cards
            = itemsIn(m_view.find(u"join-challenge-section"_s), u"joinable-challenge-card"_s);
    ASSERT_GT(cards.size(), 1);
    // True for the one card and false for the other: a shared busy state would mark both.
    for (QQuickItem *card : cards) {
        EXPECT_EQ(card->property("isEnrolling").toBool(),
                  card->property("name").toString() == u"challenge-review"_s);
    }
    m_view.screenshot(u"JoinChallengeSection-joining"_s);
    m_server.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return m_home->hasEnrolledChallenge(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"challenge-started-banner"_s));
    // Both banners are due at this point, and the started one takes the place. The milestone is
    // kept meanwhile, so its banner comes back once the other is dismissed below.
    EXPECT_FALSE(m_view.isShown(u"streak-milestone-banner"_s));

    m_view.click(u"challenge-started-dismiss"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"streak-milestone-banner"_s));
}

TEST_F(DashboardViewTest, AStreakBannersTimerEndsWithItsShowing)
{
    using std::chrono::milliseconds;
    answerFirstProfile(dashboardViewProfile(2000, 1, 6));
    ASSERT_TRUE(show());
    screen()->celebrations()->dismissCheckInConfetti();
    answer("user/gamification/", dashboardViewProfile(2000, 1, 7));
    runTask(m_home->refresh());
    m_view.settle();
    ASSERT_TRUE(m_view.isShown(u"streak-milestone-banner"_s));
    // The first banner is closed after 3000 of its 4000 milliseconds. The second starts right
    // then, so its end falls at 7000 in all. A timer left over from the first would fire 1000 into
    // the second and take it away early.
    m_displayTime.advance(milliseconds(3000));
    m_view.click(u"streak-milestone-dismiss"_s);
    EXPECT_EQ(m_home->streakMilestone(), std::nullopt);

    // A jump from 7 to 30 days reaches another milestone, so a new banner replaces the dismissed
    // one.
    answer("user/gamification/", dashboardViewProfile(2000, 1, 30));
    runTask(m_home->refresh());
    m_view.settle();
    ASSERT_EQ(m_home->streakMilestone(), 30);
    // Past the first showing's four seconds, within the second's.
    m_displayTime.advance(milliseconds(3999));
    m_view.settle();
    EXPECT_EQ(m_home->streakMilestone(), 30);

    // Completes the four seconds of the second showing. The milestone is waited for, as it may be
    // cleared only when the event loop runs.
    m_displayTime.advance(milliseconds(1));
    EXPECT_TRUE(runUntil([&] { return !m_home->streakMilestone(); }));
}

TEST_F(DashboardViewTest, TheCheckInConfettiShowsItsCoinsAndNoExperience)
{
    ASSERT_TRUE(show());
    // This test uses show(), which leaves the confetti up; showWithSheets() would have dismissed
    // it.
    ASSERT_TRUE(m_home->showCheckInConfetti());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"confetti-overlay"_s));
    EXPECT_EQ(m_view.find(u"confetti-overlay"_s)->property("title").toString(), u"Checked in!"_s);
    // The overlay can state experience as well as coins. A check-in passes none, so the value has
    // to be 0.
    EXPECT_EQ(m_view.find(u"confetti-overlay"_s)->property("xpEarned").toInt(), 0);
    m_view.click(u"confetti-overlay"_s);
    EXPECT_TRUE(runUntil([&] { return !m_home->showCheckInConfetti(); }));
}

// The daily prompt over a screen object whose home model holds the demo user's daily challenges.
class DailyPromptContentTest : public DashboardViewTest
{
protected:
    // The scene goes first because it refers to m_screen, then the screen object, and the base
    // class last, which drops the models the screen was built on.
    void TearDown() override
    {
        m_view.clear();
        m_screen.reset();
        DashboardViewTest::TearDown();
    }

    // Made in the test itself, after SetUp() has installed the wiring, and owned here rather than
    // by QML. The base class's screen() does not find it, as there is no home view in the scene.
    std::unique_ptr<DashboardScreen> m_screen;
};

TEST_F(DailyPromptContentTest, ACardTapClosesThePromptAndOpensTheSheetAMomentLater)
{
    m_screen = std::make_unique<DashboardScreen>();
    // There is no home view here to start the load, so the test runs it to its end. The prompt
    // needs the challenges that it brings.
    runTask(m_home->load());
    ASSERT_GT(m_screen->dailyChallengeCards()->count(), 0);
    // The content is loaded without its sheet, so the test raises the flag that a showing prompt
    // would have. The tap below is expected to lower it.
    m_screen->sheets()->open(HomeSheets::Sheet::DailyPrompt);
    QQuickItem *prompt
            = m_view.load(u"DailyPromptContent"_s,
                          {{u"dashboard"_s, QVariant::fromValue(m_screen.get())}}, QSize(520, 320));
    ASSERT_TRUE(prompt);
    prompt->setWidth(520);
    m_view.settle();
    screenshotAll(u"DailyPrompt"_s);

    m_view.click(u"daily-challenge-card"_s);
    EXPECT_FALSE(m_screen->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));
    // Straight after the tap the prompt is closed and no challenge is chosen yet. The choice
    // follows later, when the event loop runs, so that the one sheet can leave before the other
    // comes.
    EXPECT_TRUE(m_screen->selectedChallenge().isEmpty());
    EXPECT_TRUE(runUntil([&] { return !m_screen->selectedChallenge().isEmpty(); }));
}

// A challenge picked in the prompt closes the prompt and opens its own sheet a moment later: the
// keyboard stays inside the sheets meanwhile, so a reader hears the new dialog and nothing of
// Home between the two; once the challenge's sheet closes too, the keyboard is back on Home.
TEST_F(DashboardViewTest, APickInTheDailyPromptKeepsTheKeyboardInsideTheSheets)
{
    ASSERT_TRUE(showWithSheets());
    QQuickItem *prompt = m_view.waitFor(u"daily-prompt"_s);
    ASSERT_TRUE(prompt);
    QQuickItem *card = nullptr;
    // The card is looked up on each try until it is in sight, since the prompt may exist before
    // its cards stand where they can be clicked.
    ASSERT_TRUE(runUntil([&] {
        card = TestSupport::ViewHarness::findIn(prompt, u"daily-challenge-card"_s);
        return card && TestSupport::ViewHarness::isInSight(card);
    }));
    m_view.activate();
    // Drops what was heard while home and the prompt came up. The first thing said from here on is
    // then the first thing said after the pick.
    m_view.screenReader().forget();
    // Climbs from the item through its parents until one has the name. The item itself counts as
    // inside, and null, which is no focus at all, gives false.
    const auto inside = [](const QQuickItem *item, const QString &area) {
        for (; item; item = item->parentItem()) {
            if (item->objectName() == area)
                return true;
        }
        return false;
    };
    // Where the keyboard was held while the one sheet made way for the other.
    QStringList held;
    // Bounds the connection: it ends when this object is destroyed. It is declared after `held`,
    // so it goes first, and the lambda cannot write to a list that no longer exists.
    const QObject watching;
    QObject::connect(&m_view.window(), &QQuickWindow::activeFocusItemChanged, &watching, [&] {
        const QQuickItem *focused = m_view.window().activeFocusItem();
        held << (focused ? focused->objectName() : u"none"_s);
    });

    m_view.click(card);
    ASSERT_TRUE(m_view.waitFor(u"daily-challenge-sheet"_s));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"daily-challenge-sheet"_s); }));
    m_view.settle();
    const QStringList said = m_view.screenReader().said();
    ASSERT_FALSE(said.isEmpty());
    // The order is the point: had the reader heard anything of home between the two sheets, that
    // would stand first in place of the dialog.
    EXPECT_TRUE(said.first().startsWith(u"dialog: "_s)) << said.join(u" | "_s).toStdString();
    EXPECT_TRUE(inside(m_view.window().activeFocusItem(), u"sheet-1"_s))
            << held.join(u" | "_s).toStdString();

    // Back on home: its screen, or the buttons it puts in the window's toolbar, which come first
    // when the prompt came by itself (behind the level-up) with the keyboard on nothing.
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"daily-challenge-sheet"_s); }));
    m_view.settle();
    const QQuickItem *focused = m_view.window().activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_TRUE(inside(focused, u"dashboard"_s) || inside(focused, u"dashboard-toolbar-items"_s))
            << focused->objectName().toStdString();
}

// Home's sheets come one at a time: a level-up reached while the prompt stands waits behind it,
// and closing the prompt takes the keyboard straight to the level-up, so that a reader hears the
// one dialog after the other and nothing of home between the two.
TEST_F(DashboardViewTest, ASheetWaitingBehindTheOneShownTakesTheKeyboardStraightFromIt)
{
    ASSERT_TRUE(showWithSheets());
    ASSERT_TRUE(m_view.waitFor(u"daily-prompt"_s));
    m_view.activate();
    m_view.settle();
    // Raises the level-up while the prompt stands. A depth of 1 after settling shows that it waits
    // and is not stacked on the prompt.
    m_home->setShowLevelUp(true);
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"level-up"_s)) << "waits for the prompt to go";
    EXPECT_EQ(m_sheets.depth(), 1);
    m_view.screenReader().forget();
    QStringList held;
    const QObject watching;
    // Notes a focus change only if the new item lies in home or in its toolbar, so the list stays
    // empty when the keyboard goes from sheet to sheet. The early return keeps one change from
    // being noted twice.
    QObject::connect(&m_view.window(), &QQuickWindow::activeFocusItemChanged, &watching, [&] {
        const QQuickItem *focused = m_view.window().activeFocusItem();
        for (const QQuickItem *item = focused; item; item = item->parentItem()) {
            if (item->objectName() == u"dashboard"_s || item->objectName() == u"toolbar"_s) {
                held << focused->objectName();
                return;
            }
        }
    });

    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"level-up"_s); }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"daily-prompt"_s));
    EXPECT_EQ(m_sheets.depth(), 1);
    EXPECT_TRUE(held.isEmpty()) << "home had the keyboard: " << held.join(u" | "_s).toStdString();
    const QStringList said = m_view.screenReader().said();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.first(), u"dialog: Level up"_s) << said.join(u" | "_s).toStdString();

    m_view.press(Qt::Key_Escape);
    // Both sides are checked: the window has no sheet left, and the model's flag is down too,
    // without which the level-up could be asked for again.
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0 && !m_home->showLevelUp(); }));
}

// Home going while one of its sheets stands and others wait for their turn takes them all away:
// none is left in the window, and none comes once home has gone.
TEST_F(DashboardViewTest, HomeGoingWithSheetsWaitingLeavesNoneOfThemInTheWindow)
{
    ASSERT_TRUE(showWithSheets());
    ASSERT_TRUE(m_view.waitFor(u"daily-prompt"_s));
    // Three more sheets are asked for while the prompt stands. The depth stays at 1, so the three
    // are waiting and not yet in the window.
    screen()->openStore();
    screen()->openNotifications();
    m_home->setShowLevelUp(true);
    m_view.settle();
    EXPECT_EQ(m_sheets.depth(), 1);

    // Takes home away together with its requests. The settle() after it gives a waiting sheet its
    // chance to appear, so a depth of 0 means that none was left to come.
    m_view.clear();
    m_view.settle();
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_FALSE(m_view.isShown(u"daily-prompt"_s));
    EXPECT_FALSE(m_view.isShown(u"store"_s));
}

// The day's first visit offers every one of the day's challenges whole in its sheet, as many to
// a line as the sheet's width holds, in windows of the widths people use and in either language:
// none is cut at an edge, and none stands over another.
TEST_F(DashboardViewTest, EveryCardOfTheDailyPromptStandsWholeInItsSheet)
{
    for (const int width : {760, 1024, 1440}) {
        // The preference keeps the day on which the prompt last came. Without removing it the
        // prompt would show for the first width and not for the two after it.
        UserDefaults::standard()->remove(QString::fromLatin1(HomeSheets::lastDailyPromptKey));
        ASSERT_TRUE(showWithSheets(width));
        QQuickItem *prompt = m_view.waitFor(u"daily-prompt"_s);
        ASSERT_TRUE(prompt);
        const QQuickItem *panel = m_view.find(u"sheet-panel"_s);
        ASSERT_TRUE(panel);
        for (const QString &language : {u"en"_s, u"es"_s}) {
            SCOPED_TRACE(QString(language + u' ' + QString::number(width)).toStdString());
            useLanguage(language);
            const QList<QQuickItem *> cards = itemsIn(prompt, u"daily-challenge-card"_s);
            // Compared with the model, so a card that is left out or hidden fails here before its
            // place is looked at.
            ASSERT_EQ(cards.size(), qsizetype(m_home->activeDailyChallenges().size()));
            ASSERT_GE(cards.size(), 4);
            QList<QRectF> placed;
            for (QQuickItem *card : cards) {
                const QString name = textIn(card, u"daily-challenge-name"_s);
                // Mapped to the panel, so that the edges can be compared with 0 and with the
                // panel's own width and height.
                const QRectF rect = card->mapRectToItem(panel, card->boundingRect());
                EXPECT_GE(rect.left(), 0) << name.toStdString();
                EXPECT_LE(rect.right(), panel->width()) << name.toStdString();
                EXPECT_LE(rect.bottom(), panel->height()) << name.toStdString();
                EXPECT_TRUE(TestSupport::ViewHarness::isInSight(card)) << name.toStdString();
                // Comparing with the cards placed before this one covers each pair once. Cards
                // that merely touch do not count as intersecting.
                for (const QRectF &other : std::as_const(placed))
                    EXPECT_FALSE(rect.intersects(other)) << name.toStdString();
                placed.append(rect);
            }
            screenshotBothSchemes(u"DailyPrompt-"_s + language + u'-' + QString::number(width));
        }
        // Back to English before the scene is cleared, so that each width starts from the same
        // language.
        useLanguage(u"en"_s);
        m_view.clear();
    }
}

TEST_F(DashboardViewTest, TheFullScreenLoaderCoversItsAreaWithTheSpinnerInTheMiddle)
{
    QQuickItem *loader = m_view.load(u"FullScreenLoader"_s, {}, QSize(400, 300));
    ASSERT_TRUE(loader);
    loader->setSize(QSizeF(400, 300));
    m_view.settle();
    QQuickItem *indicator = m_view.find(u"full-screen-loader-indicator"_s);
    ASSERT_TRUE(indicator);
    // The centre of the indicator is mapped to the loader, where the middle of 400 by 300 is (200,
    // 150). Rounding to whole points absorbs a half unit.
    EXPECT_EQ(indicator->mapToItem(loader, indicator->boundingRect().center()).toPoint(),
              QPoint(200, 150));
    screenshotBothSchemes(u"FullScreenLoader"_s);
}

// Home with the window's sheets, which its rewards, store, leaderboard and level-up open in (the
// buttons that raise their flags are tested above).
TEST_F(DashboardViewTest, TheGameScreensAndTheLevelUpOpenInTheWindowsSheets)
{
    // This profile reports no change of level, so the first load brings no level-up of its own.
    // The one below is raised by the test.
    answerFirstProfile(dashboardViewProfile(2000, 1, 7));
    ASSERT_TRUE(showWithSheets());
    // The day's first visit greets with the prompt; the sheets asked for meanwhile would wait
    // for it.
    ASSERT_TRUE(m_view.waitFor(u"daily-prompt"_s));
    screen()->sheets()->close(HomeSheets::Sheet::DailyPrompt);
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));

    // Pairs a way to open a sheet with an item that shows it is there. The functions look up
    // screen() when they run, not when the table is built.
    const struct
    {
        const char *name;
        std::function<void()> open;
        QString shown;
    } cases[] = {
            {"the strip", [&] { screen()->openRewards(); }, u"rewards-level-name"_s},
            {"the coin pill", [&] { screen()->openStore(); }, u"store"_s},
            {"the header", [&] { screen()->openLeaderboard(); }, u"leaderboard"_s},
            {"a level change", [&] { m_home->setShowLevelUp(true); }, u"level-up"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        test.open();
        ASSERT_TRUE(m_view.waitFor(test.shown));
        // Closes the four sheets in each pass, whichever was opened, so that a row of the table
        // need not say which one is its own.
        screen()->sheets()->close(HomeSheets::Sheet::Rewards);
        screen()->sheets()->close(HomeSheets::Sheet::Store);
        screen()->sheets()->close(HomeSheets::Sheet::Leaderboard);
        screen()->sheets()->close(HomeSheets::Sheet::LevelUp);
        // The next sheet is opened once this one is out of sight; opened earlier, it would have to
        // wait behind it.
        ASSERT_TRUE(runUntil([&] {
            m_view.settle();
            return !m_view.isShown(test.shown);
        }));
    }
}

// Each of today's missions opens its own challenge from its card, the content of its kind alone;
// Escape closes it, and a challenge done closes it by itself without a word from QML.
TEST_F(DashboardViewTest, AMissionCardOpensItsOwnChallengeWhichClosesOnceDone)
{
    // Gives the challenge sheets services over this test's fake. It has to be installed before a
    // card is clicked, because the sheet's model takes its services from here when it is made.
    ScreenWiring<DailyChallengeViewModel>::install([this] {
        return DailyChallengeViewModel::Dependencies {
                std::make_shared<GamificationService>(m_server.client()),
                std::make_shared<BankingService>(m_server.client())};
    });
    ASSERT_TRUE(showWithSheets());
    // The day's first visit greets with the prompt, which Escape puts away.
    ASSERT_TRUE(m_view.waitFor(u"daily-prompt"_s));
    m_view.activate();
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    // One telling item for each kind of challenge. In each pass the matching one is shown and the
    // other three are not, which catches a sheet that shows the content of two kinds.
    const QStringList contents = {u"daily-trivia-question"_s, u"daily-spending-done"_s,
                                  u"daily-worth-it"_s, u"done-reviewing"_s};
    const struct
    {
        QString card;
        QString content;
    } cases[] = {
            {u"Daily trivia"_s, u"daily-trivia-question"_s},
            {u"Spending check"_s, u"daily-spending-done"_s},
            {u"Rate a purchase"_s, u"daily-worth-it"_s},
            {u"Review yesterday"_s, u"done-reviewing"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.card.toStdString());
        // Found again by name in each pass, since home may have rebuilt its cards after the sheet
        // before.
        QQuickItem *card = missionCard(test.card);
        ASSERT_TRUE(card);
        m_view.click(TestSupport::ViewHarness::findIn(card, u"daily-challenge-action"_s));
        ASSERT_TRUE(m_view.waitFor(test.content));
        EXPECT_EQ(m_view.text(u"daily-challenge-title"_s), test.card);
        for (const QString &other : contents) {
            if (other != test.content) {
                EXPECT_FALSE(m_view.isShown(other)) << other.toStdString();
            }
        }
        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    }

    // "Worth It" rates the purchase, which completes the challenge and closes its sheet.
    m_view.click(TestSupport::ViewHarness::findIn(missionCard(u"Rate a purchase"_s),
                                                  u"daily-challenge-action"_s));
    ASSERT_TRUE(m_view.waitFor(u"daily-worth-it"_s));
    // Counted before the click because the sheets opened above may have completed challenges
    // already. The route is given with its placeholder, so completions of any challenge are
    // counted together.
    const auto completionsBefore
            = m_server.fake.requestCount("POST", "user/challenges/{slug}/complete/");
    m_view.click(u"daily-worth-it"_s);
    // No key is pressed here: the sheet has to go by itself once the challenge is done.
    EXPECT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    EXPECT_EQ(m_server.fake.requestCount("POST", "user/challenges/{slug}/complete/"),
              completionsBefore + 1);
}

// The trivia sheet goes cleanly however it goes: closed by a right answer, left by Escape while
// its answer travels, or taken away with home itself, as a sign-out takes both.
TEST_F(DashboardViewTest, TheTriviaSheetGoesCleanlyWhenAnsweredLeftOrTakenAwayWithHome)
{
    constexpr auto answerPath = "user/challenges/trivia/answer/";
    ScreenWiring<DailyChallengeViewModel>::install([this] {
        return DailyChallengeViewModel::Dependencies {
                std::make_shared<GamificationService>(m_server.client()),
                std::make_shared<BankingService>(m_server.client())};
    });
    // Notes the prompt as already shown today. Otherwise it would open over home by itself and
    // stand in front of the card that the test clicks.
    UserDefaults::standard()->set(QString::fromLatin1(HomeSheets::lastDailyPromptKey),
                                  m_clock.today().startOfDay());
    ASSERT_TRUE(showWithSheets());
    // Returns a bool and leaves the asserting to the caller, because googletest's ASSERT macros
    // work only in functions that return void.
    const auto openTrivia = [&] {
        QQuickItem *card = missionCard(u"Daily trivia"_s);
        if (!card)
            return false;
        m_view.click(TestSupport::ViewHarness::findIn(card, u"daily-challenge-action"_s));
        return m_view.waitFor(u"daily-trivia-option-1"_s) != nullptr;
    };

    // Holds the answer to the first choice, so that the sheet can be left while the answer is
    // still on its way.
    m_server.fake.script("POST", answerPath,
                         Fake::Answer {.body = m_server.fake.demo("user-trivia-answer.json").dump(),
                                       .held = true});
    ASSERT_TRUE(openTrivia());
    m_view.click(u"daily-trivia-option-1"_s);
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_view.activate();
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return m_sheets.depth() == 0;
    }));
    // The answer now arrives with its sheet already gone. The settle() after it lets the answer be
    // handled, so that trouble from touching the closed sheet would show up here.
    m_server.fake.release(*held);
    m_view.settle();

    ASSERT_TRUE(openTrivia());
    // The second way: home and the open sheet go in one stroke, with no close in between.
    m_view.clear();
    m_view.settle();
    EXPECT_EQ(m_sheets.depth(), 0);

    ASSERT_TRUE(showWithSheets());
    ASSERT_TRUE(openTrivia());
    // The third way: the held script was for one request and is used up, so this answer comes at
    // once and the sheet closes by itself.
    m_view.click(u"daily-trivia-option-1"_s);
    EXPECT_TRUE(runUntil([&] {
        m_view.settle();
        return m_sheets.depth() == 0;
    }));
    m_view.settle();
}

// The day's prompt opens by itself, and is still heard as a dialog named by its title that holds
// the keyboard: Return presses its way on, as a dialog's default button.
TEST_F(DashboardViewTest, TheDailyPromptIsHeardAsADialogAndTakesTheKeyboard)
{
    // The prompt may come as home's first showing ends, straight behind the level-up it
    // celebrates: heard from the start.
    m_view.screenReader().forget();
    ASSERT_TRUE(showWithSheets());
    m_view.activate();
    ASSERT_TRUE(m_view.waitFor(u"daily-prompt"_s));
    m_view.settle();
    EXPECT_TRUE(m_view.screenReader().said().contains(u"dialog: Your daily challenges are ready"_s))
            << m_view.screenReader().said().join(u" | "_s).toStdString();
    QQuickItem *sheet = m_view.find(u"sheet-1"_s);
    ASSERT_TRUE(sheet);
    // The sheet itself is asked about separately, since isAncestorOf() is false for an item and
    // itself.
    const auto inSheet = [&] {
        const QQuickItem *focused = m_view.window().activeFocusItem();
        return focused && (focused == sheet || sheet->isAncestorOf(focused));
    };
    EXPECT_TRUE(inSheet()) << "the prompt has the keyboard as it shows";
    // Nothing is clicked or focused first, so Return has to reach the default button by way of the
    // keyboard focus checked above.
    m_view.press(Qt::Key_Return);
    EXPECT_TRUE(runUntil([&] { return !m_view.isShown(u"daily-prompt"_s); }));
    // The flag must go down with the sheet. Left raised, it would say that the prompt is open when
    // nothing is shown.
    EXPECT_FALSE(screen()->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));
}

// The sheets home's own buttons open, each with what the user's data held at that moment, and
// Escape closing each back to home.
TEST_F(DashboardViewTest, TheHeaderAndStripButtonsOpenTheirSheetsWithTheUsersDataAndEscapeCloses)
{
    // Each sheet fetches the profile again; every fetch gets this user's.
    m_server.fake.script("GET", "user/gamification/",
                         Fake::Answer::json(dashboardViewProfile(2000, 1, 7)),
                         FakeService::Repeat::Always);
    ASSERT_TRUE(showWithSheets());
    m_view.activate();

    // The day's first visit offers the day's challenges first.
    QQuickItem *prompt = m_view.waitFor(u"daily-prompt"_s);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(itemsIn(prompt, u"daily-challenge-card"_s).size(),
              qsizetype(m_home->activeDailyChallenges().size()));
    // The prompt's sheet is as tall as its title, cards and button, not the largest sheet.
    m_view.settle();
    const QQuickItem *panel = m_view.find(u"sheet-panel"_s);
    ASSERT_TRUE(panel);
    // The prompt's own height plus 100 for what the panel adds around it: a panel stretched to the
    // size of the largest sheet would go past this.
    EXPECT_LT(panel->height(), prompt->implicitHeight() + 100);
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"daily-prompt"_s); }));
    EXPECT_FALSE(screen()->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));

    // Names the control, the sheet it opens, and an item in the sheet with the text it must show.
    // The 85 coins and "Planner" are those of dashboardViewProfile(). The bell's empty text means
    // that a visible notification title is enough.
    const struct
    {
        const char *name;
        QString control;
        QString shown;
        QString item;
        QString text;
    } cases[] = {
            {"the store button", u"dashboard-store"_s, u"store"_s, u"store-balance"_s,
             u"85 coins available"_s},
            {"the coin pill", u"progress-coins-pill"_s, u"store"_s, u"store-balance"_s,
             u"85 coins available"_s},
            {"the leaderboard button", u"dashboard-leaderboard"_s, u"leaderboard"_s,
             u"pushed-bar-title"_s, u"Leaderboard"_s},
            {"the strip", u"progress-strip-button"_s, u"rewards"_s, u"rewards-level-name"_s,
             u"Planner"_s},
            {"the bell", u"dashboard-notifications"_s, u"notifications-sheet"_s,
             u"notification-title"_s, QString()},
    };
    // Goes through the table twice, by mouse and then by keyboard. The second round also shows
    // that a sheet opens again after it was closed.
    for (const bool byKeyboard : {false, true}) {
        for (const auto &test : cases) {
            SCOPED_TRACE(test.name);
            SCOPED_TRACE(byKeyboard ? "opened from the keyboard" : "opened by a click");
            QQuickItem *control = m_view.find(test.control);
            ASSERT_TRUE(control);
            if (byKeyboard) {
                // The reason given is that of the Tab key, so the control is focused as if the
                // user had walked to it.
                control->forceActiveFocus(Qt::TabFocusReason);
                m_view.press(Qt::Key_Return);
            } else {
                m_view.click(control);
            }
            QQuickItem *sheet = m_view.waitFor(test.shown);
            ASSERT_TRUE(sheet);
            // The sheet can be there before its data, so both the item and its text are waited
            // for.
            EXPECT_TRUE(runUntil([&] {
                QQuickItem *item = TestSupport::ViewHarness::findIn(sheet, test.item);
                return item && item->isVisible()
                        && (test.text.isEmpty() || item->property("text").toString() == test.text);
            })) << test.item.toStdString();
            // One way out of the sheet: its close button or a back chevron, never both.
            const QQuickItem *back = TestSupport::ViewHarness::findIn(sheet, u"pushed-bar-back"_s);
            // Two bools that must differ: a sheet with both ways out fails, and so does a sheet
            // with neither.
            EXPECT_NE(m_view.isShown(u"sheet-close-button"_s), back && back->isVisible());

            m_view.press(Qt::Key_Escape);
            ASSERT_TRUE(runUntil([&] { return !m_view.isShown(test.shown); }));
            EXPECT_EQ(m_sheets.depth(), 0);
            // The depth tells that the window is empty; these flags tell that home knows it. A
            // flag left up would keep its button from opening the sheet again.
            EXPECT_FALSE(screen()->sheets()->isShown(HomeSheets::Sheet::Store)
                         || screen()->sheets()->isShown(HomeSheets::Sheet::Leaderboard)
                         || screen()->sheets()->isShown(HomeSheets::Sheet::Rewards)
                         || screen()->sheets()->isShown(HomeSheets::Sheet::Notifications));
            if (byKeyboard) {
                // Checked in the keyboard round alone, as there the test itself put the focus on
                // the control before opening the sheet.
                EXPECT_TRUE(control->hasActiveFocus()) << "the keyboard is back where it was";
            }
        }
    }
}

// The screens home pushes from its cards: each shows the item that was clicked, and its back
// control returns to home.
TEST_F(DashboardViewTest, ACardPushesTheScreenOfItsItemAndBackReturnsHome)
{
    UserDefaults::standard()->set(QString::fromLatin1(HomeSheets::lastDailyPromptKey),
                                  m_clock.today().startOfDay());
    ASSERT_TRUE(showWithSheets());
    QQuickItem *stack = m_view.find(u"stack"_s);
    // Gives null when the section shows no such item, because QList::value() returns a default for
    // an index out of range.
    const auto first = [&](const QString &section, const QString &name) {
        return itemsIn(m_view.find(section), name).value(0);
    };
    // Makes a function that reads the named text of a card, for use in the table below. The name
    // is copied into it, since it is called long after textOf() has returned.
    const auto textOf = [](const QString &name) {
        return [name](QQuickItem *card) {
            return textIn(card, name);
        };
    };
    // The name is read from the card in the way that suits its kind, then looked for as the title
    // of the pushed screen. "See all" names no item, so it gives the fixed title "Challenges".
    const struct
    {
        const char *name;
        QString section;
        QString card;
        // What the card calls its item.
        std::function<QString(QQuickItem *)> itemName;
        QString shown;
        QString shownTitle;
    } cases[] = {
            {"an account", u"accounts-row"_s, u"account-card"_s, textOf(u"account-card-name"_s),
             u"account-detail"_s, u"pushed-bar-title"_s},
            {"the next bill", u"recurring-section"_s, u"next-recurring-card"_s,
             [](QQuickItem *card) { return card->property("merchantName").toString(); },
             u"recurring-detail"_s, u"pushed-bar-title"_s},
            {"a recurring charge", u"recurring-section"_s, u"recurring-row"_s,
             textOf(u"recurring-row-name"_s), u"recurring-detail"_s, u"pushed-bar-title"_s},
            {"an active challenge", u"active-challenges-section"_s, u"active-challenge-card"_s,
             textOf(u"active-challenge-name"_s), u"challenge-detail"_s,
             u"challenge-detail-title"_s},
            {"a challenge to join", u"join-challenge-section"_s, u"joinable-challenge-card"_s,
             textOf(u"joinable-challenge-name"_s), u"challenge-detail"_s,
             u"challenge-detail-title"_s},
            {"every challenge", u"join-challenge-section"_s, u"challenges-see-all"_s,
             [](QQuickItem *) { return u"Challenges"_s; }, u"challenges"_s, u"pushed-bar-title"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // A QPointer, since scrolling may run events in which home rebuilds its cards. It turns
        // null if that happens, and the second assertion stops the test before the click.
        QPointer<QQuickItem> card = first(test.section, test.card);
        ASSERT_TRUE(card);
        // Read before the click, while the card is there to be read. An empty title would make the
        // comparison below meaningless, hence the assertion.
        const QString title = test.itemName(card);
        ASSERT_FALSE(title.isEmpty());
        m_view.scrollTo(card);
        ASSERT_TRUE(card);
        m_view.click(card);
        QQuickItem *pushed = m_view.waitFor(test.shown);
        ASSERT_TRUE(pushed);
        ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
        EXPECT_EQ(stack->property("depth").toInt(), 2);
        // Waited for because the screen may be pushed before its title is filled in.
        EXPECT_TRUE(runUntil([&] { return textIn(pushed, test.shownTitle) == title; }))
                << textIn(pushed, test.shownTitle).toStdString() << " for " << title.toStdString();

        // Looked up under the pushed screen, so that the back button clicked is the one of this
        // screen.
        m_view.click(TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-back"_s));
        // Both conditions are needed: the depth tells which screen is on top, and the stack not
        // being busy tells that the transition has ended, so the next card can be clicked.
        ASSERT_TRUE(runUntil([&] {
            return !stack->property("busy").toBool() && stack->property("depth").toInt() == 1;
        }));
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"dashboard"_s));
    }
}

// Home in a window whose width decides its card columns.
class DashboardInColumnsTest : public DashboardViewTest
{
protected:
    void SetUp() override
    {
        DashboardViewTest::SetUp();
        // Replaces the shared sidebar state with one that belongs to this test, so a width noted
        // by another test does not decide the columns here.
        SidebarState::setShared(m_sidebar);
    }

    // Home in a window of `width`, whose card columns follow it.
    QQuickItem *showAt(int width)
    {
        // Noted before the scene is loaded, so that home is laid out in the right number of
        // columns from the start.
        m_sidebar->noteWidth(width);
        UserDefaults::standard()->set(QString::fromLatin1(HomeSheets::lastDailyPromptKey),
                                      m_clock.today().startOfDay());
        QQuickItem *root = m_view.loadSource(homeSource, {}, QSize(width, 900));
        if (!root || !runUntil([&] { return m_home->hasLoaded() && !m_home->isLoading(); }))
            return nullptr;
        screen()->celebrations()->dismissCheckInConfetti();
        m_view.settle();
        // The keyboard tests need an active window, since key presses and focus go to it.
        m_view.activate();
        return root;
    }

    // The card of home's grid that holds `item`; null outside the grid.
    QQuickItem *cardOf(QQuickItem *item) const
    {
        // Climbs from the item until its parent is the grid, so the result is the card itself and
        // not the part of it that was passed in. It is null for null, for an item outside the grid
        // and when there is no grid.
        const QQuickItem *grid = m_view.find(u"dashboard-sections"_s);
        for (; item && item->parentItem(); item = item->parentItem()) {
            if (item->parentItem() == grid)
                return item;
        }
        return nullptr;
    }

    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
};

// The service stops between two loads, as Ctrl+R is pressed twice: every card keeps what it
// showed or says that it could not load it, and none reads as done or empty; the cards that go
// and come as the failure is told swap places in the two columns. Today's missions and the
// spending missions stay under the line that says they could not be updated, whose "Try again"
// brings them up to date once the service is back.
TEST_F(DashboardInColumnsTest, ARefreshWithTheServiceDownSaysSoOverWhatWasShown)
{
    ASSERT_TRUE(showAt(1200));
    // The numbers of cards are taken while the service is up and compared after each failed
    // refresh, so the test does not depend on how many the demo data holds.
    const qsizetype todaysMissions
            = shownCount(u"todays-missions-section"_s, u"daily-challenge-card"_s);
    ASSERT_GT(todaysMissions, 0);
    EXPECT_FALSE(m_view.isShown(u"todays-missions-outdated"_s));
    const qsizetype missions = shownCount(u"missions-section"_s, u"mission-card"_s);
    ASSERT_GT(missions, 0);
    EXPECT_FALSE(m_view.isShown(u"missions-outdated"_s));
    ASSERT_TRUE(m_view.isShown(u"accounts-row"_s));
    ASSERT_TRUE(m_view.isShown(u"transactions-rows"_s));
    // Sections with no line of their own for a failure here: they simply have to stay in sight.
    const QStringList kept {u"active-challenges-section"_s, u"join-challenge-section"_s,
                            u"current-quest-card"_s, u"net-worth-sparkline"_s};
    for (const QString &section : kept)
        ASSERT_TRUE(m_view.isShown(section)) << section.toStdString();
    EXPECT_EQ(m_view.text(u"net-worth-foot"_s), u"Updated today"_s);
    // From here on no request is answered. The cards can show what they had or a failure, but
    // nothing new.
    m_server.fake.stop();

    // The second round starts with the failure already on screen, which is a different start from
    // the first: a state dropped on the way would show only then.
    for (int press = 1; press <= 2; ++press) {
        runTask(screen()->refresh());
        m_view.settle();
        SCOPED_TRACE(press);
        // An empty list after a failure must not read as "all done", and the failed state is for a
        // first load without anything to keep.
        EXPECT_FALSE(m_view.isShown(u"todays-missions-all-done"_s));
        EXPECT_FALSE(m_view.isShown(u"todays-missions-failed"_s));
        EXPECT_EQ(shownCount(u"todays-missions-section"_s, u"daily-challenge-card"_s),
                  todaysMissions);
        EXPECT_TRUE(m_view.isShown(u"todays-missions-outdated-retry"_s));
        EXPECT_EQ(m_view.text(u"todays-missions-outdated-message"_s), u"Could not update"_s);
        EXPECT_EQ(shownCount(u"missions-section"_s, u"mission-card"_s), missions);
        EXPECT_TRUE(m_view.isShown(u"missions-title"_s));
        EXPECT_TRUE(m_view.isShown(u"missions-outdated-retry"_s));
        EXPECT_EQ(m_view.text(u"missions-outdated-message"_s), u"Could not update"_s);
        EXPECT_TRUE(m_view.isShown(u"accounts-row"_s));
        EXPECT_TRUE(m_view.isShown(u"transactions-rows"_s));
        EXPECT_TRUE(m_view.isShown(u"dashboard-error"_s));
        for (const QString &section : kept)
            EXPECT_TRUE(m_view.isShown(section)) << section.toStdString();
        EXPECT_EQ(m_view.text(u"net-worth-foot"_s), u"Could not update"_s);
    }
    screenshotAll(u"DashboardView-offline"_s);
}

// Today's missions that a refresh could not read stay under the line saying so, in either
// language; its "Try again" reads them again, and an answer takes the line away.
TEST_F(DashboardInColumnsTest, TodaysMissionsStayUnderTheirFailureUntilATryAgainReadsThem)
{
    constexpr auto activePath = "user/challenges/active/";
    ASSERT_TRUE(showAt(1024));
    const QStringList before = missionNames();
    ASSERT_FALSE(before.isEmpty());
    // Only the active challenges fail, and only after they were received once, so there are
    // missions to keep under the line.
    keepAnswering(activePath, {{"detail", "down"}}, 503);
    runTask(screen()->refresh());
    m_view.settle();
    EXPECT_EQ(missionNames(), before);
    EXPECT_FALSE(m_view.isShown(u"todays-missions-failed"_s));
    EXPECT_FALSE(m_view.isShown(u"todays-missions-all-done"_s));
    EXPECT_EQ(m_view.text(u"todays-missions-outdated-message"_s), u"Could not update"_s);
    useLanguage(u"es"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"todays-missions-outdated-message"_s), u"No se pudo actualizar"_s);
    EXPECT_EQ(m_view.text(u"todays-missions-outdated-retry"_s), u"Reintentar"_s);
    screenshotAll(u"DashboardView-todays-missions-outdated"_s);

    // The switch of language made home read again. That has to end before the scripts are dropped
    // and the reads counted, or a late read would add to the count.
    ASSERT_TRUE(runUntil([&] { return !m_home->isRefreshing(); }));
    // Without the script the fake gives its ordinary answer again, as a service that is back
    // would.
    m_server.fake.forgetScripts();
    const auto reads = m_server.fake.requestCount("GET", activePath);
    m_view.click(u"todays-missions-outdated-retry"_s);
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return !m_view.isShown(u"todays-missions-outdated"_s);
    }));
    // One read more than before: the button asks again for what failed, and does so once.
    EXPECT_EQ(m_server.fake.requestCount("GET", activePath), reads + 1);
    EXPECT_EQ(missionNames(), before);
}

// The next bill's name stands whole in either language at the widths of two card columns and
// of one: its status goes under it where both do not fit side by side, never over it.
TEST_F(DashboardInColumnsTest, TheNextBillsNameAndStatusStandWholeInBothLanguages)
{
    for (const int width : {1440, 1024, 760}) {
        ASSERT_TRUE(showAt(width));
        for (const QString &language : {u"es"_s, u"en"_s}) {
            SCOPED_TRACE(QString(language + u' ' + QString::number(width)).toStdString());
            useLanguage(language);
            // Waited for after the switch of language, since home reads again then and may build
            // the card anew.
            QQuickItem *card = m_view.waitFor(u"next-recurring-card"_s);
            ASSERT_TRUE(card);
            m_view.scrollTo(card);
            m_view.settle();
            QQuickItem *name = m_view.findIn(card, u"next-recurring-name"_s);
            QQuickItem *status = m_view.findIn(card, u"next-recurring-status"_s);
            ASSERT_TRUE(name && status);
            EXPECT_FALSE(name->property("truncated").toBool());
            // Both rectangles are taken in the card's coordinates, so they can be compared with
            // each other and with the card's own area.
            const QRectF nameRect = name->mapRectToItem(card, name->boundingRect());
            const QRectF statusRect = status->mapRectToItem(card, status->boundingRect());
            EXPECT_FALSE(nameRect.intersects(statusRect));
            // Not overlapping would not be enough, as a status pushed out of the card would pass
            // that too. It must lie wholly within the card.
            EXPECT_TRUE(QRectF(QPointF(), card->size()).contains(statusRect));
            m_view.screenshot(u"DashboardView-next-bill-"_s + language + u'-'
                              + QString::number(width));
        }
        m_view.clear();
    }
}

// Tab walks home as a reader reads it: in two card columns the leading column top to bottom,
// then the next; every card and row a click opens is a stop on the way (the missions, the
// current goal, the bills, the accounts), and Space or Return opens it as a click does.
class DashboardTabWalkTest : public DashboardInColumnsTest
{
protected:
    // The nearest objectName around what the keyboard is on.
    QString focusedName()
    {
        // An item without a name passes the question on to its parent, so a focused part of a card
        // is reported under the card's name. The result is empty when nothing has the focus.
        for (QQuickItem *item = m_view.window().activeFocusItem(); item;
             item = item->parentItem()) {
            if (!item->objectName().isEmpty())
                return item->objectName();
        }
        return {};
    }

    // Presses Tab until the keyboard leaves home's grid after having been in it; gives each stop
    // in the grid with its card.
    QList<std::pair<QString, QQuickItem *>> walkTheGrid()
    {
        QList<std::pair<QString, QQuickItem *>> stops;
        // The bound ends the walk if the keyboard never reaches the grid or never leaves it; the
        // caller's expectations then tell what is wrong.
        for (int press = 0; press < 120; ++press) {
            m_view.press(Qt::Key_Tab);
            QQuickItem *card = cardOf(m_view.window().activeFocusItem());
            // The first stop outside the grid after one inside ends the walk. Stops before the
            // grid, such as the toolbar's buttons, are passed over by the check after this one.
            if (!card && !stops.isEmpty())
                break;
            if (!card)
                continue;
            // The item that the application tracks for its focus ring has to be the one that
            // really has the keyboard.
            EXPECT_EQ(KeyboardFocus::shared()->item(), m_view.window().activeFocusItem())
                    << focusedName().toStdString() << " is the keyboard's, with the ring";
            // Several stops can belong to one card and then share its pointer. The pointers hold
            // while the scene stays as it is, so callers use them before changing it.
            stops.append({focusedName(), card});
        }
        return stops;
    }
};

TEST_F(DashboardTabWalkTest, TwoColumnsAreWalkedColumnByColumnEachTopToBottom)
{
    ASSERT_TRUE(showAt(1200));
    const auto stops = walkTheGrid();
    ASSERT_FALSE(stops.isEmpty());
    QStringList names;
    for (const auto &[name, card] : stops)
        names << name;
    for (const QString &expected :
         {u"mission-card"_s, u"missions-see-all"_s, u"current-quest-card"_s, u"recurring-see-all"_s,
          u"recurring-row"_s, u"account-card"_s, u"transactions-see-all"_s}) {
        EXPECT_TRUE(names.contains(expected))
                << expected.toStdString() << " in " << names.join(u", "_s).toStdString();
    }
    // Column by column: a stop never stands in an earlier column, or higher in its own column,
    // than the stop before it.
    QQuickItem *grid = m_view.find(u"dashboard-sections"_s);
    // A pair compares by x first and by y when x is equal. From (0, 900) to (600, 0) the order
    // holds, since the column grew; from (600, 0) back to (0, 950) it breaks. Equal places are
    // allowed, as one card can hold several stops.
    std::pair<qreal, qreal> last {-1, -1};
    QSet<qreal> columns;
    for (const auto &[name, card] : stops) {
        const std::pair<qreal, qreal> place {card->x(), card->y()};
        EXPECT_GE(place, last) << name.toStdString();
        last = place;
        columns << card->x();
        EXPECT_EQ(card->parentItem(), grid);
    }
    // Guards against a pass in a single column, where the order above would hold without a second
    // column being walked.
    EXPECT_EQ(columns.size(), 2) << "both columns hold stops";
    screenshotBothSchemes(u"DashboardView-tab-walk"_s);
}

TEST_F(DashboardTabWalkTest, OneColumnIsWalkedTopToBottomAndTheKeysOpenWhatAClickOpens)
{
    ASSERT_TRUE(showAt(720));
    const auto stops = walkTheGrid();
    ASSERT_FALSE(stops.isEmpty());
    // With one column the top of the card is enough to tell the order. Equal tops are the stops
    // within one card.
    qreal lastTop = -1;
    for (const auto &[name, card] : stops) {
        EXPECT_GE(card->y(), lastTop) << name.toStdString();
        lastTop = card->y();
    }

    // Backtab to the current goal's card and the missions', then Return and Space open their
    // segments of the plan.
    const struct
    {
        // The rows stand in the order in which Backtab meets them: the goal's card is below the
        // missions, so going backwards reaches it first.
        QString card;
        Qt::Key key;
        TabRouter::BudgetsSegment segment;
    } cases[] = {
            {u"current-quest-card"_s, Qt::Key_Return, TabRouter::BudgetsSegment::goals},
            {u"mission-card"_s, Qt::Key_Space, TabRouter::BudgetsSegment::budgets},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.card.toStdString());
        // Goes back from where the walk ended. The bound stops a search for a card that cannot be
        // reached, and the assertion after it then names where the keyboard is.
        for (int press = 0; press < 120 && focusedName() != test.card; ++press)
            m_view.press(Qt::Key_Backtab);
        ASSERT_EQ(focusedName(), test.card);
        // Set to 0 before each key, so that a selection of 1 is the work of this key and not of
        // the one before.
        m_router->setSelection(0);
        m_view.press(test.key);
        EXPECT_EQ(m_router->selection(), 1);
        EXPECT_EQ(m_router->budgetsSegment(), test.segment);
    }
}

// The checklist's goal step offers the service's suggestions; the one chosen opens the goal form
// holding its name and amount. Escape closes the form back to home; a goal saved from it opens
// its page, whose back control returns home.
TEST_F(DashboardViewTest, TheChecklistsGoalStepOffersSuggestionsAndTheChosenOneFillsTheGoalForm)
{
    UserDefaults::standard()->set(QString::fromLatin1(HomeSheets::lastDailyPromptKey),
                                  m_clock.today().startOfDay());
    // Starts from the demo's checklist and reopens just the goal step. The loop takes each step by
    // reference, as a copy would leave the document unchanged.
    auto onboarding = m_server.fake.demo("user-onboarding.json");
    for (auto &step : onboarding["steps"]) {
        if (step["id"] == "set_goal")
            step["done"] = false;
    }
    m_server.fake.script("GET", "user/onboarding/", Fake::Answer::json(onboarding),
                         FakeService::Repeat::Always);
    // Home reloads under the test; a level reached meanwhile would cover it with the level-up.
    m_server.fake.script("GET", "user/gamification/",
                         Fake::Answer::json(dashboardViewProfile(2000, 1, 7)),
                         FakeService::Repeat::Always);
    const auto games = std::make_shared<GamificationService>(m_server.client());
    // A copy of the fixture's dependencies, to which the goal screens are added that the other
    // tests do without.
    auto withGoals = dependencies();
    withGoals.goals = std::make_shared<GoalsHost>(GoalsHost::Dependencies {
            .model = std::make_shared<GamificationViewModel>(games),
            .saving = games,
            .planning = games,
            .transactions = games,
            .sleep = {},
            .accounts = []() -> QCoro::Task<QList<CachedAccount>> { co_return {}; },
            .today =
                    [this] {
                        return m_clock.today();
                    }});
    // Returns at once, so pauses that the screen makes through this function cost the test no
    // time.
    withGoals.sleep = [](std::chrono::milliseconds, Async::CancellationToken) -> QCoro::Task<> {
        co_return;
    };
    // Replaces what SetUp() installed, and has to come before home is shown, because the screen
    // takes its dependencies when it is made.
    ScreenWiring<DashboardScreen>::install([dependencies = withGoals] { return dependencies; });
    ASSERT_TRUE(showWithSheets());
    m_view.activate();

    // Read from the fake's own answer, so the names and amounts expected below follow the demo
    // data.
    const auto suggestions = nlohmann::json::parse(
            m_server.fake.routeAnswer("GET", "user/goals/suggestions/")->body);
    // The second, so that the form is not merely showing the first it was given.
    const auto &chosen = suggestions.at(1);
    const QString chosenName = QString::fromStdString(chosen["name"].get<std::string>());
    // What the service returns for the saved goal: the demo's goal under an id of its own and with
    // the chosen name, which the page opened at the end must show.
    auto saved = m_server.fake.demo("user-goal.json");
    saved["id"] = "goal-holiday";
    saved["name"] = chosen["name"];
    m_server.fake.script("POST", "user/goals/", Fake::Answer::json(saved, 201));
    QQuickItem *stack = m_view.find(u"stack"_s);
    // The round that ends by Escape comes first, as it saves nothing and leaves the checklist as
    // it was for the round that saves.
    for (const bool saves : {false, true}) {
        SCOPED_TRACE(saves ? "saved" : "closed by Escape");
        // Waited for in each round, since the form's end makes home reload and the step may be
        // built anew.
        QQuickItem *step = m_view.waitFor(u"onboarding-step-set_goal"_s);
        ASSERT_TRUE(step);
        m_view.scrollTo(step);
        m_view.click(step);
        QQuickItem *offered = m_view.waitFor(u"goal-suggestions-sheet"_s);
        ASSERT_TRUE(offered);
        // The sheet is there before its suggestions are. The row is taken once as many names are
        // shown as the service sent.
        ASSERT_TRUE(runUntil([&] {
            return itemsIn(offered, u"goal-suggestion-name"_s).size()
                    == qsizetype(suggestions.size());
        }));
        // Index 1, the same suggestion as `chosen` above.
        QQuickItem *row = itemsIn(offered, u"goal-suggestion-row"_s).value(1);
        ASSERT_TRUE(row);
        EXPECT_EQ(textIn(row, u"goal-suggestion-name"_s), chosenName);
        m_view.click(row);

        QQuickItem *form = m_view.waitFor(u"goal-form"_s);
        ASSERT_TRUE(form);
        EXPECT_FALSE(m_view.isShown(u"goal-suggestions-sheet"_s));
        EXPECT_EQ(m_view.text(u"goal-form-title"_s), u"New Goal"_s);
        EXPECT_EQ(m_view.text(u"goal-form-name"_s), chosenName);
        EXPECT_EQ(m_view.text(u"goal-form-amount"_s),
                  QString::fromStdString(chosen["suggestedAmount"].get<std::string>()));

        if (saves) {
            QQuickItem *save = m_view.find(u"goal-form-save"_s);
            // The button is clicked once it is enabled, since a click on a disabled one would do
            // nothing and the form would stay.
            ASSERT_TRUE(runUntil([&] { return save->isEnabled(); }));
            m_view.click(save);
        } else {
            m_view.press(Qt::Key_Escape);
        }
        ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"goal-form"_s); }));
        EXPECT_EQ(m_sheets.depth(), 0);
        EXPECT_FALSE(screen()->sheets()->isShown(HomeSheets::Sheet::GoalForm)
                     || screen()->sheets()->isShown(HomeSheets::Sheet::GoalSuggestions));
        // The form's end reloads home, over this test's service.
        EXPECT_TRUE(runUntil([&] { return !m_home->isRefreshing(); }));
        // Only a saved goal leads on to a page. After Escape the stack must still be at home,
        // which the checks at the end of the round confirm for both.
        if (saves) {
            QQuickItem *page = m_view.waitFor(u"goal-detail"_s);
            ASSERT_TRUE(page);
            ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
            EXPECT_TRUE(runUntil([&] { return textIn(page, u"pushed-bar-title"_s) == chosenName; }))
                    << textIn(page, u"pushed-bar-title"_s).toStdString();
            m_view.click(TestSupport::ViewHarness::findIn(page, u"pushed-bar-back"_s));
            ASSERT_TRUE(runUntil([&] {
                return !stack->property("busy").toBool() && stack->property("depth").toInt() == 1;
            }));
        }
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"dashboard"_s));
        EXPECT_EQ(stack->property("depth").toInt(), 1);
    }
}

// Yesterday's review, opened from its mission card, lists yesterday's purchase; its Change opens
// the category sheet of that purchase over the review, and Escape returns to the review.
TEST_F(DashboardViewTest, YesterdaysReviewChangesTheCategoryOfTheChosenPurchaseAndEscapeReturns)
{
    UserDefaults::standard()->set(QString::fromLatin1(HomeSheets::lastDailyPromptKey),
                                  m_clock.today().startOfDay());
    // Noon is twelve hours from either midnight, so the purchase stays well inside yesterday in
    // local time. It is turned into UTC below, the form in which the service gives its dates.
    const QDateTime noonYesterday(m_clock.today().addDays(-1), QTime(12, 0));
    // The two purchases differ in id and merchant alone, so that the merchant tells which one a
    // sheet was opened for.
    const auto purchase = [&](const char *id, const char *merchant) {
        return nlohmann::json {
                {"id", id},
                {"transactionDate", noonYesterday.toUTC().toString(Qt::ISODate).toStdString()},
                {"amount", "-18.40"},
                {"transactionType", "debit"},
                {"merchantName", merchant},
                {"isIncome", false}};
    };
    m_server.fake.script("GET", transactionsPath,
                         Fake::Answer::json({{"count", 2},
                                             {"next", nullptr},
                                             {"previous", nullptr},
                                             {"results",
                                              {purchase("y1", "Corner Bakery"),
                                               purchase("y2", "Harbour Books")}}}),
                         FakeService::Repeat::Always);
    ScreenWiring<DailyChallengeViewModel>::install([this] {
        return DailyChallengeViewModel::Dependencies {
                std::make_shared<GamificationService>(m_server.client()),
                std::make_shared<BankingService>(m_server.client())};
    });
    ASSERT_TRUE(showWithSheets());
    m_view.activate();
    QQuickItem *card = missionCard(u"Review yesterday"_s);
    ASSERT_TRUE(card);
    m_view.scrollTo(card);
    m_view.click(TestSupport::ViewHarness::findIn(card, u"daily-challenge-action"_s));
    // The second purchase is used, so a sheet that took the first one of the list would fail
    // below.
    QQuickItem *chosen = m_view.waitFor(u"daily-review-row-y2"_s);
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(m_view.isShown(u"daily-review-row-y1"_s));

    m_view.click(TestSupport::ViewHarness::findIn(chosen, u"daily-review-change"_s));
    // The press presents the sheet with its purchase before the event loop runs.
    EXPECT_EQ(m_view.presentedSheetProperties()
                      .value(u"transaction"_s)
                      .value<Transaction>()
                      .merchantName.value_or(QString()),
              u"Harbour Books"_s);
    QQuickItem *sheet = m_view.waitFor(u"change-category-sheet"_s);
    ASSERT_TRUE(sheet);
    // Two sheets deep: the category sheet stands over the review, which is still there beneath it.
    EXPECT_EQ(m_sheets.depth(), 2);
    EXPECT_EQ(textIn(sheet, u"change-category-title"_s), u"Harbour Books"_s);

    // The first Escape takes away the upper sheet alone; the review is closed by a second one.
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 1; }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"change-category-sheet"_s));
    EXPECT_TRUE(m_view.isShown(u"daily-review-row-y2"_s));
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
}

// Home's invitations to set up: the checklist's budget step opens the setup with the service's
// suggestions, and the empty accounts row opens the bank connection as an added bank; each
// sheet goes by its own button and leaves home as it stood.
TEST_F(DashboardViewTest, TheChecklistAndTheEmptyAccountsOpenTheirSetUpSheetsAndTheirButtonsClose)
{
    // Skipping the setup marks it done on the launch router, over this test's preferences.
    AppRouter::setShared(TestSupport::makeRouter());
    UserDefaults::standard()->set(QString::fromLatin1(HomeSheets::lastDailyPromptKey),
                                  m_clock.today().startOfDay());
    const nlohmann::json empty = {{"count", 0},
                                  {"next", nullptr},
                                  {"previous", nullptr},
                                  {"results", nlohmann::json::array()}};
    // Closing the setup reloads home, which must still find no accounts.
    m_server.fake.script("GET", accountsPath, Fake::Answer::json(empty),
                         FakeService::Repeat::Always);
    // The checklist still offers its budget step, with suggestions to set up from.
    auto onboarding = m_server.fake.demo("user-onboarding.json");
    // The step is made open and also ready, since both fields are set for it to be offered.
    for (auto &step : onboarding["steps"]) {
        if (step["id"] == "set_budget") {
            step["done"] = false;
            step["ready"] = true;
        }
    }
    m_server.fake.script("GET", "user/onboarding/", Fake::Answer::json(onboarding),
                         FakeService::Repeat::Always);
    const auto suggestions = m_server.fake.demo("user-budget-suggestions.json");
    m_server.fake.script("GET", "user/budgets/suggestions/", Fake::Answer::json(suggestions),
                         FakeService::Repeat::Always);
    // Home reloads under the test; a level reached meanwhile would cover it with the level-up.
    m_server.fake.script("GET", "user/gamification/",
                         Fake::Answer::json(dashboardViewProfile(2000, 1, 7)),
                         FakeService::Repeat::Always);
    ASSERT_TRUE(showWithSheets());
    // Names the control, the sheet, one property in the sheet to compare, and the button that
    // closes it. The control is a function because closing the first sheet reloads home, so the
    // second control is looked up when its turn comes.
    const struct
    {
        const char *name;
        std::function<QQuickItem *()> control;
        QString shown;
        QString item;
        const char *property;
        QVariant value;
        QString close;
    } cases[] = {
            {"the checklist's budget step",
             [&] { return m_view.find(u"onboarding-step-set_budget"_s); }, u"budget-setup"_s,
             u"budget-setup-rows"_s, "count", int(suggestions.size()), u"budget-setup-skip"_s},
            {"the empty accounts row",
             [&] {
                 return itemsIn(m_view.find(u"accounts-empty"_s), u"empty-state-action"_s).value(0);
             },
             u"connect-bank-view"_s, u"connect-bank-title"_s, "text", u"Connect your\nbank."_s,
             u"connect-bank-not-now"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QQuickItem *control = test.control();
        ASSERT_TRUE(control);
        m_view.scrollTo(control);
        m_view.click(control);
        QQuickItem *sheet = m_view.waitFor(test.shown);
        ASSERT_TRUE(sheet);
        // Compared as QVariants. The number of suggestions was cast to int in the table, so that
        // it has the same type as a `count` from QML.
        EXPECT_TRUE(runUntil([&] {
            QQuickItem *item = TestSupport::ViewHarness::findIn(sheet, test.item);
            return item && item->property(test.property) == test.value;
        })) << test.item.toStdString();

        m_view.click(TestSupport::ViewHarness::findIn(sheet, test.close));
        ASSERT_TRUE(runUntil([&] { return !m_view.isShown(test.shown); }));
        EXPECT_EQ(m_sheets.depth(), 0);
        EXPECT_FALSE(screen()->sheets()->isShown(HomeSheets::Sheet::BudgetSetup)
                     || screen()->sheets()->isShown(HomeSheets::Sheet::ConnectBank));
        // Either sheet's end reloads home, over this test's service.
        EXPECT_TRUE(runUntil([&] { return !m_home->isRefreshing(); }));
        // Back to the top, so that the next control is scrolled to from the same place as the
        // first.
        m_view.find(u"dashboard-scroll"_s)->setProperty("contentY", 0);
    }
}

// The inbox sheet over a screen object whose inbox holds the fake service's notifications.
class NotificationsSheetTest : public DashboardViewTest
{
protected:
    // Loads the sheet by itself, without home, over a screen object of the test's own. Answers for
    // the inbox have to be scripted before this call, which waits until the inbox is no longer
    // loading. Gives null if the sheet does not load.
    QQuickItem *showSheet()
    {
        m_screen = std::make_unique<DashboardScreen>();
        QQuickItem *sheet = m_view.load(u"NotificationsSheet"_s,
                                        {{u"screen"_s, QVariant::fromValue(m_screen.get())}},
                                        QSize(460, 640));
        if (sheet) {
            sheet->setSize(QSizeF(460, 640));
            runUntil([&] { return !m_screen->inbox()->isLoading(); });
        }
        m_view.settle();
        return sheet;
    }

    // The sheet in the scene refers to m_screen, so the scene goes first. The base class follows
    // last, with the inbox and router that the screen uses.
    void TearDown() override
    {
        m_view.clear();
        m_screen.reset();
        DashboardViewTest::TearDown();
    }

    // Made by showSheet() after the wiring is installed. It outlives a scene that a test clears
    // itself, so the inbox can still be asked afterwards.
    std::unique_ptr<DashboardScreen> m_screen;
};

TEST_F(NotificationsSheetTest, ATapMarksReadOpensTheRouteAndClosesOnlyForAKnownRoute)
{
    // The demo inbox, with its newest notification that leads to the budgets unread.
    auto inbox = nlohmann::json::parse(m_server.fake.routeAnswer("GET", "notifications/")->body);
    // A reference into the document: the change made below through the iterator is then part of
    // the inbox that is scripted.
    auto &notifications = inbox.at("results");
    // A notification may come without data, and nlohmann's value() throws on anything but an
    // object, hence the check before it.
    const auto toBudgets = std::ranges::find_if(notifications, [](const nlohmann::json &each) {
        const auto &data = each.at("data");
        return data.is_object() && data.value("route", "") == "budgets";
    });
    ASSERT_NE(toBudgets, notifications.end());
    (*toBudgets)["isRead"] = false;
    answer("notifications/", inbox);

    QQuickItem *sheet = showSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(m_view.isShown(u"notifications-list"_s));
    EXPECT_TRUE(m_view.isShown(u"notifications.markAllRead"_s));
    screenshotAll(u"NotificationsSheet"_s);
    // The signal is declared in QML and has no C++ member to point at, so it is named through the
    // SIGNAL macro.
    QSignalSpy closes(sheet, SIGNAL(closeRequested()));

    // Starts from another tab than the one the notification leads to, so that a selection of 1 can
    // only come from the tap.
    m_router->setSelection(3);
    m_view.click(u"notification-"_s + QString::fromStdString(toBudgets->at("id")));
    EXPECT_EQ(m_router->selection(), 1);
    EXPECT_EQ(closes.count(), 1);
    // The tap changes the tab at once, while the request that marks the notification as read
    // travels by itself and is waited for.
    ASSERT_TRUE(runUntil(
            [&] { return m_server.fake.requestCount("POST", "notifications/mark-read/") == 1; }));
}

// The list hides while the inbox loads again; a sheet closed then takes the hidden list's rows
// with it, and the harness's screen reader hears them go whole.
TEST_F(NotificationsSheetTest, ClosedWhileTheInboxLoadsAgainItTakesItsRowsWithIt)
{
    ASSERT_TRUE(showSheet());
    ASSERT_TRUE(m_view.isShown(u"notifications-list"_s));
    // Takes the fake's own page and holds it, so that the second load stays open for as long as
    // the test needs.
    std::optional<Fake::Answer> page = m_server.fake.routeAnswer("GET", "notifications/");
    ASSERT_TRUE(page);
    page->held = true;
    m_server.fake.script("GET", "notifications/", *page);
    // Started but not awaited: the load has to be under way while the sheet is closed. The task is
    // kept in a variable for the rest of the test.
    QCoro::Task<> loading = m_screen->inbox()->load();
    ASSERT_TRUE(runUntil([&] { return m_server.fake.heldCount() == 1; }));
    EXPECT_FALSE(m_view.isShown(u"notifications-list"_s));

    // The order matters: the sheet goes while the load is still open, and the answer is released
    // afterwards. The screen object lives on, so the load can end on its inbox.
    m_view.clear();
    m_server.fake.release(m_server.fake.heldRequests().front());
    EXPECT_TRUE(runUntil([&] { return !m_screen->inbox()->isLoading(); }));
}

TEST_F(NotificationsSheetTest, AFailedFirstLoadShowsTheFailureNotTheEmptyInboxUntilTryAgain)
{
    // Fails the first read alone, so that trying again gets the fake's ordinary inbox.
    m_server.fake.script("GET", "notifications/", Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(showSheet());
    ASSERT_TRUE(m_view.waitFor(u"notifications-state-failure-retry"_s));
    EXPECT_EQ(m_view.text(u"notifications-state-failure-message"_s),
              u"Could not load notifications."_s);
    EXPECT_FALSE(m_view.isShown(u"notifications-empty"_s));
    // The sheet has a banner for errors besides the failure state. With both shown, the same
    // failure would be told twice.
    EXPECT_FALSE(m_view.isShown(u"notifications-error"_s)) << "the failure is told once";
    screenshotBothSchemes(u"NotificationsSheet-failed"_s);

    m_view.click(u"notifications-state-failure-retry"_s);
    ASSERT_TRUE(m_view.waitFor(u"notifications-list"_s));
    EXPECT_FALSE(m_view.isShown(u"notifications-state-failure"_s));
}

TEST_F(NotificationsSheetTest, ACountOfZeroHidesMarkAllEvenWithUnreadRows)
{
    // Two answers for one path, used in turn: the first fills the list with an unread row, the
    // second gives the count of zero. The two disagree on purpose, and the button has to follow
    // the count.
    m_server.fake.script("GET", "notifications/",
                         Fake::Answer::json(nlohmann::json::parse(R"({"count": 1, "results": [
            {"id": "n1", "title": "Hi", "body": "There", "notificationType": "x",
             "channel": "in_app", "isRead": false, "createdAt": "2025-11-03T07:45:10Z",
             "data": {"route": "nowhere"}}]})")));
    m_server.fake.script(
            "GET", "notifications/",
            Fake::Answer::json(nlohmann::json::parse(R"({"count": 0, "results": []})")));
    QQuickItem *sheet = showSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(m_screen->inbox()->unreadCount(), 0);
    EXPECT_FALSE(m_view.isShown(u"notifications.markAllRead"_s));

    QSignalSpy closes(sheet, SIGNAL(closeRequested()));
    m_view.click(u"notification-n1"_s);
    // The row's route is "nowhere", which leads to no tab, so the sheet stays open.
    EXPECT_EQ(closes.count(), 0);
}

TEST_F(NotificationsSheetTest, ARowIsHeardWithWhetherItIsNewItsBodyAndItsTime)
{
    // One unread and one read notification: the first is to be heard with "Unread" before its
    // title, the second with the title alone.
    m_server.fake.script("GET", "notifications/",
                         Fake::Answer::json(nlohmann::json::parse(R"({"count": 1, "results": [
            {"id": "n1", "title": "Over budget", "body": "Groceries is $12.40 over.",
             "notificationType": "x", "channel": "in_app", "isRead": false,
             "createdAt": "2025-11-03T07:45:10Z", "data": {"route": "nowhere"}},
            {"id": "n2", "title": "Digest", "body": "You spent $310.00 this week.",
             "notificationType": "x", "channel": "in_app", "isRead": true,
             "createdAt": "2025-11-02T07:45:10Z", "data": {"route": "nowhere"}}]})")));
    ASSERT_TRUE(showSheet());
    ASSERT_TRUE(m_view.waitFor(u"notification-n2"_s));
    // Joins the accessible name and description with a bar, so one comparison covers both. An item
    // without an accessible interface gives an empty string, which fails the comparison.
    const auto heard = [&](const QString &name) {
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(m_view.find(name));
        return row ? row->text(QAccessible::Name) + u" | "_s + row->text(QAccessible::Description)
                   : QString();
    };
    const QQuickItem *shownTime = TestSupport::ViewHarness::findIn(
            m_view.find(u"notification-n1"_s), u"notification-time"_s);
    ASSERT_TRUE(shownTime);
    // Taken from the drawn row instead of being written here, as the wording depends on how long
    // ago the date lies. What is heard has to match what is seen.
    const QString time = shownTime->property("text").toString();
    // The name says whether it is new and then the title; the description is the body, a comma and
    // the time. The body keeps its own full stop, hence "over., ".
    EXPECT_EQ(heard(u"notification-n1"_s),
              u"Unread: Over budget | Groceries is $12.40 over., "_s + time);
    EXPECT_TRUE(
            heard(u"notification-n2"_s).startsWith(u"Digest | You spent $310.00 this week., "_s))
            << heard(u"notification-n2"_s).toStdString();

    // Switches while the rows are shown. The word for unread changes, while the title stays as the
    // service sent it.
    useLanguage(u"es"_s);
    EXPECT_TRUE(heard(u"notification-n1"_s).startsWith(u"No leída: Over budget | "_s))
            << heard(u"notification-n1"_s).toStdString();
}

TEST_F(NotificationsSheetTest, TimesReadInTheChosenLanguage)
{
    // Set before the sheet is loaded, so the first reading tests a sheet that starts in Spanish
    // and the second one that is switched while open.
    useLanguage(u"es"_s);
    ASSERT_TRUE(showSheet());
    const QString time = m_view.text(u"notification-time"_s);
    // The start and the end of the text are enough to tell the language: "hace" stands before the
    // time in Spanish, "ago" after it in English.
    EXPECT_TRUE(time.startsWith(u"hace "_s)) << time.toStdString();
    useLanguage(u"en"_s);
    EXPECT_TRUE(m_view.text(u"notification-time"_s).endsWith(u" ago"_s));
}

} // namespace
