// The requests of the service's "user/" area that the planning and game screens make: budgets
// and their suggestions, alerts and history, goals, goal plans and goal transactions, the
// pay-period overview, and the game profile. It keeps nothing between calls, so any number of
// calls may run at once; each resumes where it was awaited. Failures are the client's APIError,
// passed on unchanged.
#pragma once

#include "Models/BudgetPeriod.h"
#include "Models/ChallengeDefinition.h"
#include "Models/CharityDonation.h"
#include "Models/CharityPartner.h"
#include "Models/DonationHistoryResponse.h"
#include "Models/FriendGroupBoard.h"
#include "Models/FriendGroupConsentState.h"
#include "Models/FriendGroupInvite.h"
#include "Models/FriendGroupInvitePreview.h"
#include "Models/FriendGroupList.h"
#include "Models/GoalSuggestion.h"
#include "Models/LeaderboardResponse.h"
#include "Models/PaginatedResponse.h"
#include "Models/PerkDefinition.h"
#include "Models/SavingsGoal.h"
#include "Models/StreakSaveResult.h"
#include "Models/Transaction.h"
#include "Models/TriviaQuestion.h"
#include "Models/TriviaResult.h"
#include "Models/UserChallenge.h"
#include "Models/XpBoostResult.h"
#include "Services/BudgetAlertUpdating.h"
#include "Services/BudgetSuggesting.h"
#include "Services/GoalPlanning.h"
#include "Services/GoalSaving.h"
#include "Services/GoalTransactionsServicing.h"
#include "Services/OnboardingGoalsServicing.h"
#include "Services/PeriodPlanning.h"

class APIClient;
class GamificationRouter;

