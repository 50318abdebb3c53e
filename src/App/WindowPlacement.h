// Brings the main window back as the user left it: its size, place and maximised state are kept in
// the preferences a moment after they change and when the window closes, and given back before it
// is shown at the next launch. A place on a screen that is gone, or a size beyond today's screens,
// is fitted into them; a size below the window's minimum grows to it. A full-screen or minimised
// window keeps the size, place and maximised state it last had outside those states. Wayland
// does not let a client place its windows: there the size and the maximised state come back.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <chrono>

class UserDefaults;

class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    // x, y, width and height of the window, not maximised, in the desktop's coordinates.
    static inline const QString frameKey = QStringLiteral("mainWindowFrame");
    static inline const QString maximizedKey = QStringLiteral("mainWindowMaximized");
    // A move or a resize by hand is a stream of changes: it is kept once it has come to rest.
    static constexpr std::chrono::milliseconds saveDelay {500};

    // Gives `window`, not yet shown, its kept placement, and keeps it from then on. A child of the
    // window; `defaults` must outlive it.
    WindowPlacement(QWindow *window, UserDefaults *defaults);

    // Keeps the placement the window has now.
    void save();

private:
    void restore();

    QPointer<QWindow> m_window;
    UserDefaults *m_defaults;
    QTimer m_saveSoon;
};
