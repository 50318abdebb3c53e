/*
 * Tests the home screen's behaviour by building it over a home model that talks to a fake service,
 * then watching its sheets, its router, its signals and the requests that reach the service. A few
 * tests check static rules and row conversions on plain values; the rest use a fixture whose setup
 * installs a lock, a user store, a home model and last the screen that joins them. Most of those
 * tests act on the screen, stop a read halfway with a gate or a held request, look at the state in
 * between, then let it go on. User defaults, the translator and the shared stores belong to the
 * whole process, so setup and teardown must keep their order.
 */
#include "ViewModels/Dashboard/DashboardScreen.h"

#include "Models/TransactionChanges.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/OffboardedStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/UserStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/FakeNotifications.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/ScopedTimeZone.h"
#include "TestSupport/TestSession.h"
#include "TestSupport/VirtualClock.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Dashboard/DailyCheckIn.h"
#include "ViewModels/Dashboard/OnboardingChecklistSnooze.h"
#include "ViewModels/FakeCDRDisclosureService.h"
#include "ViewModels/ScreenWiring.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::Gate;
using TestSupport::notification;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

using Phase = ScreenState::Phase;
using Slot = DashboardScreen::ProgressSlot;

// Only a received empty list is empty: an awaited one shows placeholders, one that never came
// its failure, and rows held from an earlier answer stay through both.
TEST(DashboardSectionRulesTest, ASectionIsEmptyOnlyForAReceivedEmptyList)
{
    // Rows win over the answer: with 2 rows the phase is Ready whether the answer is awaited,
    // failed or received. With 0 rows the answer alone decides, which gives Loading, Failed and
    // Empty in turn.
    const struct
    {
        qsizetype count;
        AnswerState answer;
        Phase phase;
    } cases[] = {
            {0, AnswerState::waiting, Phase::Loading}, {0, AnswerState::failed, Phase::Failed},
            {0, AnswerState::received, Phase::Empty},  {2, AnswerState::waiting, Phase::Ready},
            {2, AnswerState::failed, Phase::Ready},    {2, AnswerState::received, Phase::Ready},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " rows, answer " << int(c.answer));
        ScreenState state([] {});
        // The failure text is handed over in all six cases, yet the state may show it only in the
        // Failed phase. The message check below therefore also proves that the text does not leak
        // into Loading, Empty or Ready.
        DashboardScreen::tellSection(state, c.count, c.answer, LocalizedText::fixed(u"Down."_s));
        EXPECT_EQ(state.phase(), c.phase);
        EXPECT_EQ(state.message(), c.phase == Phase::Failed ? u"Down."_s : QString());
    }
    // The first argument settles the slot when it is true, whatever the second says. The second
    // matters only when the first is false, where it chooses between the placeholder and no slot.
    EXPECT_EQ(DashboardScreen::progressSlot(true, true), Slot::Strip);
    EXPECT_EQ(DashboardScreen::progressSlot(true, false), Slot::Strip);
    EXPECT_EQ(DashboardScreen::progressSlot(false, true), Slot::Placeholder);
    EXPECT_EQ(DashboardScreen::progressSlot(false, false), Slot::None);
}

// Balance and number are optionals because the card must cope with an absent value as well as an
// empty or unreadable one. The default type is a raw code which the card shows under the plain
// label "Account", as the table below expects.
BankAccount account(std::optional<QString> balance, std::optional<QString> masked,
                    const QString &type = u"CHECKING_ACCT"_s)
{
    BankAccount account;
    account.id = u"acc"_s;
    account.accountName = u"Everyday"_s;
    account.accountType = type;
    account.balance = std::move(balance);
    account.maskedNumber = std::move(masked);
    account.currency = u"AUD"_s;
    account.isActive = true;
    return account;
}

