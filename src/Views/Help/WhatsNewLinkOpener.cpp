/*
 * Turns a link into a signal for whoever is connected: open() opens nothing itself.
 */
#include "WhatsNewLinkOpener.h"

WhatsNewLinkOpener::WhatsNewLinkOpener(QObject *parent)
    : QObject(parent)
{ }

void WhatsNewLinkOpener::setWindow(const QString &window)
{
    if (m_window == window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

// Two openers are the same when their window texts match, two empty ones included; null never
// matches.
bool WhatsNewLinkOpener::isSameAs(const WhatsNewLinkOpener *other) const
{
    return other && other->m_window == m_window;
}

void WhatsNewLinkOpener::open(const QUrl &link)
{
    Q_EMIT openRequested(link);
}
