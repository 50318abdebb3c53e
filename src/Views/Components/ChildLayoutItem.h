// The base of containers that place their child items themselves (the flow, masonry and
// square-tile layouts): a layout pass (updatePolish) is asked for whenever a child comes or
// goes, a child's implicit size or visibility changes, or the container's width changes. Qt
// runs one pass before the next frame, however many changes asked for it. A pass lays each child
// out as it stands before placing it (layOutAsItStands), and holds no child it did not see
// come: one that goes during the pass is passed over.
#pragma once

#include <QQuickItem>

class ChildLayoutItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ChildLayoutItem(QQuickItem *parent = nullptr);

protected:
    // Brings `child` up to date before it is measured, moved or resized. A Qt Quick layout takes
    // in the items it lays out, and its implicit size, only at its own polish; until then it
    // holds the items it had, some perhaps deleted since, and moving or resizing it lays those
    // out. Qt's own layouts bring their child layouts up to date so before they place them.
    static void layOutAsItStands(QQuickItem *child) { child->ensurePolished(); }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
};
