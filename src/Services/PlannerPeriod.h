// The length of the periods the pay-period planner plans by.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class PlannerPeriod
{
public:
    enum Value { weekly, fortnightly, monthly };

    constexpr PlannerPeriod(Value value)
        : m_value(value)
    { }

    // Every case, in declaration order.
    static QList<PlannerPeriod> allCases();
    // Exact, case-sensitive: "weekly", "fortnightly" or "monthly".
    static std::optional<PlannerPeriod> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(PlannerPeriod, PlannerPeriod) = default;

private:
    Value m_value;
};
