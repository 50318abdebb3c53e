// The pages of the intro pitch, as analytics names them in "page".
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class IntroPage
{
public:
    enum Value { safeToSpend, sharedBudgets, tags, budgets, goals };

    constexpr IntroPage(Value value)
        : m_value(value)
    { }

    static QList<IntroPage> allCases();
    // Exact: "safe_to_spend", "shared_budgets", "tags", "budgets" or "goals".
    static std::optional<IntroPage> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(IntroPage, IntroPage) = default;

private:
    Value m_value;
};
