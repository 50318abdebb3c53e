/*
 * Computes the frame that brings a window inside one screen's usable area, and applies it. A fit
 * runs a short delay after the window is shown, and at once when a screen is added, removed or
 * changes its usable area. Each fit reads the window and the screens afresh, so no geometry is
 * kept between runs. The choice of screen and the arithmetic work on plain rectangles, apart from
 * the calls that touch the window.
 */
#include "App/WindowFitter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

qreal overlapArea(const QRectF &first, const QRectF &second)
{
    const QRectF overlap = first.intersected(second);
    return overlap.isEmpty() ? 0 : overlap.width() * overlap.height();
}

// `visibleFrames` must not be empty, since its first entry is the starting candidate;
// fittedWindowFrame() checks this beforehand.
QRectF targetFrame(const QRectF &window, const QList<QRectF> &visibleFrames)
{
    const QRectF *best = &visibleFrames.first();
    qreal bestArea = overlapArea(*best, window);
    for (const QRectF &frame : visibleFrames) {
        const qreal area = overlapArea(frame, window);
        if (area > bestArea) {
            best = &frame;
            bestArea = area;
        }
    }
    return bestArea > 0 ? *best : visibleFrames.first();
}

bool clientPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(u"wayland"_s);
}

} // namespace

QRectF fittedWindowFrame(const QRectF &window, const QList<QRectF> &visibleFrames)
{
    if (visibleFrames.isEmpty())
        return window;
    const QRectF target = targetFrame(window, visibleFrames);
    const qreal width = std::min(window.width(), target.width());
    const qreal height = std::min(window.height(), target.height());
    // The size is cut first, so the right-hand limit never falls left of the area. On an area from
    // 0 to 1920, a window 800 wide at 1800 moves to 1120, and one at -50 moves to 0.
    const qreal x = std::min(target.right() - width, std::max(target.left(), window.left()));
    const qreal y = std::min(target.bottom() - height, std::max(target.top(), window.top()));
    return {x, y, width, height};
}

WindowFitter::WindowFitter(QWindow *window, const std::shared_ptr<MacAppState> &state)
    : QObject(window)
    , m_window(window)
{
    state->setMainWindow(window);
    const auto fitSoon = [this] {
        QTimer::singleShot(delayAfterShow, this, &WindowFitter::fit);
    };
    connect(window, &QWindow::visibleChanged, this, [fitSoon](bool visible) {
        if (visible)
            fitSoon();
    });
    // A window already on screen sends no visibleChanged for it, so its first fit is asked for
    // here.
    if (window->isVisible())
        fitSoon();

    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchScreen(screen);
        fit();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &WindowFitter::fit);
}

void WindowFitter::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::availableGeometryChanged, this, &WindowFitter::fit);
}

void fitWindowIntoScreens(QWindow &window)
{
    if (!window.isVisible() || window.windowStates().testFlag(Qt::WindowFullScreen))
        return;
    const QMargins decoration = window.frameMargins();
    if (!clientPlacesWindows()) {
        const QScreen *screen = window.screen();
        if (!screen)
            return;
        // The window's size leaves out its decorations, so they come off the usable area first:
        // 1080 high with a 30 title bar leaves 1050.
        const QRect usable = screen->availableGeometry().marginsRemoved(decoration);
        const QSize size = window.size().boundedTo(usable.size());
        if (size != window.size())
            window.resize(size);
        return;
    }
    QList<QRectF> visibleFrames;
    for (const QScreen *screen : QGuiApplication::screens())
        visibleFrames.append(screen->availableGeometry());
    const QRectF frame = window.frameGeometry();
    const QRectF fitted = fittedWindowFrame(frame, visibleFrames);
    // The frame was fitted with its decorations, while setGeometry() takes the area within them,
    // so the margins are taken off again.
    if (fitted != frame)
        window.setGeometry(fitted.toRect().marginsRemoved(decoration));
}

void WindowFitter::fit()
{
    if (m_window)
        fitWindowIntoScreens(*m_window);
}
