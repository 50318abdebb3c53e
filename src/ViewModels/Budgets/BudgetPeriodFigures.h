// What a row of a budget's history shows of one closed period: its month, its status in words and
// colour, what was spent against the limit and the points it earned. The texts follow the
// language, the display currency and the appearance.
#pragma once

#include "Models/BudgetPeriod.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class CurrencyStore;

class BudgetPeriodFigures : public QObject
{
    Q_OBJECT
    // A BudgetPeriod, or null for none; anything else is refused with a QML warning.
    Q_PROPERTY(QVariant period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY figuresChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY figuresChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY figuresChanged)
    Q_PROPERTY(QString spentAgainstLimit READ spentAgainstLimit NOTIFY figuresChanged)
    Q_PROPERTY(double barFraction READ barFraction NOTIFY figuresChanged)
    Q_PROPERTY(int xpAwarded READ xpAwarded NOTIFY figuresChanged)

public:
    // Over the shared currency store of the moment.
    explicit BudgetPeriodFigures(QObject *parent = nullptr);
    ~BudgetPeriodFigures() override;

    QVariant period() const;
    void setPeriod(const QVariant &period);

    // The month and year the period starts in ("March 2025"); the start text itself when it is
    // no "yyyy-MM-dd" day.
    QString monthLabel() const;
    QString statusLabel() const;
    QColor statusColor() const;
    // "$120.00 / $100.00"; an amount that does not read as a number counts as 0.
    QString spentAgainstLimit() const;
    // spendFraction() of the two amounts.
    double barFraction() const;
    int xpAwarded() const;

Q_SIGNALS:
    void periodChanged();
    void figuresChanged();

private:
    const std::shared_ptr<CurrencyStore> m_currencyStore;
    std::optional<BudgetPeriod> m_period;
};
