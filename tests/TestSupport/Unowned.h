// A shared pointer to an object the test keeps itself (a member, a local): what a test installs as
// a shared instance while the object lives, and takes out again before it goes.
#pragma once

#include <memory>

namespace TestSupport {

template<typename T> std::shared_ptr<T> unowned(T &object)
{
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

} // namespace TestSupport
