#include "Views/Components/ScrollReveal.h"

#include "Shared/Keyboard/KeyboardFocus.h"

#include <QTimer>

namespace {

// The item's own size comes from what it holds, so its layouts go first, the innermost first.
void settleWithin(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems())
        settleWithin(child);
    item->ensurePolished();
}

} // namespace

void ScrollReveal::reveal(QQuickItem *item)
{
    if (!item)
        return;
    // The item is the timer's context: one that goes before the turn is not reached.
    QTimer::singleShot(0, item, [item] {
        if (!item->isVisible())
            return;
        settleWithin(item);
        // Each layout around the item places it among its neighbours, and its own size feeds the
        // layout around it: inside out.
        for (QQuickItem *around = item->parentItem(); around; around = around->parentItem())
            around->ensurePolished();
        KeyboardFocus::bringIntoView(item);
    });
}
