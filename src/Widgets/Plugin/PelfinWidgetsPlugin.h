// The library the widget host loads: the bundle behind the plug-in interface, with the QML that
// draws its widgets in the library's resources.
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
    QList<WidgetDescriptor> widgets(const WidgetEnvironment &environment) const override;

private:
    PelfinWidgetsBundle m_bundle;
};
