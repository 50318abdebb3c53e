#include "Views/ViewEngine.h"

#include "Shared/AppTranslator.h"
#include "Views/Components/TextInputAccessible.h"
#include "Views/PassIncubation.h"

#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <private/qqmlmetatype_p.h>

using namespace Qt::StringLiterals;

namespace ViewEngine {

void prepareApplication()
{
    QQuickStyle::setStyle(u"Basic"_s);
    // Inter has no pictographs: the region flags and any emoji in the service's texts come from
    // the colour emoji font, not from whatever font the desktop would pick (or a box).
    QFont font;
    font.setFamilies({u"Inter"_s, u"Noto Color Emoji"_s});
    font.setPixelSize(13);
    QGuiApplication::setFont(font);
    TextInputAccessible::install();
    // Before the first window: Qt Quick finds an item's accessible name, role and state through
    // its attached Accessible object, and learns once per process, at the first look, where its
    // type is registered. The main window resizes before the views' engine imports Qt Quick, and
    // with a screen reader already listening that first look came before the registration: every
    // name was then empty and every hidden item showing, over AT-SPI, for the whole run.
    QQmlMetaType::qmlRegisterModuleTypes(u"QtQuick"_s);
}

void configure(QQmlEngine &engine)
{
    // Qt 6.4 does not yet look for modules under the resource prefix they are built with.
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QObject::connect(AppTranslator::shared().get(), &AppTranslator::translationsInstalled, &engine,
                     &QQmlEngine::retranslate);
    // A window does not hand its own controller to an engine made apart from it, and an engine
    // without one builds every asynchronous Loader at once.
    engine.setIncubationController(new PassIncubation(&engine));
}

} // namespace ViewEngine
