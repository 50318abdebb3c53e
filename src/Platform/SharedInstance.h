// The process-wide instance behind a type's shared(): made on first use by its factory,
// replaceable (tests, start-up wiring), and safe to reach from any thread. Holders of an
// instance that gets replaced may go on using it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

template<typename T> class SharedInstance
{
public:
    explicit SharedInstance(std::function<std::shared_ptr<T>()> makeDefault)
        : m_makeDefault(std::move(makeDefault))
    { }

    std::shared_ptr<T> get()
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_instance)
            m_instance = m_makeDefault();
        return m_instance;
    }

    // None makes the default again on the next get().
    void set(std::shared_ptr<T> instance)
    {
        const std::scoped_lock lock(m_mutex);
        m_instance = std::move(instance);
    }

private:
    std::mutex m_mutex;
    std::function<std::shared_ptr<T>()> m_makeDefault;
    std::shared_ptr<T> m_instance;
};
