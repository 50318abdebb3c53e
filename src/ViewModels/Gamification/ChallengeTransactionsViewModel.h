// The recent transactions a daily challenge's sheet shows: the first page of the user's
// transactions (3 for the review sheet), or of the purchases a rating may judge (10 for the rate
// sheet), and the purchase the rate sheet asks about.
//
// Main thread only; bound to its sheet: destroying the model stops its request. Loading starts
// true and ends with the first load, whatever it brought; a failed load keeps what was held.
//
// Notifications: only on a real change.
#pragma once

#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class FilteredTransactionsServicing;

class ChallengeTransactionsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    enum class Reading {
        latest, // every transaction, money in too
        // Every transaction but the user's internal transfers, money in too: what she spent
        // on something, and what came back of it.
        spending,
        // Money out without the user's internal transfers. A transaction carries no transfer
        // flag, so the debit leg of a card payment reads as a purchase once it has arrived: only
        // the service can leave it out.
        purchases,
    };

    ChallengeTransactionsViewModel(std::shared_ptr<FilteredTransactionsServicing> service,
                                   int limit, Reading reading, QObject *parent = nullptr);

    // The first `limit` transactions of the reading. Throws what the service throws.
    static QCoro::Task<PaginatedResponse<Transaction>>
    fetch(std::shared_ptr<FilteredTransactionsServicing> service, Reading reading, int limit,
          Async::CancellationToken token);

    // In the service's order.
    const QList<Transaction> &transactions() const { return m_transactions; }
    bool isLoading() const { return m_isLoading; }
    int limit() const { return m_limit; }
    const std::optional<Transaction> &selectedTx() const { return m_selectedTx; }
    void setSelectedTx(const std::optional<Transaction> &transaction);
    // The transaction chosen, else the first purchase (isPurchase).
    std::optional<Transaction> purchaseToRate() const;

    // The first `limit` transactions; false when the service sent none. Never throws.
    QCoro::Task<bool> load();

Q_SIGNALS:
    void transactionsChanged();
    void isLoadingChanged();
    void selectedTxChanged();

private:
    const std::shared_ptr<FilteredTransactionsServicing> m_service;
    const int m_limit;
    const Reading m_reading;
    QList<Transaction> m_transactions;
    bool m_isLoading = true;
    std::optional<Transaction> m_selectedTx;

    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
