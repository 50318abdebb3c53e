/*
 * Maps each banking operation to a BankingRouter route and lets the API client send it and decode
 * the answer. Most methods have the same shape: start the request, keep its task in a local, await
 * it and return what came. A few reshape data on the way, such as the pay day taken out of the
 * daily insights, or the export that becomes a file. The methods share no state but the client and
 * catch nothing, so its errors reach the caller as they are.
 */
#include "Services/BankingService.h"

#include "Models/DailyInsights.h"
#include "Networking/APIClient.h"
#include "Platform/WireDate.h"
#include "Services/TransactionExportFiles.h"

#include <QTimeZone>

// Only a reference is kept, so the client must live as long as the service and its running calls.
BankingService::BankingService(APIClient &client)
    : m_client(client)
{ }

BankingService::BankingService()
    : BankingService(*APIClient::shared())
{ }

QCoro::Task<AuthLinkResponse> BankingService::fetchAuthLink(std::optional<QString> region,
                                                            Async::CancellationToken token)
{
    // The task stays in this coroutine's frame until the answer is there. An absent region is
    // passed on as absent, not as empty text.
    auto requesting = m_client.request<BankingRouter, AuthLinkResponse>(
            BankingRouter::getAuthLink(region), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<BankRegionList> BankingService::fetchRegions(Async::CancellationToken token)
{
    auto requesting = m_client.request<BankingRouter, BankRegionList>(BankingRouter::listRegions(),
                                                                      std::move(token));
    co_return co_await requesting;
}

QCoro::Task<CategoryCatalog> BankingService::fetchCategories(Async::CancellationToken token)
{
    auto requesting = m_client.request<BankingRouter, CategoryCatalog>(
            BankingRouter::listCategories(), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<PaginatedResponse<Transaction>>
BankingService::fetchFilteredTransactions(TransactionFilters filters, bool excludeInternalTransfers,
                                          int limit, int offset, Async::CancellationToken token)
{
    // One call asks for one page. Limit and offset go to the route as given, so stepping through
    // the pages is up to the caller.
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<Transaction>>(
            BankingRouter::listFilteredTransactions(filters, excludeInternalTransfers, limit,
                                                    offset),
            std::move(token));
    co_return co_await requesting;
}

QCoro::Task<OffboardedResponse> BankingService::fetchOffboarded(Async::CancellationToken token)
{
    auto requesting = m_client.request<BankingRouter, OffboardedResponse>(
            BankingRouter::offboarded(), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<PaginatedResponse<BankConnection>>
BankingService::fetchConnections(Async::CancellationToken token)
{
    // The caller can give no limit or offset here, and no further page is asked for: the result is
    // whatever the one answer holds.
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<BankConnection>>(
            BankingRouter::listConnections(), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<PayDayAnswer> BankingService::fetchNextPayDate(Async::CancellationToken token)
{
    // The pay day has no request of its own here; it is read out of the daily insights, and the
    // rest of them is dropped.
    auto requesting = m_client.request<BankingRouter, DailyInsights>(
            BankingRouter::getDailyInsights(), std::move(token));
    const DailyInsights insights = co_await requesting;
    // There are two ways to end without a day. Without figures the answer is a default-made one;
    // with figures whose date does not parse, tellsPayDay is still true and only the day is empty.
    if (!insights.safeToSpend.figures)
        co_return PayDayAnswer {};
    // The service writes the day as ISO "yyyy-MM-dd" whatever the user's locale and calendar.
    const auto day = WireDate::parseDate(insights.safeToSpend.figures->nextIncomeDate);
    // The day is pinned to its first moment in the computer's own time zone: "2025-03-14" becomes
    // the start of 14 March there. Taken as midnight UTC, it would show as the 13th anywhere west
    // of Greenwich.
    co_return PayDayAnswer {.tellsPayDay = true,
                            .day = day ? std::optional(day->startOfDay(QTimeZone::systemTimeZone()))
                                       : std::nullopt};
}

QCoro::Task<RecategoriseResponse>
BankingService::recategorise(QString id, std::optional<BudgetCategory> category,
                             bool alwaysForMerchant, Async::CancellationToken token)
{
    // The category travels as its raw text. An absent one stays absent, so the route can tell it
    // from a category whose text is empty.
    const auto categoryText = category ? std::optional(category->rawValue()) : std::nullopt;
    auto requesting = m_client.requestCoded<BankingRouter, RecategoriseResponse>(
            BankingRouter::recategorise(id, categoryText, alwaysForMerchant), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<PaginatedResponse<RecurringExpense>>
BankingService::fetchRecurringExpenses(Async::CancellationToken token)
{
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<RecurringExpense>>(
            BankingRouter::listRecurringExpenses(), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<RecurringExpenseSummary>
BankingService::fetchRecurringSummary(Async::CancellationToken token)
{
    auto requesting = m_client.request<BankingRouter, RecurringExpenseSummary>(
            BankingRouter::getRecurringExpenseSummary(), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<> BankingService::confirmRecurringExpense(QString id, Async::CancellationToken token)
{
    // Nothing comes back but success or an exception, so a caller that shows the expense has to
    // bring its own copy up to date.
    auto sending = m_client.send(BankingRouter::confirmRecurringExpense(id), std::move(token));
    co_await sending;
}

QCoro::Task<> BankingService::deleteRecurringExpense(QString id, Async::CancellationToken token)
{
    auto sending = m_client.send(BankingRouter::deleteRecurringExpense(id), std::move(token));
    co_await sending;
}

QCoro::Task<> BankingService::updateReminder(QString id, std::optional<int> daysBefore,
                                             Async::CancellationToken token)
{
    // No value and zero are different: an absent number of days reaches the route as absent and is
    // not replaced by 0.
    auto sending = m_client.send(BankingRouter::updateRecurringExpenseReminder(id, daysBefore),
                                 std::move(token));
    co_await sending;
}

QCoro::Task<SafeToSpendResponse> BankingService::fetchSafeToSpend(Async::CancellationToken token)
{
    auto requesting = m_client.request<BankingRouter, SafeToSpendResponse>(
            BankingRouter::getSafeToSpend(), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<SafeToSpendResponse> BankingService::updateSettings(std::optional<QString> bufferAmount,
                                                                std::optional<bool> includeBudgets,
                                                                Async::CancellationToken token)
{
    // The two settings are independent, and one left out is passed on as left out. The amount
    // stays text all the way, so no rounding happens here. The answer has the same type as that of
    // fetchSafeToSpend, so a caller can use it without asking again.
    auto requesting = m_client.request<BankingRouter, SafeToSpendResponse>(
            BankingRouter::updateSafeToSpendSettings(bufferAmount, includeBudgets),
            std::move(token));
    co_return co_await requesting;
}

QCoro::Task<> BankingService::setAccountIncluded(QString id, bool includeInSafeToSpend,
                                                 Async::CancellationToken token)
{
    // Unlike updateSettings, this brings no figures back; a caller that shows them has to call
    // fetchSafeToSpend afterwards.
    auto sending = m_client.send(BankingRouter::updateAccountInclusion(id, includeInSafeToSpend),
                                 std::move(token));
    co_await sending;
}

QCoro::Task<> BankingService::setBillCommitted(QString id, bool countAsCommitted,
                                               Async::CancellationToken token)
{
    // As with setAccountIncluded, the answer carries no recalculated figures.
    auto sending
            = m_client.send(BankingRouter::updateRecurringExpenseCommitment(id, countAsCommitted),
                            std::move(token));
    co_await sending;
}

QCoro::Task<PaginatedResponse<Transaction>>
BankingService::fetchAccountTransactions(QString accountId, Async::CancellationToken token)
{
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<Transaction>>(
            BankingRouter::listAccountTransactions(accountId), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<PaginatedResponse<Transaction>>
BankingService::fetchTransactions(int limit, int offset, PageIntake<Transaction> intake,
                                  Async::CancellationToken token)
{
    // The intake is handed over to the client along with the request, and the decoded page is
    // still returned to the caller.
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<Transaction>>(
            BankingRouter::listTransactions(limit, offset), std::move(intake), std::move(token));
    co_return co_await requesting;
}

QCoro::Task<QList<Transaction>>
BankingService::fetchPatternTransactions(QString pattern, Async::CancellationToken token)
{
    auto requesting = m_client.request<BankingRouter, PaginatedResponse<Transaction>>(
            BankingRouter::listPatternTransactions(pattern), std::move(token));
    // The parentheses are needed because member access binds tighter than co_await. Only the rows
    // are kept, so the caller cannot see anything else the page said, such as whether there was
    // more.
    co_return (co_await requesting).results;
}

QCoro::Task<PaginatedResponse<Transaction>>
BankingService::fetchPlannerRowTransactions(std::optional<QString> category, QString from,
                                            QString to, Async::CancellationToken token)
{
    // Not a coroutine, unlike its neighbours: the parameters end when this returns, so everything
    // the request needs must by then be in the route and the moved token.
    return m_client.request<BankingRouter, PaginatedResponse<Transaction>>(
            BankingRouter::listPlannerRowTransactions(category, from, to), std::move(token));
}

QCoro::Task<QUrl> BankingService::exportTransactions(TransactionFilters filters,
                                                     Async::CancellationToken token)
{
    auto fetching = fetchData(BankingRouter::exportTransactions(filters), std::move(token));
    // The whole export is held in memory before anything is written, so a download that fails or
    // is cancelled throws here and leaves no file.
    const QByteArray csv = co_await fetching;
    // The date is read after the download: an export begun at 23:59 and finished past midnight is
    // given the new day. The writing does not get the token, so a cancellation no longer stops it.
    co_return TransactionExportFiles::write(csv, QDate::currentDate());
}

// Takes the route by value so that the coroutine's frame owns it; the temporary that
// exportTransactions passes ends with that statement.
QCoro::Task<QByteArray> BankingService::fetchData(BankingRouter route,
                                                  Async::CancellationToken token)
{
    auto requesting = m_client.requestData(std::move(route), std::move(token));
    co_return co_await requesting;
}
