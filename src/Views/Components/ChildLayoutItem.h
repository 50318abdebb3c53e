// The base of containers that place their child items themselves (the flow, masonry and
// square-tile layouts): a layout pass (updatePolish) is asked for whenever a child comes or
// goes, a child's implicit size or its own visibility changes, or the container's width changes.
// Qt runs one pass before the next frame, however many changes asked for it. A pass lays each
// child out as it stands before placing it (layOutAsItStands), and holds no child it did not see
// come: one that goes during the pass is passed over.
//
// A child takes a place by its own visibility (isShown), not by that of the items around it: a
// screen hidden while another section shows, and shown again, keeps its arrangement, and its
// showing asks no pass.
#pragma once

#include <QHash>
#include <QQuickItem>

class ChildLayoutItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ChildLayoutItem(QQuickItem *parent = nullptr);
    ~ChildLayoutItem() override;

protected:
    // Brings `child` up to date before it is measured, moved or resized, when it has a layout pass
    // of its own pending. A Qt Quick layout takes in the items it lays out, and its implicit size,
    // only at its own polish; until then it holds the items it had, some perhaps deleted since,
    // and moving or resizing it lays those out. A child with no pass pending is left alone: a Qt
    // layout laid out again from inside this pass, over and over as this pass is asked for again,
    // takes the changes of its own rows' sizes for a polish loop and stops laying itself out.
    //
    // First, a Qt Quick layout inside another one that changed while the one around it was still
    // being built (an asynchronous Loader builds a card a piece at a time, the outer layout
    // last) is handed to that one again: Qt 6.4 drops the news, leaves the inner layout marked
    // as changed, and from then on the inner one passes none of its later changes up, so the
    // card keeps the height it had when its rows were still to come.
    static void layOutAsItStands(QQuickItem *child);
    // Whether the child is shown as far as it is concerned, however hidden an item around it is.
    static bool isShown(const QQuickItem *child);

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    // A child's visibility changed, its own or that of an item around it.
    void childVisibilityChanged(QQuickItem *child);

    // Each child's isShown() as the last pass was asked with.
    QHash<const QQuickItem *, bool> m_shown;
};
