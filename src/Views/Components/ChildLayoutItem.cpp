#include "Views/Components/ChildLayoutItem.h"

#include <private/qquickitem_p.h>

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
    if (QQuickItemPrivate::get(child)->polishScheduled)
        child->ensurePolished();
}
