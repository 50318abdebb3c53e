// The debits of one spending category over the last days of the insights' period, as the
// drill-down from the spending breakdown lists them: the category's total in a header, then the
// transactions in the service's order.
//
// Loads go through one gate: any number of reloads asked during a fetch lead to exactly one more
// fetch after it. The screen's state tells the load: once a list has come, a failed reload keeps
// it silently. A stopped request is never shown as a failure.
//
// Main thread only; bound to its screen: destroying the screen stops its fetch, which then
// changes nothing.
#pragma once

#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"
#include "Platform/CoalescedReload.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"

#include <QCoroTask>
#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

class BankingService;
class CurrencyStore;

struct CategoryTransactionRow
{
    QString id;
    // The merchant, else the description, else "Transaction".
    QString name;
    QString date;
    // Signed as the service sent it; an amount that does not read is 0.
    QString amount;
    // The transaction's tag names on one line, for the row's spoken label; empty without tags.
    QString tags;
    bool showsDivider = true;
    // The Transaction, for the name's shared-budget mark.
    QVariant transaction;

    static CategoryTransactionRow of(const Transaction &transaction,
                                     const QString &displayCurrency);
    // The merchant when present and not empty, else the description likewise, else
    // "Transaction".
    static QString displayName(const Transaction &transaction);
    static std::array<ListRole<CategoryTransactionRow>, 7> roles();
    bool operator==(const CategoryTransactionRow &) const = default;
};

class CategoryTransactionsScreen : public QObject
{
    Q_OBJECT
    // Set once by the opener, before the first load.
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY inputsChanged)
    Q_PROPERTY(int periodDays READ periodDays WRITE setPeriodDays NOTIFY inputsChanged)
    Q_PROPERTY(double total READ total WRITE setTotal NOTIFY inputsChanged)

    Q_PROPERTY(QString totalText READ totalText NOTIFY textsChanged)
    Q_PROPERTY(QString periodText READ periodText NOTIFY textsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY textsChanged)
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)

public:
    // One request for the group's debits between two days ("yyyy-MM-dd", both included).
    using Fetch = std::function<QCoro::Task<PaginatedResponse<Transaction>>(
            QString group, QString from, QString to, Async::CancellationToken token)>;

    struct DateRange
    {
        QString from;
        QString to;
        bool operator==(const DateRange &) const = default;
    };

    struct Dependencies
    {
        Fetch fetch;
        std::shared_ptr<CurrencyStore> currencies;
        std::function<QDate()> today;
    };

    // Over its installed wiring.
    explicit CategoryTransactionsScreen(QObject *parent = nullptr);
    explicit CategoryTransactionsScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~CategoryTransactionsScreen() override;

    // The banking service's request for a group's debits.
    static Fetch fetchOver(std::shared_ptr<BankingService> service);

    // From `periodDays` calendar days before `today` to `today`.
    static DateRange dateRange(QDate today, int periodDays);

    const QString &group() const { return m_group; }
    void setGroup(const QString &group);
    int periodDays() const { return m_periodDays; }
    void setPeriodDays(int days);
    double total() const { return m_total; }
    void setTotal(double total);
    QString totalText() const;
    QString periodText() const;
    QString emptyText() const;
    ScreenState *state() { return &m_state; }
    KeyedListModelBase *rows() { return &m_rows; }
    const QList<Transaction> &transactions() const { return m_transactions; }

    // When the screen shows, and after every change to the user's transactions.
    QCoro::Task<> load();
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void inputsChanged();
    void textsChanged();

private:
    QCoro::Task<> fetch();
    void rebuildRows();

    const Fetch m_fetch;
    const std::shared_ptr<CurrencyStore> m_currencies;
    const std::function<QDate()> m_today;
    QString m_group;
    int m_periodDays = 0;
    double m_total = 0;
    QList<Transaction> m_transactions;
    ScreenState m_state;
    KeyedListModel<CategoryTransactionRow> m_rows;
    CoalescedReload m_reads;
    // Last: destroying the screen stops its fetch while every other member still stands.
    Async::CancellationScope m_work;
};
