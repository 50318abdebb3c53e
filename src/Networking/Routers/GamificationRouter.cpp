/*
 * Builds the requests of the "user/" area, from coins, budgets and goals to perks, challenges and
 * friend groups, each call returning a finished value that keeps no link to other calls. Ids,
 * slugs and most other names of a resource go into path placeholders, paging and periods into the
 * query, and new values into a JSON body. Many paths serve several requests, so the method is part
 * of what identifies one. The goal requests are the delicate part: creating, updating and
 * previewing each treat a missing value differently.
 */
#include "Networking/Routers/GamificationRouter.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A preview states both of them, so an absent one goes as null rather than being left out.
void setOrNull(JsonBody &body, QAnyStringView key, const std::optional<QString> &value)
{
    // Only nullopt becomes null; an empty string is present and is sent as a string.
    if (value)
        body.set(key, *value);
    else
        body.setNull(key);
}

} // namespace

GamificationRouter GamificationRouter::getProfile()
{
    return GamificationRouter({.method = "GET", .path = u"user/gamification/"_s});
}

// The amount is a 64-bit integer and goes out as given, zero and negative numbers included; no
// range is applied here.
GamificationRouter GamificationRouter::spendCoins(qint64 amount, const QString &reason)
{
    return GamificationRouter({.method = "POST",
                               .path = u"user/gamification/spend-coins/"_s,
                               .body = JsonBody().set("amount", amount).set("reason", reason)});
}

GamificationRouter GamificationRouter::saveStreak()
{
    return GamificationRouter({.method = "POST", .path = u"user/gamification/save-streak/"_s});
}

GamificationRouter GamificationRouter::activateXpBoost()
{
    return GamificationRouter({.method = "POST", .path = u"user/gamification/xp-boost/"_s});
}

GamificationRouter GamificationRouter::getMission()
{
    return GamificationRouter({.method = "GET", .path = u"user/gamification/mission/"_s});
}

GamificationRouter GamificationRouter::getMissions()
{
    return GamificationRouter({.method = "GET", .path = u"user/gamification/missions/"_s});
}

GamificationRouter GamificationRouter::getCurrentQuest()
{
    return GamificationRouter({.method = "GET", .path = u"user/gamification/current-quest/"_s});
}

GamificationRouter GamificationRouter::createBudget(const QString &category, const QString &amount,
                                                    const QString &periodType,
                                                    const BudgetAlertChanges &alerts)
{
    // The alert entries never share a key with the budget's own.
    auto body = alerts.parameters();
    // The budget's entries join the alert entries in one flat object, so the service sees no
    // separate alert section. The amount is passed as text, so "10.10" keeps its digits and never
    // goes through a floating-point number.
    body.set("category", category).set("amount", amount).set("periodType", periodType);
    return GamificationRouter(
            {.method = "POST", .path = u"user/budgets/"_s, .body = std::move(body)});
}

// Sends the alert entries alone, so category, amount and period type cannot be changed through
// this request. It uses the same conversion as createBudget, which keeps the alert keys equal in
// both.
GamificationRouter GamificationRouter::updateBudgetAlerts(const QString &id,
                                                          const BudgetAlertChanges &alerts)
{
    return GamificationRouter({.method = "PATCH",
                               .path = {u"user/budgets/{id}/"_s, {id}},
                               .body = alerts.parameters()});
}

GamificationRouter GamificationRouter::deleteBudget(const QString &id)
{
    return GamificationRouter({.method = "DELETE", .path = {u"user/budgets/{id}/"_s, {id}}});
}

GamificationRouter GamificationRouter::getBudgets()
{
    return GamificationRouter({.method = "GET", .path = u"user/budgets/"_s});
}

GamificationRouter GamificationRouter::getSuggestions()
{
    return GamificationRouter({.method = "GET", .path = u"user/budgets/suggestions/"_s});
}

GamificationRouter GamificationRouter::getHistory()
{
    return GamificationRouter({.method = "GET", .path = u"user/budgets/history/"_s});
}

