/*
 * Mirrors Qt's accessibility state in a flag, read once at construction and then kept current by
 * Qt's callback until destruction unregisters the observer.
 */
#include "Views/Components/AssistiveTechnology.h"

AssistiveTechnology::AssistiveTechnology(QObject *parent)
    : QObject(parent)
    , m_isAttached(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

AssistiveTechnology::~AssistiveTechnology()
{
    QAccessible::removeActivationObserver(this);
}

void AssistiveTechnology::accessibilityActiveChanged(bool active)
{
    if (active == m_isAttached)
        return;
    m_isAttached = active;
    Q_EMIT isAttachedChanged();
}
