// The service's "user/" area: budgets and their alerts, savings goals and their plans, the
// pay-period overview, onboarding goals, and the game around them (profile, coins, missions,
// quests, challenges, trivia, leaderboards, friend groups, perks and donations).
//
// Amounts and days travel as the texts the caller gives; coins, limits, offsets and answer indexes
// as integers. Cases marked "not sent yet" are offered by the service but no screen asks them.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/BudgetAlertChanges.h"
#include "Networking/Requests/GoalFieldChange.h"
#include "Networking/Requests/GoalTransactionDirection.h"

#include <QString>
#include <QStringList>

#include <optional>

class GamificationRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Profile and game. Answered with a GamificationProfile.
    static GamificationRouter getProfile();
    // Not sent yet.
    static GamificationRouter spendCoins(qint64 amount, const QString &reason);
    // Answered with a StreakSaveResult.
    static GamificationRouter saveStreak();
    // Answered with an XpBoostResult.
    static GamificationRouter activateXpBoost();
    // Answered with a Mission, or null when there is none.
    static GamificationRouter getMission();
    // Answered with a list of Mission.
    static GamificationRouter getMissions();
    // Answered with a CurrentQuest, or null when there is none.
    static GamificationRouter getCurrentQuest();

    // Budgets. Answered with a CategoryBudget; alerts left unchanged are the service's defaults.
    static GamificationRouter createBudget(const QString &category, const QString &amount,
                                           const QString &periodType,
                                           const BudgetAlertChanges &alerts);
    // Answered with a CategoryBudget; a change of nothing still sends "{}".
    static GamificationRouter updateBudgetAlerts(const QString &id,
                                                 const BudgetAlertChanges &alerts);
    static GamificationRouter deleteBudget(const QString &id);
    // Answered with a list of CategoryBudget.
    static GamificationRouter getBudgets();
    // Answered with a list of BudgetSuggestion.
    static GamificationRouter getSuggestions();
    // Answered with a page of BudgetPeriod.
    static GamificationRouter getHistory();
    // Answered with a page of Transaction.
    static GamificationRouter getBudgetTransactions(const QString &id,
                                                    std::optional<QString> periodStart, int limit,
                                                    int offset);
    // Answered with a PeriodOverview.
    static GamificationRouter getPeriodOverview(std::optional<QString> periodStart,
                                                std::optional<QString> periodType);

    // Onboarding. Answered with an OnboardingSummary.
    static GamificationRouter onboarding();
    // Answered with OnboardingGoals.
    static GamificationRouter onboardingGoals();
    // The chosen goal ids, replacing the earlier choice. Answered with OnboardingGoals.
    static GamificationRouter setOnboardingGoals(const QStringList &ids);

    // Savings goals. Answered with a page of SavingsGoal.
    static GamificationRouter getGoals();
    // Answered with a list of GoalSuggestion.
    static GamificationRouter getGoalSuggestions();
    // Answered with a SavingsGoal. An absent account or deadline is left out.
    static GamificationRouter createGoal(const QString &name, const QString &targetAmount,
                                         std::optional<QString> accountId,
                                         std::optional<QString> deadline, const QString &goalType,
                                         bool suggestDate);
    // Answered with a SavingsGoal. An update that changes nothing sends no body at all.
    static GamificationRouter updateGoal(const QString &id, std::optional<QString> name,
                                         std::optional<QString> targetAmount,
                                         const GoalFieldChange<QString> &accountId,
                                         const GoalFieldChange<QString> &deadline,
                                         std::optional<bool> suggestDate);
    static GamificationRouter deleteGoal(const QString &id);
    // Answered with a page of GoalTransaction.
    static GamificationRouter getGoalTransactions(const QString &id,
                                                  GoalTransactionDirection direction, int limit,
                                                  int offset);
    // Answered with a GoalPlanPreview. Unlike createGoal, an absent account or deadline is sent as
    // null: the preview always states both.
    static GamificationRouter previewGoalPlan(const QString &targetAmount,
                                              std::optional<QString> accountId,
                                              std::optional<QString> deadline,
                                              const QString &goalType, bool suggestDate);

    // Perks and charities. Answered with a list of PerkDefinition.
    static GamificationRouter listPerks();
    // Not sent yet.
    static GamificationRouter myPerks();
    // Answered with the PerkDefinition bought.
    static GamificationRouter purchasePerk(const QString &perkId);
    // Answered with a list of CharityPartner.
    static GamificationRouter listCharities();
    // Answered with a CharityDonation.
    static GamificationRouter donate(const QString &charityId, qint64 coins);
    // Answered with a DonationHistoryResponse.
    static GamificationRouter donationHistory();

    // Challenges and trivia. Answered with a list of ChallengeDefinition.
    static GamificationRouter availableChallenges();
    // Answered with a list of UserChallenge.
    static GamificationRouter activeChallenges();
    // Answered with a UserChallenge.
    static GamificationRouter enrollChallenge(const QString &slug);
    // Answered with a UserChallenge.
    static GamificationRouter completeChallenge(const QString &slug);
    // Answered with a TriviaQuestion.
    static GamificationRouter triviaToday();
    // Answered with a TriviaResult.
    static GamificationRouter triviaAnswer(const QString &questionId, int answerIndex);

    // Leaderboards and friend groups. Answered with a LeaderboardResponse.
    static GamificationRouter weeklyLeaderboard();
    // Answered with a LeaderboardResponse.
    static GamificationRouter monthlyLeaderboard();
    // Answered with a FriendGroupList.
    static GamificationRouter friendGroups();
    // Answered with the new group's FriendGroupBoard.
    static GamificationRouter createFriendGroup(const QString &name);
    // Answered with a FriendGroupBoard.
    static GamificationRouter friendGroupBoard(const QString &id);
    // Not sent yet.
    static GamificationRouter renameFriendGroup(const QString &id, const QString &name);
    static GamificationRouter leaveFriendGroup(const QString &id);
    static GamificationRouter removeFriendGroupMember(const QString &id,
                                                      const QString &membershipId);
    // Answered with a FriendGroupInvite.
    static GamificationRouter createFriendGroupInvite(const QString &id);
    // Not sent yet.
    static GamificationRouter revokeFriendGroupInvite(const QString &id, const QString &inviteId);
    // Answered with a FriendGroupInvitePreview.
    static GamificationRouter previewFriendGroupInvite(const QString &code);
    // Answered with the joined group's FriendGroupBoard.
    static GamificationRouter joinFriendGroup(const QString &code);
    // Answered with the FriendGroupConsentState.
    static GamificationRouter friendGroupConsent();
    static GamificationRouter setFriendGroupConsent(bool granted);

private:
    using EndpointRouter::EndpointRouter;
};
