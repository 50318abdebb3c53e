#include "ViewModels/App/UpdateCommands.h"

#include "Platform/SharedInstance.h"
#include "Services/Updater.h"
#include "Shared/AppVersionVerdict.h"

namespace {

SharedInstance<UpdateCommands> &sharedUpdateCommands()
{
    static SharedInstance<UpdateCommands> shared("UpdateCommands");
    return shared;
}

} // namespace

UpdateCommands::UpdateCommands(std::shared_ptr<const Updater> updater, QObject *parent)
    : QObject(parent)
    , m_updater(std::move(updater))
{ }

std::shared_ptr<UpdateCommands> UpdateCommands::shared()
{
    return sharedUpdateCommands().get();
}

void UpdateCommands::setShared(std::shared_ptr<UpdateCommands> commands)
{
    sharedUpdateCommands().set(std::move(commands));
}

bool UpdateCommands::checkForUpdates() const
{
    // A check the user asks for is no answer of the service: no store is named, and the build's
    // own download page opens.
    return m_updater->openDownloadPage(AppVersionVerdict {AppUpdateStatus::unknown});
}
