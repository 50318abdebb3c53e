#include "App/LumbryApp.h"

#include "App/AppDelegate.h"
#include "App/Composition.h"
#include "App/DesktopIcon.h"
#include "App/DialogPlacement.h"
#include "App/GraphicsStack.h"
#include "App/LongPasses.h"
#include "App/OpenGLRendererProbe.h"
#include "App/PasskeyOfferWatcher.h"
#include "App/SceneGraphBackend.h"
#include "App/SessionWalk.h"
#include "App/StartupTimes.h"
#include "App/WindowFitter.h"
#include "App/WindowPlacement.h"
#include "Networking/APIClient.h"
#include "Platform/ArgumentDomain.h"
#include "Platform/Async.h"
#include "Platform/BuildInfo.h"
#include "Platform/ErrorReporter.h"
#include "Platform/FreedMemory.h"
#include "Platform/Logging.h"
#include "Platform/PolkitOwnerAuthentication.h"
#include "Platform/SingleInstance.h"
#include "Platform/UserDefaults.h"
#include "Services/AnalyticsClient.h"
#include "Services/CrashReporting.h"
#include "Services/TokenStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/LinkParser.h"
#include "Shared/SharedIdentifiers.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/RootViewModel.h"
#include "ViewModels/App/SettingsRouter.h"
#include "Views/App/MainWindow.h"
#include "Views/ViewEngine.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>

Q_IMPORT_QML_PLUGIN(PelfinPlugin)

using namespace Qt::StringLiterals;

namespace {

const QUrl mainWindowViewSource(u"qrc:/qt/qml/Pelfin/App/MainWindowView.qml"_s);
const QUrl settingsWindowSource(u"qrc:/qt/qml/Pelfin/App/SettingsWindow.qml"_s);

// Loader.Ready, the status of a loader whose item exists.
constexpr int readyStatus = 1;

// Beyond the splash's time: its fade, and a moment for the screen under it.
constexpr std::chrono::milliseconds firstScreenSettling {1400};
constexpr std::chrono::milliseconds laterScreenSettling {1000};
// How long the launch waits for the main window's first frame before it goes on without it.
constexpr std::chrono::milliseconds firstFrameWait {250};

QSet<QString> acceptedSchemes()
{
    QSet<QString> schemes = LinkParser::appURLSchemes();
    schemes.insert(u"https"_s);
    return schemes;
}

// Builds the object of a component in the background, a little between the frames of the
// windows on screen, and hands it over once complete: the caller owns it then. None when the
// component could not be built.
class BackgroundBuild final : public QQmlIncubator
{
public:
    explicit BackgroundBuild(std::function<void(QObject *)> built)
        : QQmlIncubator(Asynchronous)
        , m_built(std::move(built))
    { }

protected:
    void statusChanged(Status status) override
    {
        if (status == Ready)
            m_built(object());
        else if (status == Error)
            m_built(nullptr);
    }

private:
    std::function<void(QObject *)> m_built;
};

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
    // The window state outlives the application object. A launch that handed its links to the
    // running instance composed nothing and opened no window.
    if (m_mainWindow)
        MacAppState::shared()->setMainWindowOpener({});
}

int LumbryApp::run()
{
    QGuiApplication::setDesktopFileName(SharedIdentifiers::bundleIdentifier());
    const QString channelPath
            = SingleInstance::defaultChannelPath(SharedIdentifiers::bundleIdentifier());
    m_singleInstance = std::make_unique<SingleInstance>(
            channelPath, acceptedSchemes(), [this](const QUrl &link) { openLink(link); });
    m_launchLinks = m_singleInstance->launchLinks(ArgumentDomain::fromApplication());
    if (m_singleInstance->claim() == SingleInstance::Claim::anotherIsRunning)
        return forwardToRunningInstance(channelPath, m_launchLinks);
    m_startupTimes = StartupTimes::forApplication(this);
    LongPasses::forApplication(this);

    // First, so that a crash from here on, in the keyring read or on a worker thread, is recorded;
    // not before the claim, since the crash record is the running instance's. A build that
    // configures no reporter drops every report.
    if (!startCrashReporting())
        ErrorReporter::setShared(ErrorReporter::makeDropping());
    // Before the composition: the sign-out a launch may finish forgets the analytics identity.
    AnalyticsClient::start();
    // Before anything can send: a session the service ends must sign the application out.
    // The lock asks polkit and nothing else: without an authority every prompt fails and the lock
    // stays shut.
    composeApplication(APIClient::resolveBaseURL(BuildInfo::isReleaseBuild),
                       {.ownerAuthentication = std::make_shared<PolkitOwnerAuthentication>()});
    ViewEngine::prepareApplication();
    m_rendererProbe = new OpenGLRendererProbe(OpenGLRendererProbe::defaultCacheFile(),
                                              GraphicsStack::ofThisProcess().identity(), this);
    applySceneGraphBackend(chooseSceneGraphBackend(m_rendererProbe->cached(),
                                                   qEnvironmentVariable("QT_QUICK_BACKEND")));
    openMainWindow();
    // Read beside the first frame, on a worker thread: a keyring may be slow to answer, or ask
    // for its own password, while the splash already shows. The root view chooses no screen
    // until the router has taken the session it holds.
    TokenStore::shared()->load();
    completeLaunchAfterFirstFrame();
    return QApplication::exec();
}

