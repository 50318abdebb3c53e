// What the application does with its notifications: one that arrives while the application is
// in front is shown as a banner with sound and announced to the home screen; one the user opens
// brings the main window back and, once the window has settled and the feature flags are known,
// opens the place its data names in the main window.
//
// The desktop's notification layer calls in here from any thread; the window comes back and the
// navigation runs in a task of their own on the main thread, after the call has returned.
#pragma once

#include "Models/PushRoute.h"
#include "Platform/Async.h"
#include "ViewModels/App/TabRouter.h"

#include <QCoroTask>
#include <QFlags>
#include <QObject>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>

class PushNotificationHandler : public QObject
{
    Q_OBJECT

public:
    enum class PresentationOption { banner = 0x1, sound = 0x2 };
    Q_DECLARE_FLAGS(PresentationOptions, PresentationOption)

    struct Dependencies
    {
        std::shared_ptr<TabRouter> tabRouter;
        // Brings the main window back when it is closed; none while the application has no
        // main window to bring back.
        std::function<void()> reopenMainWindow;
        std::function<bool()> flagsLoaded;
        // Never fails towards the caller, whatever the service answers.
        std::function<QCoro::Task<>()> refreshFlags;
        // Lets a window that has just come back finish appearing before it navigates.
        std::chrono::milliseconds settleDelay {400};
        // How the settle delay is waited out.
        Async::Sleep sleep = Async::sleep;
    };

    explicit PushNotificationHandler(Dependencies dependencies, QObject *parent = nullptr);

    // A notification arrives while the application is in front: announces it with
    // didReceivePushWhileOpen and answers how to show it.
    PresentationOptions willPresent();
    // The user opened a notification with this data. Returns at once; when the data names a
    // route, the route is opened later on the main thread (open()). Data without a route is
    // ignored.
    void didReceive(const QVariantMap &userInfo);

    // Brings the window back, waits for it to settle and for the feature flags (a failed
    // refresh opens the route all the same), then opens the route. An unknown route name opens
    // nothing and reports nothing. The task holds what it needs, so it may outlive the handler.
    QCoro::Task<> open(PushRoute route) const;

Q_SIGNALS:
    // The home screen reloads when it hears this.
    void didReceivePushWhileOpen();

private:
    const Dependencies m_dependencies;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PushNotificationHandler::PresentationOptions)