GamificationRouter GamificationRouter::getBudgetTransactions(const QString &id,
                                                             std::optional<QString> periodStart,
                                                             int limit, int offset)
{
    QList<QueryItem> query;
    // Without a start the key is left out, which leaves the choice of period to the service. An
    // empty string would still be sent as a value.
    if (periodStart)
        query.append({u"period_start"_s, *periodStart});
    query.append({u"limit"_s, QueryValue::integer(limit)});
    query.append({u"offset"_s, QueryValue::integer(offset)});
    return GamificationRouter({.method = "GET",
                               .path = {u"user/budgets/{id}/transactions/"_s, {id}},
                               .query = query});
}

// The two values are independent: either may be sent without the other, and with neither the
// request is a GET with an empty query.
GamificationRouter GamificationRouter::getPeriodOverview(std::optional<QString> periodStart,
                                                         std::optional<QString> periodType)
{
    QList<QueryItem> query;
    if (periodStart)
        query.append({u"period_start"_s, *periodStart});
    if (periodType)
        query.append({u"period_type"_s, *periodType});
    return GamificationRouter(
            {.method = "GET", .path = u"user/period-overview/"_s, .query = query});
}

GamificationRouter GamificationRouter::onboarding()
{
    return GamificationRouter({.method = "GET", .path = u"user/onboarding/"_s});
}

GamificationRouter GamificationRouter::onboardingGoals()
{
    return GamificationRouter({.method = "GET", .path = u"user/onboarding/goals/"_s});
}

// A PUT states the complete selection, so ids must hold each chosen goal and not just the newly
// added ones. Reading the selection uses the same path with GET.
GamificationRouter GamificationRouter::setOnboardingGoals(const QStringList &ids)
{
    return GamificationRouter({.method = "PUT",
                               .path = u"user/onboarding/goals/"_s,
                               .body = JsonBody().set("goals", ids)});
}

GamificationRouter GamificationRouter::getGoals()
{
    return GamificationRouter({.method = "GET", .path = u"user/goals/"_s});
}

GamificationRouter GamificationRouter::getGoalSuggestions()
{
    return GamificationRouter({.method = "GET", .path = u"user/goals/suggestions/"_s});
}

GamificationRouter GamificationRouter::createGoal(const QString &name, const QString &targetAmount,
                                                  std::optional<QString> accountId,
                                                  std::optional<QString> deadline,
                                                  const QString &goalType, bool suggestDate)
{
    // The first four keys are always sent, suggestDate also when it is false. A missing account or
    // deadline is left out completely, whereas previewGoalPlan sends null for it, so the two
    // bodies cannot simply share one builder.
    JsonBody body;
    body.set("name", name)
            .set("targetAmount", targetAmount)
            .set("goalType", goalType)
            .set("suggestDate", suggestDate)
            .setIfPresent("accountId", accountId)
            .setIfPresent("deadline", deadline);
    return GamificationRouter(
            {.method = "POST", .path = u"user/goals/"_s, .body = std::move(body)});
}

GamificationRouter GamificationRouter::updateGoal(const QString &id, std::optional<QString> name,
                                                  std::optional<QString> targetAmount,
                                                  const GoalFieldChange<QString> &accountId,
                                                  const GoalFieldChange<QString> &deadline,
                                                  std::optional<bool> suggestDate)
{
    JsonBody body;
    // Name and target amount are plain optionals, for which absent means not mentioned in the
    // change.
    body.setIfPresent("name", name).setIfPresent("targetAmount", targetAmount);
    // These two arrive as GoalFieldChange values, which write their own entry under the key passed
    // in. The decision what to send for an account or deadline therefore lies in that type, not in
    // this function.
    accountId.addBodyEntry(body, "accountId");
    deadline.addBodyEntry(body, "deadline");
    body.setIfPresent("suggestDate", suggestDate);
    // If no field contributed an entry, the PATCH goes out without a body instead of with an empty
    // object. A new name "Trip" alone gives {"name": "Trip"}. The conditional tests isEmpty()
    // before it moves from body, so the test sees the filled object; moving the body out earlier
    // would break that.
    return GamificationRouter(
            {.method = "PATCH",
             .path = {u"user/goals/{id}/"_s, {id}},
             .body = body.isEmpty() ? std::nullopt : std::optional(std::move(body))});
}

