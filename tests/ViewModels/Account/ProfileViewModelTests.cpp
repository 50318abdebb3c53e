/*
 * Drives ProfileViewModel from two sides: through callbacks whose requests stay open until a test
 * answers them, and over an in-process fake service reached through the real client. In the held
 * tests an operation is started without waiting, runs up to its first open request, and moves on
 * as the test answers or fails requests by call number, counted from zero per kind. The model's
 * state is checked between those answers. Requests still open at the end are failed in TearDown,
 * so suspended operations finish while the fixture lives.
 */
#include "ViewModels/Account/ProfileViewModel.h"

#include "Platform/UserDefaults.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/LanguageSync.h"
#include "Services/PendingAnswers.h"
#include "Services/UserService.h"
#include "Services/UserStore.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace ProfileViewModelTests {

// The name is derived from the id, so "a" gives "Bank a", and tests can tell connections apart by
// id alone.
BankConnection bank(const QString &id, BankConnectionStatus::Value status)
{
    return {.id = id, .institutionName = u"Bank "_s + id, .status = status};
}

// Starts an operation without waiting for it, as a button would.
void start(QCoro::Task<> operation)
{
    // The task begins running when the operation is called; moving it into a local merely drops
    // the handle on return. The coroutine carries on by itself, which lets a test answer its
    // requests afterwards.
    auto running = std::move(operation);
}

// Keeps the order of the list, so comparing the result checks order as well as content.
QStringList idsOf(const QList<BankConnection> &connections)
{
    QStringList ids;
    for (const BankConnection &connection : connections)
        ids.append(connection.id);
    return ids;
}

// Every request of the model waits for the test.
class HeldProfileRequests
{
public:
    // The callbacks capture this object by pointer, so it has to outlive a model built from them.
    ProfileViewModel::Dependencies dependencies()
    {
        return {
                .fetchUserProfile = [this](Async::CancellationToken token) -> QCoro::Task<> {
                    // The callback yields no value, while the queue holds bools. The bool given to
                    // answer() is dropped; only success or failure reaches the model.
                    auto waiting = users.next(std::move(token));
                    co_await waiting;
                },
                .listConnections =
                        [this](Async::CancellationToken token) {
                            return connections.next(std::move(token));
                        },
                .fetchGamification
                = [this](Async::CancellationToken token) { return game.next(std::move(token)); },
                .fetchVersion
                = [this](Async::CancellationToken token) { return version.next(std::move(token)); },
                .syncConnection
                = [this](QString id, Async::CancellationToken token) -> QCoro::Task<> {
                    // Recorded before the wait, so a test sees the id as soon as the request is
                    // made and not first when it is answered.
                    synced.append(id);
                    auto waiting = syncs.next(std::move(token));
                    co_await waiting;
                },
                .deleteConnection
                = [this](QString id, Async::CancellationToken token) -> QCoro::Task<> {
                    deleted.append(id);
                    auto waiting = deletes.next(std::move(token));
                    co_await waiting;
                },
                .noConnectedBankLeft = [this] { ++noConnectedBankLeft; },
        };
    }

    // Ends whatever is still waiting in the six queues. TearDown relies on it, and a test can call
    // it to make a whole load fail at once.
    void failUnanswered()
    {
        users.failUnanswered();
        connections.failUnanswered();
        game.failUnanswered();
        version.failUnanswered();
        syncs.failUnanswered();
        deletes.failUnanswered();
    }

    TestSupport::PendingAnswers<bool> users;
    TestSupport::PendingAnswers<QList<BankConnection>> connections;
    TestSupport::PendingAnswers<GamificationProfile> game;
    TestSupport::PendingAnswers<BackendVersionInfo> version;
    TestSupport::PendingAnswers<bool> syncs;
    TestSupport::PendingAnswers<bool> deletes;
    QStringList synced;
    QStringList deleted;
    // Counts calls of the callback with which the model reports that no connected bank remains.
    int noConnectedBankLeft = 0;
};

// Member order matters here: the requests are declared before the model and so destroyed after it,
// and the model tester goes first of the three.
class ProfileViewModelTest : public ::testing::Test
{
protected:
    void TearDown() override { requests.failUnanswered(); }

    // A load whose answers all arrive, with these connections.
    void loadWith(const QList<BankConnection> &connections)
    {
        // Read before the load starts, so it is the index the new requests will get. The one index
        // serves four queues, so it fits only while they are in step: a sync lists the connections
        // once more and would put that queue ahead.
        const int call = requests.connections.count();
        start(model.load());
        requests.users.answer(call, true);
        requests.connections.answer(call, connections);
        // Game profile and version fail on purpose: the connections still arrive, and the other
        // two stay unset for the test to fill.
        requests.game.fail(call);
        requests.version.fail(call);
    }

