/*
 * Turns each gamification call, from budgets and goals to challenges, donations and friend groups,
 * into a route and passes it to the API client. Calls that expect an answer use request, directly
 * or by way of ask, with the answer's type as a template argument; calls that expect none use
 * send. Only the budget suggestions are worked on after they arrive: incomplete ones are reported
 * and then dropped.
 */
#include "Services/GamificationService.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/GamificationRouter.h"
#include "Platform/ErrorReporter.h"

// Each call but the suggestions hands back the client's request, which owns its route: nothing
// here outlives the call but that request.

namespace {

// The budget screens offer every period for a suggestion, so one without an amount for each of
// them cannot be offered at all. The reporter keeps the once-per-run memory, so the same gap met
// again, in this list or a later one, is not reported twice.
QList<BudgetSuggestion> completeSuggestions(QList<BudgetSuggestion> suggestions)
{
    // Reporting comes before the removal, which would take away the suggestions that tell what is
    // missing. If one of three suggestions lacks two periods, the reporter is called twice and two
    // suggestions are returned. Going through std::as_const keeps the loop from detaching the
    // shared list.
    for (const BudgetSuggestion &suggestion : std::as_const(suggestions)) {
        const QStringList missing = suggestion.missingPeriods();
        for (const QString &periodType : missing)
            reportBudgetSuggestionMissingPeriod(periodType);
    }
    // Removes in place and keeps the order of the rest. An empty list stays empty, and a list
    // where every suggestion has a gap becomes empty, which the caller cannot tell from a service
    // that had none to offer.
    suggestions.removeIf([](const BudgetSuggestion &suggestion) {
        return !suggestion.missingPeriods().isEmpty();
    });
    return suggestions;
}

} // namespace

GamificationService::GamificationService(APIClient &client)
    : m_client(client)
{ }

// Delegates to the constructor above with the shared client, which has to exist already because it
// is dereferenced on the spot.
GamificationService::GamificationService()
    : GamificationService(*APIClient::shared())
{ }

QCoro::Task<QList<BudgetSuggestion>>
GamificationService::fetchBudgetSuggestions(Async::CancellationToken token)
{
    // This has to be a coroutine, since the list is filtered after it arrives. When the request
    // throws, the filter is skipped and the exception reaches whoever awaits this task.
    co_return completeSuggestions(
            co_await m_client.request<GamificationRouter, QList<BudgetSuggestion>>(
                    GamificationRouter::getSuggestions(), std::move(token)));
}

QCoro::Task<CategoryBudget> GamificationService::createBudget(QString category, QString amount,
                                                              QString periodType,
                                                              BudgetAlertChanges alerts,
                                                              Async::CancellationToken token)
{
    // The amount stays text from the caller to the route. It is not turned into a floating-point
    // number on the way, so no digits are lost to rounding here.
    return m_client.request<GamificationRouter, CategoryBudget>(
            GamificationRouter::createBudget(category, amount, periodType, alerts),
            std::move(token));
}

QCoro::Task<GamificationProfile> GamificationService::fetchProfile(Async::CancellationToken token)
{
    return m_client.request<GamificationRouter, GamificationProfile>(
            GamificationRouter::getProfile(), std::move(token));
}

QCoro::Task<CategoryBudget> GamificationService::updateBudgetAlerts(QString id,
                                                                    BudgetAlertChanges alerts,
                                                                    Async::CancellationToken token)
{
    // Only the id and the alert changes go into this route; the budget's category, amount and
    // period are not part of the call.
    return m_client.request<GamificationRouter, CategoryBudget>(
            GamificationRouter::updateBudgetAlerts(id, alerts), std::move(token));
}

QCoro::Task<GoalPlanPreview>
GamificationService::previewGoalPlan(QString targetAmount, std::optional<QString> accountId,
                                     std::optional<QString> deadline, QString goalType,
                                     bool suggestDate, Async::CancellationToken token)
{
    // The caller picks the goal type here, while createGoal below fixes it to "savings". A preview
    // matches the goal created later only if it was asked for with that type and the same amount,
    // account, deadline and suggestDate.
    return m_client.request<GamificationRouter, GoalPlanPreview>(
            GamificationRouter::previewGoalPlan(targetAmount, std::move(accountId),
                                                std::move(deadline), goalType, suggestDate),
            std::move(token));
}

