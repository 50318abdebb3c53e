#include "Platform/SignalStack.h"

#include <csignal>
#include <cstddef>

#include <sys/mman.h>

namespace {

// Large enough for backtrace() under the sanitizers too.
constexpr std::size_t stackSize = 256 * 1024;

// The stack of one thread: installed when made, the thread's previous one (a sanitizer's, say)
// given back when the thread ends.
class ThreadStack
{
public:
    ThreadStack()
        : m_memory(::mmap(nullptr, stackSize, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0))
    {
        if (m_memory == MAP_FAILED)
            return;
        stack_t stack {};
        stack.ss_sp = m_memory;
        stack.ss_size = stackSize;
        m_installed = ::sigaltstack(&stack, &m_previous) == 0;
    }
    ~ThreadStack()
    {
        if (m_memory == MAP_FAILED)
            return;
        if (m_installed) {
            // Whatever replaced the stack since may have taken the memory over (a sanitizer
            // unmaps the stack it finds at a thread's end): it stays mapped rather than be
            // unmapped twice.
            stack_t current {};
            if (::sigaltstack(nullptr, &current) != 0 || current.ss_sp != m_memory)
                return;
            ::sigaltstack(&m_previous, nullptr);
        }
        ::munmap(m_memory, stackSize);
    }
    ThreadStack(const ThreadStack &) = delete;
    ThreadStack &operator=(const ThreadStack &) = delete;

    bool isInstalled() const { return m_installed; }

private:
    void *const m_memory;
    stack_t m_previous {};
    bool m_installed = false;
};

} // namespace

bool SignalStack::ensureForCurrentThread()
{
    thread_local const ThreadStack stack;
    return stack.isInstalled();
}