GamificationRouter GamificationRouter::deleteGoal(const QString &id)
{
    return GamificationRouter({.method = "DELETE", .path = {u"user/goals/{id}/"_s, {id}}});
}

// The direction is a required argument and is always part of the query, so a caller that wants
// both directions cannot get them by leaving it out.
GamificationRouter GamificationRouter::getGoalTransactions(const QString &id,
                                                           GoalTransactionDirection direction,
                                                           int limit, int offset)
{
    return GamificationRouter({.method = "GET",
                               .path = {u"user/goals/{id}/transactions/"_s, {id}},
                               .query = {{u"direction"_s, direction.rawValue()},
                                         {u"limit"_s, QueryValue::integer(limit)},
                                         {u"offset"_s, QueryValue::integer(offset)}}});
}

GamificationRouter GamificationRouter::previewGoalPlan(const QString &targetAmount,
                                                       std::optional<QString> accountId,
                                                       std::optional<QString> deadline,
                                                       const QString &goalType, bool suggestDate)
{
    JsonBody body;
    // The body has no name, unlike that of createGoal, because the plan is worked out from the
    // amount, type, account and deadline alone.
    body.set("targetAmount", targetAmount)
            .set("goalType", goalType)
            .set("suggestDate", suggestDate);
    // Both keys are always present. A preview without an account sends "accountId": null, where
    // createGoal would send no such key.
    setOrNull(body, "accountId", accountId);
    setOrNull(body, "deadline", deadline);
    return GamificationRouter(
            {.method = "POST", .path = u"user/goals/plan-preview/"_s, .body = std::move(body)});
}

GamificationRouter GamificationRouter::listPerks()
{
    return GamificationRouter({.method = "GET", .path = u"user/marketplace/perks/"_s});
}

GamificationRouter GamificationRouter::myPerks()
{
    return GamificationRouter({.method = "GET", .path = u"user/marketplace/my-perks/"_s});
}

// The perk is named in the body, so the path is fixed and the same for each purchase.
GamificationRouter GamificationRouter::purchasePerk(const QString &perkId)
{
    return GamificationRouter({.method = "POST",
                               .path = u"user/marketplace/purchase/"_s,
                               .body = JsonBody().set("perkId", perkId)});
}

GamificationRouter GamificationRouter::listCharities()
{
    return GamificationRouter({.method = "GET", .path = u"user/charities/"_s});
}

// The charity and the coins travel together in the body. As in spendCoins, the number is sent as
// given, without a check against the balance.
GamificationRouter GamificationRouter::donate(const QString &charityId, qint64 coins)
{
    return GamificationRouter({.method = "POST",
                               .path = u"user/donations/"_s,
                               .body = JsonBody().set("charityId", charityId).set("coins", coins)});
}

GamificationRouter GamificationRouter::donationHistory()
{
    return GamificationRouter({.method = "GET", .path = u"user/donations/history/"_s});
}

GamificationRouter GamificationRouter::availableChallenges()
{
    return GamificationRouter({.method = "GET", .path = u"user/challenges/available/"_s});
}

GamificationRouter GamificationRouter::activeChallenges()
{
    return GamificationRouter({.method = "GET", .path = u"user/challenges/active/"_s});
}

// Enrolling and completing take the slug, not an id, and need no body: the path names the
// challenge and its last segment the action.
GamificationRouter GamificationRouter::enrollChallenge(const QString &slug)
{
    return GamificationRouter(
            {.method = "POST", .path = {u"user/challenges/{slug}/enroll/"_s, {slug}}});
}

GamificationRouter GamificationRouter::completeChallenge(const QString &slug)
{
    return GamificationRouter(
            {.method = "POST", .path = {u"user/challenges/{slug}/complete/"_s, {slug}}});
}

GamificationRouter GamificationRouter::triviaToday()
{
    return GamificationRouter({.method = "GET", .path = u"user/challenges/trivia/today/"_s});
}

// The index is a plain int that is always sent, so choosing index 0 yields "answerIndex": 0 and is
// not mistaken for a missing answer.
GamificationRouter GamificationRouter::triviaAnswer(const QString &questionId, int answerIndex)
{
    return GamificationRouter(
            {.method = "POST",
             .path = u"user/challenges/trivia/answer/"_s,
             .body = JsonBody().set("questionId", questionId).set("answerIndex", answerIndex)});
}