TEST(HomeAccountCardTest, ReadsTheAccountsTextsAsTheCardShowsThem)
{
    // The tail keeps the last four digits, so "123456789" gives "••• 6789", while a shorter number
    // such as "42" is kept whole. An absent number and an empty one both give no tail, not bare
    // dots. Of the balances, "nan" and "-inf" count as no balance, and "-inf" is not negative
    // despite its sign.
    const struct
    {
        const char *name;
        BankAccount account;
        QString tail;
        QString type;
        bool hasBalance;
        bool isNegative;
    } cases[] = {
            {"nine digits", account(u"10"_s, u"123456789"_s), u"••• 6789"_s, u"Account"_s, true,
             false},
            {"two digits", account(u"0"_s, u"42"_s, u"credit_card"_s), u"••• 42"_s,
             u"Credit Card"_s, true, false},
            {"no number", account(u"-3.5"_s, std::nullopt, u"savings"_s), u""_s, u"Savings"_s, true,
             true},
            {"empty number", account(u"1"_s, u""_s, u"mortgage"_s), u""_s, u"Mortgage"_s, true,
             false},
            {"nan balance", account(u"nan"_s, std::nullopt), u""_s, u"Account"_s, false, false},
            {"inf balance", account(u"-inf"_s, std::nullopt), u""_s, u"Account"_s, false, false},
            {"absent balance", account(std::nullopt, std::nullopt), u""_s, u"Account"_s, false,
             false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto card = HomeAccountCard::from(c.account);
        EXPECT_EQ(card.maskedTail, c.tail);
        EXPECT_EQ(card.typeLabel, c.type);
        EXPECT_EQ(card.hasBalance, c.hasBalance);
        EXPECT_EQ(card.isNegative, c.isNegative);
    }
}

TEST(HomeAccountCardTest, AnUnreadableBalanceIsRedOnlyWhenTheOriginalBalanceIsNegative)
{
    for (const auto &[original, negative] :
         {std::pair {u"-20"_s, true}, std::pair {u"20"_s, false}, std::pair {u"nan"_s, false}}) {
        SCOPED_TRACE(original.toStdString());
        // The balance "x" is no number, so the card has no balance of its own and the red can come
        // only from the original amount: "-20" makes it negative, "20" does not. An original of
        // "nan" is as unreadable as the balance, so the card reports no original at all.
        auto unconverted = account(u"x"_s, std::nullopt);
        unconverted.originalBalance = original;
        unconverted.originalCurrency = u"EUR"_s;
        const auto card = HomeAccountCard::from(unconverted);
        EXPECT_FALSE(card.hasBalance);
        EXPECT_EQ(card.isNegative, negative);
        EXPECT_EQ(card.hasOriginal, original != u"nan"_s);
    }
}

// Leaves the description, merchant, category and income flag at their defaults. The fallback test
// depends on that bare state and adds one source of a name or a symbol at a time.
Transaction transaction(const QString &type, const QString &amount)
{
    Transaction transaction;
    transaction.id = u"tx"_s;
    transaction.transactionDate = u"2026-03-01T09:30:00Z"_s;
    transaction.amount = amount;
    transaction.transactionType = type;
    return transaction;
}

TEST(HomeTransactionRowTest, TheSignComesFromTheTypeAndTheAmountShowsAsItsMagnitude)
{
    // Only the type decides the sign: "debit" gives a minus even for "12.5", and "transfer" with
    // "-3" gives a plus and a magnitude of 3. An amount that cannot be read as a finite number,
    // including " 12" with its leading space, becomes 0 and still keeps the sign of its type.
    const struct
    {
        QString type;
        QString amount;
        QString sign;
        double magnitude;
    } cases[] = {
            {u"debit"_s, u"12.5"_s, u"-"_s, 12.5},  {u"debit"_s, u"-12.50"_s, u"-"_s, 12.5},
            {u"credit"_s, u"12.5"_s, u"+"_s, 12.5}, {u"transfer"_s, u"-3"_s, u"+"_s, 3},
            {u"debit"_s, u"nan"_s, u"-"_s, 0},      {u"credit"_s, u"inf"_s, u"+"_s, 0},
            {u"debit"_s, u" 12"_s, u"-"_s, 0},
    };
    for (const auto &c : cases) {
        // The outer QString turns the joined text into a real string first. Where Qt is built to
        // join strings lazily, the plus signs yield a builder object that has no toStdString.
        SCOPED_TRACE(QString(c.type + u' ' + c.amount).toStdString());
        const auto row = HomeTransactionRow::from(transaction(c.type, c.amount));
        EXPECT_EQ(row.sign, c.sign);
        // Exact comparison of doubles is sound here because 12.5, 3 and 0 all have exact binary
        // forms. An amount such as 0.1 added to the table would rest on rounding being the same on
        // both sides.
        EXPECT_EQ(row.magnitude, c.magnitude);
        EXPECT_EQ(row.isDebit, c.type == u"debit"_s);
    }
}

TEST(HomeTransactionRowTest, NamesSymbolsAndTintsFallBackInOrder)
{
    // Each sample copies an earlier one and adds to it, so a changed result can be traced to the
    // added fields. The merchant sample still carries the description, which shows that the
    // merchant's name goes before it.
    auto plain = transaction(u"debit"_s, u"1"_s);
    auto described = plain;
    described.description = u"Card payment"_s;
    auto merchant = described;
    merchant.merchantName = u"Corner Shop"_s;
    merchant.category = u"groceries"_s;
    auto income = plain;
    income.isIncome = true;
    income.category = u"groceries"_s;

    const auto plainRow = HomeTransactionRow::from(plain);
    EXPECT_FALSE(plainRow.hasName);
    EXPECT_EQ(plainRow.symbol, u"creditcard.fill"_s);
    // An invalid colour is how a row says that it has no tint of its own. A known category such as
    // "groceries" supplies both a tint and a symbol, as the merchant row shows.
    EXPECT_FALSE(plainRow.tintLight.isValid());
    EXPECT_EQ(HomeTransactionRow::from(described).name, u"Card payment"_s);
    const auto merchantRow = HomeTransactionRow::from(merchant);
    EXPECT_EQ(merchantRow.name, u"Corner Shop"_s);
    EXPECT_TRUE(merchantRow.tintLight.isValid());
    EXPECT_NE(merchantRow.symbol, u"creditcard.fill"_s);
    const auto incomeRow = HomeTransactionRow::from(income);
    // Being income goes before the category for the symbol: this row has the category "groceries"
    // too, yet takes the arrow. The sign does not follow the income flag, so a debit marked as
    // income still shows a minus.
    EXPECT_EQ(incomeRow.symbol, u"arrow.down.circle.fill"_s);
    EXPECT_EQ(incomeRow.sign, u"-"_s);
}

TEST(OnboardingChecklistSnoozeTest, SnoozesForSevenDaysAndOnlyAStoredDateLaterThanNowCounts)
{
    TestSupport::ScopedPreferences preferences;
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    EXPECT_FALSE(OnboardingChecklistSnooze::isSnoozed(now));

    OnboardingChecklistSnooze::snooze(now);
    // Seven days are 7 x 86400 = 604800 seconds. One second before that the snooze still holds,
    // and at exactly 604800 it is over, because the stored end has to be strictly later than the
    // moment asked about.
    EXPECT_TRUE(OnboardingChecklistSnooze::isSnoozed(now.addSecs(604799)));
    EXPECT_FALSE(OnboardingChecklistSnooze::isSnoozed(now.addSecs(604800)));

    // Neither value is stored as a date, so neither may snooze the checklist, even though the text
    // spells a day far ahead of now. Reading these values through a lenient conversion would hide
    // the checklist from a user who never dismissed it.
    for (const QVariant &notADate : {QVariant(u"2099-01-01"_s), QVariant(4102444800.0)}) {
        UserDefaults::standard()->set(QString(OnboardingChecklistSnooze::key), notADate);
        EXPECT_FALSE(OnboardingChecklistSnooze::isSnoozed(now));
    }
}

// The screen over a home model that talks to the fake service, an inbox of the test's own and
// stores and a router of its own, in English until the test switches language.
class DashboardScreenTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // The setting must be written before the lock is made, since the locked fixture counts on
        // the lock being shut from its first moment. It is written in the unlocked case too, so
        // that a value left in the defaults cannot decide.
        UserDefaults::standard()->set(AppLock::enabledKey, lockedAtStart);
        m_lock = TestSupport::makeLock();
        // A fresh user store goes in before the home model and the screen are made. dependencies()
        // reads the shared store when it is called, so a later swap would leave the screen holding
        // the old one.
        UserStore::setShared(std::make_shared<UserStore>());
        m_home = DashboardViewModel::create(m_server.client(), [] { return true; });
        m_screen = std::make_unique<DashboardScreen>(dependencies());
    }

    // Builds a new set on each call, but around the same home, inbox, router, lock and stores, so
    // a second screen made from it acts on the same state as m_screen. Tests that need a clock, a
    // sleep, a disclosure service or a test switch set that field on the returned value. The
    // currency callback captures the fixture, so no screen made from the set may outlive it.
    DashboardScreen::Dependencies dependencies()
    {
        return {.home = m_home,
                .notifications = m_inbox,
                .router = m_router,
                .lock = m_lock,
                .appState = m_appState,
                .recurring = RecurringExpenseStore::shared(),
                .users = UserStore::shared(),
                .offboarded = OffboardedStore::shared(),
                .changes = m_changes,
                .goals = nullptr,
                .loadCurrency = [this]() -> QCoro::Task<> {
                    steps << u"currency"_s;
                    co_return;
                },
                .refreshBankConnection = []() -> QCoro::Task<> { co_return; },
                .coins = CoinStore::shared()};
    }

    void TearDown() override
    {
        // A home load the screen started reads the cache on a worker and goes on to the shared
        // stores: it ends while this test's client and stores are still installed.
        TestSupport::runUntil([this] { return !m_home->isLoading() && !m_home->isRefreshing(); });
        // The screen goes after home has come to rest and before the base class tears the language
        // down, so that it does not live through that teardown as a listener.
        m_screen.reset();
        // A daily challenge's model the screen let go of without a sheet goes on the loop's next
        // turn; left for a later test, it would answer that test's switch of language through this
        // test's client, which is gone by then.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LanguageTest::TearDown();
    }

    // As the settings switch it, live.
    static void switchTo(const QString &choice)
    {
        // The choice is stored before the refresh, so that the refresh has the new language to
        // pick up.
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    }

    // SetUp reads this, so a derived fixture has to set it before it calls the base SetUp;
    // afterwards it has no effect on the lock.
    bool lockedAtStart = false;
    ClientOverFake m_server;
    // Its initialiser uses m_server, so it must stay declared below it: members are built in the
    // order of declaration and destroyed in reverse, which also keeps the client alive longer than
    // the stores.
    TestSupport::HomeStores m_stores {m_server.client()};
    // Shared with each screen a test makes. One test counts the owners to prove that a screen that
    // has gone holds home no longer, so the fixture must keep no second copy.
    std::shared_ptr<DashboardViewModel> m_home;
    std::shared_ptr<TestSupport::FakeNotifications> m_inbox
            = std::make_shared<TestSupport::FakeNotifications>();
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<AppLock> m_lock;
    std::shared_ptr<MacAppState> m_appState = std::make_shared<MacAppState>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    std::unique_ptr<DashboardScreen> m_screen;
    // Filled by the currency callback alone; a test reads it to learn whether, and how many times,
    // the currency was loaded.
    QStringList steps;
};

TEST_F(DashboardScreenTest, StartUpTakesThePendingChallengesThenCurrencyHomeInboxAndPrompt)
{
    m_router->setShowChallenges(true);
    // The gate stops the start-up inside the inbox's page read. That leaves a steady moment in
    // which everything due before the inbox must be done and everything due after it must not.
    m_inbox->pageGate = std::make_shared<Gate>();

    auto startUp = m_screen->startUp();
    EXPECT_TRUE(m_screen->sheets()->showChallenges());
    EXPECT_FALSE(m_router->showChallenges());
    // One waiter at the gate means the start-up has come as far as the inbox. The assert matters:
    // without that halt the checks below would look at some other moment.
    ASSERT_TRUE(runUntil([&] { return m_inbox->pageGate->waiting() == 1; }));
    // The inbox loads only once the home data has landed.
    EXPECT_TRUE(m_home->hasLoaded());
    EXPECT_FALSE(m_home->isLoading());
    EXPECT_FALSE(m_home->accounts().isEmpty());
    EXPECT_EQ(steps, (QStringList {u"currency"_s}));
    // The daily prompt is decided once the inbox has loaded.
    EXPECT_FALSE(m_home->activeDailyChallenges().isEmpty());
    EXPECT_FALSE(m_screen->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));

    m_inbox->pageGate->open();
    // Opening the gate only lets the read go on; the task has to be run to its end before the
    // prompt and the full list of calls can be judged.
    runTask(std::move(startUp));
    EXPECT_TRUE(m_screen->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));
    EXPECT_EQ(m_inbox->calls, (QStringList {u"page"_s, u"count"_s}));
}

TEST_F(DashboardScreenTest, RefreshReloadsHomeThenMarksTagTotalsStaleThenCountsTheUnread)
{
    runTask(m_home->load());
    // Two halts split the refresh into its three steps. The held accounts request shows that
    // nothing else has begun while home reads, and the gate on the count shows that the tag totals
    // were marked stale before the unread were counted.
    m_inbox->countGate = std::make_shared<Gate>();
    m_server.holdNext("GET", "bank/accounts/");

    auto refresh = m_screen->refresh();
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 0);
    EXPECT_TRUE(m_inbox->calls.isEmpty());

    m_server.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return m_inbox->countGate->waiting() == 1; }));
    EXPECT_EQ(m_changes->tagTotalsStaleCount(), 1);
    // Home has finished refreshing while the count still hangs, so a slow inbox does not keep home
    // looking busy.
    EXPECT_FALSE(m_home->isRefreshing());
    m_inbox->countGate->open();
    runTask(std::move(refresh));
    EXPECT_EQ(m_inbox->calls, QStringList {u"count"_s});
}

