#include "ViewModels/App/AppRouting.h"

#include <atomic>

namespace {

std::atomic<AppRouting *> installed {nullptr};

} // namespace

AppRouting *AppRouting::shared()
{
    return installed.load();
}

void AppRouting::setShared(AppRouting *router)
{
    installed.store(router);
}
