// The screen of one other-spending line of the planner: the category's name, the period's days,
// what was spent and is projected, the period's transactions in that category, and whether a
// budget can be set for it (not for uncategorised spending). It keeps the line it was opened
// with and never reads the planner again.
//
// Main thread only; made with its screen and gone with it, its read with it.
#pragma once

#include "Models/PeriodOtherExpense.h"
#include "ViewModels/Budgets/BudgetTransactionRows.h"
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"
#include "ViewModels/Plan/PlannerRow.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class OtherSpendingTransactionsScreen : public QObject
{
    Q_OBJECT
    // The PeriodOtherExpense the line showed; set once by the view.
    Q_PROPERTY(QVariant item READ itemValue WRITE setItem NOTIFY itemChanged)
    // The period's first and last days as the service sent them.
    Q_PROPERTY(QString periodStart READ periodStart WRITE setPeriodStart NOTIFY itemChanged)
    Q_PROPERTY(QString periodEnd READ periodEnd WRITE setPeriodEnd NOTIFY itemChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    // "13 Jun to 26 Jun".
    Q_PROPERTY(QString periodText READ periodText NOTIFY textsChanged)
    Q_PROPERTY(QString spentAmount READ spentAmount NOTIFY textsChanged)
    Q_PROPERTY(QString projectedAmount READ projectedAmount NOTIFY textsChanged)
    // Uncategorised spending cannot have a budget.
    Q_PROPERTY(bool canSetBudget READ canSetBudget NOTIFY itemChanged)
    // The category a new budget starts on; empty for uncategorised spending.
    Q_PROPERTY(QString category READ category NOTIFY itemChanged)
    // "Creates a budget for Groceries".
    Q_PROPERTY(QString setBudgetHint READ setBudgetHint NOTIFY textsChanged)
    Q_PROPERTY(BudgetTransactionRows *transactions READ transactions CONSTANT)

public:
    struct Dependencies
    {
        std::unique_ptr<BudgetTransactionsViewModel> transactions;
        // The display currency and the locale of the language chosen, read at each rebuild.
        std::function<PlannerMoney()> money;
    };

    // Over its installed wiring.
    explicit OtherSpendingTransactionsScreen(QObject *parent = nullptr);
    OtherSpendingTransactionsScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~OtherSpendingTransactionsScreen() override;

    const PeriodOtherExpense &item() const { return m_item; }
    QVariant itemValue() const { return QVariant::fromValue(m_item); }
    void setItem(const QVariant &item);
    QString periodStart() const { return m_periodStart; }
    void setPeriodStart(const QString &start);
    QString periodEnd() const { return m_periodEnd; }
    void setPeriodEnd(const QString &end);

    QString title() const;
    QString periodText() const;
    QString spentAmount() const;
    QString projectedAmount() const;
    bool canSetBudget() const { return m_item.category.has_value(); }
    QString category() const { return m_item.category.value_or(QString()); }
    QString setBudgetHint() const;
    BudgetTransactionRows *transactions() { return &m_rows; }

    // Each time the screen shows: the period's transactions of the category, the listed ones
    // staying while they are read again.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void itemChanged();
    void textsChanged();

private:
    void refreshTexts();

    Dependencies m_dependencies;
    PlannerMoney m_money;
    PeriodOtherExpense m_item;
    QString m_periodStart;
    QString m_periodEnd;
    BudgetTransactionRows m_rows;
};