    HeldProfileRequests requests;
    ProfileViewModel model {requests.dependencies()};
    // Watches the list model through each test of this fixture and aborts on an inconsistent row
    // change, even where a test checks nothing about rows.
    QAbstractItemModelTester tester {model.connectionsModel(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ProfileViewModelTest, ALoadAsksForAllFourAtOnceAndAppliesThemInOrder)
{
    loadWith({bank(u"a"_s, BankConnectionStatus::connected)});
    // The second load; its requests have index 1 and stay open until answered below.
    start(model.load());
    EXPECT_EQ(requests.users.count(), 2);
    EXPECT_EQ(requests.connections.count(), 2);
    EXPECT_EQ(requests.game.count(), 2);
    EXPECT_EQ(requests.version.count(), 2);

    requests.version.answer(1, {u"2.1.0"_s, u"abc123"_s});
    EXPECT_EQ(model.serverVersion(), std::nullopt) << "not before the answers asked for first";
    // The remaining three end in mixed order, the user request last. After that the model works
    // through the answers, and the version that came in first becomes visible. Failed parts leave
    // no error message.
    requests.connections.fail(1);
    requests.game.fail(1);
    requests.users.fail(1);
    EXPECT_EQ(model.serverVersionText(), u"2.1.0 (abc123)"_s);
    EXPECT_EQ(idsOf(model.connections()), QStringList {u"a"_s}) << "a failed list keeps the old";
    EXPECT_EQ(model.gamification(), std::nullopt);
    EXPECT_EQ(model.error(), std::nullopt);
}

TEST_F(ProfileViewModelTest, TheFirstLoadRunsOnceEvenWhenItFails)
{
    auto first = model.loadIfNeeded();
    EXPECT_TRUE(model.isLoading());
    // Fails all four requests of the first load, which still counts as loaded.
    requests.failUnanswered();
    runTask(std::move(first));
    EXPECT_TRUE(model.hasLoaded());
    EXPECT_FALSE(model.isLoading());
    EXPECT_TRUE(model.connections().isEmpty());

    // Completes without a new request. If the model loaded again, the request would stay open here
    // and the count below would be 2.
    runTask(model.loadIfNeeded());
    EXPECT_EQ(requests.connections.count(), 1);
}

TEST_F(ProfileViewModelTest, ASyncTracksItsIdAndListsTheConnectionsAgain)
{
    loadWith({bank(u"a"_s, BankConnectionStatus::connected)});
    // Created after the load, so it counts just the changes made by the two syncs.
    QSignalSpy syncing(&model, &ProfileViewModel::syncingConnectionIdsChanged);
    auto first = model.sync(u"a"_s);
    auto second = model.sync(u"a"_s);
    EXPECT_EQ(requests.synced, (QStringList {u"a"_s, u"a"_s})) << "no guard per id";
    EXPECT_TRUE(model.syncingConnectionIds().contains(u"a"_s));

    requests.syncs.answer(0, true);
    // Listing 0 belonged to the load; the first finished sync asks for listing 1.
    requests.connections.answer(1,
                                {bank(u"a"_s, BankConnectionStatus::connected),
                                 bank(u"b"_s, BankConnectionStatus::connecting)});
    EXPECT_EQ(idsOf(model.connections()), (QStringList {u"a"_s, u"b"_s}));
    EXPECT_FALSE(model.syncingConnectionIds().contains(u"a"_s))
            << "the first of two syncs to end takes the id out";

    requests.syncs.fail(1);
    EXPECT_EQ(model.errorText(), u"Sync failed. Please try again."_s);
    EXPECT_EQ(idsOf(model.connections()), (QStringList {u"a"_s, u"b"_s}));
    // Two starts and two ends make four signals, although the second start and the second end find
    // the set already as they would leave it.
    EXPECT_EQ(syncing.count(), 4);
}

TEST_F(ProfileViewModelTest, ARemovalLowersTheBankFlagOnlyWhenNoConnectedBankIsLeft)
{
    struct Case
    {
        const char *name;
        QList<BankConnection> before;
        QString removed;
        QStringList after;
        // Expected calls of the callback: 1 if no remaining bank is connected, else 0. An expired
        // or disconnected bank does not count as connected.
        int noConnectedBankLeft;
    };
    const Case cases[] = {
            {"the only connected one, an expired one left",
             {bank(u"a"_s, BankConnectionStatus::connected),
              bank(u"b"_s, BankConnectionStatus::expired)},
             u"a"_s,
             {u"b"_s},
             1},
            {"one of two connected",
             {bank(u"a"_s, BankConnectionStatus::connected),
              bank(u"b"_s, BankConnectionStatus::connected)},
             u"a"_s,
             {u"b"_s},
             0},
            {"an id not in the list still checks",
             {bank(u"b"_s, BankConnectionStatus::disconnected)},
             u"x"_s,
             {u"b"_s},
             1},
    };
    // Index of the removal request, one per case, as the queue goes on counting across the loop.
    int call = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        requests.noConnectedBankLeft = 0;
        loadWith(c.before);
        start(model.disconnect(c.removed));
        // The id is marked while the request is open and gone again once it is answered.
        EXPECT_TRUE(model.deletingConnectionIds().contains(c.removed));
        requests.deletes.answer(call++, true);
        EXPECT_EQ(idsOf(model.connections()), c.after);
        EXPECT_EQ(requests.noConnectedBankLeft, c.noConnectedBankLeft);
        EXPECT_TRUE(model.deletingConnectionIds().isEmpty());
    }
}

TEST_F(ProfileViewModelTest, AFailedRemovalKeepsTheListAndItsMessageLastsUntilTheNextLoad)
{
    loadWith({bank(u"a"_s, BankConnectionStatus::connected)});
    start(model.disconnect(u"a"_s));
    requests.deletes.fail(0);
    EXPECT_EQ(model.errorText(), u"Could not disconnect. Please try again."_s);
    EXPECT_EQ(idsOf(model.connections()), QStringList {u"a"_s});
    EXPECT_EQ(requests.noConnectedBankLeft, 0);

    // A successful sync whose new listing fails must not wipe the older message.
    start(model.sync(u"a"_s));
    requests.syncs.answer(0, true);
    requests.connections.fail(1);
    EXPECT_EQ(model.errorText(), u"Could not disconnect. Please try again."_s);

    // None of this load's requests is answered, so the message is cleared at the start of the
    // load, not by its result.
    start(model.load());
    EXPECT_EQ(model.error(), std::nullopt);
}

TEST_F(ProfileViewModelTest, AModelThatGoesMidLoadTakesNoAnswer)
{
    // A model of its own on the heap, so it can be destroyed while its requests are open. Requests
    // left over are failed in TearDown, when the operations may no longer touch it.
    auto gone = std::make_unique<ProfileViewModel>(requests.dependencies());
    QSignalSpy changes(gone.get(), &ProfileViewModel::connectionsChanged);
    start(gone->load());
    start(gone->sync(u"a"_s));
    gone.reset();
    EXPECT_EQ(changes.count(), 0);
}

// Against the in-process fake service, through the real client and routes.
class ProfileOverFakeTest : public ::testing::Test
{
protected:
    // The profile the load fetches is published to a store and a language sync of the test's own,
    // the game profile to a wallet of its own; with nobody signed in the sync sends nothing.
    void SetUp() override
    {
        // Replaces the shared instances for each test, so nothing loaded by an earlier test shows
        // up here.
        UserStore::setShared(std::make_shared<UserStore>());
        CoinStore::setShared(
                std::make_shared<CoinStore>(std::make_shared<GamificationService>(over.client())));
        LanguageSync::setShared(
                LanguageSync::create({.profiles = std::make_shared<UserService>(over.client()),
                                      .isSignedIn = [] { return false; },
                                      .defaults = UserDefaults::standard(),
                                      .languageReachedAccount = []() -> QCoro::Task<> {
                                          co_return;
                                      }}));
    }

