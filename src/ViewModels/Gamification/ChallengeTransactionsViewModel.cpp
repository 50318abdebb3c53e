#include "ViewModels/Gamification/ChallengeTransactionsViewModel.h"

#include "Platform/Outcome.h"
#include "Services/TransactionsServicing.h"

#include <algorithm>
#include <utility>

ChallengeTransactionsViewModel::ChallengeTransactionsViewModel(
        std::shared_ptr<TransactionsServicing> service, int limit, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_limit(limit)
{ }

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
    auto fetching = Async::outcomeOf(m_service->fetchTransactions(m_limit, 0, {}, token));
    auto page = co_await fetching;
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
    co_return page.hasValue();
}
