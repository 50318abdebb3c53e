#include "ViewModels/Window/MasterDetailPane.h"

std::optional<qsizetype> MasterDetailPane::selectedIndex(const QVariantList &ids,
                                                         const QVariant &selectedID)
{
    if (ids.isEmpty())
        return std::nullopt;
    if (selectedID.isValid() && !selectedID.isNull()) {
        if (const qsizetype index = ids.indexOf(selectedID); index >= 0)
            return index;
    }
    return 0;
}
