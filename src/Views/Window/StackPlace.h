// What a navigation stack (any StackView) attaches to an item standing in it: its place on the
// stack (StackView.index, status) and the signal that it was taken off (removed). Qt Quick
// Controls keep the StackView class to themselves: it is known by its name in the class chain of
// the stack, and what it attaches through the QML type system.
#pragma once

class QObject;
class QQuickItem;

namespace StackPlace {

// What `stack` attaches to `item`, made now if it was not yet; null when `stack` is no StackView.
QObject *of(QQuickItem *item, const QObject *stack);

} // namespace StackPlace
