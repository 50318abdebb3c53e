#include "Views/Components/SquareAtLeast.h"

#include <algorithm>

SquareAtLeast::SquareAtLeast(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void SquareAtLeast::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void SquareAtLeast::itemChange(ItemChange change, const ItemChangeData &data)
{
    switch (change) {
    case ItemChildAddedChange:
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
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

void SquareAtLeast::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void SquareAtLeast::updatePolish()
{
    const QList<QQuickItem *> children = childItems();
    if (children.isEmpty()) {
        setImplicitSize(0, 0);
        return;
    }
    QQuickItem *content = children.first();
    // The width goes to the child first: how tall it needs to be depends on it (wrapped text).
    // Its implicit height follows at once or on a later pass, which lands here again.
    const qreal cardWidth = widthValid() ? width() : content->implicitWidth();
    content->setPosition({0, 0});
    content->setWidth(cardWidth);
    setImplicitSize(content->implicitWidth(), std::max(content->implicitHeight(), cardWidth));
    content->setHeight(height());
}
