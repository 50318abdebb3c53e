// The account detail screen's state and rules: the balance header, the details card, one month's
// spending with the month menu, and the account's recent transactions, loaded from the service
// when the screen appears, on refresh, when the display currency changes and when transaction
// lists are marked stale.
//
// Loads may overlap: only the latest one started applies its answer or its failure, so a load
// begun before a change of currency never brings back the old currency's amounts. A failure
// keeps the list already loaded. The month picked in the menu stays picked across reloads.
//
// Main thread only; bound to its screen: destroying the model stops its loads.
#pragma once

#include "Models/BankAccount.h"
#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Dashboard/HomeTransactionRow.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class AccountTransactionsServicing;

// One item of the month menu, keyed by its month ("2026-03").
struct AccountMonthItem
{
    QString id;
    QString title;
    bool isChosen = false;

    static std::array<ListRole<AccountMonthItem>, 3> roles();
    friend bool operator==(const AccountMonthItem &, const AccountMonthItem &) = default;
};

class AccountDetailModel
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    // The BankAccount shown; set once by the screen.
    Q_PROPERTY(QVariant account READ accountVariant WRITE setAccountVariant NOTIFY accountChanged)
    Q_PROPERTY(QString title READ title NOTIFY accountChanged)
    Q_PROPERTY(QString balanceLabel READ balanceLabel NOTIFY accountChanged)
    Q_PROPERTY(bool hasBalance READ hasBalance NOTIFY accountChanged)
    Q_PROPERTY(double balance READ balance NOTIFY accountChanged)
    Q_PROPERTY(QString currency READ currency NOTIFY accountChanged)
    // The figure, or the unconverted balance, is drawn in the danger colour.
    Q_PROPERTY(bool isFigureRed READ isFigureRed NOTIFY accountChanged)
    Q_PROPERTY(bool hasOriginalFigure READ hasOriginalFigure NOTIFY accountChanged)
    Q_PROPERTY(double originalBalance READ originalBalance NOTIFY accountChanged)
    Q_PROPERTY(QString originalCurrency READ originalCurrency NOTIFY accountChanged)
    Q_PROPERTY(bool hasAvailable READ hasAvailable NOTIFY accountChanged)
    Q_PROPERTY(double available READ available NOTIFY accountChanged)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY accountChanged)
    // Empty when the row is not shown.
    Q_PROPERTY(QString bank READ bank NOTIFY accountChanged)
    Q_PROPERTY(QString number READ number NOTIFY accountChanged)
    Q_PROPERTY(QString currencyRow READ currencyRow NOTIFY accountChanged)
    Q_PROPERTY(bool isClosed READ isClosed NOTIFY accountChanged)

    // The recent activity: the loader until the first list comes, Failed with "Try again" when
    // none could be read, Empty for an account without transactions; a list that came stays
    // through a reload that fails.
    Q_PROPERTY(ScreenState *transactionsState READ transactionsState CONSTANT)
    // The recent-activity rows, one per loaded transaction, in the service's order.
    Q_PROPERTY(KeyedListModelBase *rows READ rowsModel CONSTANT)
    Q_PROPERTY(KeyedListModelBase *months READ monthsModel CONSTANT)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY transactionsChanged)
    Q_PROPERTY(bool showsSpending READ showsSpending NOTIFY transactionsChanged)
    Q_PROPERTY(QString displayedMonthTitle READ displayedMonthTitle NOTIFY transactionsChanged)
    // A MonthSummary and a list of DailySpend of the displayed month, for the charts.
    Q_PROPERTY(QVariant summary READ summary NOTIFY transactionsChanged)
    Q_PROPERTY(QVariant dailySpends READ dailySpends NOTIFY transactionsChanged)
    Q_PROPERTY(int daysInMonth READ daysInMonth NOTIFY transactionsChanged)

