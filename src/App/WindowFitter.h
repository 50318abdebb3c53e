// Keeps the main window inside the usable area of a screen: when it is shown and whenever the
// screens change (one added or removed, a panel grown, a resolution changed), so a window last
// placed on a monitor that is no longer there does not open out of reach. Moving or resizing
// the window by hand is left alone, and so is a full-screen window.
//
// Wayland does not let a client place its windows: there only the size is fitted to the window's
// screen.
//
// Main thread only.
#pragma once

#include "ViewModels/App/MacAppState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWindow>

#include <chrono>
#include <memory>

class QScreen;

// The frame the window should have, in the desktop's coordinates (y grows downward): `window`
// as it is when it lies wholly inside the usable area of its screen, else shrunk only as far as
// that area requires and moved the shortest way back inside. The screen is the one holding the
// largest part of the window (the earlier one on a tie), or the first one, the primary, when the
// window lies on none. With no screens, the window is returned unchanged.
QRectF fittedWindowFrame(const QRectF &window, const QList<QRectF> &visibleFrames);

// Moves and shrinks `window`, decorations included, as fittedWindowFrame() says for today's
// screens (on Wayland, only shrinks it to its screen). Nothing while it is hidden or full-screen.
void fitWindowIntoScreens(QWindow &window);

class WindowFitter : public QObject
{
    Q_OBJECT

public:
    // Lets the window finish appearing before it is measured.
    static constexpr std::chrono::milliseconds delayAfterShow {300};

    // Makes `window` the state's main window and fits it from then on. A child of the window.
    explicit WindowFitter(QWindow *window,
                          const std::shared_ptr<MacAppState> &state = MacAppState::shared());

    // Fits the window now (nothing while it is hidden or full-screen).
    void fit();

private:
    void watchScreen(QScreen *screen);

    QPointer<QWindow> m_window;
};