void LumbryApp::openMainWindow()
{
    // The window shows at once, in the splash's colour; the views, the QML engine and what they
    // need load once it is on screen.
    m_mainWindow = std::make_unique<MainWindow>();
    new WindowPlacement(m_mainWindow.get(), UserDefaults::standard());
    new WindowFitter(m_mainWindow.get());
    if (m_startupTimes)
        m_startupTimes->watch(m_mainWindow.get());
    MacAppState::shared()->setMainWindowOpener([this] { return showMainWindow(); });
    m_mainWindow->show();
}

void LumbryApp::completeLaunchAfterFirstFrame()
{
    // Queued: the frame may have been swapped on the scene graph's thread, and the launch must
    // not run inside the drawing of it.
    connect(m_mainWindow.get(), &QQuickWindow::frameSwapped, this, &LumbryApp::completeLaunch,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // A window the desktop does not draw, such as one opened on a hidden workspace, waits no
    // longer than this.
    m_firstFrameWait.setSingleShot(true);
    connect(&m_firstFrameWait, &QTimer::timeout, this, &LumbryApp::completeLaunch);
    m_firstFrameWait.start(firstFrameWait);
}

void LumbryApp::completeLaunch()
{
    if (std::exchange(m_launchCompleted, true))
        return;
    m_firstFrameWait.stop();
    m_delegate = AppDelegate::forApplication(this);
    m_delegate->finishLaunching();

    if (!loadMainWindowView()) {
        QCoreApplication::exit(1);
        return;
    }
    // After the views, which the splash waits for; before the tray icon, which shows it.
    QGuiApplication::setWindowIcon(desktopIcon(QImage(u":/icons/app.pelfin.Pelfin.png"_s)));
    installTrayIcon();
    const auto settingsRouter = SettingsRouter::shared();
    connect(settingsRouter.get(), &SettingsRouter::isOpenRequestedChanged, this,
            &LumbryApp::serveSettingsRequest);
    // A request raised before the main window existed waits for it.
    serveSettingsRequest();
    // The settings window's pages hold what they loaded for the user: a sign-out lets the window
    // go, and the next user's is made afresh, as at a first launch. The main window's screens go
    // with its root view's signed-in screen.
    connect(AppRouter::shared().get(), &AppRouter::isAuthenticatedChanged, this,
            &LumbryApp::dropSettingsWindowAtSignOut);

    // Starting the application again while it runs is how a closed window is asked back.
    connect(m_singleInstance.get(), &SingleInstance::launchedAgain, m_delegate,
            &AppDelegate::reopen);
    m_delegate->startReopenLoop();
    for (const QString &link : std::as_const(m_launchLinks))
        m_singleInstance->open(link);
    m_launchLinks.clear();

    if (auto users = SessionWalk::requested(ArgumentDomain::fromApplication()); !users.isEmpty()) {
        SessionWalk::start(std::move(users),
                           {m_mainWindow.get(),
                            [this] {
                                return m_settingsWindow.get();
                            }},
                           this);
    }
}

int LumbryApp::forwardToRunningInstance(const QString &channelPath, const QStringList &links)
{
    try {
        Async::waitFor(SingleInstance::forward(channelPath, links));
        // Said on the terminal, since this launch shows nothing of its own: the window that
        // comes forward is the running one.
        if (links.isEmpty())
            std::printf("Orvanta is already running; its window was brought forward.\n");
        else if (links.size() == 1)
            std::printf("Orvanta is already running; the link was handed over to its window.\n");
        else
            std::printf("Orvanta is already running; the links were handed over to its window.\n");
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "Orvanta is already running but did not take the links: %s\n",
                     error.what());
        return 1;
    }
}

