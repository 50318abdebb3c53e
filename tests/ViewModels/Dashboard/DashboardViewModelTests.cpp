/*
 * Drives the home screen's view model through loads, refreshes, enrolments, language switches and
 * sign-outs, and checks what it shows, stores and sends. Each test scripts answers per method and
 * path on a fake service, starts a task on the model, and runs the event loop until the task ends
 * or a request is held. Holding an answer and releasing it later is how the tests fix the order in
 * which overlapping work meets. The model shares the user, coin and recurring-expense stores, the
 * local cache and the preferences with the rest of the application, so the fixture installs them
 * before each case and takes them down in a set order. Tables of cases rebuild the fixture between
 * rows where one case could leak into the next.
 */
#include "ViewModels/Dashboard/DashboardViewModel.h"

#include "Models/LocalCache.h"
#include "Platform/Decoder.h"
#include "Platform/UserDefaults.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Services/OffboardedStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/UserStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/HomeStores.h"
#include "TestSupport/LoopPasses.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using nlohmann::json;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// These paths are the keys under which answers are scripted and requests counted, so each has to
// match what the model's services send, down to the trailing slash. A path that differs leaves its
// script untaken and its count at zero.
constexpr auto accountsPath = "bank/accounts/";
constexpr auto transactionsPath = "bank/transactions/";
constexpr auto dashboardProfilePath = "user/gamification/";
constexpr auto activePath = "user/challenges/active/";
constexpr auto availablePath = "user/challenges/available/";
constexpr auto missionPath = "user/gamification/mission/";
constexpr auto missionsPath = "user/gamification/missions/";
constexpr auto dashboardConnectionsPath = "bank/connections/";
constexpr auto checkInPath = "user/challenges/daily_checkin/complete/";
// The braces stand for whichever slug is enrolled in: answers scripted under this one pattern are
// taken by enrolments in "first" and in "second" alike, in the order the requests arrive.
constexpr auto enrollPattern = "user/challenges/{slug}/enroll/";

// Every read of a snapshot: the thirteen requests, the recurring expenses being two.
const std::vector<std::string> snapshotReads {
        accountsPath,
        transactionsPath,
        "auth/user/",
        dashboardProfilePath,
        activePath,
        missionPath,
        missionsPath,
        "user/gamification/current-quest/",
        "bank/recurring-expenses/",
        "bank/recurring-expenses/summary/",
        "bank/networth/history/",
        availablePath,
        "user/onboarding/",
        dashboardConnectionsPath,
};

// Compared word for word with the model's error, so a change to the English sentence has to be
// made here too. The language switch test compares the Spanish wording in the same way.
const QString accountsError = u"Couldn't refresh your accounts. Press Ctrl-R to try again."_s;

// Wraps a list the way the service pages it. With no next page and a count equal to the list's own
// size, one answer is the complete result, so a test that scripts a page needs to script just one.
json dashboardPage(const json &results)
{
    return {{"count", results.size()},
            {"next", nullptr},
            {"previous", nullptr},
            {"results", results}};
}

// The balance is taken as JSON and not as a number, so a test can send text that does not read as
// a number, such as "12 ", or null. The id doubles as the account's name.
json dashboardAccount(const std::string &id, const std::string &type, const json &balance,
                      bool isActive = true)
{
    return {{"id", id},
            {"institution", "Harbour Bank"},
            {"accountName", id},
            {"accountType", type},
            {"balance", balance},
            {"currency", "AUD"},
            {"isActive", isActive}};
}

// Each index gives its own record: index 1 becomes tx-1 of 2025-06-02 with the amount -11.5. The
// remainder by nine keeps the day a single digit, so index 9 falls back to 2025-06-01 and the date
// text stays well formed.
json dashboardTransaction(int index)
{
    return {{"id", "tx-" + std::to_string(index)},
            {"transactionDate", "2025-06-0" + std::to_string(1 + index % 9) + "T09:30:00Z"},
            {"amount", "-" + std::to_string(10 + index) + ".5"},
            {"currency", "AUD"},
            {"transactionType", "debit"},
            {"merchantName", "Shop " + std::to_string(index)},
            {"category", "groceries"},
            {"isIncome", false}};
}

// A status of "active" makes a check-in that is still open, and "completed" one that is not. The
// same record serves as an entry of the active challenges and as the service's answer to the
// check-in, from which the model takes the coins earned.
json checkInChallenge(const std::string &status, const std::string &id = "user-challenge-checkin")
{
    return {{"id", id},
            {"challengeName", "Daily check-in"},
            {"challengeDescription", "Open Orvanta and check in."},
            {"challengeType", "action"},
            {"challengeSlug", "daily_checkin"},
            {"progress", "0"},
            {"status", status},
            {"enrolledAt", "2025-06-05T00:00:00Z"},
            {"expiresAt", "2030-05-01T23:59:59Z"},
            {"xpReward", 5},
            {"coinReward", 1},
            {"isDaily", true}};
}

// Starts from the check-in record so that the remaining fields are filled in, then overwrites
// those that decide which list a challenge goes to.
json challenge(const std::string &id, const std::string &slug, const std::string &type,
               const json &isDaily)
{
    json record = checkInChallenge("active", id);
    record["challengeSlug"] = slug;
    record["challengeType"] = type;
    // Null takes the field out altogether, which is a different case from false: the splitting
    // test expects a trivia challenge marked false to count as not daily, and an action challenge
    // without the field to count as daily.
    if (isDaily.is_null())
        record.erase("isDaily");
    else
        record["isDaily"] = isDaily;
    return record;
}

// An entry of the challenges on offer, as opposed to one already joined. Its type and its
// enrolment flag both decide whether the model offers it, as the test on splitting the challenges
// shows.
json definition(const std::string &id, const std::string &type, bool isEnrolled = false)
{
    return {{"id", id},
            {"name", id},
            {"description", "A challenge."},
            {"challengeType", type},
            {"xpReward", 10},
            {"coinReward", 2},
            {"durationDays", 7},
            {"isEnrolled", isEnrolled}};
}

// Net worth over one day: no change to show.
json flatHistory()
{
    return {{"data", json::array({{{"date", "2025-06-01"}, {"netWorth", 1.0}}})},
            {"changeAmount", 0.0},
            {"changePercent", 0.0},
            {"periodDays", 30}};
}

// Midnight in local time, counted in calendar days and not in steps of 24 hours, so it stays right
// across a change of the clocks. The check-in stores this same value for today, which lets tests
// compare dates exactly.
QDateTime startOfDay(int daysFromToday)
{
    return QDate::currentDate().addDays(daysFromToday).startOfDay();
}

// Goes through text and the application's own decoder, so a value built here has passed through
// the same decoding code instead of being filled in field by field.
template<typename T> T dashboardDecoded(const json &document)
{
    return Decoder::parse(QByteArray::fromStdString(document.dump())).value<T>();
}

// Keeps the list's order and its repeats, so comparing the result checks the order and number of
// the entries as well as their presence.
QStringList dashboardIdsOf(const auto &list)
{
    QStringList ids;
    for (const auto &item : list)
        ids << item.id;
    return ids;
}

// The model over a signed-in client of the fake, with shared stores, a local cache and
// preferences of the test's own, installed as the application's model.
class DashboardViewModelTest : public LanguageTest
{
public:
    // Builds from the bottom up: the client first, then the cache and stores, and the model last,
    // since it is made over that client and finds the others through their shared slots. Tables
    // call this again after TearDown, so whatever a case must not inherit has to be made here.
    void SetUp() override
    {
        LanguageTest::SetUp();
        m_server = std::make_unique<ClientOverFake>();
        ASSERT_TRUE(m_cacheDirectory.isValid());
        m_cache = LocalCache::open(m_cacheDirectory.path());
        LocalCache::setContainer(m_cache);
        UserStore::setShared(std::make_shared<UserStore>());
        m_stores = std::make_unique<TestSupport::HomeStores>(server().client());
        // The closure reads the flag each time it is called, so signing out halfway through a
        // request is seen by work already under way. It captures the fixture, so the model has to
        // be gone before the fixture is.
        model = DashboardViewModel::create(server().client(), [this] { return m_signedIn; });
        DashboardViewModel::setShared(model);
    }

    // Also between a table's cases: the model goes before the client it sends over, and nothing
    // it still reads outlives it.
    void TearDown() override
    {
        // Tasks still running own the model as well, so giving up the fixture's reference would
        // not end it while a request is held. Stopping the reading cancels them first. The model
        // is null here when a test has already dropped it.
        if (model)
            model->stopReading();
        // The shared slot is the second lasting owner. It has to be emptied along with the member,
        // or the model would outlive the client that is reset below.
        DashboardViewModel::setShared(nullptr);
        model.reset();
        m_stores.reset();
        LocalCache::setContainer(nullptr);
        m_cache.reset();
        m_server.reset();
        LanguageTest::TearDown();
    }

    // Scripted answers are taken in the order they were scripted, each by one request.
    void answer(std::string method, std::string_view path, const json &document)
    {
        // Scripts for one path form a queue, one answer per request. Once the queue is empty the
        // fake answers from its own demo data, which is why a test can load home without scripting
        // anything.
        server().fake.script(std::move(method), path, Fake::Answer::json(document));
    }
    // One call fails one request. A load that reads the same path twice, as it does the profile
    // when it makes a check-in, takes a second answer for the second read.
    void fail(std::string_view path, std::string method = "GET")
    {
        server().fake.script(std::move(method), path,
                             Fake::Answer::json({{"detail", "down"}}, 500));
    }
    // The next request to the path waits, with the document as its answer, until released.
    void holdWith(std::string_view path, const json &document, std::string method = "GET")
    {
        // Held answers join the same queue as the others, so a held answer followed by a plain one
        // makes the first request wait while the second is answered at once.
        Fake::Answer held = Fake::Answer::json(document);
        held.held = true;
        server().fake.script(std::move(method), path, held);
    }