QCoro::Task<SavingsGoal> GamificationService::createGoal(QString name, QString targetAmount,
                                                         std::optional<QString> accountId,
                                                         std::optional<QString> deadline,
                                                         bool suggestDate,
                                                         Async::CancellationToken token)
{
    // The goal type is not a parameter of this method: each goal created here is sent as
    // "savings". Offering another type means adding a parameter and passing it in place of the
    // literal.
    return m_client.request<GamificationRouter, SavingsGoal>(
            GamificationRouter::createGoal(name, targetAmount, std::move(accountId),
                                           std::move(deadline), QStringLiteral("savings"),
                                           suggestDate),
            std::move(token));
}

QCoro::Task<SavingsGoal> GamificationService::updateGoal(
        QString id, QString name, QString targetAmount, GoalFieldChange<QString> accountId,
        GoalFieldChange<QString> deadline, bool suggestDate, Async::CancellationToken token)
{
    // The account and the deadline are GoalFieldChange values here, where createGoal takes
    // optionals. They go to the route untouched, so the caller decides what is to happen to each
    // field and must not treat the two signatures as interchangeable.
    return m_client.request<GamificationRouter, SavingsGoal>(
            GamificationRouter::updateGoal(id, name, targetAmount, accountId, deadline,
                                           suggestDate),
            std::move(token));
}

QCoro::Task<PaginatedResponse<GoalTransaction>>
GamificationService::fetchGoalTransactions(QString id, GoalTransactionDirection direction,
                                           int limit, int offset, Async::CancellationToken token)
{
    // The caller does the paging: limit and offset go to the route as given, and each call asks
    // for one page. The direction has to stay the same from page to page, or the offsets would
    // refer to different lists.
    return m_client.request<GamificationRouter, PaginatedResponse<GoalTransaction>>(
            GamificationRouter::getGoalTransactions(id, direction, limit, offset),
            std::move(token));
}

QCoro::Task<PaginatedResponse<Transaction>>
GamificationService::fetchBudgetTransactions(QString id, std::optional<QString> periodStart,
                                             Async::CancellationToken token)
{
    // The caller cannot choose the page: one of up to 500 is asked for, from offset 0, and no
    // second request follows. With 620 matching transactions, the last 120 are not fetched by this
    // call.
    constexpr int onePage = 500;
    return ask<PaginatedResponse<Transaction>>(
            GamificationRouter::getBudgetTransactions(id, std::move(periodStart), onePage, 0),
            std::move(token));
}

QCoro::Task<PeriodOverview>
GamificationService::fetchPeriodOverview(std::optional<QString> periodStart,
                                         std::optional<QString> type,
                                         Async::CancellationToken token)
{
    // The period start and the type are independent optionals. Either may be absent, and the
    // absence is handed to the route instead of being replaced by a default here.
    return m_client.request<GamificationRouter, PeriodOverview>(
            GamificationRouter::getPeriodOverview(std::move(periodStart), std::move(type)),
            std::move(token));
}

QCoro::Task<QList<CategoryBudget>> GamificationService::fetchBudgets(Async::CancellationToken token)
{
    return m_client.request<GamificationRouter, QList<CategoryBudget>>(
            GamificationRouter::getBudgets(), std::move(token));
}

QCoro::Task<PaginatedResponse<BudgetPeriod>>
GamificationService::fetchBudgetHistory(Async::CancellationToken token)
{
    // The route takes no limit or offset, so this method gives a single page of the history and
    // offers its callers no way to ask for the next one.
    return m_client.request<GamificationRouter, PaginatedResponse<BudgetPeriod>>(
            GamificationRouter::getHistory(), std::move(token));
}

QCoro::Task<PaginatedResponse<SavingsGoal>>
GamificationService::fetchGoals(Async::CancellationToken token)
{
    // As with the budget history, one page is all a caller can get from here; the route is built
    // without a limit or an offset.
    return m_client.request<GamificationRouter, PaginatedResponse<SavingsGoal>>(
            GamificationRouter::getGoals(), std::move(token));
}

QCoro::Task<QList<GoalSuggestion>>
GamificationService::fetchGoalSuggestions(Async::CancellationToken token)
{
    // Unlike the budget suggestions, these are handed on exactly as the client returns them, with
    // no check for gaps and no report.
    return m_client.request<GamificationRouter, QList<GoalSuggestion>>(
            GamificationRouter::getGoalSuggestions(), std::move(token));
}

QCoro::Task<> GamificationService::deleteBudget(QString id, Async::CancellationToken token)
{
    // There is no answer to read, so send is used and the task carries only success or an
    // exception. A caller that shows a list of budgets has to drop the deleted one itself or fetch
    // the list again.
    return m_client.send(GamificationRouter::deleteBudget(id), std::move(token));
}

