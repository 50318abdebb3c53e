// The service's "bank/" area: connecting banks, the connections and accounts, the transaction
// lists and their export, recategorising, the category catalogue and regions, and the figures the
// service computes from the accounts.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/TransactionFilters.h"

#include <QMap>
#include <QString>

#include <optional>

class BankingRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Answered with an AuthLinkResponse. Without a region the POST has no body at all.
    static BankingRouter getAuthLink(const std::optional<QString> &region);
    // The callback link's parameters; answered with a BankCallbackResponse.
    static BankingRouter postCallback(const QMap<QString, QString> &params);
    static BankingRouter getConnection(const QString &id);
    static BankingRouter deleteConnection(const QString &id);
    static BankingRouter refreshConnection(const QString &id);
    static BankingRouter syncConnection(const QString &id);

    // The transaction lists, each answered with a page of transactions.
    static BankingRouter listTransactions(int limit, int offset);
    static BankingRouter listFilteredTransactions(const TransactionFilters &filters,
                                                  bool excludeInternalTransfers, int limit,
                                                  int offset);
    // The spending of one budget group between two days, first page only.
    static BankingRouter listGroupTransactions(const QString &group, const QString &from,
                                               const QString &to);
    // The spending of one planner row: its category, or the uncategorised spending when none.
    static BankingRouter listPlannerRowTransactions(const std::optional<QString> &category,
                                                    const QString &from, const QString &to);
    static BankingRouter listPatternTransactions(const QString &pattern);
    static BankingRouter listAccountTransactions(const QString &accountId);

    // No category returns the transaction to the bank's own. The caller reads the status.
    static BankingRouter recategorise(const QString &id, const std::optional<QString> &category,
                                      bool alwaysForMerchant);
    // The filtered transactions as CSV bytes.
    static BankingRouter exportTransactions(const TransactionFilters &filters);

    // Answered with a SafeToSpendResponse; changing nothing still sends "{}".
    static BankingRouter updateSafeToSpendSettings(const std::optional<QString> &bufferAmount,
                                                   std::optional<bool> includeBudgets);
    static BankingRouter updateAccountInclusion(const QString &id, bool includeInSafeToSpend);

    static BankingRouter confirmRecurringExpense(const QString &id);
    static BankingRouter deleteRecurringExpense(const QString &id);
    // Without days the PATCH has no body at all.
    static BankingRouter updateRecurringExpenseReminder(const QString &id,
                                                        std::optional<int> daysBefore);
    static BankingRouter updateRecurringExpenseCommitment(const QString &id, bool countAsCommitted);

    static BankingRouter listRegions();
    static BankingRouter listCategories();
    static BankingRouter listConnections();
    static BankingRouter offboarded();
    static BankingRouter listAccounts();
    static BankingRouter getIncomeInsights();
    static BankingRouter getCashflowForecast();
    static BankingRouter getDailyInsights();
    static BankingRouter getSafeToSpend();
    static BankingRouter listRecurringExpenses();
    static BankingRouter getRecurringExpenseSummary();
    static BankingRouter getNetWorthHistory();

private:
    using EndpointRouter::EndpointRouter;
};
