// The library the widget host loads: the bundle behind the plug-in interface, with the QML that
// draws its widgets in the library's resources.
//
// The library carries its own copy of the shared sources, and with it shared instances apart from
// the host's. Its widgets reach the keychain and the summary fetch only through the loaders of
// the environment the host hands it, made over the host's own. The one shared instance its code
// reads itself, the category names a budget is shown by, it installs as it is loaded, following
// the labels the application leaves in the suite they share, as the host's does.
#pragma once

#include "Widgets/PelfinWidgetsBundle.h"

#include <QObject>

class PelfinWidgetsPlugin final
    : public QObject
    , public WidgetBundle
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WidgetBundle_iid)
    Q_INTERFACES(WidgetBundle)

public:
    PelfinWidgetsPlugin();

    QList<WidgetDescriptor> widgets(const WidgetEnvironment &environment) const override;

private:
    PelfinWidgetsBundle m_bundle;
};
