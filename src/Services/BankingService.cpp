#include "Services/BankingService.h"

#include "Models/DailyInsights.h"
#include "Networking/APIClient.h"
#include "Platform/WireDate.h"
#include "Services/TransactionExportFiles.h"

#include <QTimeZone>

BankingService::BankingService(APIClient &client)
    : m_client(client)
{ }

BankingService::BankingService()
    : BankingService(APIClient::shared())
{ }

QCoro::Task<AuthLinkResponse> BankingService::fetchAuthLink(std::optional<QString> region)
{
    auto requesting
            = m_client.request<BankingRouter, AuthLinkResponse>(BankingRouter::getAuthLink(region));
    co_return co_await requesting;
}

QCoro::Task<BankRegionList> BankingService::fetchRegions()
{
    auto requesting = m_client.request<BankingRouter, BankRegionList>(BankingRouter::listRegions());
    co_return co_await requesting;
}

QCoro::Task<CategoryCatalog> BankingService::fetchCategories()
{
    auto requesting
            = m_client.request<BankingRouter, CategoryCatalog>(BankingRouter::listCategories());
    co_return co_await requesting;
}

QCoro::Task<PaginatedResponse<Transaction>>
BankingService::fetchFilteredTransactions(TransactionFilters filters, bool excludeInternalTransfers,
                                          int limit, int offset)
{
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<Transaction>>(
            BankingRouter::listFilteredTransactions(filters, excludeInternalTransfers, limit,
                                                    offset));
    co_return co_await requesting;
}

QCoro::Task<OffboardedResponse> BankingService::fetchOffboarded()
{
    auto requesting
            = m_client.request<BankingRouter, OffboardedResponse>(BankingRouter::offboarded());
    co_return co_await requesting;
}

QCoro::Task<PaginatedResponse<BankConnection>> BankingService::fetchConnections()
{
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<BankConnection>>(
            BankingRouter::listConnections());
    co_return co_await requesting;
}

QCoro::Task<std::optional<QDateTime>> BankingService::fetchNextPayDate()
{
    auto requesting
            = m_client.request<BankingRouter, DailyInsights>(BankingRouter::getDailyInsights());
    const DailyInsights insights = co_await requesting;
    if (!insights.safeToSpend.figures)
        co_return std::nullopt;
    // The service writes the day as ISO "yyyy-MM-dd" whatever the user's locale and calendar.
    const auto day = WireDate::parseDate(insights.safeToSpend.figures->nextIncomeDate);
    if (!day)
        co_return std::nullopt;
    co_return day->startOfDay(QTimeZone::systemTimeZone());
}

QCoro::Task<RecategoriseResponse>
BankingService::recategorise(QString id, std::optional<BudgetCategory> category,
                             bool alwaysForMerchant)
{
    const auto categoryText = category ? std::optional(category->rawValue()) : std::nullopt;
    auto requesting = m_client.requestCoded<BankingRouter, RecategoriseResponse>(
            BankingRouter::recategorise(id, categoryText, alwaysForMerchant));
    co_return co_await requesting;
}

QCoro::Task<PaginatedResponse<RecurringExpense>> BankingService::fetchRecurringExpenses()
{
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<RecurringExpense>>(
            BankingRouter::listRecurringExpenses());
    co_return co_await requesting;
}

QCoro::Task<RecurringExpenseSummary> BankingService::fetchRecurringSummary()
{
    auto requesting = m_client.request<BankingRouter, RecurringExpenseSummary>(
            BankingRouter::getRecurringExpenseSummary());
    co_return co_await requesting;
}

QCoro::Task<> BankingService::confirmRecurringExpense(QString id)
{
    auto sending = m_client.send(BankingRouter::confirmRecurringExpense(id));
    co_await sending;
}

QCoro::Task<> BankingService::deleteRecurringExpense(QString id)
{
    auto sending = m_client.send(BankingRouter::deleteRecurringExpense(id));
    co_await sending;
}

QCoro::Task<> BankingService::updateReminder(QString id, std::optional<int> daysBefore)
{
    auto sending = m_client.send(BankingRouter::updateRecurringExpenseReminder(id, daysBefore));
    co_await sending;
}

QCoro::Task<SafeToSpendResponse> BankingService::fetchSafeToSpend()
{
    auto requesting
            = m_client.request<BankingRouter, SafeToSpendResponse>(BankingRouter::getSafeToSpend());
    co_return co_await requesting;
}

QCoro::Task<SafeToSpendResponse> BankingService::updateSettings(std::optional<QString> bufferAmount,
                                                                std::optional<bool> includeBudgets)
{
    auto requesting = m_client.request<BankingRouter, SafeToSpendResponse>(
            BankingRouter::updateSafeToSpendSettings(bufferAmount, includeBudgets));
    co_return co_await requesting;
}

QCoro::Task<> BankingService::setAccountIncluded(QString id, bool includeInSafeToSpend)
{
    auto sending = m_client.send(BankingRouter::updateAccountInclusion(id, includeInSafeToSpend));
    co_await sending;
}

QCoro::Task<> BankingService::setBillCommitted(QString id, bool countAsCommitted)
{
    auto sending
            = m_client.send(BankingRouter::updateRecurringExpenseCommitment(id, countAsCommitted));
    co_await sending;
}

QCoro::Task<PaginatedResponse<Transaction>> BankingService::fetchTransactions(int limit, int offset)
{
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<Transaction>>(
            BankingRouter::listTransactions(limit, offset));
    co_return co_await requesting;
}

QCoro::Task<QUrl> BankingService::exportTransactions(TransactionFilters filters)
{
    auto fetching = fetchData(BankingRouter::exportTransactions(filters));
    const QByteArray csv = co_await fetching;
    co_return TransactionExportFiles::write(csv, QDate::currentDate());
}

QCoro::Task<QByteArray> BankingService::fetchData(BankingRouter route)
{
    auto requesting = m_client.requestData(std::move(route));
    co_return co_await requesting;
}