    // Counts requests as they arrive, held ones included, so it tells that something has left and
    // not that it has been answered.
    std::size_t sent(std::string_view path, std::string_view method = "GET")
    {
        return server().fake.requestCount(method, path);
    }
    std::size_t checkIns() { return sent(checkInPath, "POST"); }

    // Every held request, once `count` of them wait.
    std::vector<Fake::RequestId> heldRequests(std::size_t count)
    {
        // Expects an exact number, so one request too many fails as well as one too few. It is an
        // EXPECT because GoogleTest's ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(runUntil([&] { return server().fake.heldCount() == count; }));
        return server().fake.heldRequests();
    }
    // The held request to the path; the test fails when none waits there.
    Fake::RequestId heldAt(std::string_view path, std::string_view method = "GET")
    {
        // The held list carries ids without paths, so the id is found by matching the requests
        // made to the path against it. This lets a test release one of several held requests
        // without relying on their order.
        const auto held = server().fake.heldRequests();
        for (const auto &request : server().fake.requestsTo(method, path)) {
            if (std::find(held.begin(), held.end(), request.id) != held.end())
                return request.id;
        }
        ADD_FAILURE() << "no request to " << path << " is held";
        return 0;
    }
    void releaseAll()
    {
        for (const auto id : server().fake.heldRequests())
            server().fake.release(id);
    }

    // Waits until the cache has committed as many writes as it had when `spy` was made plus one.
    static bool committed(QSignalSpy &spy)
    {
        // True as soon as the spy holds one signal, so the spy has to be made before the write is
        // asked for. A spy used again has to be cleared first, or the signal kept from the earlier
        // write ends the wait at once.
        return runUntil([&] { return spy.count() > 0; });
    }
    LocalCache::RecentRows cachedRows() { return runTask(LocalCache::recentRows()); }

    // Plays the application's sign-out. The flag goes down first, so that anything asking during
    // the clearing already hears that nobody is signed in. The model is reached through its shared
    // slot, and the events are processed last so that whatever was queued meanwhile is delivered
    // before the test looks.
    void signOut()
    {
        m_signedIn = false;
        UserStore::clearForSignOut();
        EXPECT_TRUE(LocalCache::clearForSignOut());
        CoinStore::clearForSignOut();
        RecurringExpenseStore::clearForSignOut();
        OffboardedStore::clearForSignOut();
        DashboardViewModel::clearForSignOut();
        QCoreApplication::processEvents();
    }

    // Made anew for each case of a table, with its record and scripts.
    ClientOverFake &server() { return *m_server; }

    // Counts the requests to redraw the widgets. It lives as long as the fixture and SetUp does
    // not reset it, so its count runs on through the cases of a table, and a test that has already
    // loaded compares with a count taken beforehand.
    TestSupport::RecordingWidgetCenter widgets;
    // The fixture's own reference beside the one in the shared slot. With no task running, these
    // two are the model's owners, which is the number the cancelling test expects.
    std::shared_ptr<DashboardViewModel> model;

private:
    std::unique_ptr<ClientOverFake> m_server;
    std::unique_ptr<TestSupport::HomeStores> m_stores;
    // Stays the same for the whole test, so each SetUp of a table opens the cache at the same path
    // again. Tests that depend on the cache's content write it themselves or wait for the load's
    // own write.
    QTemporaryDir m_cacheDirectory;
    std::shared_ptr<LocalCache> m_cache;
    // Set when the fixture is made and not by SetUp: after a case that signs out, the later cases
    // of the same test would run signed out too.
    bool m_signedIn = true;
};

// Holds one of the first answers to be taken and one of the last, then checks that all the reads
// have left regardless. Releasing them one at a time shows where the check-in stands: after the
// last answer, not merely after the first.
TEST_F(DashboardViewModelTest, EveryReadLeavesBeforeAnyAnswerIsTakenAndTheCheckInComesLast)
{
    ASSERT_TRUE(UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey));
    // The accounts are taken first and the challenges to join late: holding either keeps the
    // snapshot, and with it the check-in, waiting.
    holdWith(accountsPath, dashboardPage(json::array({dashboardAccount("a1", "savings", "10")})));
    holdWith(availablePath, json::array());

    auto loading = model->load();
    heldRequests(2);
    EXPECT_TRUE(runUntil([&] {
        return std::all_of(snapshotReads.begin(), snapshotReads.end(),
                           [&](const std::string &path) { return sent(path) == 1; });
    })) << "a read waited for an earlier answer";
    server().fake.release(heldAt(accountsPath));
    // The user arriving in the store shows that the load has gone on past the accounts. Without
    // this wait, the zero check-ins below could just mean that the load had not resumed yet.
    EXPECT_TRUE(runUntil([&] { return UserStore::shared()->user().has_value(); }));
    EXPECT_EQ(checkIns(), 0u) << "the check-in left before every read had come back";
    EXPECT_TRUE(model->isLoading());

    server().fake.release(heldAt(availablePath));
    runTask(std::move(loading));
    EXPECT_EQ(checkIns(), 1u);
    EXPECT_FALSE(model->isLoading());
    EXPECT_EQ(dashboardIdsOf(model->accounts()), QStringList {u"a1"_s});
}

// The accounts decide the error and the time of the last sync, while the active challenges decide
// the check-in. So failing accounts alone still let one check-in through, and failing active
// challenges alone send none but show no error.
TEST_F(DashboardViewModelTest, OnlyAFailedAccountRequestShowsAnError)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> failing;
        std::optional<QString> error;
        std::size_t checkIns;
    };
    const Case cases[] {
            {"every request", snapshotReads, accountsError, 0},
            {"the accounts alone", {accountsPath}, accountsError, 1},
            {"the connections alone", {dashboardConnectionsPath}, std::nullopt, 1},
            {"the active challenges alone: nothing to check in", {activePath}, std::nullopt, 0},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        // GoogleTest has already run SetUp once, so each case takes the fixture down before
        // building it anew. The calls stay paired: the SetUp of the last case is undone by the
        // framework's own TearDown.
        TearDown();
        SetUp();
        ASSERT_TRUE(UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey));
        for (const auto &path : item.failing)
            fail(path);

        runTask(model->load());

        EXPECT_EQ(model->error(), item.error);
        EXPECT_EQ(checkIns(), item.checkIns);
        EXPECT_FALSE(model->isLoading());
        EXPECT_EQ(model->lastSynced().has_value(), !item.error)
                << "a snapshot without the balances synced none";
    }
}

// A snapshot in which nothing succeeded still lands: it ends the load, sets the error and asks the
// widgets to redraw once. Optional parts stay unset here because no earlier value exists to be
// kept.
TEST_F(DashboardViewModelTest, EverySnapshotRequestFailingLeavesOnlyTheErrorAndEmptyLists)
{
    for (const auto &path : snapshotReads)
        fail(path);

    runTask(model->load());

    EXPECT_EQ(model->error(), accountsError);
    EXPECT_TRUE(model->accounts().isEmpty());
    EXPECT_TRUE(model->recentTransactions().isEmpty());
    EXPECT_EQ(model->gamificationProfile().has_value(), false);
    EXPECT_EQ(model->mission().has_value(), false);
    EXPECT_TRUE(model->activeMissions().isEmpty());
    EXPECT_EQ(model->currentQuest().has_value(), false);
    EXPECT_EQ(model->netWorthHistory().has_value(), false);
    EXPECT_EQ(model->onboarding().has_value(), false);
    EXPECT_TRUE(model->joinableChallenges().isEmpty());
    EXPECT_TRUE(model->activeDailyChallenges().isEmpty());
    EXPECT_TRUE(model->activeChallenges().isEmpty());
    EXPECT_FALSE(model->showCheckInConfetti());
    EXPECT_EQ(widgets.reloads, 1);
}

// Whether the check-in is due depends on two things: the stored date, compared by day, and an
// active check-in among the challenges. Each case changes one of them and keeps the other
// favourable.
TEST_F(DashboardViewModelTest, TheCheckInIsSentOncePerDayOnlyWhileItIsOpen)
{
    struct Case
    {
        const char *name;
        std::optional<QVariant> stored;
        json active;
        std::size_t checkIns;
    };
    const json open = json::array({checkInChallenge("active")});
    // A stored time of 01:00 today counts as today, and a date in the future holds the check-in
    // back too. Text where a date belongs counts as nothing stored. A completed entry does not
    // hide an active one listed after it, so the search has to look past the first match of the
    // slug.
    const Case cases[] {
            {"nothing stored", std::nullopt, open, 1},
            {"yesterday", startOfDay(-1), open, 1},
            {"today", startOfDay(0), open, 0},
            {"later today", startOfDay(0).addSecs(3600), open, 0},
            {"tomorrow", startOfDay(1), open, 0},
            {"a text in place of a date", u"2020-01-01"_s, open, 1},
            {"a completed check-in", std::nullopt, json::array({checkInChallenge("completed")}), 0},
            {"a completed entry before an active one", std::nullopt,
             json::array({checkInChallenge("completed", "c1"), checkInChallenge("active", "c2")}),
             1},
            {"no check-in among the challenges", std::nullopt, json::array(), 0},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        TearDown();
        SetUp();
        auto &defaults = *UserDefaults::standard();
        if (item.stored)
            ASSERT_TRUE(defaults.set(DailyCheckIn::lastCheckInKey, *item.stored));
        else
            ASSERT_TRUE(defaults.remove(DailyCheckIn::lastCheckInKey));
        answer("GET", activePath, item.active);

        runTask(model->load());

        EXPECT_EQ(checkIns(), item.checkIns);
        EXPECT_EQ(model->showCheckInConfetti(), item.checkIns == 1);
        if (item.checkIns == 1) {
            // What is stored is the start of the day and not the moment of the check-in. This
            // holds for the stored text as well, which a successful check-in replaces with a date.
            EXPECT_EQ(defaults.date(DailyCheckIn::lastCheckInKey), startOfDay(0));
            EXPECT_EQ(model->checkInCoinsEarned(), 1);
        } else if (item.stored) {
            // With no check-in made, the stored value stays exactly as it was, tomorrow's date
            // included.
            EXPECT_EQ(defaults.value(DailyCheckIn::lastCheckInKey), item.stored);
        }
    }
}

