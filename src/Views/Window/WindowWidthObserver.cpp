#include "Views/Window/WindowWidthObserver.h"

#include "ViewModels/Window/SidebarState.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace {

void noteWidthOf(const QQuickWindow *window)
{
    // A window that has not been given a size yet has no content width to lay out by.
    if (window->width() > 0)
        SidebarState::shared()->noteWidth(window->width());
}

} // namespace

WindowWidthObserver::WindowWidthObserver(QQuickItem *parent)
    : QQuickItem(parent)
{ }

void WindowWidthObserver::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange)
        observe(data.window);
    QQuickItem::itemChange(change, data);
}

void WindowWidthObserver::observe(QQuickWindow *window)
{
    disconnect(m_widthConnection);
    if (!window)
        return;
    SidebarState::shared()->attach(window);
    m_widthConnection
            = connect(window, &QWindow::widthChanged, this, [window] { noteWidthOf(window); });
    // The window may still be settling its first geometry; its width is read once that is done.
    QTimer::singleShot(0, this, [window = QPointer(window)] {
        if (window)
            noteWidthOf(window);
    });
}
