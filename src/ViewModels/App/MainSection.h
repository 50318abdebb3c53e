// The sections of the signed-in main window, numbered as the sidebar lists them.
#pragma once

#include <QList>
#include <QObject>

#include <optional>

class MainSection
{
    Q_GADGET
    Q_PROPERTY(int rawValue READ rawValue CONSTANT)

public:
    enum Value { home = 0, budgets = 1, plan = 2, insights = 3, you = 4 };
    Q_ENUM(Value)

    constexpr MainSection(Value value = home)
        : m_value(value)
    { }

    // Every section, in raw-value order.
    static QList<MainSection> allCases();
    // None for any number that names no section.
    static std::optional<MainSection> fromRawValue(int rawValue);

    constexpr Value value() const { return m_value; }
    constexpr int rawValue() const { return m_value; }

    friend constexpr bool operator==(MainSection, MainSection) = default;

private:
    Value m_value;
};
