// Which budget the budgets widget shows: one the user chose, or the leading ones of the summary.
#pragma once

#include <QString>

#include <optional>

class BudgetSelection
{
public:
    // No budget in particular: the summary's own order decides.
    static BudgetSelection mostAtRisk();
    static BudgetSelection budget(const QString &id);

    // The chosen budget's id; none for mostAtRisk().
    const std::optional<QString> &budgetId() const { return m_budgetId; }

    friend bool operator==(const BudgetSelection &, const BudgetSelection &) = default;

private:
    explicit BudgetSelection(const std::optional<QString> &budgetId);

    std::optional<QString> m_budgetId;
};
