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
    for (const BudgetSuggestion &suggestion : std::as_const(suggestions)) {
        const QStringList missing = suggestion.missingPeriods();
        for (const QString &periodType : missing)
            reportBudgetSuggestionMissingPeriod(periodType);
    }
    suggestions.removeIf([](const BudgetSuggestion &suggestion) {
        return !suggestion.missingPeriods().isEmpty();
    });
    return suggestions;
}

} // namespace

GamificationService::GamificationService(APIClient &client)
    : m_client(client)
{ }

GamificationService::GamificationService()
    : GamificationService(APIClient::shared())
{ }

QCoro::Task<QList<BudgetSuggestion>>
GamificationService::fetchBudgetSuggestions(Async::CancellationToken token)
{
    co_return completeSuggestions(
            co_await m_client.request<GamificationRouter, QList<BudgetSuggestion>>(
                    GamificationRouter::getSuggestions(), std::move(token)));
}

QCoro::Task<CategoryBudget> GamificationService::createBudget(QString category, QString amount,
                                                              QString periodType,
                                                              BudgetAlertChanges alerts,
                                                              Async::CancellationToken token)
{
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
    return m_client.request<GamificationRouter, CategoryBudget>(
            GamificationRouter::updateBudgetAlerts(id, alerts), std::move(token));
}

QCoro::Task<GoalPlanPreview>
GamificationService::previewGoalPlan(QString targetAmount, std::optional<QString> accountId,
                                     std::optional<QString> deadline, QString goalType,
                                     bool suggestDate, Async::CancellationToken token)
{
    return m_client.request<GamificationRouter, GoalPlanPreview>(
            GamificationRouter::previewGoalPlan(targetAmount, std::move(accountId),
                                                std::move(deadline), goalType, suggestDate),
            std::move(token));
}

QCoro::Task<PaginatedResponse<GoalTransaction>>
GamificationService::fetchGoalTransactions(QString id, GoalTransactionDirection direction,
                                           int limit, int offset, Async::CancellationToken token)
{
    return m_client.request<GamificationRouter, PaginatedResponse<GoalTransaction>>(
            GamificationRouter::getGoalTransactions(id, direction, limit, offset),
            std::move(token));
}

QCoro::Task<PeriodOverview>
GamificationService::fetchPeriodOverview(std::optional<QString> periodStart,
                                         std::optional<QString> type,
                                         Async::CancellationToken token)
{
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
    return m_client.request<GamificationRouter, PaginatedResponse<BudgetPeriod>>(
            GamificationRouter::getHistory(), std::move(token));
}

QCoro::Task<PaginatedResponse<SavingsGoal>>
GamificationService::fetchGoals(Async::CancellationToken token)
{
    return m_client.request<GamificationRouter, PaginatedResponse<SavingsGoal>>(
            GamificationRouter::getGoals(), std::move(token));
}

QCoro::Task<QList<GoalSuggestion>>
GamificationService::fetchGoalSuggestions(Async::CancellationToken token)
{
    return m_client.request<GamificationRouter, QList<GoalSuggestion>>(
            GamificationRouter::getGoalSuggestions(), std::move(token));
}

QCoro::Task<> GamificationService::deleteBudget(QString id, Async::CancellationToken token)
{
    return m_client.send(GamificationRouter::deleteBudget(id), std::move(token));
}

QCoro::Task<> GamificationService::deleteGoal(QString id, Async::CancellationToken token)
{
    return m_client.send(GamificationRouter::deleteGoal(id), std::move(token));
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
    return m_client.request<GamificationRouter, OnboardingGoals>(
            GamificationRouter::setOnboardingGoals(ids), std::move(token));
}
