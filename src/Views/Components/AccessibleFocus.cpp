#include "Views/Components/AccessibleFocus.h"

#include <QAccessible>
#include <QQuickItem>

void AccessibleFocus::moveTo(QQuickItem *item)
{
    if (!item || !QAccessible::isActive() || !QAccessible::queryAccessibleInterface(item))
        return;
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
