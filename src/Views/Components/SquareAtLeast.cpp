#include "Views/Components/SquareAtLeast.h"

#include <algorithm>

SquareAtLeast::SquareAtLeast(QQuickItem *parent)
    : ChildLayoutItem(parent)
{ }

void SquareAtLeast::updatePolish()
{
    const QList<QQuickItem *> children = childItems();
    if (children.isEmpty()) {
        setImplicitSize(0, 0);
        return;
    }
    QQuickItem *content = children.first();
    layOutAsItStands(content);
    // The width goes to the child first: how tall it needs to be depends on it (wrapped text).
    // Its implicit height follows at once or on a later pass, which lands here again.
    const qreal cardWidth = widthValid() ? width() : content->implicitWidth();
    content->setPosition({0, 0});
    content->setWidth(cardWidth);
    setImplicitSize(content->implicitWidth(), std::max(content->implicitHeight(), cardWidth));
    content->setHeight(height());
}
