// Brings an item that has just appeared into view for the person who made it appear, as a form
// does with its refusal of what was typed. It happens at the event loop's next turn, once what
// made the item appear has run its course; the layouts around the item are then settled, since a
// layout places what it shows only when it is next polished, and each scrolling view around the
// item scrolls as little as shows it (KeyboardFocus::bringIntoView). An item gone or hidden by
// then is left alone.
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ScrollReveal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static void reveal(QQuickItem *item);
};
