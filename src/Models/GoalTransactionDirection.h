// Which of a goal's transactions to list: those that paid into it, or every one.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class GoalTransactionDirection
{
public:
    enum Value { moneyIn, all };

    constexpr GoalTransactionDirection(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "in" or "all"; any other text gives none.
    static std::optional<GoalTransactionDirection> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    // The "direction" the service filters by.
    QString rawValue() const;

    friend constexpr bool operator==(GoalTransactionDirection, GoalTransactionDirection) = default;

private:
    Value m_value;
};
