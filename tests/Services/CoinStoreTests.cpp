#include "Services/CoinStore.h"

#include "Services/GamificationService.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <thread>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

constexpr auto profilePath = "user/gamification/";

// The shared store over a gamification service of a signed-in client of the in-process fake,
// with spies on both of its change signals.
class CoinStoreTest : public ::testing::Test
{
protected:
    CoinStoreTest() { CoinStore::setShared(m_store); }

    // The demo profile with these coins and entitlements (none leaves the key out).
    nlohmann::json profile(const nlohmann::json &coins,
                           const std::optional<nlohmann::json> &entitlements) const
    {
        auto document = m_over.fake.demo("user-gamification-profile.json");
        document["coins"] = coins;
        document.erase("entitlements");
        if (entitlements)
            document["entitlements"] = *entitlements;
        return document;
    }

    // Puts a wallet in place without any request, then forgets the signals that caused.
    void holdWallet(qint64 coins, const QStringList &entitlements)
    {
        GamificationProfile wallet;
        wallet.coins = coins;
        wallet.entitlements = entitlements;
        m_store->applyProfile(wallet, m_store->ticket());
        m_coinsChanged.clear();
        m_entitlementsChanged.clear();
    }

    void expectWallet(qint64 coins, const QStringList &entitlements) const
    {
        EXPECT_EQ(m_store->coins(), coins);
        EXPECT_EQ(m_store->entitlements(), entitlements);
    }

    ServiceOverFake<GamificationService> m_over;
    // Not owning the service: it belongs to m_over, which outlives the store.
    std::shared_ptr<CoinStore> m_store = std::make_shared<CoinStore>(
            std::shared_ptr<BudgetSuggesting>(std::shared_ptr<void>(), &m_over.service()));
    QSignalSpy m_coinsChanged {m_store.get(), &CoinStore::coinsChanged};
    QSignalSpy m_entitlementsChanged {m_store.get(), &CoinStore::entitlementsChanged};
};

TEST_F(CoinStoreTest, ARefreshNotifiesOnlyWhatChanged)
{
    const struct
    {
        const char *name;
        nlohmann::json answer;
        qint64 coins;
        QStringList entitlements;
        int coinsNotices;
        int entitlementsNotices;
    } steps[] {
            {"a first wallet",
             profile(120, {{"spending_insights_7d", "cashflow_forecast_7d"}}),
             120,
             {u"spending_insights_7d"_s, u"cashflow_forecast_7d"_s},
             1,
             1},
            {"the same wallet again",
             profile(120, {{"spending_insights_7d", "cashflow_forecast_7d"}}),
             120,
             {u"spending_insights_7d"_s, u"cashflow_forecast_7d"_s},
             0,
             0},
            {"the same perks in another order",
             profile(120, {{"cashflow_forecast_7d", "spending_insights_7d"}}),
             120,
             {u"cashflow_forecast_7d"_s, u"spending_insights_7d"_s},
             0,
             1},
            {"coins spent",
             profile(95, {{"cashflow_forecast_7d", "spending_insights_7d"}}),
             95,
             {u"cashflow_forecast_7d"_s, u"spending_insights_7d"_s},
             1,
             0},
            {"no entitlements key", profile(95, std::nullopt), 95, {}, 0, 1},
            {"null entitlements", profile(95, nullptr), 95, {}, 0, 0},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        m_coinsChanged.clear();
        m_entitlementsChanged.clear();
        m_over.fake.script("GET", profilePath, Fake::Answer::json(step.answer));

        runTask(m_store->refresh());

        expectWallet(step.coins, step.entitlements);
        EXPECT_EQ(m_coinsChanged.count(), step.coinsNotices);
        EXPECT_EQ(m_entitlementsChanged.count(), step.entitlementsNotices);
    }
}

TEST_F(CoinStoreTest, AFailedRefreshKeepsTheWalletAndTellsNoOne)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
    } cases[] {
            {"a refusal", Fake::Answer::json({{"detail", "Try later."}}, 503)},
            {"coins written as text", Fake::Answer::json(profile("40", nullptr))},
    };
    holdWallet(40, {u"budget_ai_suggest_30d"_s});
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_over.fake.script("GET", profilePath, testCase.answer);

        EXPECT_NO_THROW(runTask(m_store->refresh()));

        expectWallet(40, {u"budget_ai_suggest_30d"_s});
        EXPECT_EQ(m_coinsChanged.count(), 0);
        EXPECT_EQ(m_entitlementsChanged.count(), 0);
    }
}