// A snapshot changes a dozen of home's values one after another: the sections, the net worth
// card and the progress strip are each told once, when it has landed whole, and find it whole.
// (The user's profile, which the user service publishes as it comes, is news of its own.)
TEST_F(DashboardScreenTest, ALandingSnapshotIsToldOnceToEachPartAndWhole)
{
    runTask(m_home->load());
    ASSERT_FALSE(m_home->accounts().isEmpty());
    QSignalSpy card(m_screen->netWorth(), &NetWorthCardModel::changed);
    QSignalSpy strip(m_screen->progress(), &ProgressStripModel::changed);
    bool landing = false;
    // Notes that the accounts changed while home was in the middle of taking in a snapshot.
    // Sections told before that moment are left out of the count below, because they may come from
    // the user's profile alone.
    QObject::connect(m_home.get(), &DashboardViewModel::accountsChanged, m_screen.get(),
                     [&] { landing = landing || m_home->isLanding(); });
    int sectionsTold = 0;
    // Starts at -1, which no row count can be, so a handler that is never called cannot pass for a
    // list with no rows.
    qsizetype rowsSeen = -1;
    QObject::connect(m_screen.get(), &DashboardScreen::sectionsChanged, m_screen.get(), [&] {
        if (!landing)
            return;
        ++sectionsTold;
        // Checked inside the handler because the promise is about the moment of the signal:
        // whoever hears it may read home and the rows at once and find them in step. After the
        // refresh the same check would hold even if the signal came too early.
        EXPECT_FALSE(m_home->isLanding());
        rowsSeen = m_screen->transactionRows()->rowCount();
    });

    runTask(m_home->refresh());

    EXPECT_TRUE(landing);
    EXPECT_EQ(sectionsTold, 1);
    EXPECT_EQ(card.count(), 1);
    EXPECT_EQ(strip.count(), 1);
    EXPECT_EQ(rowsSeen, m_home->recentTransactions().size());
    EXPECT_EQ(m_screen->accountCount(), m_home->accounts().size());
}

TEST_F(DashboardScreenTest, ActivationReloadsTheListWhileTheInboxIsOpenAndOnlyCountsOtherwise)
{
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "inbox open" : "inbox closed");
        m_inbox->calls.clear();
        if (open)
            m_screen->openNotifications();
        else
            m_screen->sheets()->close(HomeSheets::Sheet::Notifications);
        // Going inactive first makes the next line a real change to active, in the second round as
        // well, where the state was left active by the first.
        m_appState->setActive(false);
        m_appState->setActive(true);
        // The count is the last call in both cases, so waiting for it also waits for the page read
        // of an open inbox. Waiting for the page would never end for the closed one.
        runUntil([&] { return m_inbox->calls.contains(u"count"_s); });
        const QStringList expected
                = open ? QStringList {u"page"_s, u"count"_s} : QStringList {u"count"_s};
        EXPECT_EQ(m_inbox->calls, expected);
    }
}

// Home outlives its screen, but what it still reads when the screen goes is cancelled at the
// wire, lands nothing and holds home no longer; the next load reads anew.
TEST_F(DashboardScreenTest, TheScreensEndCancelsWhatHomeStillReads)
{
    runTask(m_home->load());
    const QList<BankAccount> accounts = m_home->accounts();
    m_server.holdNext("GET", "bank/accounts/");
    auto refreshing = m_screen->refresh();
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);

    m_screen.reset();
    // The close is seen from the service's side, which proves that the request itself was dropped
    // and not merely that its answer was ignored.
    EXPECT_TRUE(runUntil([&] { return m_server.fake.wasClosedByClient(*held); }));
    // The refresh outlives the screen that started it, so its task must still come to an end
    // cleanly. Home must then no longer report itself as refreshing, or the next load could be
    // taken for one already under way.
    runTask(std::move(refreshing));
    EXPECT_FALSE(m_home->isRefreshing());
    EXPECT_EQ(m_home->accounts().size(), accounts.size()) << "nothing of the cancelled read lands";
    // One owner means that only the fixture's pointer is left: neither the screen nor a suspended
    // read still holds home. It is awaited because the last holder may let go on a later turn of
    // the event loop.
    EXPECT_TRUE(runUntil([&] { return m_home.use_count() == 1; }));
    runTask(m_home->load());
    // Three requests in all: the first load, the refresh that was cancelled, and the load just
    // made. A count of 2 would mean that the last load was answered without asking the service.
    EXPECT_EQ(m_server.fake.requestCount("GET", "bank/accounts/"), 3U);
}

// A challenge's detail opened from home reads nothing itself: it takes its challenge's texts from
// the snapshot home asks for again in the new language, keeps them while that is on its way and
// when it fails, and the screen's end cancels the read at the wire.
TEST_F(DashboardScreenTest, AChallengesDetailOpenedFromHomeFollowsASwitchOfLanguage)
{
    // One way of opening a detail, with the answer that feeds it. The index is the challenge's
    // position in the demo file and must point at the same challenge that the opener looks up by
    // slug or id, otherwise the Spanish texts land on another one. The two kinds of challenge also
    // name their text fields differently.
    struct Case
    {
        const char *name;
        const char *path;
        const char *file;
        int index;
        std::function<ChallengeDetailModel *(DashboardScreen &)> open;
        nlohmann::json spanish;
        QString title;
        QString blurb;
    };
    const Case cases[] {
            {"to join",
             "user/challenges/available/",
             "user-challenges-available.json",
             1,
             [](DashboardScreen &screen) { return screen.joinableDetail(u"no_spend_weekend"_s); },
             {{"name", "Fin de semana sin gastos"},
              {"description", "Pasa el sábado y el domingo sin comprar nada."}},
             u"Fin de semana sin gastos"_s,
             u"Pasa el sábado y el domingo sin comprar nada."_s},
            {"joined",
             "user/challenges/active/",
             "user-challenges-active.json",
             8,
             [](DashboardScreen &screen) {
                 return screen.activeDetail(u"user-challenge-takeaway"_s);
             },
             {{"challengeName", "Comida para llevar por debajo de $60"},
              {"challengeDescription", "Gasta menos de $60 en comida para llevar."}},
             u"Comida para llevar por debajo de $60"_s,
             u"Gasta menos de $60 en comida para llevar."_s},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        switchTo(u"en"_s);
        // A new screen is needed for each case, because each one ends by destroying the screen it
        // used.
        m_screen = std::make_unique<DashboardScreen>(dependencies());
        runTask(m_home->load());
        ChallengeDetailModel *detail = item.open(*m_screen);
        ASSERT_TRUE(detail);
        const QString english = detail->title();
        const QString englishBlurb = detail->blurb();
        nlohmann::json spanish = m_server.fake.demo(item.file);
        // Merges only the given texts into one entry, so the id, the dates and the other
        // challenges stay as they were. The detail can then change its wording for no reason but
        // the new language.
        spanish[item.index].update(item.spanish);
        // Requests are counted from here on, since the number already made depends on the loads
        // before, including those of the previous case.
        const std::size_t asked = m_server.fake.requestCount("GET", item.path);

        Fake::Answer held = Fake::Answer::json(spanish);
        held.held = true;
        m_server.fake.script("GET", item.path, held);
        switchTo(u"es"_s);
        auto waiting = m_server.heldRequest();
        ASSERT_TRUE(waiting);
        // The header shows that the request went out after the language had changed, and not
        // merely that the answer happens to be Spanish.
        EXPECT_EQ(m_server.fake.requestsTo("GET", item.path).back().header("Accept-Language"),
                  "es");
        EXPECT_EQ(detail->title(), english);
        EXPECT_EQ(detail->blurb(), englishBlurb);
        m_server.fake.release(*waiting);
        ASSERT_TRUE(runUntil([&] { return !m_home->isRefreshing(); }));
        EXPECT_EQ(detail->title(), item.title);
        EXPECT_EQ(detail->blurb(), item.blurb);

        // The second switch meets a failure on purpose. The language is now English while the
        // detail stays Spanish, which is accepted: an older text is better than an empty detail.
        m_server.fake.script("GET", item.path, Fake::Answer::json({{"detail", "down"}}, 500));
        switchTo(u"en"_s);
        ASSERT_TRUE(runUntil([&] {
            // Two more than before: the held Spanish read and this failed one. The refresh must
            // also be over, as only then is it certain that the failure did not touch the texts.
            return m_server.fake.requestCount("GET", item.path) == asked + 2
                    && !m_home->isRefreshing();
        }));
        EXPECT_EQ(detail->title(), item.title) << "a failed read keeps what the detail shows";

        m_server.holdNext("GET", item.path);
        switchTo(u"es"_s);
        waiting = m_server.heldRequest();
        ASSERT_TRUE(waiting);
        m_screen.reset();
        EXPECT_TRUE(runUntil([&] { return m_server.fake.wasClosedByClient(*waiting); }));
        EXPECT_TRUE(runUntil([&] { return !m_home->isRefreshing(); }));
    }
}

