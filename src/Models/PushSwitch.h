// The kinds of push notification a user can switch on and off. Each kind's raw value is the
// service's notification type, the same text push payloads carry.
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

class PushSwitch
{
    Q_GADGET
    Q_PROPERTY(QString rawValue READ rawValue CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString detail READ detail CONSTANT)

public:
    enum Value { budgetAlerts, sharedBudgetAlerts, billReminders, weeklySummary, badges };
    Q_ENUM(Value)

    constexpr PushSwitch(Value value = budgetAlerts)
        : m_value(value)
    { }

    // Every switch, in the order the screens list them.
    static QList<PushSwitch> allCases();
    // Exact, case-sensitive: "spending_alert", "shared_budget_alert",
    // "recurring_expense_reminder", "weekly_digest" or "badge_earned".
    static std::optional<PushSwitch> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;
    // The switch's label and its one-line explanation, in the application's language.
    QString title() const;
    QString detail() const;

    friend constexpr bool operator==(PushSwitch, PushSwitch) = default;
    friend size_t qHash(PushSwitch kind, size_t seed = 0) noexcept
    {
        return qHash(int(kind.m_value), seed);
    }

private:
    Value m_value;
};