bool LumbryApp::loadMainWindowView()
{
    // The passkey offer waits until the window is free of everything else.
    PasskeyOfferWatcher::watchMainWindow(this);
    m_engine = std::make_unique<QQmlEngine>();
    ViewEngine::configure(*m_engine);
    // Quit in the application menu.
    connect(m_engine.get(), &QQmlEngine::quit, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    if (m_startupTimes)
        m_startupTimes->mark(StartupTimes::Moment::engineReady);
    QQmlComponent component(m_engine.get(), mainWindowViewSource);
    // Placed in the window before it completes, so that the view knows its window from the
    // start.
    std::unique_ptr<QObject> created(component.beginCreate(m_engine->rootContext()));
    auto *view = qobject_cast<QQuickItem *>(created.get());
    if (!view) {
        qCCritical(lcUi) << "The main window could not be loaded:" << component.errors();
        return false;
    }
    view->setParentItem(m_mainWindow->contentItem());
    view->setParent(m_mainWindow.get());
    created.release();
    component.completeCreate();
    if (m_startupTimes)
        watchScreen(*m_startupTimes);
    releaseMemoryWhenSettled();
    return true;
}

void LumbryApp::watchScreen(StartupTimes &times)
{
    QObject *screen = rootScreen();
    if (!screen)
        return;
    // The screen takes input once the splash lets go of it; the main tabs once their section
    // has been built as well.
    times.watchUsable([screen] {
        const auto isReady = [](const QObject *loader) {
            return loader->property("status").toInt() == readyStatus;
        };
        const auto *item = qobject_cast<const QQuickItem *>(screen);
        return item && item->isEnabled() && isReady(screen)
                && std::ranges::all_of(screen->findChildren<QObject *>(u"section"_s), isReady);
    });
    if (screen->property("status").toInt() == readyStatus)
        times.screenLoaded();
    else
        connect(screen, SIGNAL(loaded()), &times, SLOT(screenLoaded()));
}

QObject *LumbryApp::rootScreen() const
{
    return m_mainWindow->findChild<QObject *>(u"root-screen"_s);
}

void LumbryApp::releaseMemoryWhenSettled()
{
    // The first screen settles once the splash has had its time and faded; each screen the
    // launch or a sign-in routes to later settles a moment after it has loaded.
    m_settling.setSingleShot(true);
    m_settling.setInterval(RootViewModel::splashDuration + firstScreenSettling);
    connect(&m_settling, &QTimer::timeout, this, &LumbryApp::screenSettled);
    if (QObject *screen = rootScreen())
        connect(screen, SIGNAL(loaded()), &m_settling, SLOT(start()));
    m_settling.start();
}

void LumbryApp::screenSettled()
{
    // What the start-up built and dropped goes back: objects of screens gone, compiled components
    // no view uses any more, and the heap's free pages.
    m_engine->collectGarbage();
    m_engine->trimComponentCache();
    FreedMemory::giveBack();
    if (!std::exchange(m_firstScreenSettled, true)) {
        m_settling.setInterval(laterScreenSettling);
        // With the window settled, the next launch learns which renderer suits this display,
        // unless an earlier launch on the same graphics stack has found it already.
        m_rendererProbe->refreshUnlessKnown(
                QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(OpenGLRendererProbe::probeArgument)});
    }
}

bool LumbryApp::showMainWindow()
{
    bringForward(m_mainWindow.get());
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
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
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
    if (m_settingsWindow) {
        bringForward(m_settingsWindow.get());
        return;
    }
    // Built on first use, in the background between frames; a second request meanwhile is the
    // same request.
    if (m_settingsBuild)
        return;
    m_settingsComponent = std::make_unique<QQmlComponent>(m_engine.get(), settingsWindowSource);
    m_settingsBuild = std::make_unique<BackgroundBuild>(
            [this](QObject *built) { settingsWindowBuilt(built); });
    m_settingsComponent->create(*m_settingsBuild);
}

void LumbryApp::settingsWindowBuilt(QObject *built)
{
    std::unique_ptr<QObject> created(built);
    auto *window = qobject_cast<QQuickWindow *>(created.get());
    if (!window) {
        qCCritical(lcUi) << "The settings window could not be loaded:"
                         << m_settingsComponent->errors() << m_settingsBuild->errors();
        // The next request tries again, once this build has finished handing over.
        QTimer::singleShot(0, this, [this] {
            m_settingsBuild.reset();
            m_settingsComponent.reset();
        });
        return;
    }
    created.release();
    m_settingsWindow.reset(window);
    new DialogPlacement(window, m_mainWindow.get());
    bringForward(window);
}

void LumbryApp::dropSettingsWindowAtSignOut()
{
    if (AppRouter::shared()->isAuthenticated())
        return;
    // Once control is back in the event loop: the sign-out may have come from this window, which
    // is closing itself now.
    if (QQuickWindow *window = m_settingsWindow.release())
        window->deleteLater();
    // The build, done or not: the next request builds anew, and one still going would come up
    // with what its pages loaded for the user who left.
    if (m_settingsBuild) {
        m_settingsBuild->clear();
        m_settingsBuild.reset();
        m_settingsComponent.reset();
    }
}

QCoro::Task<> LumbryApp::openLink(QUrl link)
{
    MacAppState::shared()->reopenMainWindow();
    // What a link does depends on whether someone is signed in.
    const auto router = AppRouter::shared();
    co_await router->restoreSession();
    router->handleIncomingURL(link);
}
