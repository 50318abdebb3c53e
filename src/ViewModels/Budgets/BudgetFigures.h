// What the budget row and the budget tile show of one category budget: its name, the status or
// period line in the status colour, the amount left against the limit, what was spent, the bar's
// share and the experience points of its last closed period. The texts follow the language, the
// display currency and the appearance.
#pragma once

#include "Models/BudgetPeriod.h"
#include "Models/CategoryBudget.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class CurrencyStore;

class BudgetFigures : public QObject
{
    Q_OBJECT
    // A CategoryBudget, or null for none; anything else is refused with a QML warning.
    Q_PROPERTY(QVariant budget READ budget WRITE setBudget NOTIFY budgetChanged)
    // A BudgetPeriod, or null for none.
    Q_PROPERTY(QVariant latestClosedPeriod READ latestClosedPeriod WRITE setLatestClosedPeriod
                       NOTIFY latestClosedPeriodChanged)
    Q_PROPERTY(QString name READ name NOTIFY figuresChanged)
    Q_PROPERTY(QString periodType READ periodType NOTIFY budgetChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY figuresChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY figuresChanged)
    Q_PROPERTY(QString headlineAmount READ headlineAmount NOTIFY figuresChanged)
    Q_PROPERTY(QString limitLine READ limitLine NOTIFY figuresChanged)
    Q_PROPERTY(QString shortLimitLine READ shortLimitLine NOTIFY figuresChanged)
    Q_PROPERTY(QString spentLine READ spentLine NOTIFY figuresChanged)
    Q_PROPERTY(double barFraction READ barFraction NOTIFY figuresChanged)
    Q_PROPERTY(int xpAwarded READ xpAwarded NOTIFY figuresChanged)

public:
    // Over the shared currency store of the moment.
    explicit BudgetFigures(QObject *parent = nullptr);
    ~BudgetFigures() override;

    QVariant budget() const;
    void setBudget(const QVariant &budget);
    QVariant latestClosedPeriod() const;
    void setLatestClosedPeriod(const QVariant &period);

    QString name() const;
    // The budget's period key, for the period badge.
    QString periodType() const;
    // The period's name ("Monthly") while the status or the days left are unknown, else the
    // status with the days left ("Risk · 3 days left", "Over budget").
    QString statusLine() const;
    // By status; brand green without one.
    QColor statusColor() const;
    // The amount left, formatted; the limit itself while the status is unknown.
    QString headlineAmount() const;
    // Under the headline amount in a row: "of $500.00 limit", or "limit" while the status is
    // unknown.
    QString limitLine() const;
    // The same in a tile, where no word follows the amount: "of $400.00", or "limit".
    QString shortLimitLine() const;
    // "$120.00 spent"; empty when the budget says nothing of it.
    QString spentLine() const;
    // The budget's fraction within 0...1; 0 when absent or not a number.
    double barFraction() const;
    // The points the last closed period earned; 0 without one.
    int xpAwarded() const;

Q_SIGNALS:
    void budgetChanged();
    void latestClosedPeriodChanged();
    void figuresChanged();

private:
    bool knowsStatus() const;
    double limit() const;

    const std::shared_ptr<CurrencyStore> m_currencyStore;
    std::optional<CategoryBudget> m_budget;
    std::optional<BudgetPeriod> m_latestClosedPeriod;
};
