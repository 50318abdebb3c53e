// The transactions of a budget screen as rows: what a BudgetTransactionsViewModel holds, with the
// texts and colours each row and the list's footer show, the state of the list (its failed read
// told with "Try again", never as an empty list) and the line for an empty one. The texts follow
// the language, the display currency and the appearance.
//
// Main thread only; the source must outlive the rows.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/Refreshable.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

class BudgetTransactionsViewModel;
class CurrencyStore;

struct BudgetTransactionRow
{
    QString id;
    // The Transaction itself, for the links and the marked name.
    QVariant transaction;
    // The merchant (an empty one too), else the description, else "Transaction".
    QString title;
    // Day and abbreviated month; empty when the date does not read.
    QString date;
    // "+" for income, else "-", before the amount's magnitude: never "--".
    QString amount;
    bool isIncome = false;
    QString symbolName;
    QColor tint;

    static std::array<ListRole<BudgetTransactionRow>, 8> roles();
    friend bool operator==(const BudgetTransactionRow &, const BudgetTransactionRow &) = default;
};

class BudgetTransactionRows
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    Q_PROPERTY(BudgetTransactionsViewModel *source READ source CONSTANT)
    // BudgetTransactionRow rows keyed by id, in the source's order.
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)
    // "3 transactions".
    Q_PROPERTY(QString countText READ countText NOTIFY textsChanged)
    // "Total: $42.50".
    Q_PROPERTY(QString totalText READ totalText NOTIFY textsChanged)
    // Ready or Empty once the source's list for what it shows came; a list that came stays
    // through a reload that fails. Another budget or period asks anew.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    // The empty message, for the Empty phase.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY textsChanged)

public:
    // emptyMessage is the text shown for an empty list, already in the chosen language; it is
    // asked again after a change of language.
    BudgetTransactionRows(BudgetTransactionsViewModel *source,
                          std::function<QString()> emptyMessage, QObject *parent = nullptr);
    ~BudgetTransactionRows() override;

    BudgetTransactionsViewModel *source() const { return m_source; }
    KeyedListModelBase *rows() { return &m_rows; }
    QString countText() const;
    QString totalText() const;
    QString emptyText() const { return m_emptyMessage(); }
    ScreenState *state() { return &m_state; }

    // Repeats the source's last load, refreshing the list in place; so does Refresh.
    Q_INVOKABLE void reload();
    QCoro::Task<> refresh() override;

    // The title of a transaction on the budget screens.
    static QString title(const Transaction &transaction);
    // The signed amount: the sign from isIncome, the magnitude formatted.
    static QString signedAmount(const Transaction &transaction, const QString &displayCurrency);

Q_SIGNALS:
    void textsChanged();

private:
    void showRows();
    void updateState();

    BudgetTransactionsViewModel *const m_source;
    const std::function<QString()> m_emptyMessage;
    const std::shared_ptr<CurrencyStore> m_currency;
    KeyedListModel<BudgetTransactionRow> m_rows;
    ScreenState m_state;
};
