// Places a window that serves the main window, as desktops place a preferences dialog: centred
// over the main window as it first shows (over the primary screen's usable area while the main
// window is closed), then kept inside the usable area of a screen, decorations included, each
// time it shows or its size follows its content. Where the user moves it is left alone.
//
// Wayland does not let a client place its windows: there only the size is fitted.
//
// Main thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWindow>

#include <optional>

// The frame, in the desktop's coordinates (y grows downward), of a window of `size` about to
// show: centred over `over` (the main window's frame; without one, the first of the usable areas,
// the primary screen's), then fitted into the usable areas as fittedWindowFrame() does. With no
// screens, centred over `over` or at the origin.
QRectF placedDialogFrame(const QSizeF &size, const std::optional<QRectF> &over,
                         const QList<QRectF> &visibleFrames);

class DialogPlacement : public QObject
{
    Q_OBJECT

public:
    // Places `dialog`, not yet shown, over `mainWindow` (none or hidden: over the primary
    // screen), and keeps it inside the screens from then on. A child of the dialog.
    DialogPlacement(QWindow *dialog, const QWindow *mainWindow);

private:
    QPointer<QWindow> m_dialog;
};
