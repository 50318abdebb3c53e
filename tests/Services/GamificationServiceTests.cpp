/*
 * Checks GamificationService from three sides: the method and target a call sends, the JSON body
 * it carries, and what complete, incomplete or failing answers turn into. The fixture gives the
 * fake one fixed answer per entry of a route table before a test starts, and a test replaces an
 * answer with script just ahead of its call. Calls with different result types are wrapped in
 * completion so that they fit one table of plain tasks. The tests on budget suggestions also
 * install a recording reporter first, because the gaps are told to it during the load.
 */
#include "Services/GamificationService.h"

#include "FakeService.h"
#include "Networking/APIError.h"
#include "ServiceOverFake.h"
#include "TestSupport/RecordingErrorReporter.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using TestSupport::runTask;

namespace {

// The service's requests with made-up ids, codes and amounts, which the demo user's world would
// refuse for what it does not hold: the user routes answer as their table does, with its samples.
class GamificationServiceTest : public ::testing::Test
{
protected:
    GamificationServiceTest()
    {
        // An entry that names a file answers with that file's JSON and status 200 unless it gives
        // another. An entry without one answers with no content type and 204 by default, so a
        // table row of just a method and a path stands for a successful call with nothing to
        // decode.
        for (const auto &entry : m_fake.fake.demo("routes-user.json")) {
            const auto answer = entry.contains("file")
                    ? Fake::Answer::json(m_fake.fake.demo(entry.at("file").get<std::string>()),
                                         entry.value("status", 200))
                    : Fake::Answer {.status = entry.value("status", 204), .contentType = {}};
            // The handler holds its own copy of the answer, because it runs long after the loop
            // variable is gone. It ignores the request, which is why invented ids such as
            // "budget-7c1e" get the sample instead of a refusal.
            m_fake.fake.route(entry.at("method"), entry.at("path").get<std::string>(),
                              [answer](const Fake::RecordedRequest &) { return answer; });
        }
    }