class GamificationService final
    : public BudgetSuggesting
    , public BudgetAlertUpdating
    , public GoalPlanning
    , public GoalSaving
    , public GoalTransactionsServicing
    , public OnboardingGoalsServicing
    , public PeriodPlanning
{
public:
    // The client must outlive the service.
    explicit GamificationService(APIClient &client);
    // Over the shared client.
    GamificationService();

    // A suggestion that lacks any period's amount is left out, and each missing period key is
    // reported to the error reporter once per run (reportBudgetSuggestionMissingPeriod).
    QCoro::Task<QList<BudgetSuggestion>>
    fetchBudgetSuggestions(Async::CancellationToken token) override;
    QCoro::Task<CategoryBudget> createBudget(QString category, QString amount, QString periodType,
                                             BudgetAlertChanges alerts,
                                             Async::CancellationToken token) override;
    QCoro::Task<GamificationProfile> fetchProfile(Async::CancellationToken token) override;

    QCoro::Task<CategoryBudget> updateBudgetAlerts(QString id, BudgetAlertChanges alerts,
                                                   Async::CancellationToken token) override;

    QCoro::Task<GoalPlanPreview> previewGoalPlan(QString targetAmount,
                                                 std::optional<QString> accountId,
                                                 std::optional<QString> deadline, QString goalType,
                                                 bool suggestDate,
                                                 Async::CancellationToken token) override;

    QCoro::Task<PaginatedResponse<GoalTransaction>>
    fetchGoalTransactions(QString id, GoalTransactionDirection direction, int limit, int offset,
                          Async::CancellationToken token) override;

    QCoro::Task<SavingsGoal> createGoal(QString name, QString targetAmount,
                                        std::optional<QString> accountId,
                                        std::optional<QString> deadline, bool suggestDate,
                                        Async::CancellationToken token) override;
    QCoro::Task<SavingsGoal> updateGoal(QString id, QString name, QString targetAmount,
                                        GoalFieldChange<QString> accountId,
                                        GoalFieldChange<QString> deadline, bool suggestDate,
                                        Async::CancellationToken token) override;

    QCoro::Task<PeriodOverview> fetchPeriodOverview(std::optional<QString> periodStart,
                                                    std::optional<QString> type,
                                                    Async::CancellationToken token) override;
    QCoro::Task<QList<CategoryBudget>> fetchBudgets(Async::CancellationToken token) override;

    // One budget's transactions in the period that starts on the given day, or in its current
    // period without one: the first page of at most 500, and no further page.
    QCoro::Task<PaginatedResponse<Transaction>>
    fetchBudgetTransactions(QString id, std::optional<QString> periodStart,
                            Async::CancellationToken token);

    // The game and plan lists. Only the first page of the history and of the goals is asked.
    QCoro::Task<PaginatedResponse<BudgetPeriod>> fetchBudgetHistory(Async::CancellationToken token);
    QCoro::Task<PaginatedResponse<SavingsGoal>> fetchGoals(Async::CancellationToken token);
    QCoro::Task<QList<GoalSuggestion>> fetchGoalSuggestions(Async::CancellationToken token);
    // Any 2xx answer is a deletion; its body is not read.
    QCoro::Task<> deleteBudget(QString id, Async::CancellationToken token);
    QCoro::Task<> deleteGoal(QString id, Async::CancellationToken token);

    // The coin store. A spend carries no price: the service knows it, and the new balance comes
    // with the next profile.
    QCoro::Task<QList<PerkDefinition>> fetchPerks(Async::CancellationToken token);
    // The perk bought, in its state after the purchase.
    QCoro::Task<PerkDefinition> purchasePerk(QString perkId, Async::CancellationToken token);
    QCoro::Task<StreakSaveResult> saveStreak(Async::CancellationToken token);
    QCoro::Task<XpBoostResult> activateXpBoost(Async::CancellationToken token);

    // Challenges, by the slug of their definition.
    QCoro::Task<QList<ChallengeDefinition>>
    fetchAvailableChallenges(Async::CancellationToken token);
    QCoro::Task<QList<UserChallenge>> fetchActiveChallenges(Async::CancellationToken token);
    QCoro::Task<UserChallenge> enrollChallenge(QString slug, Async::CancellationToken token);
    QCoro::Task<UserChallenge> completeChallenge(QString slug, Async::CancellationToken token);
    QCoro::Task<TriviaQuestion> fetchTriviaToday(Async::CancellationToken token);
    // The answer is the chosen option's position in the question's options.
    QCoro::Task<TriviaResult> answerTrivia(QString questionId, int answerIndex,
                                           Async::CancellationToken token);

    // Charities and the coins given to them.
    QCoro::Task<QList<CharityPartner>> fetchCharities(Async::CancellationToken token);
    QCoro::Task<DonationHistoryResponse> fetchDonationHistory(Async::CancellationToken token);
    QCoro::Task<CharityDonation> donate(QString charityId, qint64 coins,
                                        Async::CancellationToken token);

    // Leaderboards and friend groups. The join code travels in the body only, never in a path.
    QCoro::Task<LeaderboardResponse> fetchWeeklyLeaderboard(Async::CancellationToken token);
    QCoro::Task<LeaderboardResponse> fetchMonthlyLeaderboard(Async::CancellationToken token);
    QCoro::Task<FriendGroupConsentState> fetchFriendGroupConsent(Async::CancellationToken token);
    QCoro::Task<> setFriendGroupConsent(bool granted, Async::CancellationToken token);
    QCoro::Task<FriendGroupList> fetchFriendGroups(Async::CancellationToken token);
    QCoro::Task<FriendGroupBoard> fetchFriendGroupBoard(QString groupId,
                                                        Async::CancellationToken token);
    // Both answer the group's board.
    QCoro::Task<FriendGroupBoard> createFriendGroup(QString name, Async::CancellationToken token);
    QCoro::Task<FriendGroupBoard> joinFriendGroup(QString code, Async::CancellationToken token);
    QCoro::Task<> leaveFriendGroup(QString groupId, Async::CancellationToken token);
    QCoro::Task<> removeFriendGroupMember(QString groupId, QString memberId,
                                          Async::CancellationToken token);
    QCoro::Task<FriendGroupInvite> createFriendGroupInvite(QString groupId,
                                                           Async::CancellationToken token);
    // What an invite code leads to, sent as typed.
    QCoro::Task<FriendGroupInvitePreview> previewFriendGroupInvite(QString code,
                                                                   Async::CancellationToken token);

    QCoro::Task<OnboardingGoals> fetchOnboardingGoals(Async::CancellationToken token) override;
    QCoro::Task<OnboardingGoals> setOnboardingGoals(QStringList ids,
                                                    Async::CancellationToken token) override;

private:
    template<typename T>
    QCoro::Task<T> ask(GamificationRouter route, Async::CancellationToken token);

    APIClient &m_client;
};
