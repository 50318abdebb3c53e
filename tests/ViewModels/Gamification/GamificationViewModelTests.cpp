/*
 * Exercises the rewards model through first load, refresh, edits of budgets and goals, level-ups,
 * cancellation and a change of language. A load asks several endpoints, applies the answers to the
 * model and the shared coin wallet, and keeps what was held where a fetch fails. A held answer
 * stops the model in mid-request: the test waits for it with heldRequest, looks at the interim
 * state, then releases it and runs the task to its end. Scripted answers and failures serve one
 * request, after which the fake falls back on its routes or demo data.
 */
#include "ViewModels/Gamification/GamificationViewModel.h"

#include "Networking/APIError.h"
#include "Platform/Async.h"
#include "Platform/UserDefaults.h"
#include "Services/ReviewPromptStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

constexpr auto gamificationProfilePath = "user/gamification/";
constexpr auto budgetsPath = "user/budgets/";
constexpr auto budgetPath = "user/budgets/{id}/";

// Leaves the alert points and the pace unset, which makes it the budget "without settings" that
// the alert tests compare with the defaults.
CategoryBudget gamificationBudget(const QString &id, const QString &category)
{
    CategoryBudget made;
    made.id = id;
    made.category = category;
    return made;
}

QStringList gamificationIdsOf(const QList<CategoryBudget> &budgets)
{
    QStringList ids;
    for (const auto &held : budgets)
        ids << held.id;
    return ids;
}

// A model over a gamification service of a signed-in client of the in-process fake, with the
// shared wallet, review prompt, widget host and analytics of its own.
class GamificationViewModelTest : public ::testing::Test
{
protected:
    GamificationViewModelTest() { ReviewPromptStore::setShared(m_review); }
    // The model goes first, while the wallet, the analytics recorder and the widget host it works
    // with still exist.
    ~GamificationViewModelTest() override { m_model.reset(); }

    // Changes just the two fields the level-up tests turn on; the rest, coins included, stays as
    // in the demo profile, whose own score is 1995.
    nlohmann::json profile(qint64 score, bool levelChanged) const
    {
        auto document = m_game.demo("user-gamification-profile.json");
        document["score"] = score;
        document["levelChanged"] = levelChanged;
        return document;
    }

    // Takes a whole Fake::Answer, where the helpers of m_game take a JSON document, so a test can
    // also give a held answer or a body that is not JSON.
    void answer(std::string method, std::string_view path, Fake::Answer given)
    {
        m_over.fake.script(std::move(method), path, std::move(given));
    }

    TestSupport::ScopedPreferences m_preferences;
    GameServiceOverFake m_game;
    // Refers into m_game, as the service and wallet below are taken from it, so m_game has to be
    // declared before all three.
    ClientOverFake &m_over = m_game.over;
    const std::shared_ptr<GamificationService> m_service = m_game.service;
    const std::shared_ptr<CoinStore> m_coins = m_game.coins;
    // Never free for the prompt: the tests see only that creating a budget leaves it to settle.
    std::shared_ptr<ReviewPromptStore> m_review = ReviewPromptStore::create(
            {ReviewPromptHistoryStore(UserDefaults::standard()), ReviewPromptPolicy(),
             [] { return false; }, [] { return QDateTime::currentDateTime(); },
             [](const AnalyticsSignal &) {}, std::chrono::milliseconds(0)});
    TestSupport::RecordingWidgetCenter m_widgets;
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    std::unique_ptr<GamificationViewModel> m_model
            = std::make_unique<GamificationViewModel>(m_service);
};

