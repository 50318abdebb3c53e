// pelfin-widget-host: places the widgets of the bundle on the desktop, one host per session,
// or with --render draws one widget entry to a PNG without a display.
#include "Platform/Async.h"
#include "Platform/BuildInfo.h"
#include "Platform/PortalDesktopAppearance.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppTranslator.h"
#include "Shared/SharedIdentifiers.h"
#include "Widgets/Host/DesktopSessionWatch.h"
#include "Widgets/Host/HostAppearance.h"
#include "Widgets/Host/HostComposition.h"
#include "Widgets/Host/WidgetHost.h"
#include "Widgets/Host/WidgetHostBus.h"
#include "Widgets/Host/WidgetHostWindows.h"
#include "Widgets/Host/WidgetRenderCommand.h"
#include "Widgets/WidgetBundle.h"

#include <QCommandLineParser>
#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPluginLoader>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTimer>

#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Beside the host in a build, in the library folder's pelfin/widgets in an installation.
const WidgetBundle *loadBundle(QString *error)
{
    // Tries the folders in order and returns the first library that offers the bundle interface,
    // so a build's own widgets win over installed ones. On failure it returns null with `error`
    // set.
    const QDir here(QCoreApplication::applicationDirPath());
    // filePath leaves an absolute path as it is, so the install folder may be given either
    // absolute or relative to the host.
    const QStringList folders {here.filePath(u"widgets"_s),
                               here.filePath(QStringLiteral(PELFIN_WIDGET_PLUGIN_INSTALL_DIR))};
    for (const QString &folder : folders) {
        const QDir directory(folder);
        // A folder that does not exist lists no files, and the search simply goes on to the next.
        for (const QString &file : directory.entryList({u"*.so"_s}, QDir::Files)) {
            // Destroying the loader does not unload the library, so the bundle returned from here
            // stays valid after the loop.
            QPluginLoader loader(directory.filePath(file));
            if (auto *bundle = qobject_cast<WidgetBundle *>(loader.instance()))
                return bundle;
            *error = loader.errorString();
        }
    }
    // A loader's message, which says more, is kept over this general one.
    if (error->isEmpty())
        *error = u"No widget bundle was found in %1."_s.arg(folders.join(u", "_s));
    return nullptr;
}

// Returns the exit status, so that main can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "pelfin-widget-host: %s\n", qPrintable(message));
    return 1;
}

} // namespace

