// The fixed sizes a widget comes in.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

enum class WidgetFamily { systemSmall, systemMedium, systemLarge };

namespace WidgetFamilies {

// Small, medium and large, in that order: what the bills and budgets widgets offer.
const QList<WidgetFamily> &systemFamilies();
// "small", "medium", "large": the names on the command line and in the placed widgets' file.
QString name(WidgetFamily family);
std::optional<WidgetFamily> fromName(QStringView name);
// The size of the widget's face in device-independent pixels.
QSize size(WidgetFamily family);

} // namespace WidgetFamilies
