/*
 * Pins down the requests that GamificationRouter's calls build, as tables of expected method,
 * path, query string and JSON body. Each group function calls the router with fixed sample
 * arguments and sets the built result beside the values written out by hand. gamificationRoutes()
 * joins the groups into one list, and the instantiation of RouteCatalogueTest makes every row a
 * parameter of that suite, so a new route needs a row here and no test body of its own. The rows
 * share no state and can stand in any order. A separate test at the end checks how the direction
 * filter of goal transactions is read from its wire values.
 */
#include "Networking/RouteCatalogue.h"

#include "Networking/Requests/GoalTransactionDirection.h"
#include "Networking/Routers/GamificationRouter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;

namespace {

using Router = GamificationRouter;
using Change = GoalFieldChange<QString>;

// Most of these calls take no arguments, so their rows fix only a method and a path. spendCoins is
// the exception: its amount is expected as the JSON number 25, not the string "25", which
// nlohmann::json holds to be a different value.
std::vector<RouteCatalogue::Row> profileAndGameRoutes()
{
    // Designated initializers have to follow the order in which Row declares its fields, so a new
    // row keeps to name, built, method, path and then query or body. A field left out takes its
    // default, which is how the rows for saveStreak and activateXpBoost say that the POST carries
    // nothing. The _json literals are parsed when this function runs, not by the compiler, so a
    // typing error inside one shows up only at run time.
    return {
            {.name = "getProfile",
             .built = built(Router::getProfile()),
             .method = "GET",
             .path = "user/gamification/"},
            {.name = "spendCoins",
             .built = built(Router::spendCoins(25, u"streak_freeze"_s)),
             .method = "POST",
             .path = "user/gamification/spend-coins/",
             .body = R"({"amount": 25, "reason": "streak_freeze"})"_json},
            {.name = "saveStreak is a POST without a body",
             .built = built(Router::saveStreak()),
             .method = "POST",
             .path = "user/gamification/save-streak/"},
            {.name = "activateXpBoost is a POST without a body",
             .built = built(Router::activateXpBoost()),
             .method = "POST",
             .path = "user/gamification/xp-boost/"},
            {.name = "getMission",
             .built = built(Router::getMission()),
             .method = "GET",
             .path = "user/gamification/mission/"},
            {.name = "getMissions",
             .built = built(Router::getMissions()),
             .method = "GET",
             .path = "user/gamification/missions/"},
            {.name = "getCurrentQuest",
             .built = built(Router::getCurrentQuest()),
             .method = "GET",
             .path = "user/gamification/current-quest/"},
    };
}

// The alert settings are where these routes differ most. A value that is not set leaves its key
// out, while a value that is set is sent even when it is empty or false: {50, 90} with paceAlert
// false gives both keys, an empty list gives "alertPoints": [], and {} gives neither. Mixing up
// "not set" and "empty" would turn a request that leaves the points alone into one that switches
// them all off.
std::vector<RouteCatalogue::Row> budgetRoutes()
{
    // Amounts go in and come out as text, so "450.00" keeps its two decimals and "120" gains none.
    // Body keys are in camel case (periodType) but query keys in snake case (period_type). An
    // absent optional drops only its own query key: without a period start, limit=25&offset=0
    // remains, and the zero offset is still written. The update with neither value expects
    // nlohmann::json::object(), an empty {}, because a default-constructed json would be null.
    return {
            {.name = "createBudget merges the alert changes after its own keys",
             .built = built(Router::createBudget(
                     u"groceries"_s, u"450.00"_s, u"monthly"_s,
                     {.alertPoints = QList<qint64> {50, 90}, .paceAlert = false})),
             .method = "POST",
             .path = "user/budgets/",
             .body = R"({"category": "groceries", "amount": "450.00", "periodType": "monthly",
                         "alertPoints": [50, 90], "paceAlert": false})"_json},
            {.name = "createBudget with the default alerts sends only its own keys",
             .built = built(Router::createBudget(u"dining"_s, u"120"_s, u"weekly"_s, {})),
             .method = "POST",
             .path = "user/budgets/",
             .body = R"({"category": "dining", "amount": "120", "periodType": "weekly"})"_json},
            {.name = "updateBudgetAlerts with both values",
             .built = built(Router::updateBudgetAlerts(
                     u"b-17"_s, {.alertPoints = QList<qint64> {25, 80, 100}, .paceAlert = true})),
             .method = "PATCH",
             .path = "user/budgets/b-17/",
             .body = R"({"alertPoints": [25, 80, 100], "paceAlert": true})"_json},
            {.name = "updateBudgetAlerts turning every point off sends an empty array only",
             .built
             = built(Router::updateBudgetAlerts(u"b-17"_s, {.alertPoints = QList<qint64> {}})),
             .method = "PATCH",
             .path = "user/budgets/b-17/",
             .body = R"({"alertPoints": []})"_json},
            {.name = "updateBudgetAlerts with neither value sends an empty object",
             .built = built(Router::updateBudgetAlerts(u"b-17"_s, {})),
             .method = "PATCH",
             .path = "user/budgets/b-17/",
             .body = nlohmann::json::object()},
            {.name = "deleteBudget",
             .built = built(Router::deleteBudget(u"b-17"_s)),
             .method = "DELETE",
             .path = "user/budgets/b-17/"},
            {.name = "getBudgets shares the path of createBudget",
             .built = built(Router::getBudgets()),
             .method = "GET",
             .path = "user/budgets/"},
            {.name = "getSuggestions",
             .built = built(Router::getSuggestions()),
             .method = "GET",
             .path = "user/budgets/suggestions/"},
            {.name = "getHistory",
             .built = built(Router::getHistory()),
             .method = "GET",
             .path = "user/budgets/history/"},
            {.name = "getBudgetTransactions of a period",
             .built = built(Router::getBudgetTransactions(u"b-17"_s, u"2025-03-01"_s, 25, 50)),
             .method = "GET",
             .path = "user/budgets/b-17/transactions/",
             .query = "period_start=2025-03-01&limit=25&offset=50"},
            {.name = "getBudgetTransactions without a period start sends only the paging",
             .built = built(Router::getBudgetTransactions(u"b-17"_s, std::nullopt, 25, 0)),
             .method = "GET",
             .path = "user/budgets/b-17/transactions/",
             .query = "limit=25&offset=0"},
            {.name = "getPeriodOverview with both values",
             .built = built(Router::getPeriodOverview(u"2025-03-01"_s, u"fortnightly"_s)),
             .method = "GET",
             .path = "user/period-overview/",
             .query = "period_start=2025-03-01&period_type=fortnightly"},
            {.name = "getPeriodOverview with only a period type",
             .built = built(Router::getPeriodOverview(std::nullopt, u"monthly"_s)),
             .method = "GET",
             .path = "user/period-overview/",
             .query = "period_type=monthly"},
            {.name = "getPeriodOverview with neither value has no query string",
             .built = built(Router::getPeriodOverview(std::nullopt, std::nullopt)),
             .method = "GET",
             .path = "user/period-overview/"},
    };
}

