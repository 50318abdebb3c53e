#include "ViewModels/Transactions/FiltersSheetSlot.h"

#include "ViewModels/CppOwnership.h"

FiltersSheetSlot::Change FiltersSheetSlot::setShown(
        bool show, const std::function<TransactionFiltersSheetModel::Dependencies()> &dependencies)
{
    if (m_isShown == show)
        return Change::none;
    m_isShown = show;
    if (!show) {
        m_model->disappear();
        return Change::closed;
    }
    if (m_model)
        m_model->deleteLater();
    m_model = keptByCpp(new TransactionFiltersSheetModel(dependencies(), m_owner));
    return Change::opened;
}
