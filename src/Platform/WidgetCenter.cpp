#include "Platform/WidgetCenter.h"

#include "Platform/QuietWidgetCenter.h"
#include "Platform/SharedInstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>

using namespace Qt::StringLiterals;

namespace {

// The widget host's address on the session bus.
constexpr auto hostService = "app.pelfin.Pelfin.WidgetHost"_L1;
constexpr auto hostPath = "/WidgetHost"_L1;
constexpr auto hostInterface = "app.pelfin.WidgetHost"_L1;
constexpr auto reloadMethod = "ReloadAllTimelines"_L1;

class DBusWidgetCenter final : public WidgetCenter
{
public:
    void reloadAllTimelines() override
    {
        auto bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        auto message = QDBusMessage::createMethodCall(hostService, hostPath, hostInterface,
                                                      reloadMethod);
        // Widgets nobody has placed need no host started for them.
        message.setAutoStartService(false);
        // Nobody waits for the answer: an error (no host on the bus) is dropped with it.
        [[maybe_unused]] const QDBusPendingCall pending = bus.asyncCall(message);
    }
};

SharedInstance<WidgetCenter> &installedCenter()
{
    static SharedInstance<WidgetCenter> instance("WidgetCenter");
    return instance;
}

} // namespace

std::shared_ptr<WidgetCenter> WidgetCenter::createOverSessionBus()
{
    return std::make_shared<QuietWidgetCenter>(std::make_shared<DBusWidgetCenter>());
}

std::shared_ptr<WidgetCenter> WidgetCenter::shared()
{
    return installedCenter().get();
}

void WidgetCenter::setShared(std::shared_ptr<WidgetCenter> center)
{
    installedCenter().set(std::move(center));
}
