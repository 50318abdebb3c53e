// An invisible item that reports the content width of the window it stands in to the shared
// SidebarState: the window is attached when the item enters it, and every width it takes
// afterwards is noted. Place one in the background of a window's content.
#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqml.h>

class WindowWidthObserver : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WindowWidthObserver(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void observe(QQuickWindow *window);

    QMetaObject::Connection m_widthConnection;
};
