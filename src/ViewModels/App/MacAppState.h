// Whether the application is active and whether its main window is on screen, for code that has
// no window at hand: the application delegate, the notification handler, the menus, the root
// view's privacy veil. It also brings a closed main window back through the opener the application
// installs once its window exists; before that, nothing can be reopened.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <memory>

class MacAppState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool isMainWindowOpen READ isMainWindowOpen WRITE setMainWindowOpen NOTIFY
                       isMainWindowOpenChanged)
    Q_PROPERTY(QWindow *mainWindow READ mainWindow NOTIFY mainWindowChanged)

public:
    // Shows, raises and activates the main window; false when there is no window to show.
    using MainWindowOpener = std::function<bool()>;

    explicit MacAppState(QObject *parent = nullptr);

    // The application's instance, installed at start-up; tests install their own. Asked for
    // before one is installed, it stops the program.
    static std::shared_ptr<MacAppState> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<MacAppState> state);

    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    bool isMainWindowOpen() const { return m_isMainWindowOpen; }
    void setMainWindowOpen(bool open);
    // Not kept alive: none once the window is gone.
    QWindow *mainWindow() const { return m_mainWindow; }
    void setMainWindow(QWindow *window);

    void setMainWindowOpener(MainWindowOpener opener);

    // Brings the main window back. False, doing nothing, while it is open or when it cannot be
    // shown (no opener yet, or the opener has no window); true when it was asked to show.
    bool reopenMainWindow();

Q_SIGNALS:
    void isActiveChanged();
    void isMainWindowOpenChanged();
    void mainWindowChanged();

private:
    bool m_isActive = true;
    bool m_isMainWindowOpen = false;
    QPointer<QWindow> m_mainWindow;
    MainWindowOpener m_opener;
};
