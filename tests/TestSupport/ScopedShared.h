// Puts an instance of its own in place of a type's shared one for as long as it lives, then puts
// back the one its program installed, for a test that stands in for what the composition made.
#pragma once

#include <memory>
#include <utility>

namespace TestSupport {

template<typename T> class ScopedShared
{
public:
    explicit ScopedShared(std::shared_ptr<T> instance)
        : m_replaced(T::shared())
    {
        T::setShared(std::move(instance));
    }

    ~ScopedShared() { T::setShared(std::move(m_replaced)); }

    ScopedShared(const ScopedShared &) = delete;
    ScopedShared &operator=(const ScopedShared &) = delete;

private:
    std::shared_ptr<T> m_replaced;
};

} // namespace TestSupport