// The celebration hangs on the check-in having succeeded and not on the number of coins, so zero
// coins still show it. The second half makes a check-in due again and fails it, which leaves
// neither a celebration nor a stored date.
TEST_F(DashboardViewModelTest, ACheckInOfNoCoinsStillCelebratesAndAFailedOneStoresNothing)
{
    ASSERT_TRUE(UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey));
    json none = checkInChallenge("completed");
    none["coinReward"] = 0;
    answer("POST", checkInPath, none);

    runTask(model->load());
    EXPECT_TRUE(model->showCheckInConfetti());
    EXPECT_EQ(model->checkInCoinsEarned(), 0);

    // Both traces of the first check-in are removed before the next one. With today's date left in
    // place no request would leave, and a celebration still showing would hide whether the failed
    // one raised it.
    model->setShowCheckInConfetti(false);
    ASSERT_TRUE(UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey));
    fail(checkInPath, "POST");
    runTask(model->refresh());
    EXPECT_EQ(checkIns(), 2u);
    EXPECT_FALSE(model->showCheckInConfetti());
    EXPECT_FALSE(UserDefaults::standard()->contains(DailyCheckIn::lastCheckInKey))
            << "a failed check-in is tried again by the next load";
}

// Loads and refreshes can overlap, and the order in which they started decides which result stays.
// The two answers queue at the same path: the load takes the held "older" one and the refresh
// takes "newer". When the older answer finally arrives, neither the accounts nor the widgets are
// touched.
TEST_F(DashboardViewModelTest, ASnapshotOlderThanTheLastOneLandedIsDropped)
{
    // The first load's accounts wait; a refresh started meanwhile brings newer ones and lands.
    holdWith(accountsPath, dashboardPage(json::array({dashboardAccount("older", "savings", "1")})));
    answer("GET", accountsPath,
           dashboardPage(json::array({dashboardAccount("newer", "savings", "2")})));
    auto loading = model->load();
    heldRequests(1);

    runTask(model->refresh());
    EXPECT_EQ(dashboardIdsOf(model->accounts()), QStringList {u"newer"_s});
    EXPECT_TRUE(model->isLoading());
    const int reloads = widgets.reloads;
    releaseAll();
    runTask(std::move(loading));

    EXPECT_EQ(dashboardIdsOf(model->accounts()), QStringList {u"newer"_s});
    EXPECT_FALSE(model->isLoading()) << "the first load ends all the same";
    EXPECT_EQ(widgets.reloads, reloads);
}

// A snapshot lands in a pass of the event loop of its own, never in one that draws a frame.
TEST_F(DashboardViewModelTest, ASnapshotLandsInAPassOfItsOwn)
{
    // A frame due at every wake, whose drawing outlasts its interval, as while the screen animates.
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(std::chrono::milliseconds(1));
    QObject::connect(&frames, &QTimer::timeout, [] {
        QElapsedTimer drawing;
        drawing.start();
        while (drawing.elapsed() < 2) { }
    });
    QSignalSpy landings(model.get(), &DashboardViewModel::landed);
    frames.start();
    auto loading = model->load();
    // Waits until all the reads have left, so the hundred passes below are spent on answers coming
    // back and not on requests still going out.
    ASSERT_TRUE(runUntil([&] {
        return std::all_of(snapshotReads.begin(), snapshotReads.end(),
                           [&](const std::string &path) { return sent(path) == 1; });
    }));
    // Each pass at least one frame long: time enough for every answer to come back.
    ASSERT_TRUE(TestSupport::runPasses(100));
    EXPECT_EQ(landings.count(), 0) << "landed in a pass that drew a frame";
    EXPECT_TRUE(model->isLoading());

    // From here on the loop has passes without a frame, which is what the landing was waiting for.
    // The load then ends with exactly one landing, so the snapshot was put off and not lost.
    frames.stop();
    runTask(std::move(loading));
    EXPECT_EQ(landings.count(), 1);
    EXPECT_FALSE(model->isLoading());
}

// Works on the check-in object directly, without the model. The second call comes while the first
// one's request is held: it joins that request instead of sending its own, and both get its coins.
// The third comes after the date has been stored and gets nothing at all, which differs from a
// result of zero coins.
TEST_F(DashboardViewModelTest, FetchesThatMeetAtTheCheckInShareOne)
{
    ASSERT_TRUE(UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey));
    const json open = json::array({checkInChallenge("active")});
    DailyCheckIn checkIn(server().client());
    json answered = checkInChallenge("completed");
    // Three differs from the one coin in the record the check-in was run with, so a result of 3
    // can come only from the service's answer.
    answered["coinReward"] = 3;
    holdWith(checkInPath, answered, "POST");

    auto first = checkIn.runIfDue(dashboardDecoded<QList<UserChallenge>>(open));
    heldRequests(1);
    auto second = checkIn.runIfDue(dashboardDecoded<QList<UserChallenge>>(open));
    releaseAll();

    EXPECT_EQ(runTask(std::move(first)), 3);
    EXPECT_EQ(runTask(std::move(second)), 3) << "the second fetch's snapshot shows the coins too";
    EXPECT_EQ(checkIns(), 1u);
    auto third = checkIn.runIfDue(dashboardDecoded<QList<UserChallenge>>(open));
    EXPECT_EQ(runTask(std::move(third)), std::nullopt) << "done for today";
    EXPECT_EQ(checkIns(), 1u);
}

// One pass is held while three more refreshes are asked for. They merge into a single further
// pass, so the accounts are read twice and not four times, and home ends with the second answer.
TEST_F(DashboardViewModelTest, RefreshesRequestedDuringARefreshRunOneMorePass)
{
    holdWith(accountsPath, dashboardPage(json::array({dashboardAccount("first", "savings", "1")})));
    answer("GET", accountsPath,
           dashboardPage(json::array({dashboardAccount("second", "savings", "2")})));
    QList<bool> refreshingAtEachLanding;
    QObject::connect(model.get(), &DashboardViewModel::accountsChanged, model.get(),
                     [&] { refreshingAtEachLanding << model->isRefreshing(); });

    auto starting = model->refresh();
    const auto held = heldRequests(1);
    for (int request = 0; request < 3; ++request) {
        auto queued = model->refresh();
        // The limit of zero leaves no time to wait: a refresh asked for during another has to end
        // at once, having left its request with the one that is running.
        runTask(std::move(queued), std::chrono::milliseconds(0));
    }
    EXPECT_TRUE(model->isRefreshing());
    server().fake.release(held.front());
    runTask(std::move(starting));

    EXPECT_EQ(sent(accountsPath), 2u);
    // Noted at each change of the accounts: the flag stays up through both passes and does not
    // drop between them, so whatever shows the refreshing state would not flicker.
    EXPECT_EQ(refreshingAtEachLanding, (QList<bool> {true, true}));
    EXPECT_FALSE(model->isRefreshing());
    EXPECT_EQ(dashboardIdsOf(model->accounts()), QStringList {u"second"_s});
}

// The first load has two stages: the cached rows are shown, then the requests leave. Holding the
// accounts freezes the second stage, so what the model shows at that point came from the cache.
TEST_F(DashboardViewModelTest, TheFirstLoadShowsTheCacheBeforeAnyRequestLeaves)
{
    QSignalSpy writes(LocalCache::container().get(), &LocalCache::changed);
    QList<BankAccount> accounts {{.id = u"cached"_s,
                                  .accountName = u"Everyday"_s,
                                  .accountType = u"transaction"_s,
                                  .balance = u"250"_s,
                                  .currency = u"AUD"_s,
                                  .isActive = true}};
    QList<Transaction> transactions;
    // Seven rows are more than home shows, so the check below also proves that the cached list is
    // cut to its first four, in the order they were written.
    for (int index = 0; index < 7; ++index)
        transactions.append({.id = u"cached-%1"_s.arg(index),
                             .transactionDate = u"2025-06-01T09:30:00Z"_s,
                             .amount = u"-12.50"_s,
                             .transactionType = u"debit"_s});
    LocalCache::replaceAll(accounts, transactions);
    ASSERT_TRUE(committed(writes));
    holdWith(accountsPath, dashboardPage(json::array()));
    // Stays empty when the signal does not fire, so a value of zero proves both that the cached
    // transactions were shown and that no request had left by then.
    std::optional<std::size_t> requestsWhenShown;
    QObject::connect(model.get(), &DashboardViewModel::recentTransactionsChanged, model.get(),
                     [&] { requestsWhenShown = server().fake.requests().size(); });

    auto loading = model->load();
    const auto held = heldRequests(1);

    EXPECT_EQ(requestsWhenShown, 0u);
    EXPECT_EQ(dashboardIdsOf(model->recentTransactions()),
              (QStringList {u"cached-0"_s, u"cached-1"_s, u"cached-2"_s, u"cached-3"_s}));
    ASSERT_EQ(model->accounts().size(), 1);
    // The balance comes back from the cache in another form than it was written, "250" as "250.0".
    // Code that compares balances should compare their values and not their texts.
    EXPECT_EQ(model->accounts().front().balance, u"250.0"_s);
    EXPECT_TRUE(model->isLoading());
    auto again = model->load();
    runTask(std::move(again), std::chrono::milliseconds(0));
    EXPECT_EQ(sent(accountsPath), 1u) << "a second load during the first starts nothing";

    server().fake.release(held.front());
    runTask(std::move(loading));
    EXPECT_TRUE(model->accounts().isEmpty()) << "the service's empty list replaces the cache's";
}

