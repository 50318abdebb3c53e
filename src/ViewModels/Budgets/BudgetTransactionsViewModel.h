// One list of transactions on a budget screen: one budget period's, or the planner's spending of
// one category (or of uncategorised spending) between a period's first and last day.
//
// Each load names its query by an identity text and keeps the fetch that answers it, so a reload
// repeats the last query. Loading the same identity again refreshes the list in place; another
// identity empties it first. Reads go through one gate, so they never overlap: a load asked
// while one runs makes the running one read once more, for the identity current then, and an
// answer for an identity that is no longer current is dropped.
//
// Only the first page of a query is asked for. A page that leaves transactions out says so
// through isTruncated, and a failed read through loadFailed, so that neither passes for the
// period's whole spending.
//
// Main thread only; bound to its screen: destroying the model stops its read, which then changes
// nothing.
#pragma once

#include "Models/PaginatedResponse.h"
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
class GamificationService;

class BudgetTransactionsViewModel : public QObject
{
    Q_OBJECT
    // From the start of the first load of an identity until a read for it has ended.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // A read for the current identity has succeeded.
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    // The last read for the current identity failed; the list is what it was before.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)
    // The service holds more transactions for the query than the page listed.
    Q_PROPERTY(bool isTruncated READ isTruncated NOTIFY isTruncatedChanged)
    // Empty before the first load.
    Q_PROPERTY(QString identity READ identityText NOTIFY identityChanged)

public:
    // One query's first page.
    using Fetch
            = std::function<QCoro::Task<PaginatedResponse<Transaction>>(Async::CancellationToken)>;

    struct Dependencies
    {
        std::shared_ptr<BankingService> service;
        std::shared_ptr<GamificationService> budgets;
    };

    explicit BudgetTransactionsViewModel(Dependencies dependencies, QObject *parent = nullptr);

    // A budget's transactions in the period starting on periodStart, or in its current period
    // without one.
    static QCoro::Task<PaginatedResponse<Transaction>>
    fetchBudgetTransactions(GamificationService &budgets, QString budgetId,
                            std::optional<QString> periodStart, Async::CancellationToken token);

    // "budget|<budget id>|<period key>" and "planner|<category or nothing>|<start>|<end>".
    static QString budgetPeriodIdentity(const QString &budgetId, const QString &periodKey);
    static QString plannerIdentity(const std::optional<QString> &category, const QString &start,
                                   const QString &end);

    // In the service's order.
    const QList<Transaction> &transactions() const { return m_transactions; }
    bool isLoading() const { return m_isLoading; }
    bool hasLoaded() const { return m_hasLoaded; }
    bool loadFailed() const { return m_loadFailed; }
    bool isTruncated() const { return m_isTruncated; }
    const std::optional<QString> &identity() const { return m_identity; }
    QString identityText() const { return m_identity.value_or(QString()); }
    // The listed amounts added up exactly. An amount is read as WireMoney reads it; one that does
    // not read (a leading blank, a comma, a currency sign) counts 0. None when the sum is too
    // large to hold.
    std::optional<Decimal> total() const;

    // The period key names the period (a BudgetPeriod's start); the period start, when given,
    // asks for that period instead of the current one.
    QCoro::Task<> loadBudgetPeriod(QString budgetId, QString periodKey,
                                   std::optional<QString> periodStart);
    // The days are the overview's texts, passed on as they are.
    QCoro::Task<> loadPlannerSpending(std::optional<QString> category, QString start, QString end);
    // Repeats the last load; nothing before the first.
    QCoro::Task<> reload();
    // The step under both loads, for a query of the caller's own. Never throws.
    QCoro::Task<> load(QString identity, Fetch fetch);

Q_SIGNALS:
    void transactionsChanged();
    void isLoadingChanged();
    void hasLoadedChanged();
    void loadFailedChanged();
    void isTruncatedChanged();
    void identityChanged();

private:
    // One run of the gate: reads the identity and fetch current at its start and applies the
    // answer only while that identity is still current.
    QCoro::Task<> readLatest();
    void setTransactions(const QList<Transaction> &transactions);
    void setLoading(bool loading);
    void setHasLoaded(bool loaded);
    void setLoadFailed(bool failed);
    void setTruncated(bool truncated);

    const std::shared_ptr<BankingService> m_service;
    const std::shared_ptr<GamificationService> m_budgets;
    QList<Transaction> m_transactions;
    bool m_isLoading = false;
    bool m_hasLoaded = false;
    bool m_loadFailed = false;
    bool m_isTruncated = false;
    std::optional<QString> m_identity;
    Fetch m_lastFetch;
    CoalescedReload m_reads;
    // Last: destroying the model stops its read while every other member still stands.
    Async::CancellationScope m_work;
};
