// The plug-in interface of a widget bundle: the widget host loads the bundle's library and asks
// it for its widgets, in the order the gallery shows them.
#pragma once

#include "Widgets/WidgetDescriptor.h"

#include <QList>
#include <QtPlugin>

class WidgetBundle
{
public:
    virtual ~WidgetBundle() = default;

    virtual QList<WidgetDescriptor> widgets(const WidgetEnvironment &environment) const = 0;
};

#define WidgetBundle_iid "app.pelfin.Pelfin.WidgetBundle/1.0"
Q_DECLARE_INTERFACE(WidgetBundle, WidgetBundle_iid)
