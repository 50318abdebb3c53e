#include "App/LumbryApp.h"

#include "App/AppDelegate.h"
#include "App/Composition.h"
#include "App/StartupTimes.h"
#include "App/WindowFitter.h"
#include "Networking/APIClient.h"
#include "Platform/BuildInfo.h"
#include "Platform/Logging.h"
#include "Platform/SingleInstance.h"
#include "Services/CrashReporting.h"
#include "Services/ReviewPromptStore.h"
#include "Services/TokenStore.h"
#include "Services/WhatsNewStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/LinkParser.h"
#include "Shared/SharedIdentifiers.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "Views/ViewEngine.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QQmlComponent>
#include <QSystemTrayIcon>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <exception>

Q_IMPORT_QML_PLUGIN(PelfinPlugin)

using namespace Qt::StringLiterals;

namespace {

const QUrl mainWindowSource(u"qrc:/qt/qml/Pelfin/App/MainWindow.qml"_s);
const QUrl settingsWindowSource(u"qrc:/qt/qml/Pelfin/App/SettingsWindow.qml"_s);

// Loader.Ready, the status of a loader whose item exists.
constexpr int readyStatus = 1;

QSet<QString> acceptedSchemes()
{
    QSet<QString> schemes = LinkParser::appURLSchemes();
    schemes.insert(u"https"_s);
    return schemes;
}

void bringForward(QWindow *window)
{
    window->show();
    window->raise();
    window->requestActivate();
}

} // namespace

LumbryApp::LumbryApp(QObject *parent)
    : QObject(parent)
{ }

LumbryApp::~LumbryApp()
{
    // The window state outlives the application object.
    MacAppState::shared()->setMainWindowOpener({});
}

int LumbryApp::run()
{
    QGuiApplication::setDesktopFileName(SharedIdentifiers::bundleIdentifier());
    const QString channelPath
            = SingleInstance::defaultChannelPath(SharedIdentifiers::bundleIdentifier());
    m_singleInstance = std::make_unique<SingleInstance>(
            channelPath, acceptedSchemes(), [this](const QUrl &link) { openLink(link); });
    const QStringList links = m_singleInstance->launchLinks(QCoreApplication::arguments().mid(1));
    if (m_singleInstance->claim() == SingleInstance::Claim::anotherIsRunning)
        return forwardToRunningInstance(channelPath, links);
    m_startupTimes = StartupTimes::forApplication(this);

    // First, so that a crash from here on, in the keyring read or on a worker thread, is recorded;
    // not before the claim, since the crash record is the running instance's.
    startCrashReporting();
    // Before anything can send: a session the service ends must sign the application out.
    composeApplication(APIClient::resolveBaseURL(BuildInfo::isReleaseBuild));
    ViewEngine::prepareApplication();
    // Whether someone is signed in is known only once the keyring has been read, and everything
    // from here on asks. A locked keyring asks for its own password now, before any window.
    QCoro::waitFor(TokenStore::shared()->load());
    QGuiApplication::setWindowIcon(QIcon(u":/icons/app.pelfin.Pelfin.png"_s));
    m_delegate = AppDelegate::forApplication(this);
    m_delegate->finishLaunching();

    if (!loadMainWindow())
        return 1;
    installTrayIcon();
    const auto settingsRouter = SettingsRouter::shared();
    connect(settingsRouter.get(), &SettingsRouter::isOpenRequestedChanged, this,
            &LumbryApp::serveSettingsRequest);
    // A request raised before the main window existed waits for it.
    serveSettingsRequest();

    // Starting the application again while it runs is how a closed window is asked back.
    connect(m_singleInstance.get(), &SingleInstance::launchedAgain, m_delegate,
            &AppDelegate::reopen);
    m_delegate->startReopenLoop();
    for (const QString &link : links)
        m_singleInstance->open(link);
    return QApplication::exec();
}

