// A menu that stands in a window of its own, as a placed widget's does, closes as a desktop's
// menus close: on Escape, on a press anywhere outside it and when the keyboard goes to another
// window. Such a window is a pop-up that no window manager activates and that, without one, is
// not given the keyboard either, so while it shows it holds the pointer and the keyboard itself:
// Escape then reaches the menu, and a press outside reaches its window at a point beyond its
// bounds. Where the platform grants no grab, a press in another of the host's windows closes it.
#pragma once

#include <QObject>

class QQuickWindow;
class QWindow;

class MenuWindowGrab : public QObject
{
    Q_OBJECT

public:
    // `menu` is the Qt Quick Controls menu drawn in `window`; this lives as the window's child.
    MenuWindowGrab(QQuickWindow &window, QObject &menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shownChanged(bool shown);
    void focusMoved(QWindow *focused);
    void close();

    QQuickWindow &m_window;
    QObject &m_menu;
};
