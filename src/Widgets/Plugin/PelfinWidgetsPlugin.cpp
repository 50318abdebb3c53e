#include "Widgets/Plugin/PelfinWidgetsPlugin.h"

QList<WidgetDescriptor> PelfinWidgetsPlugin::widgets(const WidgetEnvironment &environment) const
{
    return m_bundle.widgets(environment);
}