    // Members are constructed before SetUp runs, so the defaults handed to the language sync there
    // are already the scoped ones.
    TestSupport::ScopedPreferences preferences;
    ClientOverFake over;
};

TEST_F(ProfileOverFakeTest, TheFakeSeesTheFourRequestsAtOnce)
{
    int lowered = 0;
    auto dependencies = ProfileViewModel::Dependencies::over(over.client());
    dependencies.noConnectedBankLeft = [&lowered] {
        ++lowered;
    };
    ProfileViewModel model(dependencies);
    // Each held with the demo answer it would get at once.
    for (const auto *path : {"auth/user/", "bank/connections/", "user/gamification/", "version/"}) {
        // Takes the answer the route would give and scripts it back with the hold set, so content
        // stays the same and just its delivery waits.
        auto answer = over.fake.routeAnswer("GET", path);
        ASSERT_TRUE(answer) << path;
        answer->held = true;
        over.fake.script("GET", path, *answer);
    }
    auto loading = model.load();
    // Four held at once proves the requests run side by side. A load that sent them one after
    // another would stop at one held request.
    ASSERT_TRUE(runUntil([&] { return over.fake.heldCount() == 4; }));
    for (const auto id : over.fake.heldRequests())
        over.fake.release(id);
    runTask(std::move(loading));
    EXPECT_FALSE(model.connections().isEmpty());
    EXPECT_TRUE(model.gamification().has_value());
    EXPECT_TRUE(CoinStore::shared()->knowsBalance()) << "the wallet follows the profile read here";
    EXPECT_FALSE(model.serverVersionText().isEmpty());

    // Stops the test here if the list is empty, because first() needs an element.
    ASSERT_FALSE(model.connections().isEmpty());
    const QString first = model.connections().first().id;
    runTask(model.sync(first));
    EXPECT_EQ(over.fake.requestCount("POST", "bank/connections/{id}/sync/"), 1);
    // One listing from the load and one after the sync.
    EXPECT_EQ(over.fake.requestCount("GET", "bank/connections/"), 2);
    EXPECT_EQ(model.error(), std::nullopt);
}

} // namespace ProfileViewModelTests