// The service words the notifications in the language the request asks for: an open inbox reads
// its page again when the language changes, in place of a read in the old one; a closed inbox
// reads it when it opens; and the read the screen leaves behind is cancelled with it.
TEST_F(DashboardScreenTest, ANewLanguageReadsAnOpenInboxAgainAndTheScreensEndCancelsTheRead)
{
    // Sends the translator's signal by hand without changing the language, so the test covers only
    // what the screen does when told of new translations.
    const auto switchLanguage = [] {
        Q_EMIT AppTranslator::shared()->translationsInstalled();
    };
    switchLanguage();
    EXPECT_TRUE(m_inbox->calls.isEmpty());

    m_screen->openNotifications();
    m_inbox->pageGate = std::make_shared<Gate>();
    switchLanguage();
    switchLanguage();
    // Both page reads come from the two signals: opening the sheet through the screen records no
    // call of its own here. The gate keeps the first read waiting, so the second signal finds a
    // read to replace.
    ASSERT_EQ(m_inbox->calls, (QStringList {u"page"_s, u"page"_s}));
    EXPECT_TRUE(m_inbox->pageTokens.at(0).isCancelled()) << "the read in the old language";
    EXPECT_FALSE(m_inbox->pageTokens.at(1).isCancelled());
    m_screen.reset();
    EXPECT_TRUE(m_inbox->pageTokens.at(1).isCancelled());
    // Lets the reads still waiting at the gate run to their end after the screen has gone, which
    // they must survive.
    m_inbox->pageGate->open();
}

TEST_F(DashboardScreenTest, RouterRequestsAreTakenOnChangeOnlyAndEachPushesOnce)
{
    // A request pending when the screen is made is not the watchers' to take.
    m_screen.reset();
    m_router->setShowTransactions(true);
    m_screen = std::make_unique<DashboardScreen>(dependencies());
    QSignalSpy challenges(m_screen.get(), &DashboardScreen::challengesRequested);
    QSignalSpy transactions(m_screen.get(), &DashboardScreen::transactionsRequested);
    EXPECT_FALSE(m_screen->sheets()->showTransactions());
    EXPECT_TRUE(m_router->showTransactions());
    // Withdrawing the pending request is a change as well, but a change to false asks for nothing
    // and must not push.
    m_router->setShowTransactions(false);
    EXPECT_EQ(transactions.count(), 0);

    m_router->setShowChallenges(true);
    EXPECT_TRUE(m_screen->sheets()->showChallenges());
    EXPECT_FALSE(m_router->showChallenges());
    EXPECT_EQ(challenges.count(), 1);
    m_router->setShowTransactions(true);
    EXPECT_TRUE(m_screen->sheets()->showTransactions());
    EXPECT_FALSE(m_router->showTransactions());
    EXPECT_EQ(transactions.count(), 1);

    // Asked for again while they stand, neither is pushed twice.
    m_router->setShowChallenges(true);
    m_router->setShowTransactions(true);
    // The router's flags are cleared even though nothing is pushed. A flag left standing would
    // make the next true no change at all, and that request would be lost.
    EXPECT_FALSE(m_router->showChallenges() || m_router->showTransactions());
    EXPECT_EQ(challenges.count(), 1);
    EXPECT_EQ(transactions.count(), 1);

    // Back from the pushed screen, a new request pushes it again.
    m_screen->sheets()->setShowChallenges(false);
    // The push is guarded by the sheets' own flag, not by the router. Clearing that flag, as the
    // line above does, is what allows the same request to push again.
    m_router->setShowChallenges(true);
    EXPECT_TRUE(m_screen->sheets()->showChallenges());
    EXPECT_EQ(challenges.count(), 2);
}

// A goal made from home pushes its own detail, with its id, and stands over the sections until
// its detail goes.
TEST_F(DashboardScreenTest, AGoalJustMadePushesItsDetailOnce)
{
    QSignalSpy pushed(m_screen.get(), &DashboardScreen::goalDetailRequested);
    // An empty id is no goal: it pushes nothing and does not block the goal that follows.
    m_screen->openGoalDetail(QString());
    EXPECT_EQ(pushed.count(), 0);
    m_screen->openGoalDetail(u"g1"_s);
    m_screen->openGoalDetail(u"g1"_s);
    ASSERT_EQ(pushed.count(), 1);
    EXPECT_EQ(pushed.first().first().toString(), u"g1"_s);
    // The shown goal counts as something standing over home, so anyShown() is true without any
    // sheet being open. Clearing the goal below is also what lets the same id be pushed a second
    // time.
    EXPECT_TRUE(m_screen->sheets()->anyShown());

    m_screen->sheets()->setShownGoal(QString());
    m_screen->openGoalDetail(u"g1"_s);
    EXPECT_EQ(pushed.count(), 2);
}

TEST_F(DashboardScreenTest, AnotherSidebarEntryClosesTheRewardsSheet)
{
    m_screen->openRewards();
    // Entry 0 is home itself, so choosing it leaves the sheet alone; only a move to another entry
    // closes it.
    m_router->setSelection(0);
    EXPECT_TRUE(m_screen->sheets()->isShown(HomeSheets::Sheet::Rewards));
    m_router->setSelection(1);
    EXPECT_FALSE(m_screen->sheets()->isShown(HomeSheets::Sheet::Rewards));
}

// What home celebrates while a sheet covers it waits for the sheets to go, so that the confetti
// and the streak banner never spend the time they stand unseen.
TEST_F(DashboardScreenTest, CelebrationsWaitWhileASheetCoversHome)
{
    // Today's check-in is made: each load reads only the profile scripted for it, never the
    // service's own answer after a check-in, whose streak has grown by the day.
    ASSERT_TRUE(UserDefaults::standard()->set(DailyCheckIn::lastCheckInKey,
                                              DayClock::shared()->today().startOfDay()));
    nlohmann::json profile = m_server.fake.demo("user-gamification-profile.json");
    // Two loads take the streak from 6 to 7, so that it reaches the milestone while home is
    // watching. The assert below guards the setup: without a milestone the quiet banner would
    // prove nothing.
    for (const int streak : {6, 7}) {
        profile["streakDays"] = streak;
        m_server.fake.script("GET", "user/gamification/", Fake::Answer::json(profile));
        runTask(m_home->load());
    }
    ASSERT_EQ(m_home->streakMilestone(), 7);
    m_home->setShowCheckInConfetti(true);
    HomeCelebrationState &celebrations = *m_screen->celebrations();
    // The spies start once the milestone and the confetti are set, so they count only covering and
    // uncovering: one change each way, two in all for the banner and for the confetti.
    QSignalSpy bannerChanges(&celebrations, &HomeCelebrationState::bannerChanged);
    QSignalSpy confettiChanges(&celebrations, &HomeCelebrationState::showsCheckInConfettiChanged);

    celebrations.setCovered(true);
    EXPECT_EQ(celebrations.banner(), HomeCelebrationState::Celebration::Quiet);
    EXPECT_FALSE(celebrations.showsCheckInConfetti());
    // Covering hides what is shown but does not use it up in home, which is why both celebrations
    // can return once the cover is lifted.
    EXPECT_TRUE(m_home->showCheckInConfetti()) << "the model keeps it until it is dismissed";

    celebrations.setCovered(false);
    EXPECT_EQ(celebrations.banner(), HomeCelebrationState::Celebration::StreakMilestone);
    EXPECT_TRUE(celebrations.showsCheckInConfetti());
    EXPECT_EQ(bannerChanges.size(), 2);
    EXPECT_EQ(confettiChanges.size(), 2);
}

// The current-quest card opens the goals on the goal the quest is a step towards, not on
// whichever goal comes first.
TEST_F(DashboardScreenTest, TheQuestCardOpensTheGoalsOnItsOwnGoal)
{
    runTask(m_home->load());
    ASSERT_TRUE(m_home->currentQuest());
    m_screen->openQuestGoal();
    // The three checks belong together: the section, the segment within it and the goal. With only
    // the first two right, the user would land on the list without the quest's goal opened.
    EXPECT_EQ(m_router->selection(), MainSection::budgets);
    EXPECT_EQ(m_router->budgetsSegment(), TabRouter::BudgetsSegment::goals);
    EXPECT_EQ(m_router->goalToOpen(), u"goal-5c08"_s) << "the laptop goal";
}

