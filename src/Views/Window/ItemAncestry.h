// The walk up an item's parents that the views make to find where an item stands: the item
// itself, then each item holding it, up to the window's root. QML hands the test of what it is
// looking for; the walk is written once, here.
#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqml.h>

class QQuickItem;

class ItemAncestry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `item`, or the nearest item holding it, for which `test` answers true; null when none
    // does, or for no item. A test that is not a function finds nothing.
    Q_INVOKABLE QQuickItem *nearest(QQuickItem *item, const QJSValue &test) const;
    // Whether `item` is `outer` or stands inside it.
    Q_INVOKABLE bool encloses(QQuickItem *outer, QQuickItem *item) const;
};