TEST_F(GamificationViewModelTest, LoadAppliesInItsOrderKeepsWhatAFailedFetchHadAndTheLevelUp)
{
    answer("GET", gamificationProfilePath, Fake::Answer::json(profile(300, true)));
    runTask(m_model->load());
    ASSERT_TRUE(m_model->profile());
    EXPECT_TRUE(m_model->showLevelUp());
    // The load fills the shared wallet as well as the model.
    EXPECT_EQ(m_coins->coins(), 85);
    const QStringList loadedBudgets = gamificationIdsOf(m_model->budgets());
    ASSERT_FALSE(loadedBudgets.isEmpty());

    // The budgets answer last and the profile fails: the lists still land in their order.
    QStringList applied;
    // Connected after the first load, so the list records the order of the second load alone.
    for (const auto &[signal, name] :
         {std::pair {&GamificationViewModel::budgetsChanged, "budgets"},
          std::pair {&GamificationViewModel::periodsChanged, "periods"},
          std::pair {&GamificationViewModel::goalsChanged, "goals"},
          std::pair {&GamificationViewModel::suggestionsChanged, "suggestions"},
          std::pair {&GamificationViewModel::goalSuggestionsChanged, "goalSuggestions"}})
        QObject::connect(m_model.get(), signal, m_model.get(),
                         [&applied, label = name] { applied << QString::fromLatin1(label); });
    auto changed = m_over.fake.demo("user-budgets.json");
    // The new amount makes this answer differ from the budgets already held, while their ids stay
    // the same for the comparison at the end of the test.
    changed[0]["amount"] = "650.00";
    answer("GET", budgetsPath, Fake::Answer {.body = changed.dump(), .held = true});
    m_game.fail("GET", gamificationProfilePath);
    // Counted before the load starts, since the first load has already asked for the goals once.
    const auto goalsAsked = m_over.fake.requestCount("GET", "user/goals/");
    auto loading = m_model->load();
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    // The goals are asked for while the budgets are still held, which shows that the requests do
    // not wait for one another. Releasing the budgets earlier would not prove that the order of
    // applying is independent of the order of arrival.
    ASSERT_TRUE(runUntil(
            [&] { return m_over.fake.requestCount("GET", "user/goals/") == goalsAsked + 1; }));
    m_over.fake.release(*held);
    runTask(std::move(loading));
    EXPECT_EQ(applied,
              (QStringList {u"budgets"_s, u"periods"_s, u"goals"_s, u"suggestions"_s,
                            u"goalSuggestions"_s}));
    ASSERT_TRUE(m_model->profile());
    // The score is still the 300 of the first load: a failed profile is reported but does not
    // replace the one held.
    EXPECT_EQ(m_model->profile()->score, 300);
    EXPECT_EQ(m_model->errorText(), u"Could not load rewards. Press Ctrl-R to try again."_s);

    // A level that did not change never lowers the flag; the next load clears the error.
    answer("GET", gamificationProfilePath, Fake::Answer::json(profile(310, false)));
    runTask(m_model->load());
    // Nobody has called setShowLevelUp(false), so the level-up of the first load is still waiting
    // to be shown.
    EXPECT_TRUE(m_model->showLevelUp());
    EXPECT_FALSE(m_model->error());

    // A refresh whose budgets fail keeps the budgets on screen.
    m_game.fail("GET", budgetsPath);
    runTask(m_model->refresh());
    EXPECT_EQ(gamificationIdsOf(m_model->budgets()), loadedBudgets);
    EXPECT_FALSE(m_model->isRefreshing());
}

TEST_F(GamificationViewModelTest, AFirstLoadThatFailsStaysEmptyWithItsMessage)
{
    // Six endpoints, one failure for each, so that the load gets nothing to apply.
    for (const char *path : {gamificationProfilePath, budgetsPath, "user/budgets/history/",
                             "user/goals/", "user/budgets/suggestions/", "user/goals/suggestions/"})
        m_game.fail("GET", path);
    runTask(m_model->loadIfNeeded());
    EXPECT_FALSE(m_model->profile());
    EXPECT_TRUE(m_model->budgets().isEmpty());
    EXPECT_TRUE(m_model->goals().isEmpty());
    // Loaded here means that the attempt is over, not that suggestions came; otherwise a failed
    // fetch would look as if it were still running.
    EXPECT_TRUE(m_model->suggestionsLoaded());
    EXPECT_FALSE(m_model->isLoading());
    EXPECT_EQ(m_model->errorText(), u"Could not load rewards. Press Ctrl-R to try again."_s);
}

