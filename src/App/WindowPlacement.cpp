#include "App/WindowPlacement.h"

#include "App/WindowFitter.h"
#include "Platform/UserDefaults.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace {

// The kept frame, or none when there is none or it is not four whole numbers with a size.
std::optional<QRect> storedFrame(const UserDefaults &defaults)
{
    const std::optional<QVariantList> values = defaults.array(WindowPlacement::frameKey);
    if (!values || values->size() != 4)
        return std::nullopt;
    int numbers[4];
    for (qsizetype index = 0; index < 4; ++index) {
        const QVariant &value = values->at(index);
        if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int)
            return std::nullopt;
        numbers[index] = value.toInt();
    }
    const QRect frame(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    return frame;
}

} // namespace

WindowPlacement::WindowPlacement(QWindow *window, UserDefaults *defaults)
    : QObject(window)
    , m_window(window)
    , m_defaults(defaults)
{
    restore();
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(saveDelay);
    connect(&m_saveSoon, &QTimer::timeout, this, &WindowPlacement::save);
    const auto saveSoon = [this] {
        m_saveSoon.start();
    };
    connect(window, &QWindow::xChanged, this, saveSoon);
    connect(window, &QWindow::yChanged, this, saveSoon);
    connect(window, &QWindow::widthChanged, this, saveSoon);
    connect(window, &QWindow::heightChanged, this, saveSoon);
    connect(window, &QWindow::windowStateChanged, this, saveSoon);
    // What changed last is kept, should the application end before the delay is over.
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible && m_saveSoon.isActive())
            save();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_saveSoon.isActive())
            save();
    });
}

void WindowPlacement::restore()
{
    if (const std::optional<QRect> frame = storedFrame(*m_defaults)) {
        QList<QRectF> visibleFrames;
        for (const QScreen *screen : QGuiApplication::screens())
            visibleFrames.append(screen->availableGeometry());
        const QSize minimum = m_window->minimumSize();
        QRect fitted
                = fittedWindowFrame(QRectF(frame->topLeft(), frame->size().expandedTo(minimum)),
                                    visibleFrames)
                          .toRect();
        // A screen smaller than the minimum gets the minimum all the same.
        fitted.setSize(fitted.size().expandedTo(minimum));
        m_window->setGeometry(fitted);
    }
    // Asked of a window not yet shown, the state is lost under some window managers (openbox):
    // it is asked of the shown window.
    if (m_defaults->boolValue(maximizedKey).value_or(false)) {
        connect(
                m_window, &QWindow::visibleChanged, this,
                [this](bool visible) {
                    if (visible)
                        m_window->setWindowStates(Qt::WindowMaximized);
                },
                Qt::SingleShotConnection);
    }
}

void WindowPlacement::save()
{
    m_saveSoon.stop();
    if (!m_window)
        return;
    const Qt::WindowStates states = m_window->windowStates();
    if (states & (Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const bool maximized = states.testFlag(Qt::WindowMaximized);
    // A maximised window's own frame is the screen's: the frame it had before stays kept.
    if (!maximized) {
        const QRect frame = m_window->geometry();
        m_defaults->set(frameKey,
                        QVariantList {frame.x(), frame.y(), frame.width(), frame.height()});
    }
    m_defaults->set(maximizedKey, maximized);
}
