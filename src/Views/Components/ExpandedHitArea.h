// A hit area that reaches past the edges of a small control, so that a click near a short link
// still lands, while the control takes no more room in its layout than its label. Set as the
// control's containmentMask.
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ExpandedHitArea : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(qreal horizontalMargin READ horizontalMargin WRITE setHorizontalMargin NOTIFY
                       marginsChanged)
    Q_PROPERTY(
            qreal verticalMargin READ verticalMargin WRITE setVerticalMargin NOTIFY marginsChanged)

public:
    using QObject::QObject;

    // The control whose bounds the area grows from.
    QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);
    // How far the area reaches past the left and right edges, and past the top and bottom.
    qreal horizontalMargin() const { return m_horizontalMargin; }
    void setHorizontalMargin(qreal margin);
    qreal verticalMargin() const { return m_verticalMargin; }
    void setVerticalMargin(qreal margin);

    // Whether `point`, in the item's coordinates, lies in the area (edges included). Nothing lies
    // in the area of no item.
    Q_INVOKABLE bool contains(const QPointF &point) const;

Q_SIGNALS:
    void itemChanged();
    void marginsChanged();

private:
    QPointer<QQuickItem> m_item;
    qreal m_horizontalMargin = 0;
    qreal m_verticalMargin = 0;
};