// An empty list and one that never came are told apart: a failed first fetch leaves the list
// failed (never "none"), the next load awaits it again, and once received it stays received
// through later failures.
TEST_F(GamificationViewModelTest, AListThatNeverCameIsNotAnEmptyOne)
{
    using State = AnswerState;
    EXPECT_EQ(m_model->budgetsState(), State::waiting);
    EXPECT_EQ(m_model->goalsState(), State::waiting);

    // The request itself succeeds, but the body is not JSON, and that counts as a failure rather
    // than as an empty list.
    answer("GET", budgetsPath, Fake::Answer {.body = "<html>"});
    answer("GET", "user/goals/",
           Fake::Answer::json({{"count", 0},
                               {"next", nullptr},
                               {"previous", nullptr},
                               {"results", nlohmann::json::array()}}));
    runTask(m_model->loadIfNeeded());
    EXPECT_EQ(m_model->budgetsState(), State::failed);
    EXPECT_EQ(m_model->goalsState(), State::received) << "received empty";
    EXPECT_TRUE(m_model->goals().isEmpty());

    // Held with no body. While it is outstanding the state must go back from failed to waiting,
    // and once released it fails again.
    answer("GET", budgetsPath, Fake::Answer {.held = true});
    auto retrying = m_model->load();
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_EQ(m_model->budgetsState(), State::waiting);
    m_over.fake.release(*held);
    runTask(std::move(retrying));
    EXPECT_EQ(m_model->budgetsState(), State::failed) << "an empty body is no answer";

    // Nothing is scripted any more, so the demo budgets arrive and the state becomes received for
    // good.
    runTask(m_model->load());
    EXPECT_EQ(m_model->budgetsState(), State::received);
    EXPECT_FALSE(m_model->budgets().isEmpty());
    m_game.fail("GET", budgetsPath);
    runTask(m_model->refresh());
    EXPECT_EQ(m_model->budgetsState(), State::received);
}

TEST_F(GamificationViewModelTest, GuardsSendNothingAgain)
{
    runTask(m_model->loadIfNeeded());
    const auto sent = m_over.fake.requests().size();
    // Watches the guarded call as well as the request count: a loaded model must not even flicker
    // into its loading state.
    QSignalSpy loading(m_model.get(), &GamificationViewModel::isLoadingChanged);
    runTask(m_model->loadIfNeeded());
    runTask(m_model->loadSuggestions());
    runTask(m_model->loadGoalSuggestions());
    EXPECT_EQ(m_over.fake.requests().size(), sent);
    EXPECT_EQ(loading.count(), 0);

    // No goal suggestions held: every call asks again.
    answer("GET", "user/goals/suggestions/", Fake::Answer::json(nlohmann::json::array()));
    // Emptying the list takes away what the guard goes by. The scripted empty answer keeps it
    // empty after the first call, so the second call asks too.
    m_model->setGoalSuggestions({});
    runTask(m_model->loadGoalSuggestions());
    runTask(m_model->loadGoalSuggestions());
    // One request from the first load and one from each of the two calls just made: 1 + 2 = 3.
    EXPECT_EQ(m_over.fake.requestCount("GET", "user/goals/suggestions/"), 3u);
}

TEST_F(GamificationViewModelTest, AFirstLoadGoesOnWhenItsCallerStopsWaiting)
{
    answer("GET", gamificationProfilePath,
           Fake::Answer {.body = profile(300, false).dump(), .held = true});
    Async::CancellationScope caller;
    // Only the waiting is tied to the caller's token; the load belongs to the model and goes on
    // without its caller.
    auto waiting = Async::withCancellation(m_model->loadIfNeeded(), caller.token());
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    caller.cancel();
    // The caller learns of its cancellation at once, although the profile request is still held.
    EXPECT_THROW(runTask(std::move(waiting)), Async::Cancelled);
    EXPECT_TRUE(m_model->isLoading());
    m_over.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return !m_model->isLoading(); }));
    EXPECT_TRUE(m_model->profile());
    // The request was answered and not dropped, so the profile came from the first load itself and
    // not from a second one.
    EXPECT_FALSE(m_over.fake.wasClosedByClient(*held));
}

TEST_F(GamificationViewModelTest, AModelDestroyedMidLoadLeavesTheWalletAlone)
{
    m_over.holdNext("GET", budgetsPath);
    auto loading = m_model->load();
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    // The task object outlives the model, so running it below must come to an end without touching
    // the destroyed model.
    m_model.reset();
    runTask(std::move(loading));
    // The wallet is shared and outlives the model. A finished demo load would leave 85 coins in
    // it, so 0 shows that nothing of the broken-off load was applied.
    EXPECT_EQ(m_coins->coins(), 0);
    EXPECT_TRUE(runUntil([&] { return m_over.fake.wasClosedByClient(*held); }));
}

TEST_F(GamificationViewModelTest, AFailedProfileRefreshKeepsTheProfile)
{
    runTask(m_model->load());
    m_game.fail("GET", gamificationProfilePath);
    runTask(m_model->refreshProfile());
    ASSERT_TRUE(m_model->profile());
    EXPECT_EQ(m_model->profile()->score, 1995);
    // Unlike a load, a refresh of the profile alone does not report its failure.
    EXPECT_FALSE(m_model->error());
}

