// The host's address on the session bus: what the application's WidgetCenter calls, and a second
// launch of the host asked for the gallery. No method returns data; the reloads only start.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QString>

class WidgetHost;

class WidgetHostBus : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.pelfin.WidgetHost")

public:
    static constexpr char serviceName[] = "app.pelfin.Pelfin.WidgetHost";
    // As the class information above names it.
    static constexpr char interfaceName[] = "app.pelfin.WidgetHost";
    static constexpr char objectPath[] = "/WidgetHost";

    // Adapts the host, which must outlive the adaptor's parent object.
    WidgetHostBus(WidgetHost &host, QObject *parent);

public Q_SLOTS:
    void ReloadAllTimelines();
    void ReloadTimelines(const QString &kind);
    void ShowGallery();

private:
    WidgetHost &m_host;
};
