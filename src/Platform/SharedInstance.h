// The process-wide instance behind a type's shared(), safe to reach from any thread. Holders of an
// instance that gets replaced may go on using it.
//
// The instance is put in place by the application's composition root at start-up, or by a test in
// its place, and never made here: asking for it before anything was installed stops the program,
// naming the type, so a start-up or a test that forgot it fails at once and where it forgot it,
// instead of running on a default made over whatever was around first.
#pragma once

#include <QtGlobal>

#include <memory>
#include <mutex>

template<typename T> class SharedInstance
{
public:
    explicit SharedInstance(const char *typeName)
        : m_typeName(typeName)
    { }

    std::shared_ptr<T> get()
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_instance)
            qFatal("%s::shared() was asked for before one was installed", m_typeName);
        return m_instance;
    }

    // The instance, or none while nothing is installed, without stopping: for a sign-out, which
    // clears what is installed, and has nothing to clear of what is not (a store over the client
    // while none is).
    std::shared_ptr<T> ifInstalled()
    {
        const std::scoped_lock lock(m_mutex);
        return m_instance;
    }

    // None uninstalls: the next get() refuses.
    void set(std::shared_ptr<T> instance)
    {
        const std::scoped_lock lock(m_mutex);
        m_instance = std::move(instance);
    }

private:
    std::mutex m_mutex;
    const char *const m_typeName;
    std::shared_ptr<T> m_instance;
};