QCoro::Task<> GamificationService::deleteGoal(QString id, Async::CancellationToken token)
{
    return m_client.send(GamificationRouter::deleteGoal(id), std::move(token));
}

// T appears only in the return type, so it cannot be deduced and each call has to name it. The
// body is in this source file, so only code here can instantiate it; a use from another source
// file would compile against the declaration and then fail to link. fetchBudgetTransactions may
// use it further up because the class already declares it.
template<typename T>
QCoro::Task<T> GamificationService::ask(GamificationRouter route, Async::CancellationToken token)
{
    return m_client.request<GamificationRouter, T>(std::move(route), std::move(token));
}

QCoro::Task<QList<PerkDefinition>> GamificationService::fetchPerks(Async::CancellationToken token)
{
    return ask<QList<PerkDefinition>>(GamificationRouter::listPerks(), std::move(token));
}

QCoro::Task<PerkDefinition> GamificationService::purchasePerk(QString perkId,
                                                              Async::CancellationToken token)
{
    // The answer is a single perk and not the whole list, so a caller holding the result of
    // fetchPerks has to update its own copy.
    return ask<PerkDefinition>(GamificationRouter::purchasePerk(perkId), std::move(token));
}

QCoro::Task<StreakSaveResult> GamificationService::saveStreak(Async::CancellationToken token)
{
    return ask<StreakSaveResult>(GamificationRouter::saveStreak(), std::move(token));
}

QCoro::Task<XpBoostResult> GamificationService::activateXpBoost(Async::CancellationToken token)
{
    return ask<XpBoostResult>(GamificationRouter::activateXpBoost(), std::move(token));
}

QCoro::Task<QList<ChallengeDefinition>>
GamificationService::fetchAvailableChallenges(Async::CancellationToken token)
{
    // The available challenges are ChallengeDefinition values, while the active ones below are
    // UserChallenge values, so the two lists cannot be mixed without a conversion.
    return ask<QList<ChallengeDefinition>>(GamificationRouter::availableChallenges(),
                                           std::move(token));
}

QCoro::Task<QList<UserChallenge>>
GamificationService::fetchActiveChallenges(Async::CancellationToken token)
{
    return ask<QList<UserChallenge>>(GamificationRouter::activeChallenges(), std::move(token));
}

QCoro::Task<UserChallenge> GamificationService::enrollChallenge(QString slug,
                                                                Async::CancellationToken token)
{
    // The challenge is named by its slug, here and in completeChallenge. Both answer with a
    // UserChallenge, the same type fetchActiveChallenges lists, so the result can take its place
    // in that list.
    return ask<UserChallenge>(GamificationRouter::enrollChallenge(slug), std::move(token));
}

QCoro::Task<UserChallenge> GamificationService::completeChallenge(QString slug,
                                                                  Async::CancellationToken token)
{
    return ask<UserChallenge>(GamificationRouter::completeChallenge(slug), std::move(token));
}

QCoro::Task<TriviaQuestion> GamificationService::fetchTriviaToday(Async::CancellationToken token)
{
    return ask<TriviaQuestion>(GamificationRouter::triviaToday(), std::move(token));
}

QCoro::Task<TriviaResult> GamificationService::answerTrivia(QString questionId, int answerIndex,
                                                            Async::CancellationToken token)
{
    // The question's id goes along with the answer, so a reply given after the daily question has
    // changed still names the question it was meant for. The index is passed on as given, without
    // an adjustment of its base.
    return ask<TriviaResult>(GamificationRouter::triviaAnswer(questionId, answerIndex),
                             std::move(token));
}

QCoro::Task<QList<CharityPartner>>
GamificationService::fetchCharities(Async::CancellationToken token)
{
    return ask<QList<CharityPartner>>(GamificationRouter::listCharities(), std::move(token));
}

QCoro::Task<DonationHistoryResponse>
GamificationService::fetchDonationHistory(Async::CancellationToken token)
{
    return ask<DonationHistoryResponse>(GamificationRouter::donationHistory(), std::move(token));
}

QCoro::Task<CharityDonation> GamificationService::donate(QString charityId, qint64 coins,
                                                         Async::CancellationToken token)
{
    // Coins are whole numbers in 64 bits, unlike the budget and goal amounts, which travel as
    // text.
    return ask<CharityDonation>(GamificationRouter::donate(charityId, coins), std::move(token));
}

