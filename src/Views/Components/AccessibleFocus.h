// Where a screen reader hears the focus stand inside a view that keeps the keyboard itself: a
// table the arrows move through keeps the focus while its chosen row changes, as item views do,
// so the reader is told of the row that became current, and says it.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

class AccessibleFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Tells an attached screen reader that the focus now stands on `item`, an accessible part of
    // the view that has the keyboard; nothing when no reader is attached or `item` is not in the
    // accessibility tree.
    Q_INVOKABLE static void moveTo(QQuickItem *item);
};
