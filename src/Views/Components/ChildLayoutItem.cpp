#include "Views/Components/ChildLayoutItem.h"

#include <QtQuickLayouts/private/qquicklayout_p.h>
#include <private/qquickitem_p.h>

namespace {

// Hands each Qt Quick layout inside `item` whose change the layout around it never took in to
// that layout again, the innermost first.
void passUnheardChangesUp(QQuickItem *item)
{
    // A hidden layout is taken in again as it shows.
    if (!item->isVisible())
        return;
    for (QQuickItem *child : item->childItems())
        passUnheardChangesUp(child);
    auto *layout = qobject_cast<QQuickLayout *>(item);
    auto *around = qobject_cast<QQuickLayout *>(item->parentItem());
    if (layout && around && layout->invalidated() && !around->invalidated())
        around->invalidate(layout);
}

} // namespace

ChildLayoutItem::ChildLayoutItem(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void ChildLayoutItem::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void ChildLayoutItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    switch (change) {
    case ItemChildAddedChange:
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
        break;
    case ItemChildRemovedChange:
        disconnect(data.item, nullptr, this, nullptr);
        polish();
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, data);
}

void ChildLayoutItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void ChildLayoutItem::layOutAsItStands(QQuickItem *child)
{
    passUnheardChangesUp(child);
    if (QQuickItemPrivate::get(child)->polishScheduled)
        child->ensurePolished();
}
