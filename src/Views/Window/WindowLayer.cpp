/*
 * Refuses every point while the attached layout reports the layer covered, and otherwise keeps the
 * item's own hit test.
 */
#include "Views/Window/WindowLayer.h"

#include "Views/Window/WindowLayout.h"

WindowLayer::WindowLayer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
}

bool WindowLayer::contains(const QPointF &point) const
{
    // A null m_layout, as before componentComplete, counts as uncovered.
    return !(m_layout && m_layout->isCovered()) && QQuickItem::contains(point);
}

void WindowLayer::componentComplete()
{
    QQuickItem::componentComplete();
    m_layout = qobject_cast<WindowLayout *>(qmlAttachedPropertiesObject<WindowLayout>(this, true));
}