// Reading and saving the goals use one path and differ by method alone, GET against PUT, so a
// wrong method here would reach the other operation instead of failing on an unknown address.
std::vector<RouteCatalogue::Row> onboardingRoutes()
{
    // The chosen ids are wrapped in an object under "goals" and keep the order they were passed
    // in, since JSON arrays are ordered. Choosing nothing still sends the key with an empty array,
    // which states an empty choice; the body is neither dropped nor null.
    return {
            {.name = "onboarding",
             .built = built(Router::onboarding()),
             .method = "GET",
             .path = "user/onboarding/"},
            {.name = "onboardingGoals",
             .built = built(Router::onboardingGoals()),
             .method = "GET",
             .path = "user/onboarding/goals/"},
            {.name = "setOnboardingGoals puts the chosen ids on the same path",
             .built = built(Router::setOnboardingGoals({u"save_more"_s, u"pay_off_debt"_s})),
             .method = "PUT",
             .path = "user/onboarding/goals/",
             .body = R"({"goals": ["save_more", "pay_off_debt"]})"_json},
            {.name = "setOnboardingGoals with no choice sends an empty list",
             .built = built(Router::setOnboardingGoals({})),
             .method = "PUT",
             .path = "user/onboarding/goals/",
             .body = R"({"goals": []})"_json},
    };
}

