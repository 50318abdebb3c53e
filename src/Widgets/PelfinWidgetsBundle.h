// The extension's widgets: safe to spend, budgets and bills, in that order.
#pragma once

#include "Widgets/WidgetBundle.h"

class PelfinWidgetsBundle final : public WidgetBundle
{
public:
    QList<WidgetDescriptor> widgets(const WidgetEnvironment &environment) const override;
};
