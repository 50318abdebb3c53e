// Yesterday's purchases (money out, transfers between the user's own accounts left out) for the
// review step of a daily challenge. Yesterday is the day before the clock's day in the model's
// time zone. The service is asked for three days around it, and the day itself is cut here, in
// that zone, whatever zone the service counts in.
//
// Main thread only; bound to its sheet: destroying the model stops its load, which then changes
// nothing. Loads may overlap: only the newest one applies its list, its failure and the end of
// its loading; a stopped load leaves no error behind.
#pragma once

#include "Models/Transaction.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

class FilteredTransactionsServicing;

class ReviewYesterdayViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // Transactions asked for in one request, and the most pages one load reads.
    static constexpr int pageSize = 100;
    static constexpr int pageLimit = 20;

    ReviewYesterdayViewModel(std::shared_ptr<FilteredTransactionsServicing> service,
                             std::function<QDateTime()> now, QTimeZone timeZone,
                             QObject *parent = nullptr);

    // Money out from the start of the day before yesterday to the start of today, in the zone;
    // no dates when yesterday cannot be formed.
    static TransactionFilters yesterdayFilters(const QDateTime &now, const QTimeZone &timeZone);
    // The transactions dated yesterday in the zone, in list order; those whose date does not
    // read are dropped.
    static QList<Transaction> yesterdayOnly(const QList<Transaction> &transactions,
                                            const QDateTime &now, const QTimeZone &timeZone);

    // Yesterday's purchases in the order the service gave them.
    const QList<Transaction> &transactions() const { return m_transactions; }
    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const std::optional<LocalizedText> &errorCause() const { return m_error.cause(); }
    // Counts the loads started.
    quint64 generation() const { return m_generation; }

    // Reads the clock once and loads yesterday's purchases. Never throws: a failure empties the
    // list and leaves its sentence in error.
    QCoro::Task<> load();
    // Puts a transaction changed elsewhere in place of the listed one with its id; the list
    // notifies even when none has that id.
    void replace(const Transaction &transaction);

Q_SIGNALS:
    void transactionsChanged();
    void isLoadingChanged();
    void errorChanged();
    void generationChanged();

private:
    QCoro::Task<QList<Transaction>> fetchAll(TransactionFilters filters,
                                             Async::CancellationToken token);
    void setTransactions(QList<Transaction> transactions);
    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<FilteredTransactionsServicing> m_service;
    const std::function<QDateTime()> m_now;
    const QTimeZone m_timeZone;
    QList<Transaction> m_transactions;
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &ReviewYesterdayViewModel::errorChanged};
    quint64 m_generation = 0;
    // Last: destroying the model stops its load while every other member still stands.
    Async::CancellationScope m_work;
};