// The service tells of a new level on one profile only: whichever screen reads it first, the
// screen that celebrates shows it, once.
TEST_F(GamificationViewModelTest, ANewLevelWaitsForTheScreenThatCelebratesItWhoeverReadItFirst)
{
    // Each way of reading the profile takes the new level from the service; a reader uses the hub
    // or the wallet and ignores the other.
    struct FirstReader
    {
        const char *name;
        std::function<void(GamificationViewModel &hub, CoinStore &wallet)> read;
    };
    const FirstReader readers[] = {
            {"another screen's load",
             [](auto &hub, auto &) {
                 runTask(hub.load());
             }},
            {"a profile refresh, which never raises its own flag",
             [](auto &hub, auto &) {
                 runTask(hub.refreshProfile());
             }},
            {"the wallet's own refresh",
             [](auto &, auto &wallet) {
                 runTask(wallet.refresh());
             }},
    };
    for (const auto &reader : readers) {
        SCOPED_TRACE(reader.name);
        // Created before the level is read and not loaded itself, so whatever it shows has reached
        // it from the other reader.
        const auto celebrating = std::make_unique<GamificationViewModel>(m_service);
        answer("GET", gamificationProfilePath, Fake::Answer::json(profile(510, true)));
        {
            // The hub is gone before anything is checked, so the waiting level cannot live in the
            // model that happened to read it.
            GamificationViewModel hub(m_service);
            reader.read(hub, *m_coins);
        }
        EXPECT_TRUE(celebrating->showLevelUp()) << "a screen already open";
        ASSERT_TRUE(celebrating->profile());
        EXPECT_EQ(celebrating->profile()->score, 510) << "with the profile that names the level";
        const auto opened = std::make_unique<GamificationViewModel>(m_service);
        EXPECT_TRUE(opened->showLevelUp()) << "a screen opened afterwards";

        // The later profile has levelChanged false, as the change was already told once; the flag
        // has to survive that load.
        answer("GET", gamificationProfilePath, Fake::Answer::json(profile(520, false)));
        runTask(opened->load());
        EXPECT_TRUE(opened->showLevelUp()) << "the next profile no longer tells of it";
        // Dismissing it on one screen takes it from the others, and from models made later. It
        // also leaves no waiting level for the next reader in this loop.
        opened->setShowLevelUp(false);
        EXPECT_FALSE(celebrating->showLevelUp()) << "shown once, wherever it was seen";
        EXPECT_FALSE(GamificationViewModel(m_service).showLevelUp());
    }

    answer("GET", gamificationProfilePath, Fake::Answer::json(profile(530, true)));
    runTask(m_model->load());
    // The waiting level is shared state like the wallet, so signing out has to drop it, even for a
    // model that is already showing it.
    CoinStore::clearForSignOut();
    EXPECT_FALSE(m_model->showLevelUp()) << "the next user is not told of this user's level";
}

// A screen opened while a level another screen read waits to be celebrated holds that level's
// profile before its first load, and none of the lists: its first load still runs and brings
// them, or the budgets and goals would wait for ever.
TEST_F(GamificationViewModelTest, AWaitingLevelLeavesTheFirstLoadToRun)
{
    answer("GET", gamificationProfilePath, Fake::Answer::json(profile(510, true)));
    // The wallet reads the same profile, so the new level is known before any rewards model has
    // loaded.
    runTask(m_coins->refresh());
    const auto opened = std::make_unique<GamificationViewModel>(m_service);
    ASSERT_TRUE(opened->profile()) << "the waiting level's profile";
    // A profile on its own does not count as loaded. If loadIfNeeded went by the profile, it would
    // return without asking for the lists.
    EXPECT_FALSE(opened->hasLoaded());
    EXPECT_EQ(opened->budgetsState(), AnswerState::waiting);

    runTask(opened->loadIfNeeded());
    EXPECT_TRUE(opened->hasLoaded());
    EXPECT_EQ(opened->budgetsState(), AnswerState::received);
    EXPECT_FALSE(opened->budgets().isEmpty());
    EXPECT_EQ(opened->goalsState(), AnswerState::received);
}

