#include "Widgets/Plugin/PelfinWidgetsPlugin.h"

#include "Shared/CategoryName.h"

#include <memory>

PelfinWidgetsPlugin::PelfinWidgetsPlugin()
{
    CategoryName::ListedNames::setShared(std::make_shared<CategoryName::ListedNames>());
}

QList<WidgetDescriptor> PelfinWidgetsPlugin::widgets(const WidgetEnvironment &environment) const
{
    return m_bundle.widgets(environment);
}
