// A type whose shared instance only a composition root makes, as the composition tests list them:
// its name, a way to remove the instance installed, and a way to ask for it.
#pragma once

#include <functional>
#include <string>

namespace TestSupport {

struct InstalledOnly
{
    std::string type;
    std::function<void()> uninstall;
    std::function<bool()> ask;
};

template<typename T> InstalledOnly installedOnly(const char *type)
{
    return {type, [] { T::setShared(nullptr); },
            [] {
                return T::shared() != nullptr;
            }};
}

} // namespace TestSupport
