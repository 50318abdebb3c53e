/*
 * Works out a list-and-detail pane's selection and list width from the arguments alone, keeping no
 * state between calls.
 */
#include "ViewModels/Window/MasterDetailPane.h"

#include <algorithm>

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

QString MasterDetailPane::shownID(const QStringList &ids, const QString &selectedID)
{
    const auto shown = selectedIndex(QVariantList(ids.cbegin(), ids.cend()), selectedID);
    return shown ? ids.at(*shown) : QString();
}

double MasterDetailPane::listWidth(bool inspectorOpen, double paneWidth, double coveredWidth)
{
    const double widest = inspectorOpen ? 300 : 380;
    if (paneWidth <= 0)
        return widest;
    const double shown = paneWidth - coveredWidth;
    // The 1 is the divider: a pane of 700 with 200 covered shows 500, which leaves the detail 259,
    // under 360, so the list goes.
    if (coveredWidth > 0 && shown - 1 - minimumListWidth < minimumDetailWidth)
        return 0;
    // An uncovered pane of 700 gives 339; one of 500 would give 139 and is raised to 240.
    return std::clamp(shown - 1 - minimumDetailWidth, minimumListWidth, widest);
}