// The flag is set before the base SetUp runs, because that is where the lock setting is written
// and the lock and the screen are made.
class LockedDashboardScreenTest : public DashboardScreenTest
{
protected:
    void SetUp() override
    {
        lockedAtStart = true;
        DashboardScreenTest::SetUp();
    }
};

TEST_F(LockedDashboardScreenTest, ABadgeAskedForWhileLockedOpensRewardsOnlyAfterUnlocking)
{
    ASSERT_TRUE(m_lock->isLocked());
    m_router->setBadgeToOpen(u"first-budget"_s);
    m_screen->appear();
    EXPECT_FALSE(m_screen->sheets()->isShown(HomeSheets::Sheet::Rewards));
    // The request stays with the router while the lock is shut. It has to be kept there, not
    // dropped, as nothing would ask for the badge again after unlocking.
    EXPECT_EQ(m_router->badgeToOpen(), u"first-budget"_s);

    HomeSheets *sheets = m_screen->sheets();
    QSignalSpy presented(sheets, &HomeSheets::presented);
    // A sheet may count as shown without having been presented; the presented signal needs this
    // permission as well. The spy above is in place first, so the one presentation after unlocking
    // is caught.
    sheets->setPresentable(true);
    ASSERT_TRUE(runTask(m_lock->unlock()));
    EXPECT_TRUE(sheets->isShown(HomeSheets::Sheet::Rewards));
    ASSERT_EQ(presented.size(), 1);
    // The signal's second argument is the map of values the sheet starts with, here the badge to
    // open. The first argument is the sheet itself.
    EXPECT_EQ(presented.at(0).at(1).toMap().value(u"openBadgeID"_s), u"first-budget"_s);
    EXPECT_FALSE(m_router->badgeToOpen());

    // The badge goes with the sheet: the strip opens rewards at none.
    sheets->dismissed(HomeSheets::Sheet::Rewards);
    m_screen->openRewards();
    ASSERT_EQ(presented.size(), 2);
    EXPECT_EQ(presented.at(1).at(1).toMap().value(u"openBadgeID"_s), QString());
}

