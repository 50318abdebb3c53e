// One layer of a window: its content, or one sheet over it. Only the top layer takes pointer
// input: while a sheet of the window stands over the layer (WindowLayout.isCovered), no press,
// release, hover or wheel reaches anything inside it, though it still draws.
//
// An item that takes every click laid over the layer would not do: Qt Quick hands a press to the
// pointer handlers (a TapArea's TapHandler, a DragHandler) of every item under the point, also
// beneath an item that accepted it, and they act on the release. So a covered layer leaves
// delivery altogether: Qt Quick looks for targets inside an item that clips only where that item
// contains the point, and a covered layer contains none.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

class WindowLayout;

class WindowLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WindowLayer(QQuickItem *parent = nullptr);

    bool contains(const QPointF &point) const override;

protected:
    void componentComplete() override;

private:
    QPointer<WindowLayout> m_layout;
};
