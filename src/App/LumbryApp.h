// The application: its one running instance, its two windows (the main window and the settings
// window, made when first asked for in each signed-in session), its tray icon, and what links
// reach it.
//
// A second launch hands its links to the running instance and exits. The running instance
// brings its main window back and then handles each link; links on its own command line are
// handled the same way once its window exists.
#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>

class AppDelegate;
class MainWindow;
class OpenGLRendererProbe;
class QAction;
class QMenu;
class QQmlComponent;
class QQmlIncubator;
class QSystemTrayIcon;
class SingleInstance;
class StartupTimes;

class LumbryApp : public QObject
{
    Q_OBJECT

public:
    explicit LumbryApp(QObject *parent = nullptr);
    ~LumbryApp() override;

    // Runs the application on the QApplication that exists; gives the process's exit status.
    int run();

private:
    int forwardToRunningInstance(const QString &channelPath, const QStringList &links);
    void openMainWindow();
    void completeLaunchAfterFirstFrame();
    void completeLaunch();
    bool loadMainWindowView();
    bool showMainWindow();
    void watchScreen(StartupTimes &times);
    // The root view's loader of the screen the launch routes to; null when the view has none.
    QObject *rootScreen() const;
    void releaseMemoryWhenSettled();
    void screenSettled();
    void installTrayIcon();
    void retranslateTrayMenu();
    void serveSettingsRequest();
    void showSettingsWindow();
    void settingsWindowBuilt(QObject *built);
    void dropSettingsWindowAtSignOut();
    QCoro::Task<> openLink(QUrl link);

    std::unique_ptr<SingleInstance> m_singleInstance;
    // The links on the command line, handled once the launch is complete.
    QStringList m_launchLinks;
    AppDelegate *m_delegate = nullptr;
    // Set in a development build asked to print them.
    StartupTimes *m_startupTimes = nullptr;
    OpenGLRendererProbe *m_rendererProbe = nullptr;
    // Runs out when the screen on show has settled.
    QTimer m_settling;
    bool m_firstScreenSettled = false;
    QTimer m_firstFrameWait;
    bool m_launchCompleted = false;
    std::unique_ptr<QQmlEngine> m_engine;
    // Made before the engine, gone before it: the views in it are the engine's.
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<QQuickWindow> m_settingsWindow;
    // While the settings window is being built.
    std::unique_ptr<QQmlComponent> m_settingsComponent;
    std::unique_ptr<QQmlIncubator> m_settingsBuild;
    std::unique_ptr<QMenu> m_trayMenu;
    QAction *m_openAction = nullptr;
    QAction *m_quitAction = nullptr;
    QSystemTrayIcon *m_trayIcon = nullptr;
};
