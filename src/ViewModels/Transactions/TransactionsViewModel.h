// The transactions screen's model: the user's whole history, the twelve most recent months to
// choose from, and for the chosen month its transactions, summary, day groups and daily series;
// the list's filters, the export of what they select, and the last failure as a sentence.
//
// Main thread only; bound to its screen: destroying the model stops its work and a stopped load
// applies nothing. Loads may overlap: only the newest one started applies its result or its
// failure, so a load begun before a change of the display currency never overwrites one begun
// after it. A received history is applied in one step with the month it opens on, which a worker
// builds beside it when the history is long, so the main thread only takes the two in.
//
// No figure is stated before a history is received: until then the state is waiting (a load runs
// or is about to) or failed, and only a received history, even an empty one, is shown. A later
// failure keeps the history held and says so in error.
//
// Notifications: the lists, the months, the chosen month, the day count, the flags, the state and
// the error notify only on a real change; the summary, the day groups and the daily series on every
// rebuild. Writing the whole history or the chosen month rebuilds the month even when nothing
// changed. The filters never change what is derived: the screen filters what it shows, and the
// filters reach the service only with the export.
#pragma once

#include "Models/Transaction.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/AnswerState.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Transactions/TransactionDayGroup.h"
#include "ViewModels/Transactions/TransactionSummaries.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class TransactionsServicing;

class TransactionsViewModel : public QObject
{
    Q_OBJECT
    // The first instant of the month shown; choosing a month rebuilds it.
    Q_PROPERTY(QDateTime selectedMonth READ selectedMonth WRITE setSelectedMonth NOTIFY
                       selectedMonthChanged)
    Q_PROPERTY(int daysInSelectedMonth READ daysInSelectedMonth NOTIFY daysInSelectedMonthChanged)
    // While a load runs and no history has been received yet.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY isExportingChanged)
    // Empty when there is nothing to show.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    // Transactions asked for in one request.
    static constexpr int pageSize = 100;

    // Starts empty on the current month of `now`, with its day count.
    explicit TransactionsViewModel(
            std::shared_ptr<TransactionsServicing> service,
            std::function<QDateTime()> now = [] { return DayClock::shared()->now(); },
            QObject *parent = nullptr);

    // Every transaction as last loaded, page after page in the service's order.
    const QList<Transaction> &allTransactions() const { return m_allTransactions; }
    // The first instants of the months that can be chosen, newest first.
    const QList<QDateTime> &availableMonths() const { return m_availableMonths; }
    QDateTime selectedMonth() const { return m_selectedMonth; }
    void setSelectedMonth(const QDateTime &month);
    // The chosen month's transactions in the order of the history, and what is built from them
    // in the system's time zone.
    const QList<Transaction> &monthTransactions() const { return m_monthTransactions; }
    const MonthSummary &currentMonthSummary() const { return m_currentMonthSummary; }
    const QList<TransactionDayGroup> &dayGroups() const { return m_dayGroups; }
    const QList<DailySpend> &dailySpends() const { return m_dailySpends; }
    int daysInSelectedMonth() const { return m_daysInSelectedMonth; }
    bool isLoading() const { return m_isLoading; }
    // What is known of the history: nothing yet, a failure before any answer, or an answer.
    AnswerState historyState() const { return m_historyState; }
    bool isExporting() const { return m_isExporting; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }

    const TransactionFilters &filters() const { return m_filters; }
    // Notifies only when the filters differ.
    void setFilters(const TransactionFilters &filters);
    // The search field's own write: notifies every time, as the field expects its echo.
    void setSearch(const QString &search);

