// The words and colour of the small capsules of the budget screens: a period's status, and the
// length of a budget's period. They follow the language and the appearance.
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class BudgetBadgeText : public QObject
{
    Q_OBJECT
    // A period status from the service; see PeriodStatusText.h.
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY statusChanged)
    // A period key ("weekly", "fortnightly", "monthly" or any other text).
    Q_PROPERTY(QString periodType READ periodType WRITE setPeriodType NOTIFY periodTypeChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY textsChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY textsChanged)
    Q_PROPERTY(QString periodTypeLabel READ periodTypeLabel NOTIFY textsChanged)

public:
    explicit BudgetBadgeText(QObject *parent = nullptr);

    const QString &status() const { return m_status; }
    void setStatus(const QString &status);
    const QString &periodType() const { return m_periodType; }
    void setPeriodType(const QString &periodType);

    QString statusLabel() const;
    QColor statusColor() const;
    QString periodTypeLabel() const;

Q_SIGNALS:
    void statusChanged();
    void periodTypeChanged();
    void textsChanged();

private:
    QString m_status;
    QString m_periodType;
};