// Rows from the cache are announced only when there are some. An empty cache raises no signal, so
// observers see home as still loading and are not told of empty lists that the service may fill a
// moment later.
TEST_F(DashboardViewModelTest, AnEmptyCacheLeavesTheListsUntouchedUntilTheSnapshot)
{
    QSignalSpy accountsSpy(model.get(), &DashboardViewModel::accountsChanged);
    QSignalSpy transactionsSpy(model.get(), &DashboardViewModel::recentTransactionsChanged);
    holdWith(accountsPath, dashboardPage(json::array()));

    auto loading = model->load();
    heldRequests(1);
    EXPECT_EQ(accountsSpy.count(), 0);
    EXPECT_EQ(transactionsSpy.count(), 0);
    EXPECT_TRUE(model->isLoading());
    releaseAll();
    runTask(std::move(loading));
    EXPECT_FALSE(model->isLoading());
}

// A milestone needs an earlier streak to compare with, a rise, and a landing exactly on 7 or 30.
// So 6 to 7 raises it, 8 to 7 is a fall, and 0 to 14 passes seven without stopping there. A first
// profile that already says 7 raises nothing.
TEST_F(DashboardViewModelTest, AStreakMilestoneIsRaisedOnlyWhenAStreakRisesToSevenOrThirty)
{
    struct Case
    {
        std::optional<int> previous;
        int streak;
        std::optional<qint64> milestone;
    };
    const Case cases[] {
            {6, 7, 7},
            {29, 30, 30},
            {7, 7, std::nullopt},
            {30, 31, std::nullopt},
            {8, 7, std::nullopt},
            {0, 14, std::nullopt},
            {std::nullopt, 7, std::nullopt},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.streak);
        TearDown();
        SetUp();
        // Today's check-in is made: a load reads only the profile scripted for it, never the
        // service's own answer after a check-in, whose streak has grown by the day.
        ASSERT_TRUE(UserDefaults::standard()->set(DailyCheckIn::lastCheckInKey, startOfDay(0)));
        // Takes the demo profile whole and changes one field, so the two loads differ in nothing
        // but the streak. The first load is what gives the model its previous value; the case
        // without one skips it.
        json profile = server().fake.demo("user-gamification-profile.json");
        if (item.previous) {
            profile["streakDays"] = *item.previous;
            answer("GET", dashboardProfilePath, profile);
            runTask(model->load());
        }
        profile["streakDays"] = item.streak;
        answer("GET", dashboardProfilePath, profile);
        runTask(model->load());
        EXPECT_EQ(model->streakMilestone(), item.milestone);
        EXPECT_EQ(model->gamificationProfile()->streakDays, item.streak);
    }
}

// The level-up follows the service's flag and is not worked out from the levels. The same profile
// fills the shared coin store, where a profile without entitlements leaves an empty list.
TEST_F(DashboardViewModelTest, AProfileUpdatesTheWalletAndRaisesTheLevelUpOnTheServicesWord)
{
    json profile = server().fake.demo("user-gamification-profile.json");
    profile["coins"] = 120;
    profile["levelChanged"] = true;
    profile.erase("entitlements");
    // Read with the snapshot, and again after the check-in that load makes.
    answer("GET", dashboardProfilePath, profile);
    answer("GET", dashboardProfilePath, profile);
    runTask(model->load());
    EXPECT_TRUE(model->showLevelUp());
    EXPECT_EQ(CoinStore::shared()->coins(), 120);
    EXPECT_TRUE(CoinStore::shared()->entitlements().isEmpty());

    // One failed answer is enough: the load above stored today's check-in, so the refresh makes
    // none and reads the profile once. The dismissed level-up staying down shows that the old
    // profile is not applied a second time.
    fail(dashboardProfilePath);
    model->setShowLevelUp(false);
    runTask(model->refresh());
    EXPECT_FALSE(model->showLevelUp()) << "no profile, nothing changes";
    EXPECT_EQ(CoinStore::shared()->coins(), 120);
    EXPECT_EQ(model->gamificationProfile()->coins, 120);
}

// The profile read with the snapshot leaves before the check-in: the load that made the check-in
// shows what it earned, as every other screen reading the profile afterwards does.
TEST_F(DashboardViewModelTest, TheCheckInsXPAndCoinsShowWithTheLoadThatMadeIt)
{
    runTask(model->load());
    ASSERT_TRUE(model->showCheckInConfetti());
    // A separate read of the profile gives the figures to compare with, since the service's score
    // and coins have moved on with the check-in. Figures written out here would break with each
    // change to the demo data.
    GamificationService game(server().client());
    const GamificationProfile now = runTask(game.fetchProfile(Async::CancellationToken::never()));
    ASSERT_TRUE(model->gamificationProfile());
    EXPECT_EQ(model->gamificationProfile()->score, now.score);
    EXPECT_EQ(model->gamificationProfile()->coins, now.coins);
    EXPECT_EQ(CoinStore::shared()->coins(), now.coins);
    EXPECT_TRUE(model->showLevelUp()) << "the demo's check-in reaches a level, celebrated with it";
}

// The service tells of a new level in one answer, and here the rewards hub takes that answer. Home
// has not loaded yet, so what it shows first must have come through the shared state. Its own load
// afterwards brings a profile without the news and must not take the celebration away.
TEST_F(DashboardViewModelTest, ANewLevelTheRewardsHubReadFirstIsCelebratedAtHome)
{
    json profile = server().fake.demo("user-gamification-profile.json");
    profile["levelChanged"] = true;
    profile["levelName"] = "Strategist";
    answer("GET", dashboardProfilePath, profile);
    {
        // The hub lives in a block of its own, so the checks that follow run after it is gone and
        // the news cannot depend on it staying alive.
        GamificationViewModel hub(std::make_shared<GamificationService>(server().client()));
        runTask(hub.load());
    }
    EXPECT_TRUE(model->showLevelUp());
    ASSERT_TRUE(model->gamificationProfile());
    EXPECT_EQ(model->gamificationProfile()->levelName, u"Strategist"_s)
            << "celebrated with the level reached";
    runTask(model->load());
    EXPECT_TRUE(model->showLevelUp()) << "home's own profile no longer tells of it";

    // Dismissing the celebration at home also clears the waiting mark in the shared store. Left
    // set, the mark could raise the same level again.
    model->setShowLevelUp(false);
    EXPECT_FALSE(CoinStore::shared()->levelUpWaiting()) << "celebrated once";
}

// After a complete snapshot, one with a part missing: the parts that always land clear the
// model's value, the others keep it.
TEST_F(DashboardViewModelTest, AMissingPartClearsOrKeepsAsThatPartWants)
{
    // The script is applied between a complete load and a refresh, so the load supplies the values
    // that the refresh then clears or keeps. The last field is false where the accounts or the
    // transactions fail: the cache is rewritten only from a snapshot that has both.
    struct Case
    {
        const char *name;
        std::function<void(DashboardViewModelTest &)> script;
        std::function<void(const DashboardViewModel &)> check;
        bool rewritesCache;
    };
    const Case cases[] {
            {"no current mission clears it",
             [](DashboardViewModelTest &test) { test.answer("GET", missionPath, nullptr); },
             [](const DashboardViewModel &home) {
                 // A null answer is the service saying there is no current mission, so the old one
                 // goes. A failed request says nothing, and the case with failing missions keeps
                 // what was there.
                 EXPECT_FALSE(home.mission().has_value());
                 EXPECT_FALSE(home.activeMissions().isEmpty());
             },
             true},
            {"failed quest, history and checklist keep them",
             [](DashboardViewModelTest &test) {
                 test.fail("user/gamification/current-quest/");
                 test.fail("bank/networth/history/");
                 test.fail("user/onboarding/");
             },
             [](const DashboardViewModel &home) {
                 EXPECT_TRUE(home.currentQuest().has_value());
                 EXPECT_TRUE(home.netWorthHistory().has_value());
                 EXPECT_TRUE(home.onboarding().has_value());
             },
             true},
            {"failed missions keep them and the current one",
             [](DashboardViewModelTest &test) {
                 test.fail(missionPath);
                 test.fail(missionsPath);
             },
             [](const DashboardViewModel &home) {
                 EXPECT_TRUE(home.mission().has_value());
                 EXPECT_FALSE(home.activeMissions().isEmpty());
                 EXPECT_TRUE(home.missionsFailed());
             },
             true},
            {"failed challenges keep those to join and those joined",
             [](DashboardViewModelTest &test) {
                 test.fail(availablePath);
                 test.fail(activePath);
             },
             [](const DashboardViewModel &home) {
                 EXPECT_FALSE(home.joinableChallenges().isEmpty());
                 EXPECT_FALSE(home.activeChallenges().isEmpty());
                 EXPECT_TRUE(home.challengesFailed());
             },
             true},
            {"failed accounts keep them",
             [](DashboardViewModelTest &test) { test.fail(accountsPath); },
             [](const DashboardViewModel &home) {
                 EXPECT_FALSE(home.accounts().isEmpty());
                 EXPECT_EQ(home.error(), accountsError);
             },
             false},
            {"failed transactions keep them",
             [](DashboardViewModelTest &test) { test.fail(transactionsPath); },
             [](const DashboardViewModel &home) { EXPECT_EQ(home.recentTransactions().size(), 4); },
             false},
            {"failed recurring expenses keep the store's",
             [](DashboardViewModelTest &test) { test.fail("bank/recurring-expenses/summary/"); },
             [](const DashboardViewModel &) {
                 // The expenses are read in two requests, the list and its summary. With the
                 // summary alone failing, the store keeps the expenses it holds.
                 EXPECT_FALSE(RecurringExpenseStore::shared()->expenses().isEmpty());
             },
             true},
            {"failed connections keep the awaited first data",
             [](DashboardViewModelTest &test) { test.fail(dashboardConnectionsPath); },
             [](const DashboardViewModel &home) { EXPECT_TRUE(home.isAwaitingFirstData()); }, true},
            {"connections present but empty await nothing",
             [](DashboardViewModelTest &test) {
                 test.answer("GET", dashboardConnectionsPath, dashboardPage(json::array()));
             },
             [](const DashboardViewModel &home) { EXPECT_FALSE(home.isAwaitingFirstData()); },
             true},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        TearDown();
        SetUp();
        json connection = {{"id", "c0ffee00-0000-4000-8000-000000000001"},
                           {"institutionName", "Harbour Bank"},
                           {"status", "connected"},
                           {"awaitingFirstData", true}};
        answer("GET", dashboardConnectionsPath, dashboardPage(json::array({connection})));
        QSignalSpy writes(LocalCache::container().get(), &LocalCache::changed);
        runTask(model->load());
        // The first load's write has to be in before the spy is cleared. Arriving later, it would
        // be taken for a write made by the refresh.
        ASSERT_TRUE(committed(writes));
        writes.clear();
        // The checks that a value was kept mean something only if the first load set it, so a
        // change in the demo data stops the test here and not in a puzzling later check.
        ASSERT_TRUE(model->mission().has_value());
        ASSERT_TRUE(model->isAwaitingFirstData());
        ASSERT_TRUE(model->dailyChallengesExisted());
        const int reloads = widgets.reloads;

        item.script(*this);
        runTask(model->refresh());

        item.check(*model);
        EXPECT_EQ(widgets.reloads, reloads + 1) << "every snapshot that lands redraws the widgets";
        EXPECT_TRUE(model->dailyChallengesExisted());
        // A write that was asked for commits; one that was not would have by the next read, which
        // the cache runs after every write asked before it.
        if (item.rewritesCache) {
            EXPECT_TRUE(committed(writes));
        } else {
            cachedRows();
            // The change signal may still be queued when the read returns, so the events are
            // processed before the count is trusted to be zero.
            QCoreApplication::processEvents();
            EXPECT_EQ(writes.count(), 0);
        }
    }
}

