#include "Views/Window/ContextMenuKey.h"

#include <QKeyEvent>

ContextMenuKey::ContextMenuKey(QObject *parent)
    : QObject(parent)
{ }

ContextMenuKey::~ContextMenuKey()
{
    if (m_target)
        m_target->removeEventFilter(this);
}

bool ContextMenuKey::opensContextMenu(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    return (key == Qt::Key_Menu && held == Qt::NoModifier)
            || (key == Qt::Key_F10 && held == Qt::ShiftModifier);
}

void ContextMenuKey::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    // A key the focused item leaves is sent on to each item around it in turn, through the
    // application, so a filter on the target hears what reaches it from inside.
    if (m_target)
        m_target->installEventFilter(this);
    Q_EMIT targetChanged();
}

void ContextMenuKey::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

bool ContextMenuKey::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_enabled || watched != m_target || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!opensContextMenu(key->key(), key->modifiers()))
        return QObject::eventFilter(watched, event);
    event->accept();
    Q_EMIT pressed();
    return true;
}
