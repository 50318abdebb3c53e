// What the signed-in user may do with a shared budget. The service names one kind of access
// today; it is read from any text so that a kind a newer service adds still opens the budget.
#pragma once

#include <QHashFunctions>
#include <QString>

class Decoder;

class SharedBudgetAccess
{
public:
    enum Value { full };

    constexpr SharedBudgetAccess(Value value)
        : m_value(value)
    { }

    // Any JSON string reads as full; a value that is not a string still fails the decode.
    static SharedBudgetAccess decode(const Decoder &decoder);

    constexpr Value value() const { return m_value; }
    // "full"
    QString rawValue() const;

    friend constexpr bool operator==(SharedBudgetAccess, SharedBudgetAccess) = default;
    friend size_t qHash(SharedBudgetAccess access, size_t seed = 0) noexcept
    {
        return qHash(int(access.m_value), seed);
    }

private:
    Value m_value;
};