TEST_F(GamificationViewModelTest, CreatingABudgetReplacesItsCategoryAndNotesTheXPGained)
{
    m_model->setBudgets({gamificationBudget(u"old-groceries"_s, u"Groceries"_s),
                         gamificationBudget(u"b2"_s, u"Dining"_s)});
    auto created = m_over.fake.demo("user-budget.json");
    created["id"] = "new-groceries";
    answer("POST", budgetsPath, Fake::Answer::json(created));
    answer("GET", gamificationProfilePath, Fake::Answer::json(profile(120, false)));

    // The pace is not set in the options, and the body checked below has no paceAlert at all,
    // rather than a null or a default.
    runTask(m_model->createBudget(u"Groceries"_s, u"600.00"_s, u"monthly"_s,
                                  {.alertPoints = QList<qint64> {50}}));

    // The held Groceries budget goes and the created one is put last, so old-groceries, b2 becomes
    // b2, new-groceries.
    EXPECT_EQ(gamificationIdsOf(m_model->budgets()), (QStringList {u"b2"_s, u"new-groceries"_s}));
    EXPECT_EQ((m_game.lastBody("POST", budgetsPath)),
              R"({"category": "Groceries", "amount": "600.00", "periodType": "monthly",
                  "alertPoints": [50]})"_json);
    ASSERT_EQ(m_analytics.client().captures.size(), 1);
    EXPECT_EQ(m_analytics.client().captures[0].event, u"budget_created"_s);
    EXPECT_EQ(m_analytics.client().captures[0].properties,
              (QMap<QString, QString> {{u"category"_s, u"Groceries"_s}}));
    // The widgets show budgets, so a creation reloads them once.
    EXPECT_EQ(m_widgets.reloads, 1);
    // No profile was held before and the one read after the creation has score 120, so all 120
    // count as gained.
    EXPECT_EQ(m_model->pendingXPEarned(), 120);

    // No gain leaves the earlier one in place; a failed creation changes nothing.
    answer("POST", budgetsPath, Fake::Answer::json(created));
    // The score is 120 again, a gain of 120 - 120 = 0, which must not overwrite the 120 still
    // waiting to be shown.
    answer("GET", gamificationProfilePath, Fake::Answer::json(profile(120, false)));
    runTask(m_model->createBudget(u"Groceries"_s, u"600.00"_s, u"monthly"_s, {}));
    EXPECT_EQ(m_model->pendingXPEarned(), 120);
    m_game.fail("POST", budgetsPath);
    EXPECT_THROW(runTask(m_model->createBudget(u"rent"_s, u"1.00"_s, u"weekly"_s, {})), APIError);
    EXPECT_EQ(gamificationIdsOf(m_model->budgets()), (QStringList {u"b2"_s, u"new-groceries"_s}));
    // One reload for each of the two creations that succeeded; the failed one adds none.
    EXPECT_EQ(m_widgets.reloads, 2);
}

TEST_F(GamificationViewModelTest, SavingAlertsSendsOnlyWhatDiffers)
{
    // A budget without settings counts as having points 80 and 100 with the pace alert on, so
    // sending those values changes nothing. Points go out in the order given, unsorted, and for a
    // budget that is not held there is nothing to compare with, so both fields are sent.
    const struct
    {
        const char *name;
        QString id;
        QList<qint64> points;
        bool pace;
        std::optional<nlohmann::json> body; // none: nothing is sent
    } cases[] = {
            {"the defaults of a budget without settings", u"plain"_s, {80, 100}, true, {}},
            {"the pace alone", u"plain"_s, {80, 100}, false, R"({"paceAlert": false})"_json},
            {"the points alone, as given",
             u"plain"_s,
             {100, 50},
             true,
             R"({"alertPoints": [100, 50]})"_json},
            {"a budget not held",
             u"elsewhere"_s,
             {80},
             true,
             R"({"alertPoints": [80], "paceAlert": true})"_json},
    };
    // The service holds the budgets the cases name.
    m_over.fake.route("PATCH", budgetPath,
                      [answered = Fake::Answer::json(m_over.fake.demo("user-budget.json"))](
                              const Fake::RecordedRequest &) { return answered; });
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Put back for every case, since the answer to an earlier save changes the held budget and
        // with it what differs.
        m_model->setBudgets({gamificationBudget(u"plain"_s, u"groceries"_s)});
        // The count runs on across the cases, so it is compared with its value just before the
        // call instead of with 0.
        const auto before = m_over.fake.requestCount("PATCH", budgetPath);
        runTask(m_model->updateBudgetAlerts(test.id, test.points, test.pace));
        if (!test.body) {
            EXPECT_EQ(m_over.fake.requestCount("PATCH", budgetPath), before);
            continue;
        }
        EXPECT_EQ((m_game.lastBody("PATCH", budgetPath)), *test.body);
        EXPECT_FALSE(m_model->isSavingAlerts());
    }

    // An answer without points leaves the held budget with the ones given.
    auto answered = m_over.fake.demo("user-budget.json");
    answered.erase("alertPoints");
    answered["paceAlert"] = nullptr;
    answer("PATCH", budgetPath, Fake::Answer::json(answered));
    runTask(m_model->updateBudgetAlerts(u"plain"_s, {60}, false));
    // Both fields are missing from the answer in their own way, one erased and one null, and for
    // both the values asked for are kept.
    EXPECT_EQ(m_model->budgets()[0].alertPoints, (QList<qint64> {60}));
    EXPECT_EQ(m_model->budgets()[0].paceAlert, false);
}

