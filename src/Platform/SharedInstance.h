// The process-wide instance behind a type's shared(), safe to reach from any thread. Holders of an
// instance that gets replaced may go on using it.
//
// An installed-only instance is put in place by the application's composition root at start-up,
// or by a test in its place, and never made here: asking for it before anything was installed
// stops the program, naming the type, so a start-up or a test that forgot it fails at once and
// where it forgot it, instead of running on a default made over whatever was around first. Types
// whose instances are not installed by the composition root yet make a default on first use.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <mutex>

template<typename T> class SharedInstance
{
public:
    // Installed only.
    explicit SharedInstance(const char *typeName)
        : m_typeName(typeName)
    { }

    // Made by `makeDefault` on first use.
    explicit SharedInstance(std::function<std::shared_ptr<T>()> makeDefault)
        : m_makeDefault(std::move(makeDefault))
    { }

    std::shared_ptr<T> get()
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_instance) {
            if (!m_makeDefault)
                qFatal("%s::shared() was asked for before one was installed", m_typeName);
            m_instance = m_makeDefault();
        }
        return m_instance;
    }

    // None uninstalls: the next get() refuses, or makes the default again.
    void set(std::shared_ptr<T> instance)
    {
        const std::scoped_lock lock(m_mutex);
        m_instance = std::move(instance);
    }

private:
    std::mutex m_mutex;
    const char *m_typeName = nullptr;
    std::function<std::shared_ptr<T>()> m_makeDefault;
    std::shared_ptr<T> m_instance;
};
