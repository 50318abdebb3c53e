// The purchases counted in one shared budget for its current period: pages of 50 from the
// service, further pages on request without listing a purchase twice, taking one of the user's
// own purchases out of the budget with the refunds recorded against it, and finding the user's
// own bank transaction behind a purchase so the screen can open it.
//
// Main thread only. Loads may overlap: each raises the generation, and only the newest applies
// its answer or ends isLoading; a further page belongs to the load current when it started.
// Destroying the model stops its requests. Every property notifies only on a real change.
#pragma once

#include "Models/SharedBudgetTransaction.h"
#include "Models/SharedBudgetTransactionPage.h"
#include "Models/Transaction.h"
#include "Networking/Requests/TransactionFilters.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/SharedBudgets/SharedBudgetRetry.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimeZone>

#include <array>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>

class FilteredTransactionsServicing;
class SharedBudgetServicing;

class TransactionChanges;

// One purchase as the list shows it. A page may list a purchase twice, so rows are keyed by the
// purchase's id and its occurrence.
struct SharedBudgetPurchaseRow
{
    QString key;
    QString id;
    QString title;
    QString memberLabel;
    QString amount;
    QString date;
    bool isMine = false;
    bool isRefund = false;

    static std::array<ListRole<SharedBudgetPurchaseRow>, 8> roles();
};

using SharedBudgetPurchaseListModel
        = KeyedListModel<SharedBudgetPurchaseRow, &SharedBudgetPurchaseRow::key>;

class SharedBudgetTransactionsViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KeyedListModelBase *rows READ rowsModel CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString currency READ currencyText NOTIFY currencyChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY nextOffsetChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged)
    // The first page's load; "Try again" loads the period of the last load again. A failure
    // after an answer keeps the rows and tells itself through `error`.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool isUnavailable READ isUnavailable NOTIFY isUnavailableChanged)
    Q_PROPERTY(QString unlinkingID READ unlinkingIDText NOTIFY unlinkingIDChanged)

public:
    static constexpr int pageSize = 50;
    static constexpr int ownTransactionsPageSize = 100;

    SharedBudgetTransactionsViewModel(
            QString budgetID, std::shared_ptr<SharedBudgetServicing> service,
            std::shared_ptr<FilteredTransactionsServicing> ownTransactions,
            std::shared_ptr<TransactionChanges> changes,
            QTimeZone timeZone = QTimeZone::systemTimeZone(), SharedBudgetWait wait = &Async::sleep,
            std::chrono::milliseconds pause = sharedBudgetBusyPause, QObject *parent = nullptr);

    const QList<SharedBudgetTransaction> &rows() const { return m_rows; }
    SharedBudgetPurchaseListModel *rowsModel() { return &m_rowsModel; }
    int count() const { return m_count; }
    const std::optional<QString> &currency() const { return m_currency; }
    QString currencyText() const { return m_currency.value_or(QString()); }
    const std::optional<int> &nextOffset() const { return m_nextOffset; }
    bool hasMore() const { return m_nextOffset.has_value(); }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool hasLoaded() const { return m_hasLoaded; }
    ScreenState *state() { return &m_state; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    bool isUnavailable() const { return m_isUnavailable; }
    const std::optional<QString> &unlinkingID() const { return m_unlinkingID; }
    QString unlinkingIDText() const { return m_unlinkingID.value_or(QString()); }
    int generation() const { return m_generation; }

    // Never throw: outcomes land in the properties. The period is passed on as the service wrote
    // it.
    QCoro::Task<> load(QString period);
    QCoro::Task<> loadMore();
    // Only the user's own purchases, one at a time.
    QCoro::Task<> unlink(SharedBudgetTransaction row);
    // None with error set when the purchase no longer matches one of the user's transactions.
    QCoro::Task<std::optional<Transaction>> ownTransaction(SharedBudgetTransaction row);

    static QString emptyText();
    static QString noExchangeRateText();
    static QString transactionTitle(const std::optional<QString> &merchant, bool isRefund);
    static QString memberLabel(const SharedBudgetTransaction &row);
    // A "yyyy-MM-dd" day; none for any other text.
    static std::optional<QDate> dayDate(const QString &text);

Q_SIGNALS:
    void rowsChanged();
    void countChanged();
    void currencyChanged();
    void nextOffsetChanged();
    void isLoadingChanged();
    void isLoadingMoreChanged();
    void hasLoadedChanged();
    void errorChanged();
    void isUnavailableChanged();
    void unlinkingIDChanged();

private:
    QCoro::Task<SharedBudgetTransactionPage> fetchPage(int offset);
    QCoro::Task<std::optional<Transaction>> findOwnTransaction(QString id,
                                                               TransactionFilters filters);
    void handleLoadFailure(const std::exception_ptr &failure);
    void applyPageFigures(const SharedBudgetTransactionPage &page);
    void setRows(const QList<SharedBudgetTransaction> &rows);
    void setCount(int count);
    void setCurrency(const std::optional<QString> &currency);
    void setNextOffset(const std::optional<int> &offset);
    void setLoading(bool loading);
    void setLoadingMore(bool loadingMore);
    void setHasLoaded(bool hasLoaded);
    void setError(const std::optional<LocalizedText> &error);
    void setUnavailable(bool unavailable);
    void setUnlinkingID(const std::optional<QString> &id);

    const QString m_budgetID;
    const std::shared_ptr<SharedBudgetServicing> m_service;
    const std::shared_ptr<FilteredTransactionsServicing> m_ownTransactions;
    const std::shared_ptr<TransactionChanges> m_changes;
    const QTimeZone m_timeZone;
    const SharedBudgetWait m_wait;
    const std::chrono::milliseconds m_pause;
    QList<SharedBudgetTransaction> m_rows;
    SharedBudgetPurchaseListModel m_rowsModel;
    int m_count = 0;
    std::optional<QString> m_currency;
    std::optional<int> m_nextOffset;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_hasLoaded = false;
    LocalizedMessage m_error {this, &SharedBudgetTransactionsViewModel::errorChanged};
    bool m_isUnavailable = false;
    std::optional<QString> m_unlinkingID;
    std::optional<QString> m_period;
    int m_generation = 0;
    ScreenState m_state;
    // Last: destroying the model stops its requests while every other member still stands.
    Async::CancellationScope m_work;
};