    ServiceOverFake<GamificationService> m_fake;
    // Bound to the service inside m_fake, so it has to be declared after it: members are
    // initialised in declaration order.
    GamificationService &m_service = m_fake.service();
};

TEST_F(GamificationServiceTest, EveryRequirementSendsItsRouteAndReadsTheFakesAnswer)
{
    using Routes = ServiceOverFake<GamificationService>;
    // A row holds a label, the call, the method and the exact target, with escapes and query
    // included. Calls that yield a value go through completion, which leaves a task without one;
    // deletions and the other calls without a result are returned as they are.
    const Routes::Route<GamificationService> routes[] = {
            {"fetchBudgetSuggestions",
             [](auto &s) { return completion(s.fetchBudgetSuggestions({})); }, "GET",
             "/user/budgets/suggestions/"},
            {"createBudget",
             [](auto &s) {
                 // The category, amount and period do not show in the target. That they reach the
                 // body is checked in the next test.
                 return completion(
                         s.createBudget(u"groceries"_s, u"150.00"_s, u"weekly"_s, {}, {}));
             },
             "POST", "/user/budgets/"},
            {"fetchProfile", [](auto &s) { return completion(s.fetchProfile({})); }, "GET",
             "/user/gamification/"},
            {"updateBudgetAlerts",
             [](auto &s) {
                 // The id goes into the path, while the changed setting does not appear in the
                 // target.
                 return completion(
                         s.updateBudgetAlerts(u"budget-7c1e"_s, {.paceAlert = false}, {}));
             },
             "PATCH", "/user/budgets/budget-7c1e/"},
            {"previewGoalPlan",
             [](auto &s) {
                 // An account id and a deadline are given here, yet the target stays bare: a
                 // preview carries its values in the body and has no query.
                 return completion(s.previewGoalPlan(u"5000.00"_s,
                                                     u"5a9d1f38-2e6c-47b0-b3a4-c8e7d6f1a952"_s,
                                                     u"2025-12-31"_s, u"savings"_s, false, {}));
             },
             "POST", "/user/goals/plan-preview/"},
            {"fetchGoalTransactions",
             [](auto &s) {
                 // The direction is sent as the word "in", and the offset is written out even when
                 // it is 0, so the first page reads "limit=50&offset=0".
                 return completion(s.fetchGoalTransactions(
                         u"goal-3f2a"_s, GoalTransactionDirection::moneyIn, 50, 0, {}));
             },
             "GET", "/user/goals/goal-3f2a/transactions/?direction=in&limit=50&offset=0"},
            {"fetchPeriodOverview with a start and a type",
             [](auto &s) {
                 // Both optional values become query items, the start first. The next row passes
                 // neither and expects the target to end at the path, without a dangling question
                 // mark.
                 return completion(s.fetchPeriodOverview(u"2025-06-01"_s, u"fortnightly"_s, {}));
             },
             "GET", "/user/period-overview/?period_start=2025-06-01&period_type=fortnightly"},
            {"fetchPeriodOverview with neither",
             [](auto &s) { return completion(s.fetchPeriodOverview({}, {}, {})); }, "GET",
             "/user/period-overview/"},
            {"fetchBudgets", [](auto &s) { return completion(s.fetchBudgets({})); }, "GET",
             "/user/budgets/"},
            {"fetchBudgetHistory", [](auto &s) { return completion(s.fetchBudgetHistory({})); },
             "GET", "/user/budgets/history/"},
            {"fetchGoals", [](auto &s) { return completion(s.fetchGoals({})); }, "GET",
             "/user/goals/"},
            {"fetchGoalSuggestions", [](auto &s) { return completion(s.fetchGoalSuggestions({})); },
             "GET", "/user/goals/suggestions/"},
            // An id reaches the path as one segment, whatever it holds.
            {"deleteBudget", [](auto &s) { return s.deleteBudget(u"budget 7"_s, {}); }, "DELETE",
             "/user/budgets/budget%207/"},
            {"deleteGoal", [](auto &s) { return s.deleteGoal(u"goal-3f2a"_s, {}); }, "DELETE",
             "/user/goals/goal-3f2a/"},
            {"fetchPerks", [](auto &s) { return completion(s.fetchPerks({})); }, "GET",
             "/user/marketplace/perks/"},
            {"purchasePerk", [](auto &s) { return completion(s.purchasePerk(u"p 1"_s, {})); },
             "POST", "/user/marketplace/purchase/"},
            {"saveStreak", [](auto &s) { return completion(s.saveStreak({})); }, "POST",
             "/user/gamification/save-streak/"},
            {"activateXpBoost", [](auto &s) { return completion(s.activateXpBoost({})); }, "POST",
             "/user/gamification/xp-boost/"},
            {"fetchAvailableChallenges",
             [](auto &s) { return completion(s.fetchAvailableChallenges({})); }, "GET",
             "/user/challenges/available/"},
            {"fetchActiveChallenges",
             [](auto &s) { return completion(s.fetchActiveChallenges({})); }, "GET",
             "/user/challenges/active/"},
            {"enrollChallenge",
             [](auto &s) { return completion(s.enrollChallenge(u"no spend"_s, {})); }, "POST",
             "/user/challenges/no%20spend/enroll/"},
            {"completeChallenge",
             [](auto &s) { return completion(s.completeChallenge(u"no spend"_s, {})); }, "POST",
             "/user/challenges/no%20spend/complete/"},
            {"fetchCharities", [](auto &s) { return completion(s.fetchCharities({})); }, "GET",
             "/user/charities/"},
            {"fetchDonationHistory", [](auto &s) { return completion(s.fetchDonationHistory({})); },
             "GET", "/user/donations/history/"},
            {"donate", [](auto &s) { return completion(s.donate(u"c1"_s, 100, {})); }, "POST",
             "/user/donations/"},
            {"fetchWeeklyLeaderboard",
             [](auto &s) { return completion(s.fetchWeeklyLeaderboard({})); }, "GET",
             "/user/leaderboard/weekly/"},
            {"fetchMonthlyLeaderboard",
             [](auto &s) { return completion(s.fetchMonthlyLeaderboard({})); }, "GET",
             "/user/leaderboard/monthly/"},
            {"fetchFriendGroupConsent",
             [](auto &s) { return completion(s.fetchFriendGroupConsent({})); }, "GET",
             "/user/friend-groups/consent/"},
            {"setFriendGroupConsent", [](auto &s) { return s.setFriendGroupConsent(true, {}); },
             "POST", "/user/friend-groups/consent/"},
            {"fetchFriendGroups", [](auto &s) { return completion(s.fetchFriendGroups({})); },
             "GET", "/user/friend-groups/"},
            {"fetchFriendGroupBoard",
             [](auto &s) { return completion(s.fetchFriendGroupBoard(u"g 1"_s, {})); }, "GET",
             "/user/friend-groups/g%201/"},
            {"createFriendGroup",
             [](auto &s) { return completion(s.createFriendGroup(u"Flat"_s, {})); }, "POST",
             "/user/friend-groups/"},
            {"joinFriendGroup",
             [](auto &s) { return completion(s.joinFriendGroup(u"AB/CD?x"_s, {})); }, "POST",
             "/user/friend-groups/join/"},
            {"leaveFriendGroup", [](auto &s) { return s.leaveFriendGroup(u"g 1"_s, {}); }, "POST",
             "/user/friend-groups/g%201/leave/"},
            {"removeFriendGroupMember",
             [](auto &s) { return s.removeFriendGroupMember(u"g 1"_s, u"m 2"_s, {}); }, "DELETE",
             "/user/friend-groups/g%201/members/m%202/"},
            {"createFriendGroupInvite",
             [](auto &s) { return completion(s.createFriendGroupInvite(u"g 1"_s, {})); }, "POST",
             "/user/friend-groups/g%201/invites/"},
    };
    // The table is handed over whole; the fixture's answers must already be in place, since a call
    // that also decodes its answer would otherwise have nothing to read.
    m_fake.expectRoutes(routes);
}

TEST_F(GamificationServiceTest, BodiesCarryExactlyTheGivenValues)
{
    // The route test looks at targets and says nothing of bodies, so a value dropped or renamed on
    // its way into the JSON would show up here.
    const struct
    {
        const char *name;
        std::function<QCoro::Task<>(GamificationService &)> call;
        std::string method;
        // A pattern rather than a target: "user/budgets/{id}/" stands for the concrete
        // "/user/budgets/budget-7c1e/" that was requested.
        std::string pattern;
        // Values in a body keep their characters: "p/1" and "AB/CD?x" arrive as given, whereas in
        // a path "g 1" has to become "g%201".
        nlohmann::json body;
    } cases[] = {
            {"a budget whose alerts stay the service's",
             [](auto &s) {
                 // Alerts left unset must be missing from the body, not null, so that the request
                 // expresses no choice about them. The amount also stays the text it was given:
                 // "80.5" does not become "80.50".
                 return completion(s.createBudget(u"dining"_s, u"80.5"_s, u"monthly"_s, {}, {}));
             },
             "POST", "user/budgets/",
             R"({"category": "dining", "amount": "80.5", "periodType": "monthly"})"_json},
            {"a budget with its own alerts",
             [](auto &s) {
                 // With both alert fields set, the same budget gains exactly two keys. A false
                 // paceAlert is a value like any other and must be sent, not mistaken for an unset
                 // one.
                 return completion(s.createBudget(
                         u"dining"_s, u"80.5"_s, u"monthly"_s,
                         {.alertPoints = QList<qint64> {50, 100}, .paceAlert = false}, {}));
             },
             "POST", "user/budgets/",
             R"({"category": "dining", "amount": "80.5", "periodType": "monthly",
                 "alertPoints": [50, 100], "paceAlert": false})"_json},
            {"new alert points only",
             [](auto &s) {
                 // The pace alert is unset here and so absent from the body; a change to the
                 // points alone does not mention the other setting.
                 return completion(s.updateBudgetAlerts(
                         u"budget-7c1e"_s, {.alertPoints = QList<qint64> {75, 90, 100}}, {}));
             },
             "PATCH", "user/budgets/{id}/", R"({"alertPoints": [75, 90, 100]})"_json},
            {"a preview without an account or a deadline",
             [](auto &s) {
                 // Unlike unset alerts, a missing account and deadline are sent as explicit nulls.
                 // The comparison tells a null from an absent key, so treating the two kinds of
                 // request alike would fail one of these cases.
                 return completion(s.previewGoalPlan(u"1200"_s, {}, {}, u"savings"_s, true, {}));
             },
             "POST", "user/goals/plan-preview/",
             R"({"targetAmount": "1200", "goalType": "savings", "suggestDate": true,
                 "accountId": null, "deadline": null})"_json},
            {"a perk", [](auto &s) { return completion(s.purchasePerk(u"p/1"_s, {})); }, "POST",
             "user/marketplace/purchase/", R"({"perkId": "p/1"})"_json},
            {"a donation", [](auto &s) { return completion(s.donate(u"c-9"_s, 100, {})); }, "POST",
             "user/donations/", R"({"charityId": "c-9", "coins": 100})"_json},
            {"a refused consent", [](auto &s) { return s.setFriendGroupConsent(false, {}); },
             "POST", "user/friend-groups/consent/", R"({"granted": false})"_json},
            {"a group's name",
             [](auto &s) { return completion(s.createFriendGroup(u"Flat 3"_s, {})); }, "POST",
             "user/friend-groups/", R"({"name": "Flat 3"})"_json},
            {"a join code, whatever it holds",
             [](auto &s) { return completion(s.joinFriendGroup(u"AB/CD?x"_s, {})); }, "POST",
             "user/friend-groups/join/", R"({"code": "AB/CD?x"})"_json},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        runTask(testCase.call(m_service));
        // JSON objects compare without regard to key order, but one key too many or too few is a
        // mismatch, so this also catches values nobody asked to send.
        EXPECT_EQ(m_fake.lastRequest(testCase.method, testCase.pattern).jsonBody(), testCase.body);
    }
}

