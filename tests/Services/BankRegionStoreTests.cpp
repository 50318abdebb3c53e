/*
 * Tests how BankRegionStore moves between loading, loaded and unavailable, and what it remembers
 * in the preferences. The fake service leaves a fetch open until the test answers or fails it,
 * which makes room to check the phase, cancel or sign out in between. Stores of one test share
 * that service and the standard preferences, so a list kept by one store is found by the next when
 * it is created. What a store should find therefore has to be written before makeStore().
 */
#include "Services/BankRegionStore.h"

#include "Platform/JsonBody.h"
#include "Platform/UserDefaults.h"
#include "Services/BankRegionServicing.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using PhaseKind = BankRegionStore::PhaseKind;
using RegionPhase = BankRegionStore::Phase;
using TestSupport::runTask;

namespace {

const QString storedKey = u"bankRegionList"_s;

// Hands a fetch out as a pending task. The test settles it later by its index, counted from 0 in
// the order of the calls.
class FakeRegionService : public BankRegionServicing
{
public:
    QCoro::Task<BankRegionList> fetchRegions(Async::CancellationToken token) override
    {
        return answers.next(std::move(token));
    }

    TestSupport::PendingAnswers<BankRegionList> answers;
};

const BankRegion australiaRegion {u"AU"_s, u"Australia"_s, u"🇦🇺"_s};
const BankRegion newZealandRegion {u"NZ"_s, u"New Zealand"_s, u"🇳🇿"_s};
const BankRegion unitedKingdomRegion {u"GB"_s, u"United Kingdom"_s, u"🇬🇧"_s};

class BankRegionStoreTest : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body, which would otherwise read and write the standard
    // preferences without the scoped ones in force.
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }

    std::shared_ptr<BankRegionStore> makeStore()
    {
        return BankRegionStore::create(m_service, UserDefaults::standard());
    }

    static void remember(const BankRegionList &list)
    {
        // Writes the same bytes the store itself keeps, as the test of a newer list compares them.
        // The assertion only leaves this helper; the calling test goes on.
        ASSERT_TRUE(UserDefaults::standard()->set(storedKey, list.toJson().toJson()));
    }

    // Runs one load that the service answers with the list, or fails without one.
    void load(BankRegionStore &store, const std::optional<BankRegionList> &answer)
    {
        // Relies on load() asking the service before it returns its task: the index below is that
        // of the newest call, 2 after three calls. The answer has to be given before runTask,
        // which would otherwise wait for one that never comes.
        auto loading = store.load({});
        const int call = m_service->answers.count() - 1;
        if (answer)
            m_service->answers.answer(call, *answer);
        else
            m_service->answers.fail(call);
        runTask(std::move(loading));
    }

    std::shared_ptr<FakeRegionService> m_service = std::make_shared<FakeRegionService>();

private:
    TestSupport::ScopedPreferences m_preferences;
};

TEST_F(BankRegionStoreTest, AFirstStartLoadsUntilTheFirstAnswer)
{
    const BankRegionList list {{australiaRegion, newZealandRegion}, u"NZ"_s};
    struct Case
    {
        const char *name;
        std::optional<BankRegionList> answer;
        RegionPhase after;
    };
    const Case cases[] {
            {"an answer", list, RegionPhase::loaded(list)},
            {"an answer without regions", BankRegionList {},
             RegionPhase::loaded(BankRegionList {})},
            {"a failure", std::nullopt, RegionPhase::unavailable()},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // Rows share the preferences, so the list kept by an earlier row would make this store
        // start as loaded.
        UserDefaults::standard()->remove(storedKey);
        const auto store = makeStore();
        EXPECT_TRUE(store->phase() == RegionPhase::loading());

        // The service outlives the rows and its count grows from 0 to 1 to 2. Taken before the
        // load, the count is the index of the call about to be made.
        const int callsBefore = m_service->answers.count();
        auto loading = store->load({});
        EXPECT_TRUE(store->phase() == RegionPhase::loading())
                << "nothing changes before the answer";
        if (row.answer)
            m_service->answers.answer(callsBefore, *row.answer);
        else
            m_service->answers.fail(callsBefore);
        runTask(std::move(loading));

        EXPECT_TRUE(store->phase() == row.after);
        // A failure must leave no entry, or the next start would take it for an answer.
        EXPECT_EQ(UserDefaults::standard()->contains(storedKey), row.answer.has_value())
                << "every answer is remembered, an empty one too";
    }
}

