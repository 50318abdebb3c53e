#include "Widgets/Host/WidgetRenderer.h"

#include "Platform/BundledFonts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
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
    // The item's own picture, clear beyond the face's round corners; a grab of the window takes
    // its surface too, which has no alpha channel headless and draws them black.
    QImage image;
    if (const QSharedPointer<QQuickItemGrabResult> grab = item->grabToImage()) {
        QEventLoop drawn;
        QObject::connect(grab.data(), &QQuickItemGrabResult::ready, &drawn, &QEventLoop::quit);
        // A picture that never comes is reported, not waited for.
        QTimer::singleShot(std::chrono::seconds(10), &drawn, &QEventLoop::quit);
        window.update();
        drawn.exec();
        image = grab->image();
    }
    if (image.isNull() && error)
        *error = u"The widget could not be drawn."_s;
    item->setParentItem(nullptr);
    return image;
}

} // namespace WidgetRenderer
