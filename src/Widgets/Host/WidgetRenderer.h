// Draws one widget face into an image without showing a window: the host's --render and the
// screenshots of the tests.
#pragma once

#include "Shared/Palette.h"
#include "Widgets/WidgetDescriptor.h"

#include <QImage>
#include <QString>

class QQmlEngine;

namespace WidgetRenderer {

// The host's frame around the widget's own component, at the family's size. Empty with
// `error` set when the component cannot be made.
QImage render(QQmlEngine &engine, const WidgetDescriptor &descriptor, const QVariantMap &face,
              WidgetFamily family, Palette::ColorScheme scheme, bool redacted,
              QString *error = nullptr);

// The family of the bundled symbol font, registering the bundled fonts on first use.
QString symbolFontFamily();

} // namespace WidgetRenderer
