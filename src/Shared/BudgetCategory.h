// The fixed spending categories that budgets, goals, plans and shared budgets are made of. The
// English display name is also the value exchanged with the service and the category filter.
#pragma once

#include "Shared/Palette.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

class BudgetCategory
{
public:
    enum Value {
        housing,
        groceries,
        transport,
        utilities,
        health,
        dining,
        entertainment,
        shopping,
        travel,
        fitness,
        savings,
        investments,
        bills,
        family,
        work,
        miscellaneous,
    };

    constexpr BudgetCategory(Value value)
        : m_value(value)
    { }

    // Every case, in declaration order.
    static QList<BudgetCategory> allCases();
    // Exact, case-sensitive display name: "Groceries", "Bills & Fees".
    static std::optional<BudgetCategory> fromRawValue(QStringView rawValue);
    // The category of a free label (a merchant category, a suggestion's text): the first display
    // name equal to it regardless of case, else the first keyword found anywhere in it. Keywords
    // match inside words and are tried in a fixed order, so "coffee shop" (which holds "fee") is
    // bills and "Uber Eats" is transport. None for no label, an empty one, or no match.
    static std::optional<BudgetCategory> matching(const std::optional<QString> &label);
    // Savings and investments: they set money aside rather than spend it.
    static const QSet<BudgetCategory> &nonSpendingCases();
    // Every other case, in declaration order: the choices of budget forms and pickers.
    static QList<BudgetCategory> spendingCases();

    constexpr Value value() const { return m_value; }
    // The English display name.
    QString rawValue() const;
    // The name of the category's symbol ("house.fill"), which the interface kit's symbol table
    // turns into a glyph.
    QString symbolName() const;
    QColor color(Palette::ColorScheme scheme) const;

    friend constexpr bool operator==(BudgetCategory, BudgetCategory) = default;
    friend size_t qHash(BudgetCategory category, size_t seed = 0) noexcept
    {
        return qHash(static_cast<int>(category.m_value), seed);
    }

private:
    Value m_value;
};
