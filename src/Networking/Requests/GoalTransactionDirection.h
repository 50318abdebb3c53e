// Which of a goal's transactions to list: those that paid into it, or every one.
#pragma once

#include <QList>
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

    // Every case, in the order the filter offers them.
    static QList<GoalTransactionDirection> allCases();
    // Exact, case-sensitive: "in" or "all"; any other text gives none.
    static std::optional<GoalTransactionDirection> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    // The "direction" the service filters by.
    QString rawValue() const;
    // The filter's label in the application's language: "Money in" or "All".
    QString title() const;

    friend constexpr bool operator==(GoalTransactionDirection, GoalTransactionDirection) = default;

private:
    Value m_value;
};
