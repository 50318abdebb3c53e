// A member's place in a shared budget: the one owner, or one of the members.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

class SharedBudgetRole
{
public:
    enum Value { owner, member };

    constexpr SharedBudgetRole(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "owner" or "member".
    static std::optional<SharedBudgetRole> fromRawValue(QStringView rawValue);
    // A JSON string holding one of the raw values; any other text fails the decode.
    static SharedBudgetRole decode(const Decoder &decoder);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(SharedBudgetRole, SharedBudgetRole) = default;
    friend size_t qHash(SharedBudgetRole role, size_t seed = 0) noexcept
    {
        return qHash(int(role.m_value), seed);
    }

private:
    Value m_value;
};
