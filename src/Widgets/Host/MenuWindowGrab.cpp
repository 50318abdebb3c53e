#include "Widgets/Host/MenuWindowGrab.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>

MenuWindowGrab::MenuWindowGrab(QQuickWindow &window, QObject &menu)
    : QObject(&window)
    , m_window(window)
    , m_menu(menu)
{
    connect(&m_window, &QWindow::visibleChanged, this, &MenuWindowGrab::shownChanged);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MenuWindowGrab::focusMoved);
}

void MenuWindowGrab::shownChanged(bool shown)
{
    // The host's events are watched only while the menu shows.
    if (shown) {
        qGuiApp->installEventFilter(this);
        return;
    }
    qGuiApp->removeEventFilter(this);
    m_window.setKeyboardGrabEnabled(false);
    m_window.setMouseGrabEnabled(false);
}

void MenuWindowGrab::focusMoved(QWindow *focused)
{
    // The widget keeps the keyboard where the menu's window cannot take it.
    if (m_window.isVisible() && focused != &m_window && focused != m_window.transientParent())
        close();
}

bool MenuWindowGrab::eventFilter(QObject *watched, QEvent *event)
{
    // A window is grabbed only once it is on the screen.
    if (watched == &m_window && event->type() == QEvent::Expose && m_window.isExposed()) {
        m_window.setKeyboardGrabEnabled(true);
        m_window.setMouseGrabEnabled(true);
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress || !watched->isWindowType())
        return false;
    const auto *press = static_cast<const QMouseEvent *>(event);
    if (watched == &m_window) {
        if (QRectF(QPointF(), m_window.size()).contains(press->position()))
            return false;
        // Beyond the menu: the press only takes the menu away, as it does a desktop's menus.
        close();
        return true;
    }
    close();
    return false;
}

void MenuWindowGrab::close()
{
    QMetaObject::invokeMethod(&m_menu, "close");
}
