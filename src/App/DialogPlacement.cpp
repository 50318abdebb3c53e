/*
 * Computes a dialog's first position from the main window or the screens, then refits the dialog
 * through signal handlers whenever it shows or changes size.
 */
#include "App/DialogPlacement.h"

#include "App/WindowFitter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

QRectF placedDialogFrame(const QSizeF &size, const std::optional<QRectF> &over,
                         const QList<QRectF> &visibleFrames)
{
    const QRectF anchor = over ? *over : visibleFrames.isEmpty() ? QRectF() : visibleFrames.first();
    // A 400 by 300 dialog over a frame at (100, 100) sized 1000 by 800 has its centre at (600,
    // 500), so its corner starts at (400, 350).
    const QRectF centred(anchor.center() - QPointF(size.width() / 2, size.height() / 2), size);
    return fittedWindowFrame(centred, visibleFrames);
}

DialogPlacement::DialogPlacement(QWindow *dialog, const QWindow *mainWindow)
    : QObject(dialog)
    , m_dialog(dialog)
{
    // Qt lists the primary screen first, which the fallback to the first area relies on.
    QList<QRectF> visibleFrames;
    for (const QScreen *screen : QGuiApplication::screens())
        visibleFrames.append(screen->availableGeometry());
    const std::optional<QRectF> over = mainWindow && mainWindow->isVisible()
            ? std::optional<QRectF>(mainWindow->frameGeometry())
            : std::nullopt;
    // The decorations are not known before the window shows; fitting it once shown takes them in.
    dialog->setPosition(placedDialogFrame(dialog->size(), over, visibleFrames).topLeft().toPoint());

    const auto fit = [this] {
        if (m_dialog)
            fitWindowIntoScreens(*m_dialog);
    };
    // The window manager decorates the window, and may place it, as it appears.
    connect(dialog, &QWindow::visibleChanged, this, [this, fit](bool visible) {
        // With this object as the timer's context, a pending fit is dropped if the dialog is
        // destroyed first.
        if (visible)
            QTimer::singleShot(WindowFitter::delayAfterShow, this, fit);
    });
    // Size changes are fitted at once, without the delay used after showing.
    connect(dialog, &QWindow::widthChanged, this, fit);
    connect(dialog, &QWindow::heightChanged, this, fit);
}
