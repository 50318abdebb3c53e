#include "Views/Components/ChildLayoutItem.h"

#include <QtQuickLayouts/private/qquicklayout_p.h>
#include <private/qquickitem_p.h>

#include <utility>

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

ChildLayoutItem::~ChildLayoutItem()
{
    // The children hide as Qt's part of this end takes them away, after this part has gone.
    for (QQuickItem *child : childItems())
        disconnect(child, nullptr, this, nullptr);
}

void ChildLayoutItem::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void ChildLayoutItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    switch (change) {
    case ItemChildAddedChange: {
        QQuickItem *child = data.item;
        connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(child, &QQuickItem::visibleChanged, this,
                [this, child] { childVisibilityChanged(child); });
        m_shown.insert(child, isShown(child));
        polish();
        break;
    }
    case ItemChildRemovedChange:
        disconnect(data.item, nullptr, this, nullptr);
        m_shown.remove(data.item);
        polish();
        break;
    case ItemVisibleHasChanged:
        // A child hidden or shown while this was hidden did not change its visibility then, nor
        // does it as this shows.
        for (QQuickItem *child : childItems())
            childVisibilityChanged(child);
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

void ChildLayoutItem::childVisibilityChanged(QQuickItem *child)
{
    // Every child of a screen shown again hears of it, and none takes another place.
    const bool shown = isShown(child);
    if (std::exchange(m_shown[child], shown) != shown)
        polish();
}

bool ChildLayoutItem::isShown(const QQuickItem *child)
{
    return QQuickItemPrivate::get(child)->explicitVisible;
}

void ChildLayoutItem::layOutAsItStands(QQuickItem *child)
{
    passUnheardChangesUp(child);
    if (QQuickItemPrivate::get(child)->polishScheduled)
        child->ensurePolished();
}