// The cache is rewritten from the snapshot that landed, in the service's order: a2 comes before a1
// here, so rows sorted by id would fail the check.
TEST_F(DashboardViewModelTest, ASnapshotWithBothListsRewritesTheCacheWithIt)
{
    answer("GET", accountsPath,
           dashboardPage(json::array({dashboardAccount("a2", "savings", "20"),
                                      dashboardAccount("a1", "loan", "5")})));
    QSignalSpy writes(LocalCache::container().get(), &LocalCache::changed);

    runTask(model->load());
    ASSERT_TRUE(committed(writes));

    const auto rows = cachedRows();
    QStringList accounts;
    for (const CachedAccount &row : rows.accounts)
        accounts << row.id;
    EXPECT_EQ(accounts, (QStringList {u"a2"_s, u"a1"_s}));
    QStringList transactions;
    for (const CachedTransaction &row : rows.transactions)
        transactions << row.id;
    EXPECT_EQ(transactions, dashboardIdsOf(model->recentTransactions()));
    const auto asked = server().fake.requestsTo("GET", transactionsPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(
            asked.front().query,
            (std::vector<std::pair<std::string, std::string>> {{"limit", "10"}, {"offset", "0"}}));
    EXPECT_EQ(model->recentTransactions().size(), 4) << "the snapshot keeps 4 of the 10 asked";
}

// The completed check-in goes to neither list. The flag decides where it is present, so the trivia
// marked false is an ordinary challenge. Without it, the action counts as daily and the spending
// one does not. Of the challenges on offer, the action, the trivia and the one already joined are
// left out, which leaves "cap".
TEST_F(DashboardViewModelTest, ChallengesAreSplitIntoDailyOnesOtherOnesAndOnesToJoin)
{
    answer("GET", activePath,
           json::array({checkInChallenge("completed"),
                        challenge("trivia", "daily_trivia", "trivia", true),
                        challenge("unknown-action", "something_new", "action", nullptr),
                        challenge("spending", "takeaway_cap", "spending", nullptr),
                        challenge("weekly-trivia", "daily_trivia", "trivia", false)}));
    answer("GET", availablePath,
           json::array({definition("act", "action"), definition("quiz", "trivia"),
                        definition("cap", "spending"), definition("joined", "spending", true)}));

    runTask(model->load());

    EXPECT_EQ(dashboardIdsOf(model->activeDailyChallenges()),
              (QStringList {u"trivia"_s, u"unknown-action"_s}));
    EXPECT_EQ(dashboardIdsOf(model->activeChallenges()),
              (QStringList {u"spending"_s, u"weekly-trivia"_s}));
    EXPECT_EQ(dashboardIdsOf(model->joinableChallenges()), QStringList {u"cap"_s});
}

// The refresh carries an account of the user who left. After the sign-out its answers must reach
// neither the model nor the cache, the coins, the recurring expenses or the widgets, and the
// refresh itself still has to end.
TEST_F(DashboardViewModelTest, SigningOutWhileARefreshIsHeldKeepsItsAnswersOutOfEveryStore)
{
    runTask(model->load());
    ASSERT_FALSE(model->accounts().isEmpty());
    // The load above has made today's check-in. Without removing its date, none would be due, and
    // the unchanged count at the end would prove nothing about signing out.
    ASSERT_TRUE(UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey));
    holdWith(accountsPath,
             dashboardPage(json::array({dashboardAccount("previous-user", "savings", "900")})));
    auto refreshing = model->refresh();
    const auto held = heldRequests(1);
    const std::size_t checkInsBefore = checkIns();

    signOut();
    const int reloads = widgets.reloads;
    server().fake.release(held.front());
    runTask(std::move(refreshing));

    const auto rows = cachedRows();
    EXPECT_TRUE(rows.accounts.isEmpty());
    EXPECT_TRUE(rows.transactions.isEmpty());
    EXPECT_EQ(CoinStore::shared()->coins(), 0);
    EXPECT_TRUE(CoinStore::shared()->entitlements().isEmpty());
    EXPECT_TRUE(RecurringExpenseStore::shared()->expenses().isEmpty());
    EXPECT_FALSE(RecurringExpenseStore::shared()->hasLoaded());
    EXPECT_EQ(widgets.reloads, reloads);
    EXPECT_EQ(checkIns(), checkInsBefore) << "no check-in for a user who signed out";
    EXPECT_TRUE(model->accounts().isEmpty());
    EXPECT_FALSE(model->hasLoaded());
    EXPECT_FALSE(model->gamificationProfile().has_value());
}

// The first load differs from a refresh in that the cached account is on show when the sign-out
// comes. The row has to go from the model and from the cache, the loading state has to end, and no
// widget is redrawn because no snapshot landed.
TEST_F(DashboardViewModelTest, AFirstLoadAnsweredAfterASignOutEndsLoadingAndLandsNothing)
{
    QSignalSpy writes(LocalCache::container().get(), &LocalCache::changed);
    LocalCache::replaceAll({{.id = u"cached"_s, .isActive = true}}, {});
    ASSERT_TRUE(committed(writes));
    holdWith(accountsPath, dashboardPage(json::array({dashboardAccount("late", "savings", "1")})));
    auto loading = model->load();
    const auto held = heldRequests(1);

    signOut();
    server().fake.release(held.front());
    runTask(std::move(loading));

    EXPECT_FALSE(model->isLoading());
    EXPECT_TRUE(model->accounts().isEmpty());
    EXPECT_TRUE(cachedRows().accounts.isEmpty());
    EXPECT_EQ(widgets.reloads, 0);
}

// A home model made on first use kept sending over the client shared at that moment, freed once
// a later test or sign-in replaced it: the model is installed with its client and replaced with it.
TEST_F(DashboardViewModelTest, TheSharedHomeModelGoesWithTheClientItSendsOver)
{
    ClientOverFake first;
    TestSupport::shareSignedInClient(first.fake.baseUrl());
    // A weak reference, so that the test does not itself keep the old model alive and can see it
    // go when the second client is shared.
    const std::weak_ptr<DashboardViewModel> firstHome = DashboardViewModel::shared();
    TestSupport::shareSignedInClient(server().fake.baseUrl());
    EXPECT_TRUE(firstHome.expired()) << "no model stays over the client that was replaced";

    const auto before = server().fake.requestCount("GET", accountsPath);
    TestSupport::runTask(DashboardViewModel::shared()->refresh());
    EXPECT_GT(server().fake.requestCount("GET", accountsPath), before);
    // Zero for the first service: the refresh was sent over the second client, and the first model
    // read nothing while it was installed.
    EXPECT_EQ(first.fake.requestCount("GET", accountsPath), 0U);
}

