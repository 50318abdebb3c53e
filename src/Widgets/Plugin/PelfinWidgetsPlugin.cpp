/*
 * Installs the category names as the plug-in is constructed and hands every request for widgets to
 * the bundle it holds.
 */
#include "Widgets/Plugin/PelfinWidgetsPlugin.h"

#include "Shared/CategoryName.h"
#include "Shared/SharedCategoryNames.h"
#include "Shared/SharedIdentifiers.h"

#include <memory>

PelfinWidgetsPlugin::PelfinWidgetsPlugin()
{
    auto names = std::make_shared<CategoryName::ListedNames>();
    // Passed as a copy of the pointer; the move below empties `names`, so it has to come last.
    SharedCategoryNames::follow(names, *SharedIdentifiers::sharedDefaults());
    CategoryName::ListedNames::setShared(std::move(names));
}

QList<WidgetDescriptor> PelfinWidgetsPlugin::widgets(const WidgetEnvironment &environment) const
{
    return m_bundle.widgets(environment);
}