TEST_F(GamificationViewModelTest, AlertsOfABudgetGoneElsewhereDropItAndSayWhy)
{
    m_model->setBudgets({gamificationBudget(u"gone"_s, u"groceries"_s),
                         gamificationBudget(u"kept"_s, u"dining"_s)});
    m_game.fail("PATCH", budgetPath, 404);
    // A 404 means that the budget was deleted elsewhere, so it has an exception of its own and the
    // entry leaves the list. The 500 below says nothing about the budget, so that one stays.
    EXPECT_THROW(runTask(m_model->updateBudgetAlerts(u"gone"_s, {50}, true)),
                 GamificationViewModel::BudgetNoLongerExists);
    EXPECT_EQ(gamificationIdsOf(m_model->budgets()), QStringList {u"kept"_s});
    // Were the saving flag left up after a failure, the guard against a second save would block
    // all later ones.
    EXPECT_FALSE(m_model->isSavingAlerts());

    m_game.fail("PATCH", budgetPath, 500);
    EXPECT_THROW(runTask(m_model->updateBudgetAlerts(u"kept"_s, {50}, true)), APIError);
    EXPECT_EQ(gamificationIdsOf(m_model->budgets()), QStringList {u"kept"_s});
    EXPECT_FALSE(m_model->isSavingAlerts());
}

TEST_F(GamificationViewModelTest, ASecondAlertSaveWhileOneRunsSendsNothing)
{
    m_model->setBudgets({gamificationBudget(u"plain"_s, u"groceries"_s)});
    answer("PATCH", budgetPath,
           Fake::Answer {.body = m_over.fake.demo("user-budget.json").dump(), .held = true});
    auto first = m_model->updateBudgetAlerts(u"plain"_s, {50}, true);
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    // Returns without waiting for the first save and without sending {60}; the flag stays up
    // because it belongs to the save still running.
    runTask(m_model->updateBudgetAlerts(u"plain"_s, {60}, true));
    EXPECT_TRUE(m_model->isSavingAlerts());
    m_over.fake.release(*held);
    runTask(std::move(first));
    EXPECT_EQ(m_over.fake.requestCount("PATCH", budgetPath), 1u);
    EXPECT_FALSE(m_model->isSavingAlerts());
}

TEST_F(GamificationViewModelTest, DeletionsEditTheirListOnlyOnSuccess)
{
    const struct
    {
        const char *name;
        std::string pattern;
        std::function<QCoro::Task<>(GamificationViewModel &)> remove;
        std::function<qsizetype(const GamificationViewModel &)> held;
        int widgetReloads;
    } cases[] = {
            {"a budget", budgetPath, [](auto &model) { return model.deleteBudget(u"b 1"_s); },
             [](const auto &model) { return model.budgets().size(); }, 1},
            {"a goal", "user/goals/{id}/", [](auto &model) { return model.deleteGoal(u"b 1"_s); },
             [](const auto &model) { return model.goals().size(); }, 0},
    };
    // The service holds the budget and the goal the cases remove.
    for (const auto *pattern : {budgetPath, "user/goals/{id}/"}) {
        // A deletion answers 204 with no body, so the model has to accept success without a
        // document to read.
        m_over.fake.route("DELETE", pattern, [](const Fake::RecordedRequest &) {
            return Fake::Answer {.status = 204, .contentType = {}};
        });
    }
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        SavingsGoal goal;
        goal.id = u"b 1"_s;
        // Budget and goal share the id, so it is the path asked, not the id, that tells the two
        // kinds apart.
        m_model->setGoals({goal});
        m_model->setBudgets({gamificationBudget(u"b 1"_s, u"groceries"_s)});
        // Reset for each case, as the recorder keeps counting through the test.
        m_widgets.reloads = 0;

        // The scripted failure comes before the standing route and serves one request, so the
        // second removal below reaches the route and succeeds.
        m_game.fail("DELETE", test.pattern);
        EXPECT_THROW(runTask(test.remove(*m_model)), APIError);
        EXPECT_EQ(test.held(*m_model), 1);

        runTask(test.remove(*m_model));
        EXPECT_EQ(test.held(*m_model), 0);
        // The space in the id arrives encoded, which keeps it a single segment of the path.
        EXPECT_NE(m_over.fake.requests().back().target.find("/b%201/"), std::string::npos);
        // Counts both attempts together: a budget gives 1, so its failed attempt reloaded nothing,
        // and a goal gives 0 because the widgets are not reloaded for goals.
        EXPECT_EQ(m_widgets.reloads, test.widgetReloads);
    }
}

