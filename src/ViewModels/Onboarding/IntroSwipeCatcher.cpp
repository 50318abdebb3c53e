/*
 * Watches one window as an event filter and turns its arrow keys and touchpad swipes into stepped
 * signals, -1 for the left key and 1 for the right. Swipe movement gathers in a tracker, which
 * starts afresh with each gesture and each new window.
 */
#include "ViewModels/Onboarding/IntroSwipeCatcher.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <optional>

namespace {

// Arrow keys carry the keypad flag on some platforms; it is not a modifier the user holds.
constexpr Qt::KeyboardModifiers heldModifiers
        = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

std::optional<int> keyStep(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    default:
        return std::nullopt;
    }
}

} // namespace

void IntroSwipeCatcher::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // Movement gathered in the former window must not count towards a step in the new one.
    m_tracker = {};
    if (m_window)
        m_window->installEventFilter(this);
}

bool IntroSwipeCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(*static_cast<QKeyEvent *>(event));
    case QEvent::Wheel:
        return handleWheel(*static_cast<QWheelEvent *>(event));
    default:
        return false;
    }
}

bool IntroSwipeCatcher::handleKey(const QKeyEvent &event)
{
    // Combinations such as Shift+Left are left to the window.
    if (event.modifiers() & heldModifiers)
        return false;
    const std::optional<int> step = keyStep(event.key());
    if (!step)
        return false;
    Q_EMIT stepped(*step);
    // Consumes the key, so the window does not act on it as well.
    return true;
}

bool IntroSwipeCatcher::handleWheel(const QWheelEvent &event)
{
    // Momentum goes on after the fingers lift: it is not part of what the user did.
    if (event.phase() == Qt::ScrollMomentum)
        return false;
    if (event.phase() == Qt::ScrollBegin)
        m_tracker = {};
    // Events without a phase, as from an ordinary mouse wheel, have no gesture to gather.
    if (event.phase() == Qt::NoScrollPhase)
        return false;
    const QPoint delta = event.pixelDelta();
    if (const std::optional<int> step = m_tracker.step(delta.x(), delta.y(), event.inverted()))
        Q_EMIT stepped(*step);
    // Even a wheel event that made a step goes on to the window.
    return false;
}
