// The rules of the two-column pane in which screens show a collection beside the detail of one
// member: which item counts as selected and how wide the list stands. The pane owns no data and
// never writes its fallback back into the caller's selection, so that a selected item that
// disappears and comes back is selected again.
#pragma once

#include <QString>
#include <QStringList>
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
    // The identifier of the item the detail shows, by the same rule; empty when there are none.
    static QString shownID(const QStringList &ids, const QString &selectedID);

    static constexpr double minimumListWidth = 240;
    static constexpr double minimumDetailWidth = 360;

    // The inspector beside the pane narrows the list so that the detail keeps its room, and so
    // does a narrow pane, down to minimumListWidth, before the detail gets less than
    // minimumDetailWidth. An inspector standing over the pane's right part (`coveredWidth`)
    // leaves it the part it does not cover; where that holds no list beside such a detail, the
    // detail stands there alone and the list width is 0. A pane not yet laid out (width 0)
    // counts as wide.
    static double listWidth(bool inspectorOpen, double paneWidth, double coveredWidth);
    // What the detail counts as taken beside it: the list and the divider, or nothing.
    static double listBesideDetail(bool inspectorOpen, double paneWidth, double coveredWidth)
    {
        const double list = listWidth(inspectorOpen, paneWidth, coveredWidth);
        return list > 0 ? list + 1 : 0;
    }
};
