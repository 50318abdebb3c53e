/*
 * Builds both kinds of selection on one optional id, whose absence alone means mostAtRisk().
 */
#include "Shared/BudgetSelection.h"

BudgetSelection::BudgetSelection(const std::optional<QString> &budgetId)
    : m_budgetId(budgetId)
{ }

BudgetSelection BudgetSelection::mostAtRisk()
{
    return BudgetSelection(std::nullopt);
}

BudgetSelection BudgetSelection::budget(const QString &id)
{
    return BudgetSelection(id);
}
