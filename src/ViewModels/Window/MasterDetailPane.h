// The rules of the two-column pane in which screens show a collection beside the detail of one
// member: which item counts as selected and how wide the list stands. The pane owns no data and
// never writes its fallback back into the caller's selection, so that a selected item that
// disappears and comes back is selected again.
#pragma once

#include <QVariant>
#include <QVariantList>

#include <optional>

class MasterDetailPane
{
public:
    // The item whose identifier equals `selectedID`; when none does, the first item; none only
    // when there are no items.
    static std::optional<qsizetype> selectedIndex(const QVariantList &ids,
                                                  const QVariant &selectedID);

    // The inspector narrows the list so that the detail keeps its room.
    static double listWidth(bool inspectorOpen) { return inspectorOpen ? 300 : 380; }
    // What the detail counts as taken beside it: the list and the divider.
    static double listBesideDetail(bool inspectorOpen) { return listWidth(inspectorOpen) + 1; }
};
