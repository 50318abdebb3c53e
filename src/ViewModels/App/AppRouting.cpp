/*
 * Holds the application's router in one function-local static, created on first use, which
 * setShared() fills and shared() reads.
 */
#include "ViewModels/App/AppRouting.h"

#include "Platform/SharedInstance.h"

namespace {

SharedInstance<AppRouting> &installedRouting()
{
    static SharedInstance<AppRouting> installed("AppRouting");
    return installed;
}

} // namespace

std::shared_ptr<AppRouting> AppRouting::shared()
{
    return installedRouting().get();
}

void AppRouting::setShared(std::shared_ptr<AppRouting> router)
{
    installedRouting().set(std::move(router));
}