QCoro::Task<LeaderboardResponse>
GamificationService::fetchWeeklyLeaderboard(Async::CancellationToken token)
{
    return ask<LeaderboardResponse>(GamificationRouter::weeklyLeaderboard(), std::move(token));
}

QCoro::Task<LeaderboardResponse>
GamificationService::fetchMonthlyLeaderboard(Async::CancellationToken token)
{
    // The weekly and the monthly board share one type, so the compiler does not notice when one is
    // used for the other; the route is the only difference between the two methods.
    return ask<LeaderboardResponse>(GamificationRouter::monthlyLeaderboard(), std::move(token));
}

QCoro::Task<FriendGroupConsentState>
GamificationService::fetchFriendGroupConsent(Async::CancellationToken token)
{
    return ask<FriendGroupConsentState>(GamificationRouter::friendGroupConsent(), std::move(token));
}

QCoro::Task<> GamificationService::setFriendGroupConsent(bool granted,
                                                         Async::CancellationToken token)
{
    // One route carries both giving and withdrawing consent. Nothing comes back but success or an
    // exception, so a caller that needs the resulting state has to ask fetchFriendGroupConsent.
    return m_client.send(GamificationRouter::setFriendGroupConsent(granted), std::move(token));
}

QCoro::Task<FriendGroupList> GamificationService::fetchFriendGroups(Async::CancellationToken token)
{
    return ask<FriendGroupList>(GamificationRouter::friendGroups(), std::move(token));
}

QCoro::Task<FriendGroupBoard>
GamificationService::fetchFriendGroupBoard(QString groupId, Async::CancellationToken token)
{
    return ask<FriendGroupBoard>(GamificationRouter::friendGroupBoard(groupId), std::move(token));
}

QCoro::Task<FriendGroupBoard> GamificationService::createFriendGroup(QString name,
                                                                     Async::CancellationToken token)
{
    // Creating and joining a group both answer with the same board type that fetchFriendGroupBoard
    // returns, so a screen can show the group without a further request.
    return ask<FriendGroupBoard>(GamificationRouter::createFriendGroup(name), std::move(token));
}

QCoro::Task<FriendGroupBoard> GamificationService::joinFriendGroup(QString code,
                                                                   Async::CancellationToken token)
{
    // Takes an invite code and not a group id. The board in the answer is what a new member has to
    // go on for the calls that need the id.
    return ask<FriendGroupBoard>(GamificationRouter::joinFriendGroup(code), std::move(token));
}

QCoro::Task<> GamificationService::leaveFriendGroup(QString groupId, Async::CancellationToken token)
{
    // Only the group is named, not who is leaving; taking out a particular member is the job of
    // removeFriendGroupMember.
    return m_client.send(GamificationRouter::leaveFriendGroup(groupId), std::move(token));
}

QCoro::Task<> GamificationService::removeFriendGroupMember(QString groupId, QString memberId,
                                                           Async::CancellationToken token)
{
    // Both ids are plain strings, so swapping them would still compile: the group comes first,
    // then the member.
    return m_client.send(GamificationRouter::removeFriendGroupMember(groupId, memberId),
                         std::move(token));
}

QCoro::Task<FriendGroupInvite>
GamificationService::createFriendGroupInvite(QString groupId, Async::CancellationToken token)
{
    // An invite is made from a group id, whereas previewing and joining start from a code.
    return ask<FriendGroupInvite>(GamificationRouter::createFriendGroupInvite(groupId),
                                  std::move(token));
}

QCoro::Task<FriendGroupInvitePreview>
GamificationService::previewFriendGroupInvite(QString code, Async::CancellationToken token)
{
    // Takes the same kind of code as joinFriendGroup but answers with a preview type, so a user
    // can see what the code leads to before a join is sent.
    return ask<FriendGroupInvitePreview>(GamificationRouter::previewFriendGroupInvite(code),
                                         std::move(token));
}

QCoro::Task<OnboardingGoals>
GamificationService::fetchOnboardingGoals(Async::CancellationToken token)
{
    return m_client.request<GamificationRouter, OnboardingGoals>(
            GamificationRouter::onboardingGoals(), std::move(token));
}

QCoro::Task<OnboardingGoals> GamificationService::setOnboardingGoals(QStringList ids,
                                                                     Async::CancellationToken token)
{
    // The list is sent as it stands, with its order, any duplicates and even no ids at all. The
    // answer has the same type as fetchOnboardingGoals gives, so the caller can use it without
    // fetching again.
    return m_client.request<GamificationRouter, OnboardingGoals>(
            GamificationRouter::setOnboardingGoals(ids), std::move(token));
}
