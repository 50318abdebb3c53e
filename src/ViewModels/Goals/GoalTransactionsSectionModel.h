// What the transactions section of a goal's detail shows of the goal's transaction pager: its
// state (the placeholder, the failure with "Try again", the empty state or the list), the rows
// with their texts and dividers, "Show more", the error line under an answer, the count line and
// the direction filter. Another direction asks for another list: the one shown goes, and a
// failure to read the new one is told as a first load's, never as an empty list.
//
// Main thread only. The texts follow the chosen language and the display currency.
#pragma once

#include "Models/GoalTransaction.h"
#include "ViewModels/Components/ScreenState.h"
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
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(bool showsMoneyIn READ showsMoneyIn NOTIFY stateChanged)
    Q_PROPERTY(bool showsMore READ showsMore NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY stateChanged)
    // A failure under the answer on show (a reload, a further page); empty when there is none,
    // and while the state tells the failure in place of the list.
    Q_PROPERTY(QString errorLine READ errorLine NOTIFY stateChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY stateChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged)
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)

public:
    GoalTransactionsSectionModel(std::shared_ptr<GoalTransactionsViewModel> pager,
                                 QObject *parent = nullptr);
    ~GoalTransactionsSectionModel() override;

    // Every row has a divider but the last, and the last keeps it while more are to come.
    static bool showsDivider(qsizetype index, qsizetype heldCount, qsizetype totalCount);

    // The goal's currency, for the balances.
    void setCurrency(const std::optional<QString> &currency);

    bool isUnavailable() const { return m_pager->isUnavailable(); }
    ScreenState *state() { return &m_state; }
    bool showsMoneyIn() const;
    bool showsMore() const { return m_pager->canLoadMore(); }
    bool isLoadingMore() const { return m_pager->isLoadingMore(); }
    QString errorLine() const;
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
    void updateState();

    const std::shared_ptr<GoalTransactionsViewModel> m_pager;
    const std::shared_ptr<CurrencyStore> m_currencyStore;
    std::optional<QString> m_currency;
    KeyedListModel<GoalTransactionEntry> m_rows;
    ScreenState m_state;
};
