#include "Views/Window/KeyboardHandoff.h"

#include <QFocusEvent>

KeyboardHandoff::KeyboardHandoff(QObject *parent)
    : QObject(parent)
{ }

KeyboardHandoff::~KeyboardHandoff()
{
    if (m_screen)
        m_screen->removeEventFilter(this);
}

void KeyboardHandoff::setReceiver(QQuickItem *receiver)
{
    if (m_receiver == receiver)
        return;
    m_receiver = receiver;
    Q_EMIT receiverChanged();
}

void KeyboardHandoff::componentComplete()
{
    // A stack places what it creates before the creation completes.
    for (QQuickItem *at = qobject_cast<QQuickItem *>(parent()); at; at = at->parentItem()) {
        const QQuickItem *holder = at->parentItem();
        if (holder && holder->inherits("QQuickStackView")) {
            m_screen = at;
            m_screen->installEventFilter(this);
            return;
        }
    }
}

bool KeyboardHandoff::eventFilter(QObject *watched, QEvent *event)
{
    // The focus-in an item receives is what tells a screen reader the keyboard came to it: kept
    // from the screen, it is the receiver's alone.
    if (watched != m_screen || event->type() != QEvent::FocusIn || !m_receiver
        || !m_receiver->isVisible() || !m_receiver->isEnabled())
        return QObject::eventFilter(watched, event);
    m_receiver->forceActiveFocus(static_cast<QFocusEvent *>(event)->reason());
    return true;
}
