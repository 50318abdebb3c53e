// The requests of the service's "user/" area that the planning and game screens make: budgets
// and their suggestions, alerts and history, goals, goal plans and goal transactions, the
// pay-period overview, and the game profile. It keeps nothing between calls, so any number of
// calls may run at once; each resumes where it was awaited. Failures are the client's APIError,
// passed on unchanged.
#pragma once

#include "Models/BudgetPeriod.h"
#include "Models/GoalSuggestion.h"
#include "Models/PaginatedResponse.h"
#include "Models/SavingsGoal.h"
#include "Services/BudgetAlertUpdating.h"
#include "Services/BudgetSuggesting.h"
#include "Services/GoalPlanning.h"
#include "Services/GoalTransactionsServicing.h"
#include "Services/OnboardingGoalsServicing.h"
#include "Services/PeriodPlanning.h"

class APIClient;

class GamificationService final
    : public BudgetSuggesting
    , public BudgetAlertUpdating
    , public GoalPlanning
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

    QCoro::Task<PeriodOverview> fetchPeriodOverview(std::optional<QString> periodStart,
                                                    std::optional<QString> type,
                                                    Async::CancellationToken token) override;
    QCoro::Task<QList<CategoryBudget>> fetchBudgets(Async::CancellationToken token) override;

    // The game and plan lists. Only the first page of the history and of the goals is asked.
    QCoro::Task<PaginatedResponse<BudgetPeriod>> fetchBudgetHistory(Async::CancellationToken token
                                                                    = {});
    QCoro::Task<PaginatedResponse<SavingsGoal>> fetchGoals(Async::CancellationToken token = {});
    QCoro::Task<QList<GoalSuggestion>> fetchGoalSuggestions(Async::CancellationToken token = {});
    // Any 2xx answer is a deletion; its body is not read.
    QCoro::Task<> deleteBudget(QString id, Async::CancellationToken token = {});
    QCoro::Task<> deleteGoal(QString id, Async::CancellationToken token = {});

    QCoro::Task<OnboardingGoals> fetchOnboardingGoals(Async::CancellationToken token) override;
    QCoro::Task<OnboardingGoals> setOnboardingGoals(QStringList ids,
                                                    Async::CancellationToken token) override;

private:
    APIClient &m_client;
};