// An optional field can be left out of a body or sent as null, and the goal routes do not all
// choose alike. createGoal without an account and a deadline leaves both keys out, whereas
// previewGoalPlan given the same absent values sends both as null. Code shared between the two
// would have to keep that difference, and the paired rows for each are there to catch it if it
// does not.
std::vector<RouteCatalogue::Row> goalRoutes()
{
    // updateGoal needs three states for the account and the deadline, which Change provides: set
    // sends the value, cleared sends null, and unchanged omits the key. Setting acc-2 and clearing
    // the deadline thus gives {"accountId": "acc-2", "deadline": null}. The name, amount and
    // suggestDate have only two states, and std::nullopt omits them. Both Change arguments have
    // the same type, so swapping them would compile; the rows that treat the two fields
    // differently reveal it. With nothing to change there is no body at all, unlike
    // updateBudgetAlerts, which sends {}.
    return {
            {.name = "getGoals shares the path of createGoal",
             .built = built(Router::getGoals()),
             .method = "GET",
             .path = "user/goals/"},
            {.name = "getGoalSuggestions",
             .built = built(Router::getGoalSuggestions()),
             .method = "GET",
             .path = "user/goals/suggestions/"},
            {.name = "createGoal with an account and a deadline",
             // An account of the demo user's (the fake's savings account).
             .built = built(Router::createGoal(u"Emergency fund"_s, u"5000.00"_s,
                                               u"5a9d1f38-2e6c-47b0-b3a4-c8e7d6f1a952"_s,
                                               u"2025-12-31"_s, u"savings"_s, false)),
             .method = "POST",
             .path = "user/goals/",
             .body = R"({"name": "Emergency fund", "targetAmount": "5000.00",
                         "accountId": "5a9d1f38-2e6c-47b0-b3a4-c8e7d6f1a952",
                         "deadline": "2025-12-31", "goalType": "savings",
                         "suggestDate": false})"_json},
            {.name = "createGoal without an account and a deadline leaves both keys out",
             .built = built(Router::createGoal(u"Holiday"_s, u"1800"_s, std::nullopt, std::nullopt,
                                               u"savings"_s, true)),
             .method = "POST",
             .path = "user/goals/",
             .body = R"({"name": "Holiday", "targetAmount": "1800", "goalType": "savings",
                         "suggestDate": true})"_json},
            {.name = "updateGoal with every change",
             .built = built(Router::updateGoal(u"goal-3"_s, u"Rainy day"_s, u"6000.00"_s,
                                               Change::set(u"acc-2"_s),
                                               Change::set(u"2026-06-30"_s), false)),
             .method = "PATCH",
             .path = "user/goals/goal-3/",
             .body = R"({"name": "Rainy day", "targetAmount": "6000.00", "accountId": "acc-2",
                         "deadline": "2026-06-30", "suggestDate": false})"_json},
            {.name = "updateGoal setting the account and clearing the deadline",
             .built
             = built(Router::updateGoal(u"goal-3"_s, std::nullopt, std::nullopt,
                                        Change::set(u"acc-2"_s), Change::cleared(), std::nullopt)),
             .method = "PATCH",
             .path = "user/goals/goal-3/",
             .body = R"({"accountId": "acc-2", "deadline": null})"_json},
            {.name = "updateGoal clearing only the deadline",
             .built
             = built(Router::updateGoal(u"goal-3"_s, std::nullopt, std::nullopt,
                                        Change::unchanged(), Change::cleared(), std::nullopt)),
             .method = "PATCH",
             .path = "user/goals/goal-3/",
             .body = R"({"deadline": null})"_json},
            {.name = "updateGoal clearing the account and asking for a suggested date",
             .built = built(Router::updateGoal(u"goal-3"_s, std::nullopt, std::nullopt,
                                               Change::cleared(), Change::unchanged(), true)),
             .method = "PATCH",
             .path = "user/goals/goal-3/",
             .body = R"({"accountId": null, "suggestDate": true})"_json},
            {.name = "updateGoal that changes nothing has no body at all",
             .built
             = built(Router::updateGoal(u"goal-3"_s, std::nullopt, std::nullopt,
                                        Change::unchanged(), Change::unchanged(), std::nullopt)),
             .method = "PATCH",
             .path = "user/goals/goal-3/"},
            {.name = "deleteGoal",
             .built = built(Router::deleteGoal(u"goal-3"_s)),
             .method = "DELETE",
             .path = "user/goals/goal-3/"},
            {.name = "getGoalTransactions of money in",
             .built = built(Router::getGoalTransactions(u"goal-3"_s,
                                                        GoalTransactionDirection::moneyIn, 20, 0)),
             .method = "GET",
             .path = "user/goals/goal-3/transactions/",
             .query = "direction=in&limit=20&offset=0"},
            {.name = "getGoalTransactions of all",
             .built = built(Router::getGoalTransactions(u"goal-3"_s, GoalTransactionDirection::all,
                                                        20, 40)),
             .method = "GET",
             .path = "user/goals/goal-3/transactions/",
             .query = "direction=all&limit=20&offset=40"},
            {.name = "previewGoalPlan with an account and a deadline",
             .built = built(Router::previewGoalPlan(u"5000.00"_s,
                                                    u"5a9d1f38-2e6c-47b0-b3a4-c8e7d6f1a952"_s,
                                                    u"2025-12-31"_s, u"savings"_s, false)),
             .method = "POST",
             .path = "user/goals/plan-preview/",
             .body = R"({"targetAmount": "5000.00",
                         "accountId": "5a9d1f38-2e6c-47b0-b3a4-c8e7d6f1a952",
                         "deadline": "2025-12-31", "goalType": "savings",
                         "suggestDate": false})"_json},
            {.name = "previewGoalPlan without an account and a deadline sends both as null",
             .built = built(Router::previewGoalPlan(u"1800"_s, std::nullopt, std::nullopt,
                                                    u"savings"_s, true)),
             .method = "POST",
             .path = "user/goals/plan-preview/",
             .body = R"({"targetAmount": "1800", "accountId": null, "deadline": null,
                         "goalType": "savings", "suggestDate": true})"_json},
    };
}

