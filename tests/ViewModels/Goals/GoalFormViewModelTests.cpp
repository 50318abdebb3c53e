/*
 * Drives the goal form through whole saves, refusals, account lists and plan previews against an
 * in-process fake service, without a network or real waiting. The fixture fills a game model with
 * known goals and suggestions, hands it to the form through a host, and lets each test type into
 * the form, run the save coroutine and compare the request body the fake recorded. Time enters in
 * two ways: a virtual clock that a test must advance before a preview is asked for, and a fixed
 * today of 15 January 2026 from which default deadlines follow. Saves report back through the
 * finished signal, so whoever watches for it must be connected before the save starts.
 */
#include "ViewModels/Goals/GoalFormViewModel.h"

#include "Platform/UserDefaults.h"
#include "Services/ReviewPromptStore.h"
#include "Shared/AppLanguage.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/VirtualClock.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Goals/GoalsHost.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace GoalFormViewModelTests {

constexpr auto goalsPath = "user/goals/";
constexpr auto goalPath = "user/goals/{id}/";
constexpr auto previewPath = "user/goals/plan-preview/";
constexpr auto profilePath = "user/gamification/";

// Varies only what the tests tell goals apart by; the amounts and type are the same for each goal.
// A deadline is plain text here, as the service stores it, so a caller can pass one that is not a
// date.
SavingsGoal storedGoal(const QString &id, const QString &name, std::optional<QString> accountId,
                       std::optional<QString> deadline, const QString &status = u"active"_s)
{
    SavingsGoal goal;
    goal.id = id;
    goal.name = name;
    goal.goalType = u"savings"_s;
    goal.targetAmount = u"5000.00"_s;
    goal.currentAmount = u"100.00"_s;
    goal.accountId = std::move(accountId);
    goal.deadline = std::move(deadline);
    goal.suggestDate = false;
    goal.status = status;
    return goal;
}

// The bank and type are fixed because they end up in the option subtitle, where "savings" is
// expected to appear as "Savings".
CachedAccount cachedAccount(const QString &id, const QString &name, bool isActive)
{
    CachedAccount account;
    account.id = id;
    account.accountName = name;
    account.institutionName = u"Harbour Bank"_s;
    account.accountType = u"savings"_s;
    account.isActive = isActive;
    return account;
}

