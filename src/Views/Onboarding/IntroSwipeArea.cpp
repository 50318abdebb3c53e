#include "Views/Onboarding/IntroSwipeArea.h"

#include <QQuickWindow>

IntroSwipeArea::IntroSwipeArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(&m_catcher, &IntroSwipeCatcher::stepped, this, &IntroSwipeArea::stepped);
}

void IntroSwipeArea::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Follows the item from window to window, and lets go when it leaves the scene.
    if (change == ItemSceneChange)
        m_catcher.setWindow(value.window);
    QQuickItem::itemChange(change, value);
}