GamificationRouter GamificationRouter::weeklyLeaderboard()
{
    return GamificationRouter({.method = "GET", .path = u"user/leaderboard/weekly/"_s});
}

GamificationRouter GamificationRouter::monthlyLeaderboard()
{
    return GamificationRouter({.method = "GET", .path = u"user/leaderboard/monthly/"_s});
}

GamificationRouter GamificationRouter::friendGroups()
{
    return GamificationRouter({.method = "GET", .path = u"user/friend-groups/"_s});
}

GamificationRouter GamificationRouter::createFriendGroup(const QString &name)
{
    return GamificationRouter({.method = "POST",
                               .path = u"user/friend-groups/"_s,
                               .body = JsonBody().set("name", name)});
}

// Shares its path with renameFriendGroup; GET reads the group's board and PATCH changes the name.
GamificationRouter GamificationRouter::friendGroupBoard(const QString &id)
{
    return GamificationRouter({.method = "GET", .path = {u"user/friend-groups/{id}/"_s, {id}}});
}

GamificationRouter GamificationRouter::renameFriendGroup(const QString &id, const QString &name)
{
    return GamificationRouter({.method = "PATCH",
                               .path = {u"user/friend-groups/{id}/"_s, {id}},
                               .body = JsonBody().set("name", name)});
}

// Names only the group, since the member who leaves is the signed-in user. Taking out somebody
// else goes through removeFriendGroupMember, which needs a membership id as well.
GamificationRouter GamificationRouter::leaveFriendGroup(const QString &id)
{
    return GamificationRouter(
            {.method = "POST", .path = {u"user/friend-groups/{id}/leave/"_s, {id}}});
}

GamificationRouter GamificationRouter::removeFriendGroupMember(const QString &id,
                                                               const QString &membershipId)
{
    // The values fill the placeholders by position, so their order has to follow the template:
    // group "4" and membership "9" give user/friend-groups/4/members/9/. Both are strings, so the
    // compiler would accept them swapped.
    return GamificationRouter(
            {.method = "DELETE",
             .path = {u"user/friend-groups/{id}/members/{membershipId}/"_s, {id, membershipId}}});
}

// Needs no body, as the group in the path is all the request states. Revoking adds the invite's id
// to this same path.
GamificationRouter GamificationRouter::createFriendGroupInvite(const QString &id)
{
    return GamificationRouter(
            {.method = "POST", .path = {u"user/friend-groups/{id}/invites/"_s, {id}}});
}

// Takes the id of the invite, not the code that previewing and joining use. The group comes first
// in the values, as it does in the template.
GamificationRouter GamificationRouter::revokeFriendGroupInvite(const QString &id,
                                                               const QString &inviteId)
{
    return GamificationRouter(
            {.method = "DELETE",
             .path = {u"user/friend-groups/{id}/invites/{inviteId}/"_s, {id, inviteId}}});
}

// The code is passed as a placeholder value because whoever holds it can use it to join: the
// template still reads {code} and can be reported without giving the invite away.
GamificationRouter GamificationRouter::previewFriendGroupInvite(const QString &code)
{
    return GamificationRouter(
            {.method = "GET", .path = {u"user/friend-groups/invites/{code}/"_s, {code}}});
}

// Here the code travels in the body, so the path is constant and carries nothing confidential. No
// group id is needed, because the code alone identifies the invite.
GamificationRouter GamificationRouter::joinFriendGroup(const QString &code)
{
    return GamificationRouter({.method = "POST",
                               .path = u"user/friend-groups/join/"_s,
                               .body = JsonBody().set("code", code)});
}

GamificationRouter GamificationRouter::friendGroupConsent()
{
    return GamificationRouter({.method = "GET", .path = u"user/friend-groups/consent/"_s});
}

// One POST covers both directions: false is sent explicitly to refuse or withdraw consent, as
// there is no separate request for that. The current state is read from the same path with GET.
GamificationRouter GamificationRouter::setFriendGroupConsent(bool granted)
{
    return GamificationRouter({.method = "POST",
                               .path = u"user/friend-groups/consent/"_s,
                               .body = JsonBody().set("granted", granted)});
}
