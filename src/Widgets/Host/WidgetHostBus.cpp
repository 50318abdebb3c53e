/*
 * Passes each bus call straight on to the host; a kind that no placed widget has matches nothing,
 * so nothing reloads.
 */
#include "Widgets/Host/WidgetHostBus.h"

#include "Widgets/Host/WidgetHost.h"

WidgetHostBus::WidgetHostBus(WidgetHost &host, QObject *parent)
    : QDBusAbstractAdaptor(parent)
    , m_host(host)
{ }

void WidgetHostBus::ReloadAllTimelines()
{
    m_host.reloadAllTimelines();
}

void WidgetHostBus::ReloadTimelines(const QString &kind)
{
    m_host.reloadTimelines(kind);
}

void WidgetHostBus::ShowGallery()
{
    m_host.requestGallery();
}