TEST_F(GamificationViewModelTest, ReadsPickPeriodsAndGoals)
{
    const auto period
            = [](const char *id, const char *budgetId, const char *start, const char *end) {
                  BudgetPeriod made;
                  made.id = QString::fromLatin1(id);
                  made.budgetId = QString::fromLatin1(budgetId);
                  made.periodStart = QString::fromLatin1(start);
                  made.periodEnd = QString::fromLatin1(end);
                  return made;
              };
    const auto ids = [](const auto &periods) {
        QStringList listed;
        for (const auto &each : periods)
            listed << each.id;
        return listed;
    };
    // The clock stands at noon on 31 March 2025, which makes the periods below end or start
    // exactly today whatever day the test runs.
    GamificationViewModel model(m_service, {}, {}, std::make_shared<DayClock>([] {
                                    return QDateTime(QDate(2025, 3, 31), QTime(12, 0));
                                }));
    model.setPeriods({period("feb", "b", "2025-02-01", "2025-02-28"),
                      period("other", "c", "2025-03-01", "2025-03-31"),
                      period("mar", "b", "2025-03-01", "2025-03-31"),
                      period("mar-again", "b", "2025-03-01", "2025-03-31"),
                      period("ends-today", "d", "2025-03-01", "2025-03-31"),
                      period("starts-today", "e", "2025-03-31", "2025-04-30")});
    // Newest start first, although feb was given first; mar and mar-again have the same dates and
    // keep the order they were given in.
    EXPECT_EQ(ids(model.periodsForBudget(u"b"_s)),
              (QStringList {u"mar"_s, u"mar-again"_s, u"feb"_s}));
    EXPECT_TRUE(model.periodsForBudget(u"none"_s).isEmpty());
    // Both March periods contain today, and the first of them is taken.
    EXPECT_EQ(model.currentPeriodForBudget(u"b"_s)->id, u"mar"_s);
    // The bounds belong to the period: one ending on the 31st and one starting on the 31st are
    // both current on that day.
    EXPECT_EQ(model.currentPeriodForBudget(u"d"_s)->id, u"ends-today"_s);
    EXPECT_EQ(model.currentPeriodForBudget(u"e"_s)->id, u"starts-today"_s);
    EXPECT_FALSE(model.currentPeriodForBudget(u"none"_s));

    const auto goal = [](const char *id, std::optional<QString> account, const char *status) {
        SavingsGoal made;
        made.id = QString::fromLatin1(id);
        made.accountId = std::move(account);
        made.status = QString::fromLatin1(status);
        return made;
    };
    EXPECT_FALSE(model.activeGoalForAccount(u"acc"_s));
    model.setGoals({goal("done", u"acc"_s, "completed"), goal("unlinked", std::nullopt, "active"),
                    goal("mine", u"acc"_s, "active"), goal("second", u"acc"_s, "active")});
    // "done" has the account but is completed, and "unlinked" is active but has no account, so
    // "mine" is the first goal to meet both conditions.
    EXPECT_EQ(model.activeGoalForAccount(u"acc"_s)->id, u"mine"_s);
    // The second argument leaves a goal out of the search, so the next active one of the same
    // account is found.
    EXPECT_EQ(model.activeGoalForAccount(u"acc"_s, u"mine"_s)->id, u"second"_s);
    EXPECT_FALSE(model.activeGoalForAccount(u"other"_s));
}