    // The screen's first load: nothing when transactions are held already.
    QCoro::Task<> loadIfNeeded();
    // Loads the whole history again and chooses the current month. Never throws: a failure keeps
    // what was held and leaves its sentence in error.
    QCoro::Task<> load();
    // Loads the whole history again, keeping the chosen month while it is still offered.
    QCoro::Task<> refresh();
    // Puts a transaction changed elsewhere in place of the held one with its id and rebuilds the
    // month; the history notifies even when no held transaction has that id.
    void replaceTransaction(const Transaction &transaction);
    // The file of the transactions the filters select, or none when it failed (the sentence is
    // in error) or an export was running already.
    QCoro::Task<std::optional<QUrl>> exportTransactions();

Q_SIGNALS:
    void allTransactionsChanged();
    void availableMonthsChanged();
    void selectedMonthChanged();
    void monthTransactionsChanged();
    void currentMonthSummaryChanged();
    void dayGroupsChanged();
    void dailySpendsChanged();
    void daysInSelectedMonthChanged();
    void isLoadingChanged();
    void historyStateChanged();
    void isExportingChanged();
    void errorChanged();
    void filtersChanged();

private:
    // What is shown of one month.
    struct Month
    {
        QList<Transaction> transactions;
        MonthSummary summary;
        QList<TransactionDayGroup> dayGroups;
        QList<DailySpend> dailySpends;

        // The transactions at `positions` of the history, in that order, and what is built from
        // them in `zone`; on any thread.
        static Month build(const QList<Transaction> &history, const QList<qsizetype> &positions,
                           const QTimeZone &zone);
    };

    // What a received history brings beside itself, made off the main thread for a long one.
    struct Published
    {
        // Each month's positions in the history.
        QHash<QDate, QList<qsizetype>> positionsByMonth;
        // From `held`, the list held when the history came.
        bool differs = false;
        QList<Transaction> held;
        // The history to hold: the one received, or `held` when it brought nothing new.
        QList<Transaction> history;
        // The month made, by its first day.
        QDate firstDay;
        Month month;
    };

    // Shows `keptMonth` afterwards while it is still offered, else the newest month offered.
    QCoro::Task<> loadNewest(std::optional<QDateTime> keptMonth);
    QCoro::Task<QList<Transaction>> fetchAllTransactions(Async::CancellationToken token);
    // The history received, with what was made beside it in `zone`.
    void setAllTransactions(Published published, const QTimeZone &zone);
    void indexMonths(const QTimeZone &timeZone);
    void recompute();
    // The chosen month, without building it.
    void chooseMonth(const QDateTime &month);
    // The month beginning on `firstDay`, announced as a rebuild announces it.
    void showMonth(Month month, const QDate &firstDay);
    void setAvailableMonths(const QList<QDateTime> &months);
    void setMonthTransactions(QList<Transaction> transactions);
    void setDaysInSelectedMonth(int days);
    // Works out isLoading and the state again from the newest load, the history and its failure.
    void updateState();
    void setExporting(bool exporting);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<TransactionsServicing> m_service;
    const std::function<QDateTime()> m_now;
    QList<Transaction> m_allTransactions;
    QList<QDateTime> m_availableMonths;
    QDateTime m_selectedMonth;
    QList<Transaction> m_monthTransactions;
    MonthSummary m_currentMonthSummary;
    QList<TransactionDayGroup> m_dayGroups;
    QList<DailySpend> m_dailySpends;
    int m_daysInSelectedMonth = 0;
    bool m_isLoading = false;
    AnswerState m_historyState = AnswerState::waiting;
    bool m_hasReceived = false;
    // The newest load that ended got no history.
    bool m_loadFailed = false;
    bool m_isExporting = false;
    LocalizedMessage m_error {this, &TransactionsViewModel::errorChanged};
    TransactionFilters m_filters;
    // Each month's positions in m_allTransactions, read once per history in m_indexedZone.
    QHash<QDate, QList<qsizetype>> m_positionsByMonth;
    QTimeZone m_indexedZone;
    // Bumped by every load; only the load that holds the current value applies its outcome.
    quint64 m_loadGeneration = 0;
    // The newest load has not ended: what the older ones bring is never applied.
    bool m_newestRunning = false;
    // Last: destroying the model stops its work while every other member still stands.
    Async::CancellationScope m_work;
};