TEST_F(CoinStoreTest, SignOutEmptiesTheWalletNotifyingOnlyWhatChanged)
{
    const struct
    {
        const char *name;
        qint64 coins;
        QStringList entitlements;
        int coinsNotices;
        int entitlementsNotices;
    } cases[] {
            {"coins and perks", 40, {u"spending_insights_7d"_s}, 1, 1},
            {"perks but no coins", 0, {u"spending_insights_7d"_s}, 0, 1},
            {"an empty wallet", 0, {}, 0, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        holdWallet(testCase.coins, testCase.entitlements);

        CoinStore::clearForSignOut();

        expectWallet(0, {});
        EXPECT_EQ(m_coinsChanged.count(), testCase.coinsNotices);
        EXPECT_EQ(m_entitlementsChanged.count(), testCase.entitlementsNotices);
    }
}

// Answers land in any order; the standing is that of the request that left last. A profile read
// before a check-in and answered after the check-in's own read never puts the figures back, but
// the new level it tells of still waits.
TEST_F(CoinStoreTest, AnAnswerToAnOlderRequestNeverPutsTheFiguresBack)
{
    QSignalSpy profileChanged(m_store.get(), &CoinStore::profileChanged);
    const auto withScore = [](qint64 score, qint64 coins, bool levelChanged) {
        GamificationProfile profile;
        profile.score = score;
        profile.coins = coins;
        profile.levelChanged = levelChanged;
        return profile;
    };
    const CoinStore::Ticket older = m_store->ticket();
    const CoinStore::Ticket newer = m_store->ticket();
    m_store->applyProfile(withScore(2005, 237, false), newer);
    m_store->applyProfile(withScore(1995, 85, true), older);
    m_store->applyBalance(80, older);

    ASSERT_TRUE(m_store->profile());
    EXPECT_EQ(m_store->profile()->score, 2005);
    EXPECT_EQ(m_store->coins(), 237);
    EXPECT_EQ(profileChanged.count(), 1);
    EXPECT_TRUE(m_store->levelUpWaiting());
    EXPECT_EQ(m_store->levelUp()->score, 2005) << "celebrated with the newest figures";

    // A balance answered later than the profile, to a request that left after it, is the balance.
    m_store->applyBalance(230, m_store->ticket());
    EXPECT_EQ(m_store->coins(), 230);
    EXPECT_EQ(m_store->profile()->score, 2005);

    CoinStore::clearForSignOut();
    EXPECT_FALSE(m_store->profile());
}

TEST_F(CoinStoreTest, AnAnswerHeldAcrossSignOutChangesNothing)
{
    holdWallet(300, {u"cashflow_forecast_7d"_s});
    m_over.fake.script("GET", profilePath,
                       {.body = profile(310, {{"cashflow_forecast_7d"}}).dump(), .held = true});
    auto refreshing = m_store->refresh();
    // The previous user's assistant reply, asked before the sign-out and answered after it.
    const CoinStore::Ticket askedBefore = m_store->ticket();
    ASSERT_TRUE(runUntil([&] { return m_over.fake.heldCount() == 1; }));

    CoinStore::clearForSignOut();
    m_coinsChanged.clear();
    m_entitlementsChanged.clear();
    ASSERT_TRUE(m_over.fake.release(m_over.fake.heldRequests().front()));
    runTask(std::move(refreshing));
    m_store->applyBalance(290, askedBefore);

    expectWallet(0, {});
    EXPECT_EQ(m_coinsChanged.count(), 0);
    EXPECT_EQ(m_entitlementsChanged.count(), 0);

    // The next user's own answers are applied as usual.
    m_over.fake.script("GET", profilePath, Fake::Answer::json(profile(15, std::nullopt)));
    runTask(m_store->refresh());
    m_store->applyBalance(10, m_store->ticket());
    expectWallet(10, {});
}

TEST_F(CoinStoreTest, AnswersFromOtherThreadsLandOnTheMainThreadAndKeepTheFence)
{
    QThread *changedOn = nullptr;
    QObject::connect(
            m_store.get(), &CoinStore::coinsChanged, m_store.get(),
            [&] { changedOn = QThread::currentThread(); }, Qt::DirectConnection);

    std::thread([store = m_store] { store->applyBalance(70, store->ticket()); }).join();
    EXPECT_EQ(m_store->coins(), 0) << "changed off the main thread";
    // The thread has ended, so whatever it queued for the main thread is waiting there now.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_store->coins(), 70);
    EXPECT_EQ(changedOn, QThread::currentThread());

    // A sign-out on another thread fences at once, although the wallet empties later on the main
    // thread: an answer that thread applies right after it is dropped.
    std::thread([store = m_store] {
        const CoinStore::Ticket askedBefore = store->ticket();
        CoinStore::clearForSignOut();
        store->applyBalance(75, askedBefore);
    }).join();
    QCoreApplication::sendPostedEvents();
    expectWallet(0, {});
}

} // namespace
