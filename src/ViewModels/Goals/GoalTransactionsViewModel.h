// The transactions that moved money for one savings goal, page by page, filtered to money in or
// all of them, on the goal's detail screen.
//
// A first-page load bumps a generation counter, so an answer of an older load (or of a further
// page started before it) is dropped. Further pages run one at a time and never bump the counter.
// A goal whose transactions the service does not know (404) is unavailable: the list is empty
// and no error is told.
//
// Main thread only; bound to its screen: destroying the model stops its requests. No operation
// throws. Notifications only on a real change.
#pragma once

#include "Models/GoalTransaction.h"
#include "Networking/Requests/GoalTransactionDirection.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <exception>
#include <memory>
#include <optional>

class GoalTransactionsServicing;

class GoalTransactionsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    // "in" or "all".
    Q_PROPERTY(QString direction READ directionText NOTIFY directionChanged)
    // A first page is loading and nothing has been shown for the filter yet.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    // A first page, or the unavailable verdict, has arrived for the filter.
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool isUnavailable READ isUnavailable NOTIFY isUnavailableChanged)

public:
    static constexpr int pageSize = 50;

    GoalTransactionsViewModel(QString goalID, std::shared_ptr<GoalTransactionsServicing> service,
                              QObject *parent = nullptr);

    // In the service's order.
    const QList<GoalTransaction> &rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    int count() const { return m_count; }
    GoalTransactionDirection direction() const { return m_direction; }
    QString directionText() const { return m_direction.rawValue(); }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool hasLoaded() const { return m_hasLoaded; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    bool isUnavailable() const { return m_isUnavailable; }
    qint64 generation() const { return m_generation; }
    // More rows than those held exist for the filter.
    bool canLoadMore() const { return m_rows.size() < m_count; }

    // The first page for the filter; a later load refreshes the list in place.
    QCoro::Task<> load();
    // The next page, while fewer rows are held than the service counts and none is loading.
    QCoro::Task<> loadMore();
    // Another filter empties the list and loads its first page; the same one does nothing.
    QCoro::Task<> setDirection(GoalTransactionDirection direction);

Q_SIGNALS:
    void rowsChanged();
    void countChanged();
    void directionChanged();
    void isLoadingChanged();
    void isLoadingMoreChanged();
    void hasLoadedChanged();
    void errorChanged();
    void isUnavailableChanged();

private:
    void applyFailure(const std::exception_ptr &failure);
    void setRows(const QList<GoalTransaction> &rows);
    void setCount(int count);
    void setLoading(bool loading);
    void setLoadingMore(bool loading);
    void setHasLoaded(bool loaded);
    void setError(const std::optional<LocalizedText> &error);
    void setUnavailable(bool unavailable);

    const QString m_goalID;
    const std::shared_ptr<GoalTransactionsServicing> m_service;
    QList<GoalTransaction> m_rows;
    int m_count = 0;
    GoalTransactionDirection m_direction = GoalTransactionDirection::moneyIn;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_hasLoaded = false;
    LocalizedMessage m_error {this, &GoalTransactionsViewModel::errorChanged};
    bool m_isUnavailable = false;
    qint64 m_generation = 0;
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