TEST_F(DashboardScreenTest, AnInboxTapMarksReadAtOnceAndClosesOnlyForARouteTheRouterKnows)
{
    const struct
    {
        const char *name;
        NotificationItem item;
        bool closes;
        // Each case starts from entry 3, so an expected 3 means that the tap moved nothing. That
        // is the outcome for an unknown route and for no route, and in both the inbox stays open.
        int selection;
        // An unread item is marked read whatever its route. The item that is already read,
        // "recurring entry", expects no call, so reading it again costs no request.
        QStringList calls;
        // The budget the router is to open; none for the section alone.
        std::optional<QString> budget = std::nullopt;
    } cases[] = {
            {"one budget",
             [] {
                 // The budget id sits in the item's optional data, which exists here because the
                 // item was made with a route. Hence the small function: the id must be set after
                 // the item is made but before the table takes it.
                 NotificationItem item = notification(u"6"_s, false, u"budgets"_s);
                 item.data->budgetId = u"b-transport"_s;
                 return item;
             }(),
             true,
             1,
             {u"markRead:6"_s},
             u"b-transport"_s},
            {"unread budgets",
             notification(u"1"_s, false, u"budgets"_s),
             true,
             1,
             {u"markRead:1"_s}},
            {"roundups lead home",
             notification(u"2"_s, false, u"roundups"_s),
             true,
             0,
             {u"markRead:2"_s}},
            {"recurring entry",
             notification(u"3"_s, true, u"recurring"_s),
             true,
             TabRouter::recurringEntry,
             {}},
            {"unknown route",
             notification(u"4"_s, false, u"nowhere"_s),
             false,
             3,
             {u"markRead:4"_s}},
            {"no route", notification(u"5"_s, false), false, 3, {u"markRead:5"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_inbox->page = {c.item};
        // The tap names its item by id alone, so the inbox must hold the item first. The reload's
        // own calls are cleared afterwards, which leaves only those that the tap causes.
        runTask(m_screen->inbox()->reload());
        m_inbox->calls.clear();
        m_router->setSelection(3);
        // Clears the budget left by the previous case. Without this the first case's "b-transport"
        // would still stand and spoil the cases that expect none.
        m_router->setBudgetToOpen(std::nullopt);

        EXPECT_EQ(m_screen->openInboxItem(c.item.id), c.closes);
        EXPECT_EQ(m_router->selection(), c.selection);
        EXPECT_EQ(m_router->budgetToOpen(), c.budget);
        EXPECT_EQ(m_inbox->calls, c.calls);
    }
}

TEST_F(DashboardScreenTest, ConnectingABankIsRecordedWithItsEntryAndOpensTheSheet)
{
    TestSupport::RecordingAnalyticsClient::Installation analytics;
    for (const QString &entry : {u"accounts_row"_s, u"transactions_row"_s}) {
        // Closing first makes each round prove its own opening; otherwise the second entry would
        // pass on the sheet left by the first.
        m_screen->sheets()->close(HomeSheets::Sheet::ConnectBank);
        m_screen->connectBank(entry);
        EXPECT_TRUE(m_screen->sheets()->isShown(HomeSheets::Sheet::ConnectBank));
        EXPECT_EQ(analytics.client().captures.last().event, u"dashboard_connect_bank_tapped"_s);
        EXPECT_EQ(analytics.client().captures.last().properties.value(u"entry"_s), entry);
    }
    // The checklist's "connect" step is recorded as the same kind of tap but names its own entry,
    // so the ways in can be told apart.
    m_screen->openChecklistStep(u"connect"_s);
    EXPECT_EQ(analytics.client().captures.last().properties.value(u"entry"_s), u"checklist"_s);
}

TEST_F(DashboardScreenTest, ChecklistStepsOpenWhatTheirRouteNamesAndOthersDoNothing)
{
    m_screen->openChecklistStep(u"budgets"_s);
    EXPECT_TRUE(m_screen->sheets()->isShown(HomeSheets::Sheet::BudgetSetup));
    m_screen->openChecklistStep(u"plan"_s);
    EXPECT_EQ(m_router->selection(), 2);
    m_screen->openChecklistStep(u"goals"_s);
    EXPECT_EQ(m_router->selection(), 1);
    EXPECT_EQ(m_router->budgetsSegment(), TabRouter::BudgetsSegment::goals);
    // Back to home first, so that a step which wrongly moved the router would show. "Budgets" with
    // a capital matches no route: names are compared by exact case, and an unknown one is ignored.
    m_router->setSelection(0);
    m_screen->openChecklistStep(u"Budgets"_s);
    EXPECT_EQ(m_router->selection(), 0);
    EXPECT_FALSE(m_screen->sheets()->isShown(HomeSheets::Sheet::ConnectBank));
}

TEST_F(DashboardScreenTest, TheNextBillCountsItsDueDayAgainWhenTheClockPassesMidnight)
{
    QDateTime now(QDate(2026, 12, 18), QTime(23, 59));
    // The clock reads the local variable by reference, so assigning to it moves the time. The
    // screen hears of the move only through check(), which each step below therefore has to call.
    const auto clock = std::make_shared<DayClock>([&] { return now; });
    DashboardScreen::Dependencies withClock = dependencies();
    withClock.clock = clock;
    DashboardScreen screen(withClock);
    RecurringExpense bill {.id = QUuid::createUuid(),
                           .merchantName = u"City Water"_s,
                           .averageAmount = u"42.50"_s,
                           .frequency = RecurringFrequency::monthly,
                           .nextExpected = u"2026-12-20"_s};
    // The bill goes into the shared store that dependencies() handed to the screen, so it reaches
    // the next-bill row without a load of home.
    RecurringExpenseStore::shared()->apply({.expenses = {bill}});
    const auto dueLabel = [&] {
        return screen.nextBill()->get(0).value(u"dueLabel"_s).toString();
    };
    // Days are counted by the calendar, not by hours. At 23:59 on the 18th, a bill due on the 20th
    // is two days off; two seconds past that midnight's eve, at 00:00:01 on the 19th, it is due
    // tomorrow.
    EXPECT_EQ(dueLabel(), u"In 2 days"_s);
    now = QDateTime(QDate(2026, 12, 19), QTime(0, 0, 1));
    clock->check();
    EXPECT_EQ(dueLabel(), u"Tomorrow"_s);
    now = QDateTime(QDate(2026, 12, 20), QTime(8, 0));
    clock->check();
    EXPECT_EQ(dueLabel(), u"Today"_s);
}

TEST_F(DashboardScreenTest, DismissingTheChecklistSnoozesItAndTakesItAwayAtOnce)
{
    EXPECT_FALSE(m_screen->onboardingDismissed());
    m_screen->dismissChecklist();
    // Read straight after the call with no load in between, since the checklist must vanish on the
    // tap. The stored snooze is checked as well, because that is what a later screen can go by.
    EXPECT_TRUE(m_screen->onboardingDismissed());
    EXPECT_TRUE(OnboardingChecklistSnooze::isSnoozed());
    EXPECT_FALSE(m_screen->showsChecklist());
}

TEST_F(DashboardScreenTest, CardsShowActiveAccountsWhileTheHeaderCountsThemAll)
{
    runTask(m_home->load());
    // Checks the model against the rules of Qt's item models and aborts on a breach, which catches
    // faults in the rows that comparing the count alone would miss.
    QAbstractItemModelTester tester(m_screen->accountCards(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    qsizetype active = 0;
    for (const auto &account : m_home->accounts())
        active += account.isActive;
    EXPECT_EQ(m_screen->accountCount(), m_home->accounts().size());
    EXPECT_EQ(m_screen->accountCards()->count(), active);
    EXPECT_EQ(m_screen->accountsState()->phase(), Phase::Ready);
    EXPECT_LE(m_screen->recurringRows()->count(), HomeCards::recurringRowLimit);
}

// The id doubles as the challenge's name, and the slug is what the path of a completion request
// carries. Without a destination the key is left out altogether, not sent as null, which is the
// case the goals challenge relies on.
nlohmann::json dashboardScreenDaily(const char *id, const char *slug, const char *type,
                                    const char *interaction,
                                    std::optional<const char *> destination)
{
    nlohmann::json challenge = {{"id", id},
                                {"challengeName", id},
                                {"challengeDescription", ""},
                                {"challengeType", type},
                                {"challengeSlug", slug},
                                {"progress", "0"},
                                {"targetValue", "1"},
                                {"status", "active"},
                                {"enrolledAt", "2025-06-05T00:00:00Z"},
                                {"expiresAt", "2030-05-01T23:59:59Z"},
                                {"xpReward", 5},
                                {"coinReward", 1},
                                {"interaction", interaction},
                                {"isDaily", true}};
    if (destination)
        challenge["destination"] = *destination;
    return challenge;
}

TEST_F(DashboardScreenTest, TheSyncDayAndAChallengesDaysLeftAreNamedAgainAtMidnight)
{
    // The sync lands at the real time, so the clock starts there.
    QDateTime now = QDateTime::currentDateTime();
    const auto clock = std::make_shared<DayClock>([&] { return now; });
    DashboardScreen::Dependencies withClock = dependencies();
    withClock.clock = clock;
    DashboardScreen screen(withClock);
    // Noon tomorrow lies well inside the next local day. Before midnight the challenge ends
    // tomorrow; one second after it the deadline is today and still hours ahead, so it is not
    // over. The date travels in UTC, so the screen has to bring it back to local days.
    const QDateTime tomorrowNoon(now.date().addDays(1), QTime(12, 0));
    nlohmann::json challenge
            = dashboardScreenDaily("weekly", "no_takeaway", "spending", "none", std::nullopt);
    // The helper marks its challenges as daily; this one has to be an ordinary one, whose detail
    // shows the days left.
    challenge["isDaily"] = false;
    challenge["expiresAt"] = tomorrowNoon.toUTC().toString(Qt::ISODate).toStdString();
    m_server.fake.script("GET", "user/challenges/active/",
                         Fake::Answer::json(nlohmann::json::array({challenge})));
    runTask(m_home->load());
    ChallengeDetailModel *detail = screen.activeDetail(u"weekly"_s);
    ASSERT_TRUE(detail);
    QSignalSpy countdownChanged(detail, &ChallengeDetailModel::countdownChanged);
    QSignalSpy cardChanged(screen.netWorth(), &NetWorthCardModel::changed);

    // Each text keeps a function that reads it, not a copy of it, so the same table can be read
    // before and after midnight.
    const struct
    {
        const char *text;
        std::function<QString()> read;
        QString before;
        QString after;
    } texts[] = {
            {"net worth foot line", [&] { return screen.netWorth()->footLine(); },
             u"Updated today"_s, u"Updated yesterday"_s},
            {"challenge countdown", [&] { return detail->countdown(); }, u"Ends tomorrow"_s,
             u"Ends today"_s},
    };
    for (const auto &each : texts)
        EXPECT_EQ(each.read(), each.before) << each.text;
    // The start of the day is asked for instead of being set as 00:00, because in some time zones
    // a day begins later when the clocks change.
    now = now.date().addDays(1).startOfDay().addSecs(1);
    clock->check();
    for (const auto &each : texts)
        EXPECT_EQ(each.read(), each.after) << each.text;
    // The countdown's words change once, so its signal must come exactly once. The card is only
    // required to announce at least one change, since it may have other news to tell.
    EXPECT_EQ(countdownChanged.count(), 1);
    EXPECT_TRUE(detail->countdownUrgent());
    EXPECT_GE(cardChanged.count(), 1);
}

// Gives home three daily challenges that act differently when tapped: trivia opens a sheet, goals
// leads to a section and asks to be completed, and insight leads to a section through its explicit
// destination without completing. The base SetUp must run first, as it makes the home model that
// is loaded here.
class DashboardDailyChallengesTest : public DashboardScreenTest
{
protected:
    void SetUp() override
    {
        DashboardScreenTest::SetUp();
        m_server.fake.script("GET", "user/challenges/active/",
                             Fake::Answer::json(nlohmann::json::array(
                                     {dashboardScreenDaily("trivia", "daily_trivia", "trivia",
                                                           "trivia", std::nullopt),
                                      dashboardScreenDaily("goals", "goal_glance", "action",
                                                           "view_goals", std::nullopt),
                                      dashboardScreenDaily("insight", "insight_glance", "action",
                                                           "view_insight", "budgets")})));
        runTask(m_home->load());
        ASSERT_EQ(m_screen->dailyChallengeCards()->count(), 3);
        // The screen makes a daily challenge's model when one is tapped, and this tells it which
        // services to use: those over the fixture's client. The function captures the fixture, so
        // it must not be called once the test is over.
        ScreenWiring<DailyChallengeViewModel>::install([this] {
            return DailyChallengeViewModel::Dependencies {
                    std::make_shared<GamificationService>(m_server.client()),
                    std::make_shared<BankingService>(m_server.client())};
        });
    }
};

TEST_F(DashboardDailyChallengesTest,
       ATapOpensTheSheetOrLeadsToTheDestinationCompletingOnlyWhenAsked)
{
    QAbstractItemModelTester tester(m_screen->dailyChallengeCards(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_router->setSelection(0);
    m_screen->handleDailyChallengeTap(u"trivia"_s);
    EXPECT_EQ(m_screen->selectedChallenge(), u"trivia"_s);
    ASSERT_TRUE(m_screen->dailyChallenge());
    EXPECT_EQ(m_screen->dailyChallenge()->content(), DailyChallengeViewModel::Trivia);
    EXPECT_EQ(m_router->selection(), 0);
    EXPECT_TRUE(m_screen->sheets()->isShown(HomeSheets::Sheet::DailyChallenge));
    m_screen->sheets()->close(HomeSheets::Sheet::DailyChallenge);
    // Closing the sheet clears both the chosen id and the model. The two have to go together, or
    // the next tap would find a model belonging to another challenge.
    EXPECT_TRUE(m_screen->selectedChallenge().isEmpty());
    EXPECT_FALSE(m_screen->dailyChallenge());

    m_screen->handleDailyChallengeTap(u"insight"_s);
    EXPECT_EQ(m_router->selection(), 1);
    // The segment comes from the challenge's destination, "budgets". The goals challenge below has
    // no destination and reaches its segment through its interaction alone.
    EXPECT_EQ(m_router->budgetsSegment(), TabRouter::BudgetsSegment::budgets);
    EXPECT_TRUE(m_screen->selectedChallenge().isEmpty());

    m_screen->handleDailyChallengeTap(u"goals"_s);
    EXPECT_EQ(m_router->budgetsSegment(), TabRouter::BudgetsSegment::goals);
    ASSERT_TRUE(runUntil([&] {
        return m_server.fake.requestCount("POST", "user/challenges/goal_glance/complete/") == 1;
    }));
    // Checked last on purpose: the goals request sent after the insight tap has already arrived,
    // so a completion wrongly sent for insight would have had its chance to show.
    EXPECT_EQ(m_server.fake.requestCount("POST", "user/challenges/insight_glance/complete/"), 0);
}

TEST_F(DashboardDailyChallengesTest, APromptCardClosesThePromptFirstAndActsAMomentLater)
{
    TestSupport::VirtualClock clock;
    auto withClock = dependencies();
    // With the screen's sleep on the virtual clock, the pause passes only when the test advances
    // it, and the delay can be checked to the millisecond without real waiting.
    withClock.sleep = clock.sleep();
    const auto screen = std::make_unique<DashboardScreen>(withClock);
    screen->sheets()->open(HomeSheets::Sheet::DailyPrompt);
    screen->promptCardTapped(u"trivia"_s);
    EXPECT_FALSE(screen->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));
    // One millisecond short of the delay nothing may be chosen yet; the next one completes it. The
    // prompt is already closed by then, so the two sheets do not overlap.
    clock.advance(std::chrono::milliseconds(DashboardScreen::promptHandOverDelay - 1));
    EXPECT_TRUE(screen->selectedChallenge().isEmpty());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(screen->selectedChallenge(), u"trivia"_s);
}

TEST_F(DashboardScreenTest, APickedGoalSuggestionOpensTheFormOnceTheSheetHasGoneNeverAfterTheScreen)
{
    TestSupport::VirtualClock clock;
    auto withClock = dependencies();
    withClock.sleep = clock.sleep();
    const QString suggestion = u"Emergency fund"_s;

    auto screen = std::make_unique<DashboardScreen>(withClock);
    HomeSheets *sheets = screen->sheets();
    QSignalSpy presented(sheets, &HomeSheets::presented);
    QSignalSpy dismissing(sheets, &HomeSheets::dismissRequested);
    sheets->setPresentable(true);
    sheets->open(HomeSheets::Sheet::GoalSuggestions);
    ASSERT_EQ(presented.size(), 1);
    // Picking a suggestion only asks for the sheet to go and marks the hand-over; the form waits
    // for dismissed(), which the test calls in the window's place, and then for the delay.
    screen->startGoalFromSuggestion(suggestion);
    ASSERT_EQ(dismissing.size(), 1);
    EXPECT_TRUE(sheets->handsOver());
    sheets->dismissed(HomeSheets::Sheet::GoalSuggestions);
    EXPECT_FALSE(sheets->isShown(HomeSheets::Sheet::GoalSuggestions));
    clock.advance(std::chrono::milliseconds(DashboardScreen::promptHandOverDelay - 1));
    EXPECT_FALSE(sheets->isShown(HomeSheets::Sheet::GoalForm));
    EXPECT_TRUE(sheets->handsOver()) << "the window stays covered meanwhile";
    clock.advance(std::chrono::milliseconds(1));
    // Awaited, not read at once, since the step that follows the sleep may need a turn of the
    // event loop.
    ASSERT_TRUE(runUntil([&] { return sheets->isShown(HomeSheets::Sheet::GoalForm); }));
    ASSERT_EQ(presented.size(), 2);
    EXPECT_EQ(presented.at(1).at(0).value<HomeSheets::Sheet>(), HomeSheets::Sheet::GoalForm);
    EXPECT_EQ(presented.at(1).at(1).toMap().value(u"suggestionName"_s), suggestion);
    // The hand-over ends when the form stands. If it stayed set, home would count as covered after
    // the form had closed.
    EXPECT_FALSE(sheets->handsOver());
    sheets->dismissed(HomeSheets::Sheet::GoalForm);
    EXPECT_FALSE(sheets->isShown(HomeSheets::Sheet::GoalForm));

    // Picked, then the screen goes before the moment comes: nothing is left to open.
    screen->startGoalFromSuggestion(suggestion);
    screen.reset();
    clock.advance(std::chrono::milliseconds(DashboardScreen::promptHandOverDelay));
    // Gives a left-over continuation its chance to run. There is nothing to compare, as the screen
    // and its sheets are gone; the test passes if nothing reaches for them.
    QCoreApplication::processEvents();
}

// A failure to read the game's cards says so over the cards that an earlier read left, or where
// the day's cards stood, and never reads as a day done.
TEST(DashboardGameSectionRulesTest, AFailedReadShowsItselfWhereCardsStoodNeverAsDone)
{
    using Section = DashboardScreen::GameSection;
    // The missions section looks only at the cards and the failure, so with no cards it is hidden
    // either way. Today's section also asks whether cards stood before: with none left, that makes
    // a good read Done and a failed one Failed, and without it the section stays hidden. Where
    // there are cards, a failure turns both to Outdated, even if none stood before.
    const struct
    {
        const char *name;
        bool hasCards;
        bool before;
        bool failed;
        Section missions;
        Section todays;
    } cases[] = {
            {"cards", true, true, false, Section::Cards, Section::Cards},
            {"cards despite a failure", true, false, true, Section::Outdated, Section::Outdated},
            {"none, read", false, true, false, Section::Hidden, Section::Done},
            {"none, not read, cards before", false, true, true, Section::Hidden, Section::Failed},
            {"none, not read, none before", false, false, true, Section::Hidden, Section::Hidden},
            {"none ever", false, false, false, Section::Hidden, Section::Hidden},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DashboardScreen::missionsSection(c.hasCards, c.failed), c.missions);
        EXPECT_EQ(DashboardScreen::todaysMissionsSection(c.hasCards, c.before, c.failed), c.todays);
    }
}

TEST_F(DashboardScreenTest, TheDailyPromptStoresItsDayOnlyWhenItShows)
{
    const QString key = QString::fromLatin1(HomeSheets::lastDailyPromptKey);
    const QDate today = QDate::currentDate();
    // Nothing shown before the daily challenges have landed, and nothing stored.
    m_screen->decideDailyPrompt(today);
    EXPECT_FALSE(m_screen->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));
    EXPECT_FALSE(UserDefaults::standard()->contains(key));

    runTask(m_home->load());
    // The suppressed screen comes before the ordinary one because both use the same stored day. In
    // the other order the stored day alone would keep the prompt away, and the switch would go
    // untested.
    auto suppressedDependencies = dependencies();
    suppressedDependencies.testSwitches.suppressPrompts = true;
    DashboardScreen suppressed(suppressedDependencies);
    suppressed.decideDailyPrompt(today);
    EXPECT_FALSE(suppressed.sheets()->isShown(HomeSheets::Sheet::DailyPrompt));
    EXPECT_FALSE(UserDefaults::standard()->contains(key));

    m_screen->decideDailyPrompt(today);
    EXPECT_TRUE(m_screen->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));
    // The day is stored as its start, not as the moment of showing, so a second call on the same
    // day matches it however late it comes. That is why the prompt stays away below even though it
    // was closed.
    EXPECT_EQ(UserDefaults::standard()->date(key), today.startOfDay());
    m_screen->sheets()->close(HomeSheets::Sheet::DailyPrompt);
    m_screen->decideDailyPrompt(today);
    EXPECT_FALSE(m_screen->sheets()->isShown(HomeSheets::Sheet::DailyPrompt));
}

TEST_F(DashboardScreenTest, AJoinCodeWaitsForTheInboxToCloseThenShowsTheLeaderboardAMomentLater)
{
    m_screen->openNotifications();
    m_router->setJoinCodeToOpen(u"FRIENDS1"_s);
    // An empty readySince() means that the wait has not begun: time spent under the open inbox
    // must not count towards the delay.
    EXPECT_FALSE(m_screen->joinPresenter().readySince());

    QElapsedTimer sinceClosed;
    // Started before the close, so the measured time cannot come out shorter than the presenter's
    // own wait.
    sinceClosed.start();
    m_screen->sheets()->close(HomeSheets::Sheet::Notifications);
    EXPECT_TRUE(m_screen->joinPresenter().readySince());
    ASSERT_TRUE(
            runUntil([&] { return m_screen->sheets()->isShown(HomeSheets::Sheet::Leaderboard); }));
    // readyDelay is in seconds, hence the factor of 1000. The 20 milliseconds of slack allow for a
    // timer that fires slightly early.
    EXPECT_GE(sinceClosed.elapsed(), qint64(JoinPresenter::readyDelay * 1000) - 20);
    EXPECT_EQ(m_screen->joinPresenter().attempts(), 1);

    // Not taken in time: the sheet goes, and comes back after the next quiet moment.
    ASSERT_TRUE(
            runUntil([&] { return !m_screen->sheets()->isShown(HomeSheets::Sheet::Leaderboard); }));
    ASSERT_TRUE(
            runUntil([&] { return m_screen->sheets()->isShown(HomeSheets::Sheet::Leaderboard); }));
    EXPECT_EQ(m_screen->joinPresenter().attempts(), 2);

    // Taken: the sheet stays, and no check is left running.
    m_router->setJoinCodeToOpen(std::nullopt);
    EXPECT_TRUE(m_screen->sheets()->isShown(HomeSheets::Sheet::Leaderboard));
    EXPECT_FALSE(m_screen->joinPresenter().presentedAt());
}

// Both points and the change agree on a fall of 50, from 1000 to 950, so the trend is not
// positive. Liabilities are left out when none are given, which is not the same answer as a
// liability of 0.
nlohmann::json dashboardScreenNetWorth(std::optional<double> liabilities)
{
    nlohmann::json history = {{"data",
                               {{{"date", "2026-03-01"}, {"netWorth", 1000.0}},
                                {{"date", "2026-03-02"}, {"netWorth", 950.0}}}},
                              {"changeAmount", -50.0},
                              {"changePercent", -1.26},
                              {"periodDays", 30},
                              {"assets", 3000.0}};
    if (liabilities)
        history["liabilities"] = *liabilities;
    return history;
}

TEST_F(DashboardScreenTest, TheNetWorthPageStaysAcrossRefreshesAndMovesOnlyWhenPagesGo)
{
    m_server.fake.script("GET", "bank/networth/history/",
                         Fake::Answer::json(dashboardScreenNetWorth(1200)));
    runTask(m_home->load());
    NetWorthCardModel *card = m_screen->netWorth();
    ASSERT_EQ(card->pageCount(), 3);
    EXPECT_FALSE(card->isTrendPositive());
    // Pages count from 0, so 2 is the last of three. It is the page at risk when the liabilities
    // fall to 0 and one page goes.
    card->setPage(2);

    // The liabilities change from 1200 to 900 but do not vanish, so the pages are the same three
    // and the user's place must not move.
    m_server.fake.script("GET", "bank/networth/history/",
                         Fake::Answer::json(dashboardScreenNetWorth(900)));
    runTask(m_home->refresh());
    EXPECT_EQ(card->page(), 2);

    m_server.fake.script("GET", "bank/networth/history/",
                         Fake::Answer::json(dashboardScreenNetWorth(0)));
    runTask(m_home->refresh());
    // With liabilities of 0 the card has two pages, so page 2 no longer exists and the card steps
    // back to the last one, 1. The owing tag of -1 says that no page shows what is owed.
    EXPECT_EQ(card->pageCount(), 2);
    EXPECT_EQ(card->page(), 1);
    EXPECT_EQ(card->owingTag(), -1);
}

TEST_F(DashboardScreenTest, ScrubbingShowsThePointsDayAndValueAndHidesThePill)
{
    m_server.fake.script("GET", "bank/networth/history/",
                         Fake::Answer::json(dashboardScreenNetWorth(1200)));
    runTask(m_home->load());
    NetWorthCardModel *card = m_screen->netWorth();
    ASSERT_TRUE(card->showsChangePill());
    // Kept for comparison, since the card has to return to this very figure after scrubbing and
    // hold it through the failed refresh.
    const double total = card->figure();
    EXPECT_EQ(card->title(), u"Net Worth"_s);
    EXPECT_EQ(card->footLine(), u"Updated today"_s);

    card->setSelectedPoint(QVariant::fromValue(NetWorthPoint {u"2026-03-02"_s, 950}));
    EXPECT_EQ(card->title(), u"March 2, 2026"_s);
    EXPECT_EQ(card->figure(), 950);
    EXPECT_FALSE(card->showsChangePill());
    // The foot line becomes a single space, not an empty text, while a point is chosen.
    EXPECT_EQ(card->footLine(), u" "_s);

    // An invalid variant is how the chart says that no point is chosen, and everything the point
    // replaced must come back.
    card->setSelectedPoint(QVariant());
    EXPECT_EQ(card->figure(), total);
    EXPECT_TRUE(card->showsChangePill());
    EXPECT_EQ(card->footLine(), u"Updated today"_s);

    // A refresh that could not read the balances updated nothing: the card keeps its figure and
    // its chart, and says so.
    m_server.fake.stop();
    runTask(m_home->refresh());
    EXPECT_EQ(card->figure(), total);
    EXPECT_TRUE(card->showsChangePill());
    EXPECT_EQ(card->footLine(), u"Could not update"_s);
}

TEST_F(DashboardScreenTest, ANewBankConnectionAsksForTheDisclosureOnceAndOffersItUnanswered)
{
    // This is a second router beside m_router, and it carries the pending disclosure request. Only
    // a screen whose dependencies name it hears that request.
    const auto router = TestSupport::makeRouter();
    const auto disclosure = std::make_shared<FakeCDRDisclosureService>();
    auto offering = dependencies();
    offering.appRouter = router;
    offering.disclosure = disclosure;
    DashboardScreen screen(offering);

    // No bank connected and no prompt pending: nothing is asked.
    runTask(screen.checkDisclosurePrompt());
    EXPECT_EQ(disclosure->states.count(), 0);

    router->setPendingCDRDisclosurePrompt(true);
    // The request is cleared as soon as it is taken, before the service has answered, so the same
    // connection cannot ask twice.
    EXPECT_FALSE(router->pendingCDRDisclosurePrompt());
    ASSERT_EQ(disclosure->states.count(), 1);
    // Asking is not yet offering: the sheet has to wait for the answer, because only that tells
    // whether the disclosure is still open.
    EXPECT_FALSE(screen.sheets()->isShown(HomeSheets::Sheet::CDRDisclosure));
    disclosure->states.answer(0, disclosureState(true, false, true));
    EXPECT_TRUE(
            runUntil([&] { return screen.sheets()->isShown(HomeSheets::Sheet::CDRDisclosure); }));
}

// The disclosure's read belongs to the screen: the screen going (as at a sign-out) ends it.
TEST_F(DashboardScreenTest, TheDisclosuresReadEndsWithTheScreen)
{
    const auto router = TestSupport::makeRouter();
    const auto disclosure = std::make_shared<FakeCDRDisclosureService>();
    auto offering = dependencies();
    offering.appRouter = router;
    offering.disclosure = disclosure;
    // Held by pointer so that the test can end the screen while its question is still unanswered.
    auto screen = std::make_unique<DashboardScreen>(offering);
    router->setPendingCDRDisclosurePrompt(true);
    ASSERT_EQ(disclosure->states.count(), 1);
    EXPECT_FALSE(disclosure->states.hasEnded(0));
    screen.reset();
    EXPECT_TRUE(disclosure->states.hasEnded(0));
}

TEST_F(DashboardScreenTest, AFinishedBudgetSetupClosesItsSheetAndReadsTheHomeDataAgain)
{
    runTask(m_home->load());
    // A baseline taken after the first load, so the check below asks for exactly one more read,
    // however many the load made.
    const std::size_t reads = m_server.fake.requestCount("GET", "bank/accounts/");
    m_screen->sheets()->open(HomeSheets::Sheet::BudgetSetup);
    m_screen->finishBudgetSetup();
    EXPECT_FALSE(m_screen->sheets()->isShown(HomeSheets::Sheet::BudgetSetup));
    // Waits for the request and for home to come to rest. The count alone is reached as soon as
    // the service is asked, while the answer is still on its way.
    EXPECT_TRUE(runUntil([&] {
        return m_server.fake.requestCount("GET", "bank/accounts/") == reads + 1
                && !m_home->isRefreshing();
    }));
}

// Home going while one of its sheets stands and others wait: none of them is presented, and what
// follows a sheet's going (home read again after the goal form or a bank connection) does not run
// for a screen that has gone.
TEST_F(DashboardScreenTest, HomeGoingWithSheetsWaitingPresentsNoneAndReadsNothingForThem)
{
    runTask(m_home->load());
    const std::size_t reads = m_server.fake.requestCount("GET", "bank/accounts/");
    HomeSheets *sheets = m_screen->sheets();
    QSignalSpy presented(sheets, &HomeSheets::presented);
    QSignalSpy closed(sheets, &HomeSheets::closed);
    // From here on the first sheet opened is presented at once and the two after it have to queue,
    // which the single presentation below confirms.
    sheets->setPresentable(true);
    sheets->open(HomeSheets::Sheet::GoalForm);
    m_screen->connectBank(u"accounts_row"_s);
    m_screen->openRewards();
    ASSERT_EQ(presented.size(), 1);

    m_screen.reset();
    // Runs whatever the screen's end left queued, so that a late presentation or a home read would
    // show up in the checks. The sheets pointer is dangling by now, but the spies keep their own
    // records and can still be read.
    QCoreApplication::processEvents();
    EXPECT_EQ(presented.size(), 1);
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_FALSE(m_home->isRefreshing());
    EXPECT_EQ(m_server.fake.requestCount("GET", "bank/accounts/"), reads);
}

} // namespace
