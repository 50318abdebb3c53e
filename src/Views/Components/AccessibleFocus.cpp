/*
 * Hands the item straight to the shared keyboard-focus code, keeping no state.
 */
#include "Views/Components/AccessibleFocus.h"

#include "Shared/Keyboard/KeyboardFocus.h"

void AccessibleFocus::moveTo(QQuickItem *item)
{
    KeyboardFocus::announceFocusOn(item);
}
