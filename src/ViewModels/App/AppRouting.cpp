#include "ViewModels/App/AppRouting.h"

#include <atomic>

namespace {

std::atomic<AppRouting *> installedRouting {nullptr};

} // namespace

AppRouting *AppRouting::shared()
{
    return installedRouting.load();
}

void AppRouting::setShared(AppRouting *router)
{
    installedRouting.store(router);
}
