/*
 * Gives each opening of a sheet a fresh model: open() returns null until close() clears the shown
 * flag, and a closed model stays readable until the next open() replaces it.
 */
#include "ViewModels/Transactions/FiltersSheetSlot.h"

#include "ViewModels/CppOwnership.h"

#include <utility>

TransactionFiltersSheetModel *FiltersSheetSlot::open(
        const std::function<TransactionFiltersSheetModel::Dependencies()> &dependencies)
{
    if (m_isShown)
        return nullptr;
    m_isShown = true;
    if (m_model)
        m_model->deleteLater();
    m_model = keptByCpp(new TransactionFiltersSheetModel(dependencies(), m_owner));
    return m_model;
}

void FiltersSheetSlot::close()
{
    if (!std::exchange(m_isShown, false))
        return;
    m_model->disappear();
}