// The installed reporter remembers the periods it was told of, so the test walks the whole story
// in order with the one reporter of its own.
TEST_F(GamificationServiceTest, SuggestionsWithoutEveryPeriodAreDroppedAndEachGapReportedOnce)
{
    // In place before the first load, since the first gap is reported during it, and alive until
    // the last one, so that its count covers all three loads.
    const TestSupport::RecordingErrorReporter::Installation recording;
    // Builds a suggestion whose other fields are filled in, with categoryLabel null. The amounts
    // are then the one thing that differs between a suggestion that is kept and one that is
    // dropped.
    const auto suggestion = [](const char *category, const nlohmann::json &amounts) {
        return nlohmann::json {{"category", category},        {"categoryLabel", nullptr},
                               {"suggestedAmount", "100"},    {"transactionCount", 12},
                               {"suggestedAmounts", amounts}, {"typicalSpend", "96.40"}};
    };
    // Weekly, fortnightly and monthly are the periods a suggestion must have. Quarterly is extra
    // and must neither be reported nor cause a drop.
    const nlohmann::json complete
            = suggestion("groceries", R"({"weekly": "25", "fortnightly": "50", "monthly": "108",
                                         "quarterly": "325"})"_json);
    // Dining lacks fortnightly, which is the first report. Transport has no amounts, which adds
    // weekly and monthly, fortnightly being known by then. Fuel lacks weekly, already reported, so
    // it is dropped in silence; its amounts "x" and "y" do not make the load fail either. One
    // suggestion and three reports remain.
    m_fake.fake.script("GET", "user/budgets/suggestions/",
                       Fake::Answer::json(nlohmann::json::array({
                               suggestion("dining", R"({"weekly": "20", "monthly": "86"})"_json),
                               complete,
                               suggestion("transport", nlohmann::json::object()),
                               suggestion("fuel", R"({"fortnightly": "x", "monthly": "y"})"_json),
                       })));

    const QList<BudgetSuggestion> offered = runTask(m_service.fetchBudgetSuggestions({}));

    // An assertion that ends the test, because the lines below index the first element.
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].category, u"groceries"_s);
    EXPECT_EQ(offered[0].suggestedAmounts.size(), 4) << "a fourth period is kept, unread";
    QStringList reported;
    // Each report carries its period as a tag under one common message, so the list of tags is
    // enough to check both which periods were reported and in what order.
    for (const auto &capture : recording.reporter().captures) {
        EXPECT_EQ(capture.message, u"Budget suggestion missing a period"_s);
        EXPECT_EQ(capture.scope.level, ReportLevel::warning);
        reported.append(capture.scope.tags.value(u"period_type"_s));
    }
    EXPECT_EQ(reported, (QStringList {u"fortnightly"_s, u"weekly"_s, u"monthly"_s}))
            << "in the order first met";

    // This dining entry lacks weekly and monthly, both reported in the first load. It is still
    // dropped, leaving one suggestion, but the number of reports stays at three: remembering a gap
    // silences the report, not the filtering.
    m_fake.fake.script("GET", "user/budgets/suggestions/",
                       Fake::Answer::json(nlohmann::json::array(
                               {suggestion("dining", R"({"fortnightly": "40"})"_json), complete})));
    EXPECT_EQ(runTask(m_service.fetchBudgetSuggestions({})).size(), 1);
    EXPECT_EQ(recording.reporter().captures.size(), 3) << "a later load reports nothing again";

    // No suggestions is a valid answer and gives an empty list, not an error.
    m_fake.fake.script("GET", "user/budgets/suggestions/",
                       Fake::Answer::json(nlohmann::json::array()));
    EXPECT_TRUE(runTask(m_service.fetchBudgetSuggestions({})).isEmpty());
}

