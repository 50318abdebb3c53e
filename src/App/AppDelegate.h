// What the application does around its windows rather than in them: the one-time launch setup,
// bringing the main window back while the desktop has not shown it yet, and telling the window
// state and the app lock when the application becomes active or stops being so.
//
// Main thread only.
#pragma once

#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/MacAppState.h"

#include <QObject>

#include <chrono>
#include <memory>

class AppDelegate : public QObject
{
    Q_OBJECT

public:
    struct Dependencies
    {
        std::shared_ptr<MacAppState> state;
        std::shared_ptr<AppLock> lock;
        // Between two attempts of the reopen loop.
        std::chrono::milliseconds reopenInterval {500};
    };

    static constexpr int reopenAttempts = 5;

    explicit AppDelegate(Dependencies dependencies, QObject *parent = nullptr);
    // Over the shared window state and app lock; follows the application's state from then on.
    static AppDelegate *forApplication(QObject *parent);

    // Once, after the views are prepared (which registers the bundled fonts) and before the first
    // window: the "app_opened" event and the install attribution's warm-up. The crash reporter
    // and analytics are not among them: they start first of all, before the keyring is read.
    void finishLaunching();

    // Tries every reopenInterval to bring the main window back, until it is open, an attempt
    // brings it back, or `attempts` attempts were made. Ends with the delegate.
    void startReopenLoop(int attempts = reopenAttempts);

    // Becoming active reopens the main window and locks after a long absence; any other state
    // marks the application inactive and notes when the user left.
    void applicationStateChanged(Qt::ApplicationState state);

    // The user asked for the application again (its tray icon) or handed it links.
    void reopen();

private:
    void attemptReopen(int attemptsLeft);

    const Dependencies m_dependencies;
};
