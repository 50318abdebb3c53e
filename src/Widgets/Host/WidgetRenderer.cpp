#include "Widgets/Host/WidgetRenderer.h"

#include "Platform/BundledFonts.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace WidgetRenderer {

QString symbolFontFamily()
{
    [[maybe_unused]] static const QStringList registered
            = registerBundledFonts(u":/PelfinWidgetFonts"_s);
    return u"Material Icons"_s;
}

QImage render(QQmlEngine &engine, const WidgetDescriptor &descriptor, const QVariantMap &face,
              WidgetFamily family, Palette::ColorScheme scheme, bool redacted, QString *error)
{
    QQmlComponent frame(&engine, QUrl(u"qrc:/PelfinWidgetHost/WidgetFace.qml"_s));
    std::unique_ptr<QObject> made(frame.createWithInitialProperties({
            {u"component"_s, descriptor.component},
            {u"faceData"_s, face},
            {u"palette"_s, QVariant::fromValue(Palette::forScheme(scheme))},
            {u"redacted"_s, redacted},
            {u"symbolFont"_s, symbolFontFamily()},
    }));
    auto *item = qobject_cast<QQuickItem *>(made.get());
    if (!item) {
        if (error)
            *error = frame.errorString();
        return {};
    }
    // The widget's own view comes through a Loader: it fails on its own, silently.
    const auto *content = item->findChild<QQuickItem *>(u"widget-content"_s);
    if (!content || !content->property("item").value<QQuickItem *>()) {
        if (error)
            *error = u"The view of %1 could not be made."_s.arg(descriptor.kind);
        return {};
    }
    const QSize size = WidgetFamilies::size(family);
    QQuickWindow window;
    window.setColor(Qt::transparent);
    window.resize(size);
    item->setSize(size);
    item->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    QImage image = window.grabWindow();
    if (image.isNull() && error)
        *error = u"The widget could not be drawn."_s;
    item->setParentItem(nullptr);
    return image;
}

} // namespace WidgetRenderer