// Calls the sum directly on ready-made accounts, so the rules on types, signs and unreadable
// balances are checked without any request. Each case gives both the total and the number of
// active accounts left out of it.
TEST_F(DashboardViewModelTest, AccountNetWorthCountsActiveAccountsWithReadableBalances)
{
    struct Case
    {
        const char *name;
        QList<BankAccount> accounts;
        DashboardViewModel::AccountNetWorth worth;
    };
    // Hides the helper of the same name above within this test. It builds an account as it is
    // after decoding, where a missing balance is an empty optional and not a JSON null.
    const auto dashboardAccount
            = [](const char *type, std::optional<QString> balance, bool isActive = true) {
                  return BankAccount {.id = QString::fromLatin1(type),
                                      .accountType = QString::fromLatin1(type),
                                      .balance = std::move(balance),
                                      .isActive = isActive};
              };
    const auto worth = [](const char *total, qint64 unavailable) {
        return DashboardViewModel::AccountNetWorth {.total = *Decimal::fromString(total),
                                                    .unavailableCount = unavailable};
    };
    // The longest run of nines a decimal can hold. Adding two of them needs one digit more: with
    // three digits allowed, 999 and 999 would make 1998.
    const QString tooLarge = u"9"_s.repeated(Decimal::maxDigits);
    // In the first case 1000 less 250 gives 750, and the inactive loan of 5000 is ignored. With
    // the oversized balances, the first is added, the second no longer fits and is counted as left
    // out, and the card's equal debt brings the total back to 0. "1e3" reads as 1000, while "+5"
    // does not read as a number and counts as unavailable.
    const Case cases[] {
            {"assets add, debts subtract, inactive accounts count for nothing",
             {dashboardAccount("savings", u"1000"_s), dashboardAccount("credit_card", u"250"_s),
              dashboardAccount("loan", u"5000"_s, false)},
             worth("750", 0)},
            {"a debt sent negative adds",
             {dashboardAccount("credit_card", u"-120"_s)},
             worth("120", 0)},
            {"mortgages subtract, signs and exponents read",
             {dashboardAccount("mortgage", u"1e3"_s), dashboardAccount("transaction", u"+5"_s)},
             worth("-1000", 1)},
            {"a type in capitals is an asset",
             {dashboardAccount("Credit_Card", u"40"_s)},
             worth("40", 0)},
            {"cents add exactly, as doubles never do",
             {dashboardAccount("a", u"0.1"_s), dashboardAccount("b", u"0.2"_s),
              dashboardAccount("credit_card", u"0.3"_s)},
             worth("0", 0)},
            {"a balance the sum cannot hold is left out",
             {dashboardAccount("a", tooLarge), dashboardAccount("b", tooLarge),
              dashboardAccount("credit_card", tooLarge)},
             worth("0", 1)},
            {"blanks, emptiness and non-numbers are unavailable",
             {dashboardAccount("a", u"12 "_s), dashboardAccount("b", u" 12"_s),
              dashboardAccount("c", u"nan"_s), dashboardAccount("d", u"inf"_s),
              dashboardAccount("e", u""_s), dashboardAccount("f", std::nullopt)},
             worth("0", 6)},
            {"an inactive account without a balance is not counted",
             {dashboardAccount("savings", std::nullopt, false)},
             worth("0", 0)},
            {"no accounts", {}, worth("0", 0)},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(DashboardViewModel::accountNetWorth(item.accounts), item.worth);
    }
}

// The first page leaves out three balances: one with a trailing blank, one with a leading blank
// and "nan". The second has one null balance on an active account, and the inactive one is not
// counted, so the singular form is used. When every balance reads, there is no note, as opposed to
// one about zero accounts.
TEST_F(DashboardViewModelTest, TheNoteNamesTheAccountsLeftOutInTheChosenLanguage)
{
    answer("GET", accountsPath,
           dashboardPage(json::array({dashboardAccount("a", "savings", "12 "),
                                      dashboardAccount("b", "savings", " 12"),
                                      dashboardAccount("c", "savings", "nan"),
                                      dashboardAccount("d", "savings", "12.5")})));
    runTask(model->load());
    EXPECT_EQ(model->unavailableBalancesNote(),
              u"Leaves out 3 accounts whose balances are unavailable"_s);

    answer("GET", accountsPath,
           dashboardPage(json::array({dashboardAccount("a", "savings", "12.5"),
                                      dashboardAccount("b", "loan", nullptr),
                                      dashboardAccount("c", "loan", nullptr, false)})));
    runTask(model->refresh());
    EXPECT_EQ(model->unavailableBalancesNote(),
              u"Leaves out 1 account whose balance is unavailable"_s);
    // No request follows the change of language: the note is worded when it is asked for, so the
    // stored choice is enough to turn the same count into Spanish.
    storeChoice(u"es"_s);
    EXPECT_EQ(model->unavailableBalancesNote(),
              u"No incluye 1 cuenta cuyo saldo no está disponible"_s);

    answer("GET", accountsPath,
           dashboardPage(json::array({dashboardAccount("a", "savings", "1")})));
    runTask(model->refresh());
    EXPECT_EQ(model->unavailableBalancesNote(), std::nullopt);
}

// Home loaded in English, and the switch of language the settings make live.
class DashboardLanguageSwitchTest : public DashboardViewModelTest
{
protected:
    // The English name checked here ties the later tests to a known starting language. The count
    // of reads is taken last, after the load, so that whatever is sent beyond it belongs to the
    // switch.
    void SetUp() override
    {
        DashboardViewModelTest::SetUp();
        runTask(model->load());
        ASSERT_TRUE(challengeNames().contains(u"Takeaway under $60"_s))
                << challengeNames().join(u", "_s).toStdString();
        ASSERT_FALSE(model->accounts().isEmpty());
        m_askedBefore = sent(activePath);
    }

    // The choice has to be stored before the translator is refreshed: the refresh is given no
    // language and can only take up the stored one. It is the refresh that sets off home's new
    // read.
    static void switchTo(const QString &choice)
    {
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    }

    // Once home has asked for its challenges again after the switch and nothing is on its way.
    bool askedAgain()
    {
        // Both conditions are needed. The count goes up as soon as the request arrives, while the
        // new names are on show only once the refresh that carries them has ended.
        return runUntil([&] { return sent(activePath) > m_askedBefore && !model->isRefreshing(); });
    }
    std::size_t askedBefore() const { return m_askedBefore; }

    QStringList challengeNames() const
    {
        QStringList names;
        for (const auto &challenge : model->activeChallenges())
            names << challenge.challengeName;
        return names;
    }

private:
    std::size_t m_askedBefore = 0;
};

// The service words its challenges in the language asked for: a switch asks for home again, in
// the new language, and a home nobody is signed in to asks nothing.
TEST_F(DashboardLanguageSwitchTest, ANewLanguageAsksTheServiceForHomeAgainInIt)
{
    switchTo(u"es"_s);
    ASSERT_TRUE(askedAgain());
    EXPECT_EQ(server().fake.requestsTo("GET", activePath).back().header("Accept-Language"), "es");
    EXPECT_TRUE(challengeNames().contains(u"Comida para llevar por debajo de $60"_s))
            << challengeNames().join(u", "_s).toStdString();

    signOut();
    switchTo(u"en"_s);
    QCoreApplication::processEvents();
    // The one read beyond the starting count is the switch to Spanish. The switch back after the
    // sign-out adds none.
    EXPECT_EQ(sent(activePath), askedBefore() + 1);
}

// The recurring expenses' screen reads the shared store, which home's snapshot fills: the store
// takes the expenses home asks for again in the new language.
TEST_F(DashboardLanguageSwitchTest, TheRecurringExpensesFollowASwitchThroughHome)
{
    // Reads the store afresh on each call, so the same helper gives the labels before and after
    // the switch. An expense without a label becomes an empty text and keeps its place in the
    // list.
    const auto labels = [] {
        QStringList labels;
        for (const auto &expense : RecurringExpenseStore::shared()->expenses())
            labels << expense.categoryLabel.value_or(QString());
        return labels;
    };
    ASSERT_FALSE(labels().isEmpty());
    const QStringList english = labels();
    QSignalSpy told(RecurringExpenseStore::shared().get(), &RecurringExpenseStore::expensesChanged);

    switchTo(u"es"_s);
    ASSERT_TRUE(askedAgain());
    EXPECT_EQ(server().fake.requestsTo("GET", "bank/recurring-expenses/")
                      .back()
                      .header("Accept-Language"),
              "es");
    // At least one signal and not exactly one, since what matters is that the screen hears of the
    // new labels and not how many steps the store takes to set them.
    EXPECT_GE(told.count(), 1);
    EXPECT_NE(labels(), english) << labels().join(u", "_s).toStdString();
}

// A switch the service cannot answer leaves home as it was, under the failure's line.
TEST_F(DashboardLanguageSwitchTest, ASwitchTheServiceFailsKeepsWhatHomeShows)
{
    // Copied before the switch, so the later checks compare with what home showed then and not
    // with the model's own current lists.
    const QList<BankAccount> accounts = model->accounts();
    const QStringList names = challengeNames();
    const auto quest = model->currentQuest();
    ASSERT_TRUE(quest.has_value());
    for (const char *path : {accountsPath, activePath, "user/gamification/current-quest/"})
        fail(path);

    switchTo(u"es"_s);
    ASSERT_TRUE(askedAgain());
    EXPECT_EQ(dashboardIdsOf(model->accounts()), dashboardIdsOf(accounts));
    EXPECT_EQ(challengeNames(), names);
    ASSERT_TRUE(model->currentQuest().has_value());
    EXPECT_EQ(model->currentQuest()->name, quest->name);
    // The failure is shown in the new language although the data stays in the old one, so the
    // wording follows the choice and not the answers.
    EXPECT_EQ(
            model->error(),
            u"No se pudieron actualizar tus cuentas. Presiona Ctrl-R para volver a intentarlo."_s);
}

