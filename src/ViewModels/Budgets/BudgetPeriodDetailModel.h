// One tracked period of a budget: its month, days and result, what was spent against the limit
// with the amount over or under it and the share used, and the period's transactions, which it
// loads itself.
//
// What was spent is the service's recorded spend until the period's transactions have loaded,
// then their sum; a list cut short by the service's page keeps the recorded spend, since its sum
// would be less than the period's. The verdict follows the difference itself: spending above the
// limit reads "over budget" whatever status the service gave, always with the difference's size.
//
// Main thread only; bound to its screen: destroying the model stops its read.
#pragma once

#include "Models/BudgetPeriod.h"
#include "Models/CategoryBudget.h"
#include "ViewModels/Budgets/BudgetTransactionRows.h"
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

class CurrencyStore;

class BudgetPeriodDetailModel : public QObject
{
    Q_OBJECT
    // "March 2025", or "Period" for a start that is no day.
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    // "1 Mar – 31 Mar"; a date that is no day as it came.
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY textsChanged)
    Q_PROPERTY(QString status READ status CONSTANT)
    Q_PROPERTY(int xpAwarded READ xpAwarded CONSTANT)
    Q_PROPERTY(QString spentText READ spentText NOTIFY textsChanged)
    // "of $100.00".
    Q_PROPERTY(QString limitText READ limitText NOTIFY textsChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY textsChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY textsChanged)
    // "$30.00 over budget", "$60.00 under budget".
    Q_PROPERTY(QString verdict READ verdict NOTIFY textsChanged)
    Q_PROPERTY(QColor verdictColor READ verdictColor NOTIFY textsChanged)
    // "99% used" ("99 % usado"): the share truncated, within 0...100, in the locale's percent
    // style.
    Q_PROPERTY(QString shareUsed READ shareUsed NOTIFY textsChanged)
    Q_PROPERTY(BudgetTransactionRows *transactions READ transactions CONSTANT)

public:
    // Its transactions are read over `loading`.
    BudgetPeriodDetailModel(BudgetPeriod period, CategoryBudget budget,
                            BudgetTransactionsViewModel::Dependencies loading,
                            QObject *parent = nullptr);
    ~BudgetPeriodDetailModel() override;

    // A "yyyy-MM-dd" day as day and abbreviated month in the chosen language; any other text as
    // it is.
    static QString dayLabel(const QString &day);
    static QString titleFor(const QString &periodStart);

    QString title() const;
    QString dateLine() const;
    QString status() const { return m_period.status; }
    int xpAwarded() const { return m_period.xpAwarded; }
    double spent() const;
    QString spentText() const;
    QString limitText() const;
    double fraction() const;
    QColor statusColor() const;
    QString verdict() const;
    QColor verdictColor() const;
    QString shareUsed() const;
    BudgetTransactionRows *transactions() { return &m_rows; }
    BudgetTransactionsViewModel &loader() { return m_loader; }

    // Loads the period's transactions; again, the same list is refreshed in place.
    Q_INVOKABLE void load();

Q_SIGNALS:
    void textsChanged();

private:
    double limit() const;
    QString money(double amount) const;

    const BudgetPeriod m_period;
    const CategoryBudget m_budget;
    const std::shared_ptr<CurrencyStore> m_currency;
    BudgetTransactionsViewModel m_loader;
    BudgetTransactionRows m_rows;
};
