// One kind of widget as a bundle offers it to the host.
#pragma once

#include "Widgets/WidgetFaces.h"
#include "Widgets/WidgetFamily.h"
#include "Widgets/WidgetProvider.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

struct WidgetDescriptor
{
    // "SafeToSpendWidget", "BudgetsWidget", "BillsWidget".
    QString kind;
    // In the application's language, worked out when the bundle lists its widgets.
    QString displayName;
    // In the application's language too (SystemTexts).
    QString description;
    QList<WidgetFamily> families;
    // Whether the widget has a budget to choose (SelectBudgetIntent).
    bool isConfigurable = false;
    std::shared_ptr<const WidgetProvider> provider;
    // What the widget draws for an entry.
    std::function<QVariantMap(const PelfinEntry &, const WidgetDrawing &)> face;
    // The QML component that lays the face out.
    QUrl component;

    bool supports(WidgetFamily family) const { return families.contains(family); }
};