// A re-fetch whose answers nobody will take any more is cancelled at the wire, lands nothing and
// holds home no longer: superseded by another switch, whose answers land in its place; abandoned
// at a sign-out, with no check-in for the user who left; or when nothing shows home any more.
TEST_F(DashboardLanguageSwitchTest, AReFetchNobodyWillTakeIsCancelledAtTheWire)
{
    // Each case gives up the held Spanish read in its own way. The second field from the end says
    // whether home then reads again, which decides how many further requests are expected.
    struct Case
    {
        const char *name;
        std::function<void(DashboardLanguageSwitchTest &)> abandon;
        bool readsAgain;
        // The model's owners once every task of its has ended.
        long owners;
    };
    const Case cases[] {
            {"a switch back", [](DashboardLanguageSwitchTest &) { switchTo(u"en"_s); }, true, 2},
            {"a home nothing shows",
             [](DashboardLanguageSwitchTest &test) { test.model->stopReading(); }, false, 2},
            // Last: the fixture stays signed out.
            {"a sign-out", [](DashboardLanguageSwitchTest &test) { test.signOut(); }, false, 2},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        TearDown();
        SetUp();
        // Makes a check-in due, so that the unchanged count further down shows that the abandoned
        // read held it back and not that today's was already done.
        ASSERT_TRUE(UserDefaults::standard()->remove(DailyCheckIn::lastCheckInKey));
        holdWith(accountsPath,
                 dashboardPage(json::array({dashboardAccount("previous-user", "savings", "900")})));
        switchTo(u"es"_s);
        const auto held = heldRequests(1);
        ASSERT_EQ(held.size(), 1U) << "the switch asks again";
        const std::size_t checkInsBefore = checkIns();
        // Taken while the Spanish read is held, so it already includes that request. The switch
        // back may add exactly one more, and the other two cases none.
        const std::size_t accountReads = sent(accountsPath);

        item.abandon(*this);
        EXPECT_TRUE(runUntil([&] { return server().fake.wasClosedByClient(held.front()); }));
        if (item.readsAgain) {
            ASSERT_TRUE(runUntil(
                    [&] { return sent(accountsPath) > accountReads && !model->isRefreshing(); }));
            EXPECT_FALSE(model->accounts().isEmpty());
            const auto asked = server().fake.requestsTo("GET", accountsPath);
            EXPECT_EQ(asked.back().header("Accept-Language"), "en");
            EXPECT_TRUE(challengeNames().contains(u"Takeaway under $60"_s))
                    << challengeNames().join(u", "_s).toStdString();
        } else {
            EXPECT_EQ(checkIns(), checkInsBefore) << "no check-in for a home nobody shows";
        }
        // Falls to two, the fixture and the shared slot, once the cancelled tasks have let go of
        // the model. A task left waiting for the closed request would keep the number higher.
        EXPECT_TRUE(runUntil([&] { return model.use_count() == item.owners; }));
        EXPECT_FALSE(dashboardIdsOf(model->accounts()).contains(u"previous-user"_s));
        EXPECT_EQ(sent(accountsPath), accountReads + (item.readsAgain ? 1 : 0));
        // The next case's home starts in English.
        switchTo(u"en"_s);
    }
}

// A switch while home is being read cancels the read in the old language at the wire and reads
// again in the new one: what home shows stays meanwhile, and whoever waits for the read (the first
// load, a refresh) waits on until the new language's answer has landed.
TEST_F(DashboardViewModelTest, ASwitchWhileHomeIsReadReadsItAgainBeforeTheReadEnds)
{
    // The same steps run for a first load and for a refresh, because a different flag covers each
    // and both have to stay up until the new language's answer has landed.
    for (const bool loadedFirst : {false, true}) {
        SCOPED_TRACE(loadedFirst ? "a refresh" : "the first load");
        TearDown();
        SetUp();
        if (loadedFirst)
            runTask(model->load());
        const auto names = [this] {
            QStringList names;
            for (const auto &challenge : model->activeChallenges())
                names << challenge.challengeName;
            return names;
        };
        const QStringList shown = names();
        json spanish = server().fake.demo("user-challenges-active.json");
        // The index is that of the takeaway challenge in the demo list, so the order of that data
        // matters here. Its name alone is changed, which tells the Spanish answer from the English
        // one.
        spanish[8]["challengeName"] = "Comida para llevar por debajo de $60";
        // Queued before the Spanish answer, so the read in the old language takes this hold and
        // the one after the switch takes the other. With the order reversed, the cancelled read
        // would carry the Spanish list.
        server().holdNext("GET", activePath);
        holdWith(activePath, spanish);
        const std::size_t asked = sent(activePath);

        auto reading = loadedFirst ? model->refresh() : model->load();
        const auto english = heldRequests(1);
        ASSERT_EQ(english.size(), 1U);
        storeChoice(u"es"_s);
        AppTranslator::shared()->refresh();
        EXPECT_TRUE(runUntil([&] { return server().fake.wasClosedByClient(english.front()); }));
        ASSERT_TRUE(runUntil([&] { return sent(activePath) == asked + 2; }));
        EXPECT_EQ(server().fake.requestsTo("GET", activePath).back().header("Accept-Language"),
                  "es");
        // Neither answer has been taken yet, so the list is the one from before: the loaded
        // challenges during a refresh, and whatever the model started with during the first load.
        EXPECT_EQ(names(), shown);
        EXPECT_TRUE(loadedFirst ? model->isRefreshing() : model->isLoading());

        // The service tells a request held a moment after it has counted it.
        ASSERT_EQ(heldRequests(1).size(), 1U);
        server().fake.release(heldAt(activePath));
        runTask(std::move(reading));
        EXPECT_TRUE(names().contains(u"Comida para llevar por debajo de $60"_s))
                << names().join(u", "_s).toStdString();
        EXPECT_FALSE(model->isLoading());
        EXPECT_FALSE(model->isRefreshing());
        EXPECT_EQ(sent(activePath), asked + 2) << "the read asked again itself";
        // Puts the language back for the next round. The switch starts a read of its own, the
        // third beyond the count, and it is waited for so that it does not run on into the next
        // fixture.
        storeChoice(u"en"_s);
        AppTranslator::shared()->refresh();
        EXPECT_TRUE(
                runUntil([&] { return sent(activePath) == asked + 3 && !model->isRefreshing(); }));
    }
}

