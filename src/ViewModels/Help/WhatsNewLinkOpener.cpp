/*
 * Passes a link on to whoever listens to openRequested, and announces the window text only when it
 * changes.
 */
#include "ViewModels/Help/WhatsNewLinkOpener.h"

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

void WhatsNewLinkOpener::open(const QUrl &link)
{
    Q_EMIT openRequested(link);
}
