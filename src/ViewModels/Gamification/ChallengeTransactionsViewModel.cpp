/*
 * Loads one page of transactions for a challenge sheet and picks the purchase to be rated. load()
 * runs the static fetch(), which turns the reading into a filter and a transfer flag, and stores
 * the page only if it differs from the one held. A transaction the user selected takes precedence
 * over the loaded list.
 */
#include "ViewModels/Gamification/ChallengeTransactionsViewModel.h"

#include "Platform/Outcome.h"
#include "Services/FilteredTransactionsServicing.h"

#include <algorithm>
#include <utility>

ChallengeTransactionsViewModel::ChallengeTransactionsViewModel(
        std::shared_ptr<FilteredTransactionsServicing> service, int limit, Reading reading,
        QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_limit(limit)
    , m_reading(reading)
{ }

QCoro::Task<PaginatedResponse<Transaction>>
ChallengeTransactionsViewModel::fetch(std::shared_ptr<FilteredTransactionsServicing> service,
                                      Reading reading, int limit, Async::CancellationToken token)
{
    TransactionFilters filters;
    if (reading == Reading::purchases)
        filters.direction = TransactionDirection::moneyOut;
    // The flag is true for spending and purchases, which leave internal transfers out, and false
    // for latest.
    auto fetching = service->fetchFilteredTransactions(
            std::move(filters), reading != Reading::latest, limit, 0, std::move(token));
    co_return co_await fetching;
}

void ChallengeTransactionsViewModel::setSelectedTx(const std::optional<Transaction> &transaction)
{
    if (transaction == m_selectedTx)
        return;
    m_selectedTx = transaction;
    Q_EMIT selectedTxChanged();
}

std::optional<Transaction> ChallengeTransactionsViewModel::purchaseToRate() const
{
    if (m_selectedTx)
        return m_selectedTx;
    const auto purchase = std::find_if(m_transactions.cbegin(), m_transactions.cend(), isPurchase);
    return purchase == m_transactions.cend() ? std::nullopt : std::optional(*purchase);
}

QCoro::Task<bool> ChallengeTransactionsViewModel::load()
{
    const Async::CancellationToken token = m_work.token();
    auto fetching = Async::outcomeOf(fetch(m_service, m_reading, m_limit, token));
    auto page = co_await fetching;
    // The model may be gone after the await. The token is a local copy, so it can be asked before
    // any member is touched.
    if (token.isCancelled())
        co_return false;
    if (page && page->results != m_transactions) {
        m_transactions = std::move(page->results);
        Q_EMIT transactionsChanged();
    }
    if (m_isLoading) {
        m_isLoading = false;
        Q_EMIT isLoadingChanged();
    }
    // Only the results were moved out of the page, so it still tells whether an answer came.
    co_return page.hasValue();
}
