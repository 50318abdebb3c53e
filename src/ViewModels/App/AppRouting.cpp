#include "ViewModels/App/AppRouting.h"

#include <mutex>

namespace {

struct InstalledRouting
{
    std::mutex mutex;
    std::shared_ptr<AppRouting> routing;
};

InstalledRouting &installedRouting()
{
    static InstalledRouting installed;
    return installed;
}

} // namespace

std::shared_ptr<AppRouting> AppRouting::shared()
{
    InstalledRouting &installed = installedRouting();
    const std::scoped_lock lock(installed.mutex);
    return installed.routing;
}

void AppRouting::setShared(std::shared_ptr<AppRouting> router)
{
    InstalledRouting &installed = installedRouting();
    const std::scoped_lock lock(installed.mutex);
    installed.routing = std::move(router);
}