TEST_F(BankRegionStoreTest, ARememberedListShowsAtOnceAndOutlivesAFailedLoad)
{
    const BankRegionList list {{australiaRegion, unitedKingdomRegion}, std::nullopt};
    remember(list);
    const auto store = makeStore();
    QSignalSpy changes(store.get(), &BankRegionStore::phaseChanged);
    EXPECT_TRUE(store->phase() == RegionPhase::loaded(list));

    // With a list in hand a failure changes nothing; unavailable is for a store that has none to
    // show.
    load(*store, std::nullopt);
    EXPECT_TRUE(store->phase() == RegionPhase::loaded(list));
    load(*store, list);
    EXPECT_EQ(changes.count(), 0) << "the same list again is no change";

    const BankRegionList newer {{australiaRegion, newZealandRegion, unitedKingdomRegion}, u"AU"_s};
    load(*store, newer);
    EXPECT_TRUE(store->phase() == RegionPhase::loaded(newer));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(UserDefaults::standard()->data(storedKey), newer.toJson().toJson());
}

TEST_F(BankRegionStoreTest, ARememberedListThatNoLongerDecodesIsIgnoredUntilALoadReplacesIt)
{
    // Valid JSON with a suggestion but no regions, so it is the decoding into a list that fails.
    ASSERT_TRUE(UserDefaults::standard()->set(storedKey, QByteArray(R"({"suggested": "AU"})")));
    const auto store = makeStore();
    EXPECT_TRUE(store->phase() == RegionPhase::loading());

    const BankRegionList list {{australiaRegion}, std::nullopt};
    load(*store, list);
    // This second store never loads, so its list can only come from the preferences: the
    // unreadable entry has been overwritten.
    EXPECT_TRUE(BankRegionStore::create(m_service, UserDefaults::standard())->phase()
                == RegionPhase::loaded(list));
}

TEST_F(BankRegionStoreTest, ASuccessfulLoadAfterAFailureIsLoaded)
{
    const auto store = makeStore();
    load(*store, std::nullopt);
    // A second failure in a row, to show that the store can still be loaded from unavailable
    // afterwards.
    load(*store, std::nullopt);
    EXPECT_TRUE(store->phase() == RegionPhase::unavailable());
    const BankRegionList list {{newZealandRegion}, u"NZ"_s};
    load(*store, list);
    EXPECT_TRUE(store->phase() == RegionPhase::loaded(list));
}

TEST_F(BankRegionStoreTest, ACancelledLoadChangesNothing)
{
    const auto store = makeStore();
    QSignalSpy changes(store.get(), &BankRegionStore::phaseChanged);
    Async::CancellationScope screen;
    auto loading = store->load(screen.token());
    screen.cancel();
    // No answer has been given yet, so this returns only because the cancellation ends the load.
    runTask(std::move(loading));
    EXPECT_TRUE(store->phase() == RegionPhase::loading()) << "a cancelled load is no failure";
    EXPECT_EQ(changes.count(), 0);

    // Answers the call that was cancelled, the only one made. Neither the phase nor the
    // preferences may take it up.
    m_service->answers.answer(0, BankRegionList {{australiaRegion}, std::nullopt});
    EXPECT_TRUE(store->phase() == RegionPhase::loading()) << "its late answer is dropped";
    EXPECT_FALSE(UserDefaults::standard()->contains(storedKey));
}

TEST_F(BankRegionStoreTest, AfterSignOutTheNextStoreStartsLoading)
{
    remember(BankRegionList {{australiaRegion}, std::nullopt});
    BankRegionStore::clearForSignOut();
    EXPECT_FALSE(UserDefaults::standard()->contains(storedKey));
    EXPECT_TRUE(makeStore()->phase() == RegionPhase::loading());
}

// The previous user's list must not be remembered for the next one, nor shown by a screen that
// outlived the sign-out.
TEST_F(BankRegionStoreTest, AnAnswerThatArrivesAfterSignOutIsDropped)
{
    const auto store = makeStore();
    QSignalSpy changes(store.get(), &BankRegionStore::phaseChanged);
    auto loading = store->load({});
    // Static, so it is given no store and the load is not cancelled. The store has to find out by
    // itself, when the answer comes, that a sign-out happened since the load began.
    BankRegionStore::clearForSignOut();

    m_service->answers.answer(0, BankRegionList {{australiaRegion}, u"AU"_s});
    runTask(std::move(loading));

    EXPECT_FALSE(UserDefaults::standard()->contains(storedKey));
    EXPECT_TRUE(store->phase() == RegionPhase::loading());
    EXPECT_EQ(changes.count(), 0);
    // A new store reads the preferences afresh and would show the previous list if the late answer
    // had been kept.
    EXPECT_TRUE(makeStore()->phase() == RegionPhase::loading());
}

TEST_F(BankRegionStoreTest, ThePhaseKindPropertyFollowsALoad)
{
    const auto store = makeStore();
    // Read by name through Qt's property system, where the compiler does not check the spelling.
    // An unknown name gives an invalid QVariant and so a default value, which is why the change to
    // loaded is checked as well.
    EXPECT_EQ(store->property("phaseKind").value<PhaseKind>(), PhaseKind::loading);

    load(*store,
         BankRegionList {{australiaRegion, newZealandRegion, unitedKingdomRegion}, u"NZ"_s});
    EXPECT_EQ(store->property("phaseKind").value<PhaseKind>(), PhaseKind::loaded);
}

} // namespace