// Buying and donating name their target in the body, not in the path, so both POST to a fixed
// address whatever the id is. A perk or charity id therefore needs no percent-encoding here,
// unlike the ids that other groups place in a path.
std::vector<RouteCatalogue::Row> perkAndCharityRoutes()
{
    // The donated coins are expected as the number 300, in line with the amount of spendCoins and
    // in contrast to the money amounts of budgets and goals, which are strings. Only purchasePerk
    // and donate carry a body; the other four rows are plain reads.
    return {
            {.name = "listPerks",
             .built = built(Router::listPerks()),
             .method = "GET",
             .path = "user/marketplace/perks/"},
            {.name = "myPerks",
             .built = built(Router::myPerks()),
             .method = "GET",
             .path = "user/marketplace/my-perks/"},
            {.name = "purchasePerk",
             .built = built(Router::purchasePerk(u"perk-coffee"_s)),
             .method = "POST",
             .path = "user/marketplace/purchase/",
             .body = R"({"perkId": "perk-coffee"})"_json},
            {.name = "listCharities",
             .built = built(Router::listCharities()),
             .method = "GET",
             .path = "user/charities/"},
            {.name = "donate",
             .built = built(Router::donate(u"ch-7"_s, 300)),
             .method = "POST",
             .path = "user/donations/",
             .body = R"({"charityId": "ch-7", "coins": 300})"_json},
            {.name = "donationHistory",
             .built = built(Router::donationHistory()),
             .method = "GET",
             .path = "user/donations/history/"},
    };
}