public:
    struct Dependencies
    {
        // The service for the screen's requests.
        std::shared_ptr<AccountTransactionsServicing> service;
    };

    // Over its installed wiring. `locale` names the months; none names them in the
    // application's language of the moment.
    explicit AccountDetailModel(QObject *parent = nullptr);
    AccountDetailModel(std::shared_ptr<AccountTransactionsServicing> service,
                       std::optional<QLocale> locale, QObject *parent = nullptr);
    ~AccountDetailModel() override;

    // "credit_card", "loan" and "mortgage".
    static bool isDebtType(const QString &accountType);
    // By exact match of the type word: "Everyday", "Savings", "Credit card", "Loan", "Mortgage",
    // "Term deposit", "Investment", else "Account"; in the application's language.
    static QString typeLabel(const QString &accountType);
    // "••• " and the last four characters (all of a shorter one); empty without one.
    static QString maskedNumberLabel(const std::optional<QString> &maskedNumber);
    // The abbreviated month names of the oldest and newest of `months` (newest first) joined by
    // " – ", or the one month's name; empty without months.
    static QString rangeLabel(const QList<QDateTime> &months, const QLocale &locale);

    const BankAccount &account() const { return m_account; }
    void setAccount(const BankAccount &account);
    QVariant accountVariant() const { return QVariant::fromValue(m_account); }
    void setAccountVariant(const QVariant &account);

    QString title() const { return m_account.accountName; }
    QString balanceLabel() const;
    bool hasBalance() const;
    double balance() const;
    QString currency() const { return m_account.currency; }
    bool isFigureRed() const;
    bool hasOriginalFigure() const;
    double originalBalance() const;
    QString originalCurrency() const { return m_account.originalCurrency.value_or(QString()); }
    bool hasAvailable() const;
    double available() const;
    QString typeLabel() const { return typeLabel(m_account.accountType); }
    QString bank() const { return m_account.institutionName.value_or(QString()); }
    QString number() const { return maskedNumberLabel(m_account.maskedNumber); }
    QString currencyRow() const;
    bool isClosed() const { return !m_account.isActive; }

    ScreenState *transactionsState() { return &m_transactionsState; }
    const QList<Transaction> &transactions() const { return m_transactions; }
    KeyedListModelBase *rowsModel() { return &m_rows; }
    KeyedListModelBase *monthsModel() { return &m_months; }
    QString rangeLabel() const;
    bool showsSpending() const;
    // The picked month, else the newest transaction's month; none without readable dates.
    std::optional<QDateTime> displayedMonth() const;
    QString displayedMonthTitle() const;
    QVariant summary() const;
    QVariant dailySpends() const;
    int daysInMonth() const;

    // Never throws: a failure is told by the state and keeps the list.
    QCoro::Task<> load();
    QCoro::Task<> refresh() override { return load(); }
    // What QML starts: appearing, a currency change, a stale mark.
    Q_INVOKABLE void reload();
    // A month of the menu, by its id; an id the menu does not hold changes nothing.
    Q_INVOKABLE void pickMonth(const QString &id);
    // A changed transaction published elsewhere takes the place of the one with its id.
    Q_INVOKABLE void transactionUpdated(const QVariant &transaction);

Q_SIGNALS:
    void accountChanged();
    void transactionsChanged();

private:
    void setTransactions(QList<Transaction> transactions);
    void rebuild();
    QLocale monthLocale() const;

    const std::shared_ptr<AccountTransactionsServicing> m_service;
    const std::optional<QLocale> m_locale;
    BankAccount m_account;
    QList<Transaction> m_transactions;
    QList<QDateTime> m_monthList;
    std::optional<QDateTime> m_pickedMonth;
    QList<Transaction> m_monthTransactions;
    ScreenState m_transactionsState;
    KeyedListModel<HomeTransactionRow> m_rows;
    KeyedListModel<AccountMonthItem> m_months;
    // Bumped by every load; only the load holding the current value applies its outcome.
    quint64 m_loadGeneration = 0;
    // Last: destroying the model stops its loads while every other member still stands.
    Async::CancellationScope m_work;
};