// The switch of language the settings make live, over a model of its own.
class GamificationLanguageSwitchTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        // The base class prepares the stored choice first; the shared translator follows it only
        // when refreshed.
        AppTranslator::shared()->refresh();
    }

    // The model goes before the language the fixture restores, which would ask it again.
    void TearDown() override
    {
        m_model.reset();
        LanguageTest::TearDown();
    }

    static void switchTo(const QString &choice)
    {
        // The choice is stored before the refresh, which is what makes the running translator take
        // it up.
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    }

    // Call it only after a profile request has been sent, since back() needs a list that is not
    // empty.
    std::optional<std::string> lastLanguageAsked() const
    {
        return m_game.over.fake.requestsTo("GET", gamificationProfilePath)
                .back()
                .header("Accept-Language");
    }
    QString levelName() const { return m_model->profile() ? m_model->profile()->levelName : u""_s; }

    GameServiceOverFake m_game;
    std::unique_ptr<GamificationViewModel> m_model
            = std::make_unique<GamificationViewModel>(m_game.service);
};

// The service words the level in the language asked for. A first load a switch overtakes goes
// on in the new language under its loading state, and is over only once that has come; a model
// loaded asks again as a refresh, showing its profile until the new one comes and when it fails.
TEST_F(GamificationLanguageSwitchTest, ASwitchAsksAgainInTheNewLanguageAndKeepsWhatIsShown)
{
    // Held, so that the switch is certain to come while the first load is still waiting for its
    // profile.
    m_game.over.holdNext("GET", gamificationProfilePath);
    auto firstLoad = m_model->loadIfNeeded();
    const auto overtaken = m_game.over.heldRequest();
    ASSERT_TRUE(overtaken);
    switchTo(u"es"_s);
    EXPECT_TRUE(runUntil([&] { return m_game.over.fake.wasClosedByClient(*overtaken); }));
    EXPECT_TRUE(m_model->isLoading());
    // The task returned by the first call also covers the repeated request: it ends when the
    // Spanish profile is in, so its caller does not see a half-finished load.
    runTask(std::move(firstLoad));
    EXPECT_FALSE(m_model->isLoading());
    EXPECT_FALSE(m_model->isRefreshing());
    EXPECT_TRUE(m_model->hasLoaded());
    EXPECT_EQ(lastLanguageAsked(), "es");
    EXPECT_EQ(levelName(), u"Planificador"_s);
    // The overtaken request and the one that replaced it.
    EXPECT_EQ(m_game.sent("GET", gamificationProfilePath), 2U);

    m_game.hold("GET", gamificationProfilePath, m_game.demo("user-gamification-profile.json"));
    switchTo(u"en"_s);
    const auto held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_EQ(lastLanguageAsked(), "en");
    EXPECT_TRUE(m_model->isRefreshing());
    // The English profile is still held at the fake, so the Spanish name stays on screen while the
    // refresh runs.
    EXPECT_EQ(levelName(), u"Planificador"_s);
    m_game.over.fake.release(*held);
    ASSERT_TRUE(runUntil([&] { return !m_model->isRefreshing(); }));
    EXPECT_EQ(levelName(), u"Planner"_s);

    const QList<CategoryBudget> budgets = m_model->budgets();
    ASSERT_FALSE(budgets.isEmpty());
    m_game.fail("GET", gamificationProfilePath);
    m_game.fail("GET", budgetsPath);
    switchTo(u"es"_s);
    // The idle flag alone could be read before the refresh has begun. The fourth profile request,
    // after the overtaken one, the Spanish and the English, shows that it has.
    ASSERT_TRUE(runUntil([&] {
        return m_game.sent("GET", gamificationProfilePath) == 4U && !m_model->isRefreshing();
    }));
    EXPECT_EQ(levelName(), u"Planner"_s);
    EXPECT_EQ(gamificationIdsOf(m_model->budgets()), gamificationIdsOf(budgets));
}

// A first load that did not bring the profile shows its failure, in the application's words,
// which follow the language alone; trying again is the user's.
TEST_F(GamificationLanguageSwitchTest, AFirstLoadThatFailedKeepsItsFailureThroughASwitch)
{
    m_game.fail("GET", gamificationProfilePath);
    runTask(m_model->loadIfNeeded());
    // The profile alone failed, and without it the model does not count as loaded, whatever the
    // lists brought.
    ASSERT_FALSE(m_model->hasLoaded());
    ASSERT_TRUE(m_model->error());
    switchTo(u"es"_s);
    // Gives anything the switch may have queued the chance to run; without it the count of 1 could
    // be checked before a further request was sent.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_game.sent("GET", gamificationProfilePath), 1U);
    EXPECT_FALSE(m_model->hasLoaded());
    EXPECT_TRUE(m_model->error());
}

} // namespace
