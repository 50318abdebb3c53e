// Where a challenge leads when the user opens it.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <optional>

class ChallengeDestination
{
public:
    enum Value { home, transactions, spending, goals, moneyMoment, budgets, unknown };

    constexpr ChallengeDestination(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "home", "transactions", "spending", "goals", "money_moment",
    // "budgets" or "unknown".
    static std::optional<ChallengeDestination> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(ChallengeDestination, ChallengeDestination) = default;
    friend size_t qHash(ChallengeDestination destination, size_t seed = 0) noexcept
    {
        return qHash(int(destination.m_value), seed);
    }

private:
    Value m_value;
};
