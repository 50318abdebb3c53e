// The main window's frame: the product's name, its size and its surface colour, and whether it is
// open. It is made and shown before the views exist, so that the launch shows a window at once;
// MainWindowView fills it once the views have loaded.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class MainWindow : public QQuickWindow
{
    Q_OBJECT
    QML_ELEMENT
    // Where the screens of this window present their sheets; set by the view that fills it.
    Q_PROPERTY(QQuickItem *sheetHost READ sheetHost WRITE setSheetHost NOTIFY sheetHostChanged)
    // The menu bar over the content; the window's minimum height grows by it.
    Q_PROPERTY(qreal menuBarHeight READ menuBarHeight WRITE setMenuBarHeight NOTIFY
                       menuBarHeightChanged)

public:
    // The smallest content the screens are laid out for; the menu bar comes on top of it.
    static constexpr QSize minimumContentSize {720, 560};

    explicit MainWindow(QWindow *parent = nullptr);

    QQuickItem *sheetHost() const { return m_sheetHost; }
    void setSheetHost(QQuickItem *host);
    qreal menuBarHeight() const { return m_menuBarHeight; }
    void setMenuBarHeight(qreal height);

Q_SIGNALS:
    void sheetHostChanged();
    void menuBarHeightChanged();

private:
    void followTheme();

    QPointer<QQuickItem> m_sheetHost;
    qreal m_menuBarHeight = 0;
};
