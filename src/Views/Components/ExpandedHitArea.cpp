/*
 * Tests points against an item's rectangle grown by two margins. The item's size is read at each
 * test, so a resize needs no notice here.
 */
#include "Views/Components/ExpandedHitArea.h"

#include <QRectF>

void ExpandedHitArea::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    m_item = item;
    Q_EMIT itemChanged();
}

void ExpandedHitArea::setHorizontalMargin(qreal margin)
{
    if (qFuzzyCompare(m_horizontalMargin, margin))
        return;
    m_horizontalMargin = margin;
    Q_EMIT marginsChanged();
}

void ExpandedHitArea::setVerticalMargin(qreal margin)
{
    if (qFuzzyCompare(m_verticalMargin, margin))
        return;
    m_verticalMargin = margin;
    Q_EMIT marginsChanged();
}

bool ExpandedHitArea::contains(const QPointF &point) const
{
    // The QPointer turns null when the item is destroyed, so that case ends here too.
    if (!m_item)
        return false;
    // A 40 by 20 item with margins 8 and 4 accepts x from -8 to 48 and y from -4 to 24.
    const QRectF area = QRectF(0, 0, m_item->width(), m_item->height())
                                .adjusted(-m_horizontalMargin, -m_verticalMargin,
                                          m_horizontalMargin, m_verticalMargin);
    return point.x() >= area.left() && point.x() <= area.right() && point.y() >= area.top()
            && point.y() <= area.bottom();
}
