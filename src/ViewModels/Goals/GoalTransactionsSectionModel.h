// What the transactions section of a goal's detail shows of the goal's transaction pager: which
// body stands (placeholder, error alone, empty state or the list), the rows with their texts and
// dividers, "Show more", the count line and the direction filter.
//
// Main thread only. The texts follow the chosen language and the display currency.
#pragma once

#include "Models/GoalTransaction.h"
#include "ViewModels/Goals/GoalTransactionsViewModel.h"
#include "ViewModels/KeyedListModel.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class CurrencyStore;

struct GoalTransactionEntry
{
    // The transaction's id.
    QString id;
    QString name;
    QString date;
    // Only a type of exactly "debit" is money out.
    bool isDebit = false;
    // "-" or "+" by the type, then the amount's magnitude in the display currency.
    QString amount;
    // "Balance …" after the transaction, else the amount as charged in its own currency, else
    // empty.
    QString secondLine;
    bool showsDivider = true;
    // The Transaction, for the inspector and the name's mark.
    QVariant transaction;

    static GoalTransactionEntry of(const GoalTransaction &row,
                                   const std::optional<QString> &currency,
                                   const QString &displayCurrency, const QLocale &locale);
    static std::array<ListRole<GoalTransactionEntry>, 8> roles();
};

class GoalTransactionsSectionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isUnavailable READ isUnavailable NOTIFY stateChanged)
    Q_PROPERTY(Body body READ body NOTIFY stateChanged)
    Q_PROPERTY(bool showsMoneyIn READ showsMoneyIn NOTIFY stateChanged)
    Q_PROPERTY(bool showsMore READ showsMore NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)

public:
    enum class Body { Placeholder, ErrorOnly, Empty, List };
    Q_ENUM(Body)

    GoalTransactionsSectionModel(std::shared_ptr<GoalTransactionsViewModel> pager,
                                 QObject *parent = nullptr);
    ~GoalTransactionsSectionModel() override;

    // Every row has a divider but the last, and the last keeps it while more are to come.
    static bool showsDivider(qsizetype index, qsizetype heldCount, qsizetype totalCount);
    static Body body(bool isLoading, bool hasError, bool hasLoaded, bool hasRows);

    // The goal's currency, for the balances.
    void setCurrency(const std::optional<QString> &currency);

    bool isUnavailable() const { return m_pager->isUnavailable(); }
    Body body() const;
    bool showsMoneyIn() const;
    bool showsMore() const { return m_pager->canLoadMore(); }
    bool isLoadingMore() const { return m_pager->isLoadingMore(); }
    QString error() const { return m_pager->errorText(); }
    QString emptyText() const;
    QString countText() const;
    KeyedListModelBase *rows() { return &m_rows; }
    GoalTransactionsViewModel &pager() const { return *m_pager; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void showMoneyIn(bool moneyIn);

Q_SIGNALS:
    void stateChanged();

private:
    void rebuildRows();

    const std::shared_ptr<GoalTransactionsViewModel> m_pager;
    const std::shared_ptr<CurrencyStore> m_currencyStore;
    std::optional<QString> m_currency;
    KeyedListModel<GoalTransactionEntry> m_rows;
};