// Both ways of running share the setup up to the engine. A render then draws one image and returns
// without an event loop of main's own; otherwise the process takes the bus name, wires the host to
// the session and stays in the event loop.
int main(int argc, char *argv[])
{
    // Read from argv because the platform has to be chosen before the application object exists,
    // and QCoreApplication::arguments() needs that object.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    const bool rendering = WidgetRenderCommand::isAsked(arguments);
    // Both variables have to be set before QGuiApplication is constructed, which loads the
    // platform plug-in.
    if (rendering) {
        // Headless: no display, no bus name.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt Quick's software backend draws without a graphics card or OpenGL.
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication application(argc, argv);
    application.setApplicationName(u"pelfin-widget-host"_s);
    application.setDesktopFileName(u"app.pelfin.Pelfin.WidgetHost"_s);
    // Otherwise closing the last window, say the gallery while no widget is placed, would end the
    // host.
    application.setQuitOnLastWindowClosed(false);
    QFont font = QGuiApplication::font();
    // The second family supplies the glyphs the first one lacks.
    font.setFamilies({u"Inter"_s, u"Noto Color Emoji"_s});
    QGuiApplication::setFont(font);
    SharedIdentifiers::setBundleIdentifier(
            QString::fromUtf8(BuildInfo::widgetsBundleIdentifier.data(),
                              qsizetype(BuildInfo::widgetsBundleIdentifier.size())));
    composeWidgetHost();

    QString error;
    const WidgetBundle *bundle = loadBundle(&error);
    if (!bundle)
        return fail(error);
    WidgetEnvironment environment = WidgetEnvironment::standard();
    // Declared ahead of the host and its windows, so it is destroyed after them.
    QQmlEngine engine;

    if (rendering) {
        const auto command = WidgetRenderCommand::parse(arguments, &error);
        if (!command)
            return fail(error);
        // Has to happen before the descriptors are made from this environment. The closure holds
        // its own copy of the moment, so it does not depend on `command`.
        if (command->now)
            environment.now = [now = *command->now] {
                return now;
            };
        const QList<WidgetDescriptor> descriptors = bundle->widgets(environment);
        // The coroutine works on references to the descriptors, the engine and the error; they are
        // locals of this block or of main and outlive the wait below.
        QCoro::Task<int> rendered = command->run(descriptors, engine, &error);
        const int status = Async::waitFor(std::move(rendered));
        return status == 0 ? 0 : fail(error);
    }

    // process() handles --help and unknown options itself by printing and exiting, so the code
    // below runs only with valid arguments.
    QCommandLineParser parser;
    parser.addOption(
            {u"gallery"_s, u"Open the widget gallery (the host that runs shows its own)."_s});
    parser.addHelpOption();
    parser.process(application);
    const bool galleryAsked = parser.isSet(u"gallery"_s);

    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return fail(u"The session bus is not reachable."_s);
    // The bus name doubles as the lock that keeps one host per session: registering fails while
    // another process owns it.
    if (!bus.registerService(QString::fromLatin1(WidgetHostBus::serviceName))) {
        if (!galleryAsked)
            return fail(u"Another widget host already runs in this session."_s);
        // The menu's entry asks for the gallery whether or not a host runs: the one running
        // shows its own.
        const QDBusMessage shown = bus.call(QDBusMessage::createMethodCall(
                QString::fromLatin1(WidgetHostBus::serviceName),
                QString::fromLatin1(WidgetHostBus::objectPath),
                QString::fromLatin1(WidgetHostBus::interfaceName), u"ShowGallery"_s));
        // The call blocks until the other host answers; a missing method or no reply also comes
        // back as an error message.
        if (shown.type() == QDBusMessage::ErrorMessage)
            return fail(u"The widget host of this session did not show its gallery: %1"_s.arg(
                    shown.errorMessage()));
        std::fprintf(stdout,
                     "pelfin-widget-host: the widget host of this session shows its "
                     "gallery.\n");
        // What was asked for has been done by the other host, so this counts as success.
        return 0;
    }

    // Made only once the name is held, so a second process never gets as far as opening the store
    // of placed widgets.
    WidgetHost host(bundle->widgets(environment),
                    PlacedWidgetStore(PlacedWidgetStore::defaultPath()),
                    [](const QUrl &link) { QDesktopServices::openUrl(link); });
    // Owns the adaptor made on the next line and, declared after the host, is destroyed before it,
    // so the adaptor's reference to the host stays valid.
    QObject busObject;
    new WidgetHostBus(host, &busObject);
    bus.registerObject(QString::fromLatin1(WidgetHostBus::objectPath), &busObject,
                       QDBusConnection::ExportAdaptors);

    // The gallery's and the configuration's controls are the application's own, in its colours.
    QQuickStyle::setStyle(u"Basic"_s);
    PortalDesktopAppearance desktop;
    HostAppearance appearance(desktop, *SharedIdentifiers::sharedDefaults());
    // Sets the controls' palette and the widgets' scheme together, so that the two never differ.
    const auto followAppearance = [&] {
        QGuiApplication::setPalette(Palette::forScheme(appearance.scheme()).controlPalette());
        host.setColorScheme(appearance.scheme());
    };
    QObject::connect(&appearance, &HostAppearance::schemeChanged, &host, followAppearance);
    // The signal tells only of later changes, so the scheme in force at the start is applied by
    // hand.
    followAppearance();

    DesktopSessionWatch session;
    QObject::connect(&session, &DesktopSessionWatch::lockedChanged, &host,
                     &WidgetHost::setSessionLocked);
    QObject::connect(&session, &DesktopSessionWatch::clockChanged, &host, &WidgetHost::wakeAll);
    // The application changes the language in the shared suite: follow it at each minute.
    QObject::connect(&session, &DesktopSessionWatch::minutePassed, &host, [&] {
        // Refreshed first, so that the redraw already uses a newly chosen language.
        AppTranslator::shared()->refresh();
        host.redrawAll();
    });
    // With the engine as receiver the connection ends when the engine is destroyed, even if the
    // shared translator lives on.
    QObject::connect(AppTranslator::shared().get(), &AppTranslator::translationsInstalled, &engine,
                     &QQmlEngine::retranslate);

    host.start();
    WidgetHostWindows windows(host, engine);
    windows.showGalleryAtStart(galleryAsked, *UserDefaults::standard());
    // Once the loop ends, the locals go in reverse order: the windows first, then the session
    // watch and the appearance, later the host, and the engine after it.
    return application.exec();
}