// Enrolling and completing put a slug in the middle of the path, so it has to be encoded before it
// is inserted. Paths are written here in their encoded form: "no spend week" becomes
// no%20spend%20week, while "no-spend-week" stays as it is because a hyphen needs no escaping.
std::vector<RouteCatalogue::Row> challengeRoutes()
{
    // The slug routes are POSTs without a body, as the path already says which challenge is meant.
    // triviaAnswer works the other way round: its path is fixed, and the question id and the
    // answer's index travel in the body, the index as a number.
    return {
            {.name = "availableChallenges",
             .built = built(Router::availableChallenges()),
             .method = "GET",
             .path = "user/challenges/available/"},
            {.name = "activeChallenges",
             .built = built(Router::activeChallenges()),
             .method = "GET",
             .path = "user/challenges/active/"},
            {.name = "enrollChallenge inserts the slug as one segment",
             .built = built(Router::enrollChallenge(u"no spend week"_s)),
             .method = "POST",
             .path = "user/challenges/no%20spend%20week/enroll/"},
            {.name = "completeChallenge inserts the slug as one segment",
             .built = built(Router::completeChallenge(u"no-spend-week"_s)),
             .method = "POST",
             .path = "user/challenges/no-spend-week/complete/"},
            {.name = "triviaToday",
             .built = built(Router::triviaToday()),
             .method = "GET",
             .path = "user/challenges/trivia/today/"},
            {.name = "triviaAnswer",
             .built = built(Router::triviaAnswer(u"q-2025-03-04"_s, 2)),
             .method = "POST",
             .path = "user/challenges/trivia/answer/",
             .body = R"({"questionId": "q-2025-03-04", "answerIndex": 2})"_json},
    };
}

// Several of these calls share a path and are told apart by method only: friendGroups and
// createFriendGroup, friendGroupBoard and renameFriendGroup, and the reading and setting of
// consent. Leaving a group is a POST to its own leave/ address, while removing a member is a
// DELETE on that member's path.
std::vector<RouteCatalogue::Row> leaderboardAndFriendGroupRoutes()
{
    // Where a path holds two ids, the group comes first: fg-4 and m-19 give fg-4/members/m-19/.
    // Both are passed as strings, so swapped arguments would compile and only the expected path
    // would show it. The invite code K7QX-2M keeps its capitals and hyphen, in the path when
    // previewed and in the body when joining. Withdrawing consent sends "granted": false outright;
    // leaving the key out would not say the same.
    return {
            {.name = "weeklyLeaderboard",
             .built = built(Router::weeklyLeaderboard()),
             .method = "GET",
             .path = "user/leaderboard/weekly/"},
            {.name = "monthlyLeaderboard",
             .built = built(Router::monthlyLeaderboard()),
             .method = "GET",
             .path = "user/leaderboard/monthly/"},
            {.name = "friendGroups shares the path of createFriendGroup",
             .built = built(Router::friendGroups()),
             .method = "GET",
             .path = "user/friend-groups/"},
            {.name = "createFriendGroup",
             .built = built(Router::createFriendGroup(u"Flatmates"_s)),
             .method = "POST",
             .path = "user/friend-groups/",
             .body = R"({"name": "Flatmates"})"_json},
            {.name = "friendGroupBoard",
             .built = built(Router::friendGroupBoard(u"fg-4"_s)),
             .method = "GET",
             .path = "user/friend-groups/fg-4/"},
            {.name = "renameFriendGroup",
             .built = built(Router::renameFriendGroup(u"fg-4"_s, u"Old flatmates"_s)),
             .method = "PATCH",
             .path = "user/friend-groups/fg-4/",
             .body = R"({"name": "Old flatmates"})"_json},
            {.name = "leaveFriendGroup",
             .built = built(Router::leaveFriendGroup(u"fg-4"_s)),
             .method = "POST",
             .path = "user/friend-groups/fg-4/leave/"},
            {.name = "removeFriendGroupMember",
             .built = built(Router::removeFriendGroupMember(u"fg-4"_s, u"m-19"_s)),
             .method = "DELETE",
             .path = "user/friend-groups/fg-4/members/m-19/"},
            {.name = "createFriendGroupInvite",
             .built = built(Router::createFriendGroupInvite(u"fg-4"_s)),
             .method = "POST",
             .path = "user/friend-groups/fg-4/invites/"},
            {.name = "revokeFriendGroupInvite",
             .built = built(Router::revokeFriendGroupInvite(u"fg-4"_s, u"inv-8"_s)),
             .method = "DELETE",
             .path = "user/friend-groups/fg-4/invites/inv-8/"},
            {.name = "previewFriendGroupInvite",
             .built = built(Router::previewFriendGroupInvite(u"K7QX-2M"_s)),
             .method = "GET",
             .path = "user/friend-groups/invites/K7QX-2M/"},
            {.name = "joinFriendGroup",
             .built = built(Router::joinFriendGroup(u"K7QX-2M"_s)),
             .method = "POST",
             .path = "user/friend-groups/join/",
             .body = R"({"code": "K7QX-2M"})"_json},
            {.name = "friendGroupConsent shares its path with setFriendGroupConsent",
             .built = built(Router::friendGroupConsent()),
             .method = "GET",
             .path = "user/friend-groups/consent/"},
            {.name = "setFriendGroupConsent granted",
             .built = built(Router::setFriendGroupConsent(true)),
             .method = "POST",
             .path = "user/friend-groups/consent/",
             .body = R"({"granted": true})"_json},
            {.name = "setFriendGroupConsent withdrawn",
             .built = built(Router::setFriendGroupConsent(false)),
             .method = "POST",
             .path = "user/friend-groups/consent/",
             .body = R"({"granted": false})"_json},
    };
}