int LumbryApp::forwardToRunningInstance(const QString &channelPath, const QStringList &links)
{
    try {
        QCoro::waitFor(SingleInstance::forward(channelPath, links));
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Orvanta is already running but did not take the links: %s\n",
                     error.what());
        return 1;
    }
}

bool LumbryApp::loadMainWindow()
{
    // The review prompt takes its turn after what's new, and only over an uncovered window.
    // Installed before the window loads: a signed-in launch builds the main tabs during the load,
    // and they keep the store they find.
    ReviewPromptStore::setShared(ReviewPromptStore::createForWindow([] {
        return !WhatsNewStore::shared()->sheet() && PresentedSheets::main()->depth() == 0;
    }));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    ViewEngine::configure(*m_engine);
    if (m_startupTimes)
        m_startupTimes->mark(StartupTimes::Moment::engineReady);
    m_engine->load(mainWindowSource);
    const QList<QObject *> roots = m_engine->rootObjects();
    m_mainWindow = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_mainWindow) {
        qCCritical(lcUi) << "The main window could not be loaded.";
        return false;
    }
    new WindowFitter(m_mainWindow);
    if (m_startupTimes)
        watchStartup(*m_startupTimes);
    MacAppState::shared()->setMainWindowOpener([this] { return showMainWindow(); });
    return true;
}

void LumbryApp::watchStartup(StartupTimes &times)
{
    times.watch(m_mainWindow);
    // The root view's loader of the screen the launch routes to.
    auto *screen = m_mainWindow->findChild<QObject *>(u"root-screen"_s);
    if (!screen)
        return;
    if (screen->property("status").toInt() == readyStatus)
        times.screenLoaded();
    else
        connect(screen, SIGNAL(loaded()), &times, SLOT(screenLoaded()));
}

bool LumbryApp::showMainWindow()
{
    if (!m_mainWindow)
        return false;
    bringForward(m_mainWindow);
    return true;
}

void LumbryApp::installTrayIcon()
{
    // Without a tray there would be no way back to a closed window but to quit from the menus:
    // closing the last window then quits.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCInfo(lcUi) << "No system tray: closing the last window quits.";
        return;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    m_trayMenu = std::make_unique<QMenu>();
    m_openAction = m_trayMenu->addAction(QString());
    connect(m_openAction, &QAction::triggered, this, &LumbryApp::showMainWindow);
    m_trayMenu->addSeparator();
    m_quitAction = m_trayMenu->addAction(QString());
    connect(m_quitAction, &QAction::triggered, qApp, &QCoreApplication::quit);
    retranslateTrayMenu();
    connect(AppTranslator::shared(), &AppTranslator::languageRevisionChanged, this,
            &LumbryApp::retranslateTrayMenu);

    m_trayIcon = new QSystemTrayIcon(QGuiApplication::windowIcon(), this);
    m_trayIcon->setToolTip(u"Orvanta"_s);
    m_trayIcon->setContextMenu(m_trayMenu.get());
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    showMainWindow();
            });
    m_trayIcon->show();
}

void LumbryApp::retranslateTrayMenu()
{
    m_openAction->setText(AppLanguage::localized("Open Orvanta"));
    m_quitAction->setText(AppLanguage::localized("Quit Orvanta"));
}

void LumbryApp::serveSettingsRequest()
{
    if (SettingsRouter::shared()->takeOpenRequest())
        showSettingsWindow();
}

void LumbryApp::showSettingsWindow()
{
    if (!m_settingsWindow) {
        QQmlComponent component(m_engine.get(), settingsWindowSource);
        std::unique_ptr<QObject> created(component.create());
        auto *window = qobject_cast<QQuickWindow *>(created.get());
        if (!window) {
            qCCritical(lcUi) << "The settings window could not be loaded:"
                             << component.errorString();
            return;
        }
        created.release();
        m_settingsWindow.reset(window);
    }
    bringForward(m_settingsWindow.get());
}

void LumbryApp::openLink(const QUrl &link)
{
    MacAppState::shared()->reopenMainWindow();
    AppRouter::shared()->handleIncomingURL(link);
}
