// The service's banking area behind the narrow capabilities its holders see. It keeps nothing
// but the client, so any number of them can exist at once.
#pragma once

#include "Networking/Routers/BankingRouter.h"
#include "Services/AccountTransactionsServicing.h"
#include "Services/AuthLinkServicing.h"
#include "Services/BankRegionServicing.h"
#include "Services/CategoryServicing.h"
#include "Services/FilteredTransactionsServicing.h"
#include "Services/OffboardedServicing.h"
#include "Services/PaydayProviding.h"
#include "Services/Recategorising.h"
#include "Services/RecurringExpenseServicing.h"
#include "Services/SafeToSpendServicing.h"
#include "Services/TransactionsServicing.h"

#include <QByteArray>

class APIClient;

class BankingService final
    : public AccountTransactionsServicing
    , public AuthLinkServicing
    , public BankRegionServicing
    , public CategoryServicing
    , public FilteredTransactionsServicing
    , public OffboardedServicing
    , public PaydayProviding
    , public Recategorising
    , public RecurringExpenseServicing
    , public SafeToSpendServicing
    , public TransactionsServicing
{
public:
    // The client must outlive the service.
    explicit BankingService(APIClient &client);
    // Over the shared client.
    BankingService();

    APIClient &client() const { return m_client; }

    QCoro::Task<PaginatedResponse<Transaction>>
    fetchAccountTransactions(QString accountId, Async::CancellationToken token) override;

    QCoro::Task<AuthLinkResponse> fetchAuthLink(std::optional<QString> region,
                                                Async::CancellationToken token) override;

    QCoro::Task<BankRegionList> fetchRegions(Async::CancellationToken token) override;
    QCoro::Task<CategoryCatalog> fetchCategories(Async::CancellationToken token) override;

    QCoro::Task<PaginatedResponse<Transaction>>
    fetchFilteredTransactions(TransactionFilters filters, bool excludeInternalTransfers, int limit,
                              int offset, Async::CancellationToken token) override;

    QCoro::Task<OffboardedResponse> fetchOffboarded(Async::CancellationToken token) override;
    QCoro::Task<PaginatedResponse<BankConnection>>
    fetchConnections(Async::CancellationToken token) override;

    QCoro::Task<PayDayAnswer> fetchNextPayDate(Async::CancellationToken token) override;

    QCoro::Task<RecategoriseResponse> recategorise(QString id,
                                                   std::optional<BudgetCategory> category,
                                                   bool alwaysForMerchant,
                                                   Async::CancellationToken token) override;

    QCoro::Task<PaginatedResponse<RecurringExpense>>
    fetchRecurringExpenses(Async::CancellationToken token) override;
    QCoro::Task<RecurringExpenseSummary>
    fetchRecurringSummary(Async::CancellationToken token) override;
    QCoro::Task<> confirmRecurringExpense(QString id, Async::CancellationToken token) override;
    QCoro::Task<> deleteRecurringExpense(QString id, Async::CancellationToken token) override;
    QCoro::Task<> updateReminder(QString id, std::optional<int> daysBefore,
                                 Async::CancellationToken token) override;

    QCoro::Task<SafeToSpendResponse> fetchSafeToSpend(Async::CancellationToken token) override;
    QCoro::Task<SafeToSpendResponse> updateSettings(std::optional<QString> bufferAmount,
                                                    std::optional<bool> includeBudgets,
                                                    Async::CancellationToken token) override;
    QCoro::Task<> setAccountIncluded(QString id, bool includeInSafeToSpend,
                                     Async::CancellationToken token) override;
    QCoro::Task<> setBillCommitted(QString id, bool countAsCommitted,
                                   Async::CancellationToken token) override;

    QCoro::Task<PaginatedResponse<Transaction>>
    fetchTransactions(int limit, int offset, PageIntake<Transaction> intake,
                      Async::CancellationToken token) override;
    QCoro::Task<QUrl> exportTransactions(TransactionFilters filters,
                                         Async::CancellationToken token) override;

    // The debits the service matches to a recurring expense's pattern: the first page of at most
    // 100, and no further page.
    QCoro::Task<QList<Transaction>> fetchPatternTransactions(QString pattern,
                                                             Async::CancellationToken token);

    // The planner's spending of one category, or of uncategorised spending without one, from one
    // day to another (both "yyyy-MM-dd", as the overview gives them): the first page of at most
    // 500, and no further page.
    QCoro::Task<PaginatedResponse<Transaction>>
    fetchPlannerRowTransactions(std::optional<QString> category, QString from, QString to,
                                Async::CancellationToken token);

    // One banking route on the authenticated session, its 2xx body as raw bytes; a failed answer
    // throws the client's APIError, an answer without a body APIError::noResponse().
    QCoro::Task<QByteArray> fetchData(BankingRouter route, Async::CancellationToken token);

private:
    APIClient &m_client;
};