// Collects the groups into the one list that the instantiation below takes. A group function that
// is not named here adds no tests, however many rows it has, so a new group has to be added to the
// loop as well.
std::vector<RouteCatalogue::Row> gamificationRoutes()
{
    // Holds copies of the rows, so nothing in the result refers back to the groups, which are gone
    // once the loop ends.
    std::vector<RouteCatalogue::Row> rows;
    // The braced list calls all seven functions, from left to right, before the first pass, and
    // its vectors live until the loop is over. Elements of such a list are const, so auto&& binds
    // to a const vector and the insert copies the rows instead of moving them. Appending at the
    // end keeps the order of the groups and of the rows within each.
    for (auto &&group :
         {profileAndGameRoutes(), budgetRoutes(), onboardingRoutes(), goalRoutes(),
          perkAndCharityRoutes(), challengeRoutes(), leaderboardAndFriendGroupRoutes()})
        rows.insert(rows.end(), group.begin(), group.end());
    // With the groups joined in a fixed order, a row has the same place in the list on every run.
    return rows;
}

// GoogleTest calls gamificationRoutes() when it registers the parameterised tests, before any test
// body runs, so an exception while the rows are built stops the whole program and not just one
// test. ValuesIn copies the rows, so the temporary vector may go. What rowName returns has to be
// unique within this list and made of letters, digits and underscores only, or registration
// aborts. The prefix Gamification keeps these tests apart from other instantiations of the same
// suite.
INSTANTIATE_TEST_SUITE_P(Gamification, RouteCatalogueTest,
                         ::testing::ValuesIn(gamificationRoutes()), RouteCatalogue::rowName);

// Covers the opposite direction to the getGoalTransactions rows: those show moneyIn and all
// written into a query as "in" and "all", and this reads the same two texts back. Together they
// hold both conversions to one spelling.
TEST(GoalTransactionDirection, IsMadeOnlyFromItsExactWireValues)
{
    // The wire value is shorter than the enumerator's name, so the mapping cannot be derived from
    // the name and has to be stated.
    EXPECT_EQ(GoalTransactionDirection::fromRawValue(u"in"), GoalTransactionDirection::moneyIn);
    // Here the wire value and the name happen to agree, which is why the moneyIn case is the more
    // telling of the two.
    EXPECT_EQ(GoalTransactionDirection::fromRawValue(u"all"), GoalTransactionDirection::all);
    // Near misses of different kinds: a direction that does not exist, the two valid values in
    // other capitals, an empty text, and an enumerator's name in place of its wire value. The
    // literals differ in length but decay to const char16_t pointers, so one list can hold them.
    for (const auto *other : {u"out", u"In", u"ALL", u"", u"moneyIn"}) {
        // Names the value in any failure of this pass, since the expectation alone would not tell
        // which text was accepted. The UTF-16 text is converted first because GoogleTest's
        // messages are built from narrow strings. The trace ends with the pass, so it never labels
        // the next value.
        SCOPED_TRACE(QString::fromUtf16(other).toStdString());
        // An unknown text has to give an empty result and not fall back to a direction such as
        // all, which would hide a wrong value behind a valid filter. As an EXPECT it does not end
        // the test, so the remaining texts are still tried after a failure.
        EXPECT_FALSE(GoalTransactionDirection::fromRawValue(other));
    }
}

} // namespace