// Once nothing shows home, the pass queued behind the one it stops is cancelled too: nothing more
// leaves, and no switch of language asks again until home is read again.
TEST_F(DashboardLanguageSwitchTest, HomeGoingCancelsThePassQueuedBehindTheOneItStops)
{
    // Three states meet here: one pass held on the wire, one queued behind it, and a home that
    // stops reading. Both tasks still have to end, since code waiting on either would otherwise
    // hang.
    holdWith(accountsPath, dashboardPage(json::array({dashboardAccount("a", "savings", "1")})));
    auto refreshing = model->refresh();
    const auto held = heldRequests(1);
    ASSERT_EQ(held.size(), 1U);
    auto queued = model->refresh();
    const std::size_t accountReads = sent(accountsPath);

    model->stopReading();
    EXPECT_TRUE(runUntil([&] { return server().fake.wasClosedByClient(held.front()); }));
    runTask(std::move(refreshing));
    runTask(std::move(queued));
    EXPECT_FALSE(model->isRefreshing());
    EXPECT_EQ(sent(accountsPath), accountReads) << "the queued pass sent nothing";
    // Stopping has to last beyond the pass it cancels: the language switch that follows would
    // normally read home again, and the two counts show that nothing leaves.
    const std::size_t activeReads = sent(activePath);
    switchTo(u"es"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(sent(accountsPath), accountReads);
    EXPECT_EQ(sent(activePath), activeReads);
}

TEST_F(DashboardLanguageSwitchTest, AHomeThatIsGoneAsksNothingInTheNewLanguage)
{
    const std::weak_ptr<DashboardViewModel> gone = model;
    DashboardViewModel::setShared(nullptr);
    model.reset();
    // Proves that nothing but the two owners kept the model. Were it still alive somewhere, the
    // missing request below would say nothing about a home that is gone.
    ASSERT_TRUE(gone.expired());
    switchTo(u"es"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(sent(activePath), askedBefore());
}

// Home awaits first transactions when it has an active account, no transactions and a net worth
// without change. Each case scripts all three answers and refreshes the same model, so no case
// relies on the lists left by the one before.
TEST_F(DashboardViewModelTest, FirstTransactionsAreAwaitedOnlyWhileNothingShowsAChange)
{
    struct Case
    {
        const char *name;
        json accounts;
        json transactions;
        json history;
        bool waiting;
    };
    const json oneActive = json::array({dashboardAccount("a", "savings", "1")});
    const json onePoint = flatHistory();
    json fivePoints = onePoint;
    fivePoints["data"] = json::array();
    for (int day = 1; day <= 5; ++day)
        fivePoints["data"].push_back(
                {{"date", "2025-06-0" + std::to_string(day)}, {"netWorth", day}});
    fivePoints["changeAmount"] = 12.0;
    // The same five points with a change of zero still count as waiting. It is the service's
    // change amount that decides, not the number of points or the differences between them.
    json flat = fivePoints;
    flat["changeAmount"] = 0.0;
    const Case cases[] {
            {"an active account, no transactions, one point", oneActive, json::array(), onePoint,
             true},
            {"a history that shows a change", oneActive, json::array(), fivePoints, false},
            {"a flat history", oneActive, json::array(), flat, true},
            {"transactions", oneActive, json::array({dashboardTransaction(1)}), onePoint, false},
            {"inactive accounts only", json::array({dashboardAccount("a", "savings", "1", false)}),
             json::array(), onePoint, false},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        answer("GET", accountsPath, dashboardPage(item.accounts));
        answer("GET", transactionsPath, dashboardPage(item.transactions));
        answer("GET", "bank/networth/history/", item.history);
        runTask(model->refresh());
        EXPECT_EQ(model->isWaitingForFirstTransactions(), item.waiting);
    }
}

// The cached account is active and there are no transactions, which would otherwise count as
// waiting. While the load runs, home cannot know yet whether the service has some, so the answer
// turns true only after the snapshot has landed.
TEST_F(DashboardViewModelTest, WhileLoadingNoFirstTransactionsAreAwaited)
{
    answer("GET", transactionsPath, dashboardPage(json::array()));
    answer("GET", "bank/networth/history/", flatHistory());
    QSignalSpy writes(LocalCache::container().get(), &LocalCache::changed);
    LocalCache::replaceAll({{.id = u"cached"_s, .isActive = true}}, {});
    ASSERT_TRUE(committed(writes));
    holdWith(accountsPath, dashboardPage(json::array({dashboardAccount("a", "savings", "1")})));

    auto loading = model->load();
    heldRequests(1);
    EXPECT_FALSE(model->isWaitingForFirstTransactions());
    releaseAll();
    runTask(std::move(loading));
    EXPECT_TRUE(model->isWaitingForFirstTransactions());
}

// A successful enrolment drops the challenge from those on offer, puts the new record at the end
// of the active ones and remembers what was joined. The offers list "cap" twice, and both entries
// go. A record already among the active ones is moved and not doubled. A slug that is not on offer
// still adds the record but leaves nothing to celebrate, and a refusal changes no list.
TEST_F(DashboardViewModelTest, EnrolmentMovesTheChallengeFromJoinableToActive)
{
    struct Case
    {
        const char *name;
        QString slug;
        Fake::Answer enrolment;
        QStringList joinable;
        QStringList active;
        std::optional<QString> enrolled;
    };
    json enrolled = challenge("user-cap", "takeaway_cap", "spending", false);
    json replacing = challenge("spending", "takeaway_cap", "spending", false);
    replacing["progress"] = "0";
    const Case cases[] {
            {"a listed challenge",
             u"cap"_s,
             Fake::Answer::json(enrolled),
             {u"cap2"_s},
             {u"spending"_s, u"other"_s, u"user-cap"_s},
             u"cap"_s},
            {"an enrolment already listed goes to the end",
             u"cap"_s,
             Fake::Answer::json(replacing),
             {u"cap2"_s},
             {u"other"_s, u"spending"_s},
             u"cap"_s},
            {"a challenge not listed",
             u"elsewhere"_s,
             Fake::Answer::json(enrolled),
             {u"cap"_s, u"cap"_s, u"cap2"_s},
             {u"spending"_s, u"other"_s, u"user-cap"_s},
             std::nullopt},
            {"a refusal changes nothing",
             u"cap"_s,
             Fake::Answer::json({{"detail", "no"}}, 400),
             {u"cap"_s, u"cap"_s, u"cap2"_s},
             {u"spending"_s, u"other"_s},
             std::nullopt},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        TearDown();
        SetUp();
        answer("GET", activePath,
               json::array({challenge("spending", "takeaway_cap", "spending", false),
                            challenge("other", "other_cap", "spending", false)}));
        answer("GET", availablePath,
               json::array({definition("cap", "spending"), definition("cap", "spending"),
                            definition("cap2", "spending")}));
        runTask(model->load());
        // Scripted after the load, under the pattern shared by all the slugs, so the model's
        // request is matched whichever challenge the case enrols in.
        server().fake.script("POST", enrollPattern, item.enrolment);

        runTask(model->enrollInChallenge(item.slug));

        EXPECT_EQ(dashboardIdsOf(model->joinableChallenges()), item.joinable);
        EXPECT_EQ(dashboardIdsOf(model->activeChallenges()), item.active);
        EXPECT_EQ(model->enrolledChallenge() ? std::optional(model->enrolledChallenge()->id)
                                             : std::nullopt,
                  item.enrolled);
        EXPECT_EQ(model->enrollingSlug(), std::nullopt);
    }
}

// The model keeps a single slug for the busy button, that of the latest enrolment. When the first
// one ends it may clear the slug only if it is still its own, or the second button would look idle
// while its request is under way.
TEST_F(DashboardViewModelTest, TheFirstEnrolmentToEndLeavesTheOthersButtonBusy)
{
    answer("GET", availablePath,
           json::array({definition("first", "spending"), definition("second", "spending")}));
    runTask(model->load());
    const json enrolled = challenge("user-cap", "takeaway_cap", "spending", false);
    holdWith(enrollPattern, enrolled, "POST");
    holdWith(enrollPattern, enrolled, "POST");

    auto first = model->enrollInChallenge(u"first"_s);
    // Waiting here makes the first enrolment the first held request, so that releasing the front
    // one below ends the first task and not the second.
    heldRequests(1);
    auto second = model->enrollInChallenge(u"second"_s);
    const auto held = heldRequests(2);
    EXPECT_EQ(model->enrollingSlug(), u"second"_s);

    server().fake.release(held.front());
    runTask(std::move(first));
    EXPECT_EQ(model->enrollingSlug(), u"second"_s);
    server().fake.release(held.back());
    runTask(std::move(second));
    EXPECT_EQ(model->enrollingSlug(), std::nullopt);
}

// Reloading the missions alone is gentler than a snapshot: a null current mission keeps the old
// one here, where a full refresh would clear it. A list that is answered but empty does replace
// the old list, so an empty answer and a failed one must stay distinguishable.
TEST_F(DashboardViewModelTest, AMissionReloadNeverClearsWhatItCouldNotRead)
{
    runTask(model->load());
    ASSERT_TRUE(model->mission().has_value());
    const auto loadedMissions = model->activeMissions().size();
    ASSERT_GT(loadedMissions, 1);
    answer("GET", missionPath, nullptr);
    fail(missionsPath);

    runTask(model->reloadMissions());
    EXPECT_TRUE(model->mission().has_value());
    EXPECT_EQ(model->activeMissions().size(), loadedMissions);

    json mission = server().fake.demo("user-gamification-mission.json");
    mission["category"] = "transport";
    answer("GET", missionPath, mission);
    answer("GET", missionsPath, json::array());
    runTask(model->reloadMissions());
    EXPECT_EQ(model->mission()->category, u"transport"_s);
    EXPECT_TRUE(model->activeMissions().isEmpty());
    EXPECT_EQ(model->error(), std::nullopt);
}

// The replacement is matched by id and keeps its place in the list. A record with an unknown id
// and a completion the service refuses both leave the list alone and raise no signal, so the count
// stays at the one change that succeeded.
TEST_F(DashboardViewModelTest, ADailyChallengeIsReplacedOnlyWhenStillListed)
{
    runTask(model->load());
    const QStringList demoDailies {
            u"user-challenge-trivia"_s,  u"user-challenge-spending-check"_s,
            u"user-challenge-rate"_s,    u"user-challenge-review-yesterday"_s,
            u"user-challenge-insight"_s, u"user-challenge-goals"_s,
            u"user-challenge-sync"_s};
    ASSERT_EQ(dashboardIdsOf(model->activeDailyChallenges()), demoDailies);
    QSignalSpy changes(model.get(), &DashboardViewModel::activeDailyChallengesChanged);

    json completed = challenge("user-challenge-trivia", "daily_trivia", "trivia", true);
    completed["status"] = "completed";
    answer("POST", "user/challenges/daily_trivia/complete/", completed);
    runTask(model->completeDailyChallenge(u"daily_trivia"_s));
    EXPECT_EQ(model->activeDailyChallenges().front().status, u"completed"_s);
    EXPECT_EQ(changes.count(), 1);

    model->replaceDailyChallenge(dashboardDecoded<UserChallenge>(
            challenge("not-listed", "daily_trivia", "trivia", true)));
    fail("user/challenges/daily_trivia/complete/", "POST");
    runTask(model->completeDailyChallenge(u"daily_trivia"_s));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(dashboardIdsOf(model->activeDailyChallenges()), demoDailies);
}

// An edited transaction has to change in two places, the list on show and its cached row, or the
// next start would show the old category from the cache. The row is read back from the cache to
// check each of the four edited fields.
TEST_F(DashboardViewModelTest, AChangedTransactionReachesTheListAndItsCachedRow)
{
    QSignalSpy writes(LocalCache::container().get(), &LocalCache::changed);
    runTask(model->load());
    ASSERT_TRUE(committed(writes));
    // A copy, so the edits below do not reach the model until they are applied. The second entry
    // is used and not the first, which would also pass if the update went to the front of the
    // list.
    Transaction changed = model->recentTransactions().at(1);
    changed.category = u"transport"_s;
    changed.categoryLabel = u"Transport"_s;
    changed.originalCategory = u"groceries"_s;
    changed.isRecategorised = true;
    QSignalSpy changes(model.get(), &DashboardViewModel::recentTransactionsChanged);
    writes.clear();

    model->applyTransactionUpdate(changed);
    EXPECT_EQ(model->recentTransactions().at(1), changed);
    ASSERT_TRUE(committed(writes));
    const CachedTransaction row = cachedRows().transactions.at(1);
    EXPECT_EQ(row.category, u"transport"_s);
    EXPECT_EQ(row.categoryLabel, u"Transport"_s);
    EXPECT_EQ(row.originalCategory, u"groceries"_s);
    EXPECT_EQ(row.isRecategorised, true);

    Transaction elsewhere = changed;
    elsewhere.id = u"not-here"_s;
    const auto before = model->recentTransactions();
    // An id that home does not list leaves the list equal to what it was, yet the signal is raised
    // again, so observers must accept a change signal behind which nothing has changed.
    model->applyTransactionUpdate(elsewhere);
    EXPECT_EQ(model->recentTransactions(), before);
    EXPECT_EQ(changes.count(), 2) << "observers hear of it either way";
}

} // namespace
