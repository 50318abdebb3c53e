#include "App/PushNotificationHandler.h"

#include "Platform/Async.h"
#include "Platform/Logging.h"
#include "Platform/MainThread.h"
#include "Services/PushPayload.h"

#include <exception>

namespace {

// Free of the handler, so that a handler replaced or destroyed meanwhile leaves the navigation
// whole.
QCoro::Task<> openWhenReady(PushNotificationHandler::Dependencies dependencies, PushRoute route)
{
    if (dependencies.reopenMainWindow)
        dependencies.reopenMainWindow();
    auto settling = dependencies.sleep(dependencies.settleDelay, {});
    co_await settling;
    if (!dependencies.flagsLoaded()) {
        try {
            auto refreshing = dependencies.refreshFlags();
            co_await refreshing;
        } catch (const std::exception &error) {
            // The destination matters more than the flags: open it with what is known.
            qCWarning(lcUi) << "Opening a notification without fresh feature flags:"
                            << error.what();
        }
    }
    dependencies.tabRouter->openPushRoute(route);
}

} // namespace

PushNotificationHandler::PushNotificationHandler(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{ }

PushNotificationHandler::PresentationOptions PushNotificationHandler::willPresent()
{
    Q_EMIT didReceivePushWhileOpen();
    return PresentationOption::banner | PresentationOption::sound;
}

void PushNotificationHandler::didReceive(const QVariantMap &userInfo)
{
    const std::optional<PushRoute> route = pushRoute(userInfo);
    if (!route)
        return;
    postToMainThread([dependencies = m_dependencies, route = *route] {
        // Not awaited: the task holds its own copies and runs on by itself.
        openWhenReady(dependencies, route);
    });
}

QCoro::Task<> PushNotificationHandler::open(PushRoute route) const
{
    return openWhenReady(m_dependencies, std::move(route));
}
