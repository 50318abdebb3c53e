// The debits that the service matches to one recurring expense, listed under it on its detail
// screen with their total. The list is the model's own: nothing is shared with other screens.
//
// Loads go through one gate, so they never overlap: a load asked while one runs makes the
// running one go once more for the pattern current then. Asking for another pattern empties the
// list at once, and an answer for a pattern that is no longer current is dropped.
//
// Main thread only; bound to its screen: destroying the model stops its load, which then changes
// nothing.
#pragma once

#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"
#include "Platform/CoalescedReload.h"
#include "Platform/Decimal.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BankingService;

class RecurringExpenseTransactionsViewModel : public QObject
{
    Q_OBJECT
    // From the start of the first load of a pattern until that load has ended.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // An answer for the current pattern has been applied.
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    // The last load of the current pattern ended without an answer.
    Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY hasFailedChanged)
    // Empty before the first load.
    Q_PROPERTY(QString pattern READ patternText NOTIFY patternChanged)

public:
    // Where the transactions of a pattern come from.
    using Fetch = std::function<QCoro::Task<QList<Transaction>>(QString pattern,
                                                                Async::CancellationToken token)>;

    // The banking service's pattern request.
    static Fetch fetchPatternTransactions(std::shared_ptr<BankingService> service);

    explicit RecurringExpenseTransactionsViewModel(Fetch fetch, QObject *parent = nullptr);

    // In the service's order.
    const QList<Transaction> &transactions() const { return m_transactions; }
    bool isLoading() const { return m_isLoading; }
    bool hasLoaded() const { return m_hasLoaded; }
    bool hasFailed() const { return m_hasFailed; }
    const std::optional<QString> &pattern() const { return m_pattern; }
    QString patternText() const { return m_pattern.value_or(QString()); }
    // The listed amounts added up exactly, as the service signs them. An amount is read as
    // WireMoney reads it; one that does not read (a comma, a blank, a currency sign) counts 0.
    // None when the sum is too large to hold.
    std::optional<Decimal> totalSpent() const;

    // Shows the transactions of the pattern. The same pattern again keeps the list on screen
    // while it is reloaded. Never throws: a failed request leaves the list as it was and says
    // hasFailed until a later answer.
    QCoro::Task<> load(QString pattern);
    // Puts a transaction changed elsewhere in place of the listed one with its id; the list
    // notifies even when none has that id.
    void replace(const Transaction &transaction);

Q_SIGNALS:
    void transactionsChanged();
    void isLoadingChanged();
    void hasLoadedChanged();
    void hasFailedChanged();
    void patternChanged();

private:
    // One run: asks for the pattern current at its start and applies the answer only if that
    // pattern is still current.
    QCoro::Task<> loadPass();
    void setTransactions(const QList<Transaction> &transactions);
    void setLoading(bool loading);
    void setHasLoaded(bool loaded);
    void setHasFailed(bool failed);
    void setPattern(const QString &pattern);

    const Fetch m_fetch;
    QList<Transaction> m_transactions;
    bool m_isLoading = false;
    bool m_hasLoaded = false;
    bool m_hasFailed = false;
    std::optional<QString> m_pattern;
    CoalescedReload m_reads;
    // Last: destroying the model stops its load while every other member still stands.
    Async::CancellationScope m_work;
};