TEST_F(GamificationServiceTest, FailuresArriveUnchangedAndReportNoGap)
{
    // Installed ahead of the failing calls so that the check at the end sees whatever they report.
    const TestSupport::RecordingErrorReporter::Installation recording;

    m_fake.fake.script("POST", "user/goals/plan-preview/",
                       Fake::Answer::json({{"detail", "Not found."}}, 404));
    // Written out as try and catch because the kind of the error matters and not just its type: a
    // 404 has to stay recognisable as notFound to the caller. The line after the call fails the
    // test if nothing is thrown.
    try {
        runTask(m_service.previewGoalPlan(u"1200"_s, {}, {}, u"savings"_s, false, {}));
        ADD_FAILURE() << "a preview the service does not offer must fail";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::notFound);
    }

    // The entry lacks more than a period: its required fields are missing too. That fails the
    // whole load, in contrast to an entry that decodes but has incomplete amounts, which is merely
    // left out.
    m_fake.fake.script("GET", "user/budgets/suggestions/",
                       Fake::Answer::json(R"([{"category": "dining"}])"_json));
    EXPECT_THROW(runTask(m_service.fetchBudgetSuggestions({})), APIError)
            << "an answer that does not decode fails whole";
    // A profile with nothing but its coins is likewise an error and is not filled up with
    // defaults.
    m_fake.fake.script("GET", "user/gamification/", Fake::Answer::json({{"coins", 85}}));
    EXPECT_THROW(runTask(m_service.fetchProfile({})), APIError);

    // Looks for the one message instead of expecting no captures at all, so a failure may be
    // reported in other ways without breaking this test.
    for (const auto &capture : recording.reporter().captures)
        EXPECT_NE(capture.message, u"Budget suggestion missing a period"_s);
}

} // namespace
