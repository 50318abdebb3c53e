// How a shared budget's limit is divided among its members: the same percent for everyone, or a
// percent the owner chooses per member.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

class SharedBudgetSplitMode
{
public:
    enum Value { equal, custom };

    constexpr SharedBudgetSplitMode(Value value)
        : m_value(value)
    { }

    // Exact, case-sensitive: "equal" or "custom".
    static std::optional<SharedBudgetSplitMode> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(SharedBudgetSplitMode, SharedBudgetSplitMode) = default;

private:
    Value m_value;
};