// A form over a game model of the in-process fake, with accounts of its own, the preview's
// settle delay on a clock the test moves, and recorded analytics.
class GoalFormTest : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the model can be filled here. Each
    // goal has a role: goal-1 has a linked account and a readable deadline, goal-2 is completed
    // and so must not count as backing acc-2, and goal-3 has a deadline that no date can be read
    // from.
    GoalFormTest()
    {
        ReviewPromptStore::setShared(m_review);
        m_model->setGoals(
                {storedGoal(u"goal-1"_s, u"Emergency fund"_s, u"acc-1"_s, u"2027-03-31"_s),
                 storedGoal(u"goal-2"_s, u"Old car"_s, u"acc-2"_s, std::nullopt, u"completed"_s),
                 storedGoal(u"goal-3"_s, u"Unreadable day"_s, std::nullopt, u"next week"_s)});
        // Two suggestions differ only in case, so that creating one goal can be seen to remove
        // both, while the third has to survive.
        m_model->setGoalSuggestions({suggestion(u"Holiday"_s), suggestion(u"HOLIDAY"_s),
                                     suggestion(u"Emergency fund"_s)});
    }

    static GoalSuggestion suggestion(const QString &name)
    {
        return {.name = name,
                .description = u"Why"_s,
                .suggestedAmount = u"1800.00"_s,
                .icon = u"airplane"_s,
                .goalType = u"savings"_s};
    }

    // Accounts arrive through a coroutine, so the options are not complete when start() of the
    // form returns. Three rows are the sign that they are: the "No linked account" row plus the
    // two active accounts. A failed ASSERT leaves only this helper, not the test that called it.
    void start(const QString &goalId = {}, const QString &suggestionName = {})
    {
        m_form.start(&m_host, goalId, suggestionName);
        ASSERT_TRUE(runUntil([this] { return m_form.accountOptions()->count() == 3; }));
    }

    // Gives the body of the latest request for that method and path, so call it after the save has
    // run and before another one replaces it.
    nlohmann::json savedBody(std::string_view method, std::string_view path)
    {
        return m_game.lastBody(method, path);
    }

    // Runs a save that is expected to send.
    void saveAndWait()
    {
        // The spy has to exist before the save runs, since a signal emitted earlier would not be
        // counted. On failure the form's own error text is printed, which usually tells why
        // nothing was sent.
        QSignalSpy finished(&m_form, &GoalFormViewModel::finished);
        runTask(m_form.saveGoal());
        EXPECT_EQ(finished.size(), 1) << m_form.error().toStdString();
    }

    // Turns each row into "title | subtitle", with " *" added to the selected one, so that order,
    // text and selection are compared in one go.
    QStringList optionLines() const
    {
        QStringList lines;
        auto *options = const_cast<GoalFormViewModel &>(m_form).accountOptions();
        for (int row = 0; row < options->count(); ++row) {
            const auto option = options->get(row);
            lines << option[u"title"_s].toString() + u" | "_s + option[u"subtitle"_s].toString()
                            + (option[u"isSelected"_s].toBool() ? u" *"_s : u""_s);
        }
        return lines;
    }

    // Declaration order matters from here down. Members are built top to bottom and destroyed in
    // reverse, so the preferences are scoped before the review store opens the standard defaults,
    // and the form goes away before the host, clock and fake it works with.
    TestSupport::ScopedPreferences m_preferences;
    // The shared stores the form reads (display currency) reach no host.
    TestSupport::OfflineClient m_offline;
    GameServiceOverFake m_game;
    TestSupport::VirtualClock m_clock;
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    // The review store gets a signal handler that drops everything and a delay of zero, so it adds
    // nothing to the recorded analytics that a test counts.
    std::shared_ptr<ReviewPromptStore> m_review = ReviewPromptStore::create(
            {ReviewPromptHistoryStore(UserDefaults::standard()), ReviewPromptPolicy(),
             [] { return false; }, [] { return QDateTime::currentDateTime(); },
             [](const AnalyticsSignal &) {}, std::chrono::milliseconds(0)});
    std::shared_ptr<GamificationViewModel> m_model
            = std::make_shared<GamificationViewModel>(m_game.service);
    // acc-9 is inactive and must never be offered, which is why start() waits for three rows and
    // not four.
    QList<CachedAccount> m_accounts {cachedAccount(u"acc-1"_s, u"Everyday Saver"_s, true),
                                     cachedAccount(u"acc-2"_s, u"Car Saver"_s, true),
                                     cachedAccount(u"acc-9"_s, u"Closed"_s, false)};
    // Built from the model, fake and clock above, so it has to stay below them. The fixed day
    // makes date expectations stable: a default deadline six months on is 15 July 2026 whenever
    // the tests run.
    GoalsHost m_host {{.model = m_model,
                       .saving = m_game.service,
                       .planning = m_game.service,
                       .transactions = m_game.service,
                       .sleep = m_clock.sleep(),
                       // A copy each time: the task's result takes what it is given by moving.
                       .accounts = [this]() -> QCoro::Task<QList<CachedAccount>> {
                           co_return QList<CachedAccount>(m_accounts);
                       },
                       .today =
                               [] {
                                   return QDate(2026, 1, 15);
                               }}};
    GoalFormViewModel m_form;
    // Checks the option model's signals and indexes on every change and aborts on the first
    // inconsistency. It takes the model from m_form, so it must be declared after it.
    QAbstractItemModelTester m_optionsTester {
            m_form.accountOptions(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The first case has both fields wrong and expects the name error, which fixes the order of the
// checks. The amounts cover separate ways to fail: a decimal comma, zero, a negative, a trailing
// symbol, words that some number parsers accept, and 1e999, which is beyond the range of a double.
// 0.004 is above zero but rounds to 0.00, so the check has to hold for the rounded figure.
TEST_F(GoalFormTest, BadInputIsRefusedNameFirstAndNothingIsSentOrLost)
{
    start();
    const struct
    {
        QString name;
        QString amount;
        QString error;
    } cases[] = {
            {u" \t "_s, u"abc"_s, u"Please enter a goal name."_s},
            {u""_s, u"100"_s, u"Please enter a goal name."_s},
            {u"Car"_s, u"12,5"_s, u"Please enter a valid target amount."_s},
            {u"Car"_s, u"0"_s, u"Please enter a valid target amount."_s},
            {u"Car"_s, u"0.004"_s, u"Please enter a valid target amount."_s},
            {u"Car"_s, u"-1"_s, u"Please enter a valid target amount."_s},
            {u"Car"_s, u"5€"_s, u"Please enter a valid target amount."_s},
            {u"Car"_s, u"inf"_s, u"Please enter a valid target amount."_s},
            {u"Car"_s, u"nan"_s, u"Please enter a valid target amount."_s},
            {u"Car"_s, u"1e999"_s, u"Please enter a valid target amount."_s},
            {u"Car"_s, u""_s, u"Please enter a valid target amount."_s},
    };
    // One form goes through all the cases, so an error left over from an earlier case would show
    // up where the expected text changes.
    for (const auto &test : cases) {
        m_form.setName(test.name);
        m_form.setTargetAmountText(test.amount);
        runTask(m_form.saveGoal());
        EXPECT_EQ(m_form.error(), test.error) << test.amount.toStdString();
        EXPECT_FALSE(m_form.isSaving());
        // Both fields are compared with the raw input, blanks included: a refusal must not trim or
        // reformat what the user typed.
        EXPECT_EQ(m_form.name(), test.name);
        EXPECT_EQ(m_form.targetAmountText(), test.amount);
    }
    EXPECT_EQ(m_game.sent("POST", goalsPath), 0u);
}

// Starting from a suggestion fills in the name, the amount and a deadline six months after the
// fixed today. The body is compared as a whole, so that July date must not be in it while
// suggestDate is true, nor an accountId when none was chosen.
TEST_F(GoalFormTest, ACreateSendsTheAmountWithTwoDecimalsAndUpdatesTheGoalsBeforeClosing)
{
    start({}, u"Holiday"_s);
    EXPECT_FALSE(m_form.isEditing());
    EXPECT_EQ(m_form.name(), u"Holiday"_s);
    EXPECT_EQ(m_form.targetAmountText(), u"1800.00"_s);
    EXPECT_EQ(m_form.deadline(), QDate(2026, 7, 15));

    // The answer spells the name in lower case, so the matching suggestions are only removed if
    // case is ignored.
    auto created = m_game.demo("user-goal.json");
    created["id"] = "goal-new";
    created["name"] = "holiday";
    m_game.answer("POST", goalsPath, created);
    // Surrounding blanks and an exponent are accepted: the text is trimmed, read as 1000 and sent
    // as "1000.00".
    m_form.setTargetAmountText(u" 1e3\t"_s);
    // Taken before the save, because only the difference shows that the save itself caused a
    // profile request.
    const auto profilesBefore = m_game.sent("GET", profilePath);
    // The sheet closes only once the profile has been asked for again.
    std::size_t profilesAtClose = 0;
    // Counting inside the handler captures the state at the moment of closing. A count taken after
    // saveAndWait() could not tell whether the profile was requested before or after the signal.
    QObject::connect(&m_form, &GoalFormViewModel::finished, &m_form,
                     [&] { profilesAtClose = m_game.sent("GET", profilePath); });
    saveAndWait();

    EXPECT_EQ(savedBody("POST", goalsPath),
              (nlohmann::json {{"name", "Holiday"},
                               {"targetAmount", "1000.00"},
                               {"goalType", "savings"},
                               {"suggestDate", true}}));
    // Three goals from the fixture plus the created one, which is added at the end.
    ASSERT_EQ(m_model->goals().size(), 4);
    EXPECT_EQ(m_model->goals().last().id, u"goal-new"_s);
    ASSERT_EQ(m_model->goalSuggestions().size(), 1);
    EXPECT_EQ(m_model->goalSuggestions().first().name, u"Emergency fund"_s);
    EXPECT_EQ(m_analytics.client().captures.size(), 1);
    EXPECT_EQ(m_analytics.client().captures[0].event, u"goal_created"_s);
    EXPECT_EQ(profilesAtClose, profilesBefore + 1);
    EXPECT_FALSE(m_form.isSaving());
}

// 1.005 is a deliberate choice: the nearest double lies slightly below it, so rounding the binary
// value to two places would give 1.00. The form has to round the decimal half upwards to 1.01.
TEST_F(GoalFormTest, AnAmountBelowTheCentIsShownRoundedBeforeItIsSent)
{
    start();
    m_form.setName(u"Car"_s);
    m_form.setTargetAmountText(u"1.005"_s);
    // The task is kept instead of awaited. The call runs up to its first suspension, so the checks
    // that follow see the form while the request is still under way; runTask then finishes the
    // same task.
    auto saving = m_form.saveGoal();
    ASSERT_TRUE(m_form.isSaving());
    EXPECT_EQ(m_form.targetAmountText(), u"1.01"_s) << "shown while it is sent";
    runTask(std::move(saving));
    EXPECT_EQ(m_form.error(), u""_s);
    EXPECT_EQ(savedBody("POST", goalsPath)["targetAmount"], "1.01");
}

// Spanish uses a decimal comma, so a parser that follows the C locale would stop at the point and
// read "12.5" as 12.
TEST_F(GoalFormTest, AnAmountIsReadTheSameWayInASpanishLocale)
{
    const char *before = std::setlocale(LC_ALL, nullptr);
    // The name is copied because setlocale returns a pointer to storage that a later call may
    // overwrite.
    const std::string kept = before ? before : "C";
    if (!std::setlocale(LC_ALL, "es_ES.UTF-8"))
        GTEST_SKIP() << "es_ES.UTF-8 is not installed";
    start();
    m_form.setName(u"Car"_s);
    m_form.setTargetAmountText(u"12.5"_s);
    saveAndWait();
    // The locale belongs to the whole process, so it is put back before the comparison.
    // saveAndWait() uses EXPECT, not ASSERT, and therefore returns here even when the save fails.
    std::setlocale(LC_ALL, kept.c_str());
    EXPECT_EQ(savedBody("POST", goalsPath)["targetAmount"], "12.50");
}

// An update must tell "leave it alone" from "clear it", so a key is absent when its field did not
// change and null when it was cleared. A stored deadline that cannot be read counts as unchanged
// until the user sets one, so saving some other edit does not wipe it.
TEST_F(GoalFormTest, AnUpdateSendsOnlyTheAccountAndDeadlineThatChanged)
{
    const struct
    {
        const char *label;
        QString goalId;
        std::function<void(GoalFormViewModel &)> edit;
        // Expected state of the key in the body: nullptr means the key is absent, the string
        // "null" means it is present with a JSON null, and anything else is the exact value.
        nlohmann::json account;
        nlohmann::json deadline;
    } cases[] = {
            {"untouched", u"goal-1"_s, [](GoalFormViewModel &) {}, nullptr, nullptr},
            {"account cleared", u"goal-1"_s,
             [](GoalFormViewModel &form) { form.selectAccount({}); }, "null", nullptr},
            {"account changed", u"goal-1"_s,
             [](GoalFormViewModel &form) { form.selectAccount(u"acc-2"_s); }, "acc-2", nullptr},
            {"deadline off", u"goal-1"_s,
             [](GoalFormViewModel &form) { form.setHasDeadline(false); }, nullptr, "null"},
            {"deadline moved", u"goal-1"_s,
             [](GoalFormViewModel &form) { form.setDeadline(QDate(2027, 4, 1)); }, nullptr,
             "2027-04-01"},
            {"unreadable deadline untouched", u"goal-3"_s, [](GoalFormViewModel &) {}, nullptr,
             nullptr},
            {"unreadable deadline replaced", u"goal-3"_s,
             [](GoalFormViewModel &form) { form.setHasDeadline(true); }, nullptr, "2026-07-15"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.label);
        // Each case gets a fresh form, so no edit carries over. The edits run without waiting for
        // the account rows, which means selectAccount must work before the list has loaded.
        GoalFormViewModel form;
        form.start(&m_host, test.goalId, {});
        EXPECT_TRUE(form.isEditing());
        test.edit(form);
        // The service answers the goal as it was stored, renamed, so that the next case starts
        // from the same goal.
        const auto stored
                = std::find_if(m_model->goals().cbegin(), m_model->goals().cend(),
                               [&test](const SavingsGoal &goal) { return goal.id == test.goalId; });
        ASSERT_NE(stored, m_model->goals().cend());
        auto answered = m_game.demo("user-goal.json");
        answered["id"] = test.goalId.toStdString();
        answered["name"] = "Renamed";
        // A goal without an account or deadline is answered with an explicit null, and the
        // unreadable text of goal-3 goes back unchanged, so the model holds the same values after
        // each case.
        answered["accountId"] = stored->accountId ? nlohmann::json(stored->accountId->toStdString())
                                                  : nlohmann::json(nullptr);
        answered["deadline"] = stored->deadline ? nlohmann::json(stored->deadline->toStdString())
                                                : nlohmann::json(nullptr);
        m_game.answer("PATCH", goalPath, answered);
        QSignalSpy finished(&form, &GoalFormViewModel::finished);
        runTask(form.saveGoal());
        ASSERT_EQ(finished.size(), 1) << form.error().toStdString();
        const auto body = savedBody("PATCH", goalPath);
        // Absence is tested first because both it and a JSON null would look like null through
        // value(). In the last branch a missing key gives the null default and so fails the
        // comparison without throwing.
        const auto expectKey = [&body](const char *key, const nlohmann::json &expected) {
            if (expected == nullptr)
                EXPECT_FALSE(body.contains(key)) << key;
            else if (expected == "null")
                EXPECT_TRUE(body.contains(key) && body[key].is_null()) << key;
            else
                EXPECT_EQ(body.value(key, nlohmann::json()), expected) << key;
        };
        expectKey("accountId", test.account);
        expectKey("deadline", test.deadline);
        // Looked up again because the save replaces the goal in the model, and the earlier
        // iterator may no longer be valid.
        const auto replaced
                = std::find_if(m_model->goals().cbegin(), m_model->goals().cend(),
                               [&test](const SavingsGoal &goal) { return goal.id == test.goalId; });
        ASSERT_NE(replaced, m_model->goals().cend());
        EXPECT_EQ(replaced->name, u"Renamed"_s);
    }
}

// The three answers cover a general reason, reasons per field and a server failure. When name and
// amount are both refused, the name's reason is shown. The detail of a 500 is not shown; a fixed
// text stands in its place.
TEST_F(GoalFormTest, ARefusedSaveTellsWhyAndKeepsEveryInputAndTheGoals)
{
    start(u"goal-1"_s);
    m_form.setName(u"Bigger fund"_s);
    const struct
    {
        Fake::Answer answer;
        QString error;
    } cases[] = {
            {Fake::Answer::json({{"detail", "Target too large."}}, 400), u"Target too large."_s},
            {Fake::Answer::json({{"targetAmount", {"Too big."}}, {"name", {"Taken."}}}, 400),
             u"Taken."_s},
            {Fake::Answer::json({{"detail", "down"}}, 500),
             u"Could not save goal. Please try again."_s},
    };
    // The same form is saved three times, which also shows that a refusal leaves it ready for
    // another try. The stored goal must keep its old name each time, so nothing is applied to the
    // model ahead of the answer.
    for (const auto &test : cases) {
        m_game.over.fake.script("PATCH", goalPath, test.answer);
        runTask(m_form.saveGoal());
        EXPECT_EQ(m_form.error(), test.error);
        EXPECT_FALSE(m_form.isSaving());
        EXPECT_EQ(m_form.name(), u"Bigger fund"_s);
        EXPECT_EQ(m_model->goals().first().name, u"Emergency fund"_s);
    }
}

// Car Saver carries no "Backs" text although goal-2 is linked to it, because that goal is
// completed. Everyday Saver names goal-1, which is active. A new goal starts with the first row
// selected.
TEST_F(GoalFormTest, TheAccountsOfferedAreTheActiveOnesWithTheGoalTheyBack)
{
    start();
    EXPECT_EQ(optionLines(),
              (QStringList {u"No linked account | Track manually *"_s,
                            u"Everyday Saver | Harbour Bank · Savings · Backs Emergency fund"_s,
                            u"Car Saver | Harbour Bank · Savings"_s}));

    // Editing, the goal's own account is never marked as backing it.
    GoalFormViewModel editing;
    // Row 0 is "No linked account", so row 1 is acc-1, the account linked to the goal being
    // edited.
    editing.start(&m_host, u"goal-1"_s, {});
    ASSERT_TRUE(runUntil([&editing] { return editing.accountOptions()->count() == 3; }));
    EXPECT_EQ(editing.accountOptions()->get(1)[u"subtitle"_s].toString(),
              u"Harbour Bank · Savings"_s);
    EXPECT_TRUE(editing.accountOptions()->get(1)[u"isSelected"_s].toBool());
}

// Five edits come 100 ms apart and lead to a single request, because each pause is too short for
// the preview to go out.
TEST_F(GoalFormTest, ThePreviewWaitsForAPauseAndAMissingServiceHidesThePlan)
{
    start();
    EXPECT_EQ(m_form.previewArea(), GoalFormViewModel::PreviewArea::Hint);
    for (const auto *typed : {"1", "12", "12.", "12.5", "12.5 "}) {
        m_form.setTargetAmountText(QString::fromLatin1(typed));
        m_clock.advance(100ms);
    }
    // The last edit is already 100 ms old here, so 300 ms more complete a wait of 400 ms. If the
    // name restarted the delay, that would not be enough and no preview would be sent.
    m_form.setName(u"Not a trigger"_s);
    EXPECT_EQ(m_form.previewArea(), GoalFormViewModel::PreviewArea::Skeleton);
    m_clock.advance(300ms);
    ASSERT_TRUE(runUntil([this] { return !m_form.previewer()->isLoading(); }));
    ASSERT_EQ(m_game.sent("POST", previewPath), 1u);
    EXPECT_EQ(m_game.lastBody("POST", previewPath)["targetAmount"], "12.50");
    EXPECT_EQ(m_form.previewArea(), GoalFormViewModel::PreviewArea::Card);
    EXPECT_TRUE(m_form.plan()->hasPlan());

    // A 404 is taken to mean that the service has no preview at all, so the plan area is hidden
    // instead of showing an error. Changing suggestDate is what triggers the second request.
    m_game.fail("POST", previewPath, 404);
    m_form.setSuggestDate(false);
    m_clock.advance(400ms);
    ASSERT_TRUE(runUntil([this] { return !m_form.showsPlan(); }));
}

// The plan on the sheet is the plan of the figure in the field: an amount below the cent is shown
// rounded, as a save shows it, before the preview asks for it.
TEST_F(GoalFormTest, ThePreviewAsksForTheFigureTheFieldShows)
{
    start();
    m_form.setTargetAmountText(u"1000.005"_s);
    EXPECT_EQ(m_form.targetAmountText(), u"1000.005"_s) << "kept as typed while the user types";
    m_clock.advance(400ms);
    // Waits for the request and not for its answer, since the field must already show the rounded
    // figure when the preview is asked for.
    ASSERT_TRUE(runUntil([this] { return m_game.sent("POST", previewPath) == 1u; }));
    EXPECT_EQ(m_form.targetAmountText(), u"1000.01"_s);
    EXPECT_EQ(m_game.lastBody("POST", previewPath)["targetAmount"], "1000.01");
    ASSERT_TRUE(runUntil([this] { return !m_form.previewer()->isLoading(); }));
    EXPECT_EQ(m_form.previewArea(), GoalFormViewModel::PreviewArea::Card);
    // Writing 1000.01 into the field is itself a change of text. A full second is well past the
    // settle delay, so a second preview caused by that change would have been sent by now.
    m_clock.advance(1s);
    EXPECT_EQ(m_game.sent("POST", previewPath), 1u) << "the shown figure asks nothing again";
}

// The second call passes the next day and still gets the first range, so the argument counts only
// while no range is set. The range is shared by the whole process and an earlier test may have set
// it, so the test compares the calls with each other and checks the ten-year span instead of
// naming dates.
TEST(GoalFormDeadlineRange, IsFixedAtItsFirstUse)
{
    const auto first = GoalFormViewModel::deadlineRange(QDate(2026, 1, 15));
    EXPECT_EQ(GoalFormViewModel::deadlineRange(QDate(2026, 1, 16)), first);
    EXPECT_EQ(first.second.year() - first.first.year(), 10);
}

} // namespace GoalFormViewModelTests
