/*
 * Keeps cancellation callbacks in one state that a scope and its tokens share, while registrations
 * hold it weakly, so one that outlives the state does nothing when it is reset. A token files a
 * callback under a fresh id and hands back the registration that erases it. Cancelling raises the
 * flag, then runs the callbacks synchronously, oldest first. Nothing here locks, so all use of a
 * state must stay on one thread.
 */
#include "Platform/CancellationToken.h"

#include <map>
#include <utility>

namespace Async {

namespace Detail {

struct CancellationState
{
    bool cancelled = false;
    // Ids start at 1, so erasing the 0 of an emptied registration removes nothing.
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::function<void()>> callbacks;

    void cancel()
    {
        if (cancelled)
            return;
        // Raised before the callbacks run: a nested cancel() then returns at once, and onCancel()
        // adds nothing that would prolong the loop.
        cancelled = true;
        // One at a time, looked up afresh: a callback may resume a coroutine that unregisters
        // callbacks not yet run, and those must not run.
        while (!callbacks.empty()) {
            // Taken out of the map first, so a callback that resets its own registration does not
            // destroy the function being run.
            auto node = callbacks.extract(callbacks.begin());
            node.mapped()();
        }
    }
};

} // namespace Detail

const char *Cancelled::what() const noexcept
{
    return "The operation was cancelled.";
}

CancellationRegistration::CancellationRegistration(std::weak_ptr<Detail::CancellationState> state,
                                                   std::uint64_t id)
    : m_state(std::move(state))
    , m_id(id)
{ }

CancellationRegistration::CancellationRegistration(CancellationRegistration &&other) noexcept
    : m_state(std::move(other.m_state))
    , m_id(std::exchange(other.m_id, 0))
{ }

CancellationRegistration &
CancellationRegistration::operator=(CancellationRegistration &&other) noexcept
{
    if (this != &other) {
        reset();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration()
{
    reset();
}

void CancellationRegistration::reset()
{
    if (const auto state = m_state.lock())
        state->callbacks.erase(m_id);
    m_state.reset();
    m_id = 0;
}

CancellationToken::CancellationToken(std::shared_ptr<Detail::CancellationState> state)
    : m_state(std::move(state))
{ }

bool CancellationToken::isCancelled() const
{
    return m_state && m_state->cancelled;
}

void CancellationToken::throwIfCancelled() const
{
    if (isCancelled())
        throw Cancelled();
}

CancellationRegistration CancellationToken::onCancel(std::function<void()> callback) const
{
    if (!m_state || m_state->cancelled)
        return {};
    const auto id = m_state->nextId++;
    m_state->callbacks.emplace(id, std::move(callback));
    return CancellationRegistration(m_state, id);
}

CancellationScope::CancellationScope()
    : m_state(std::make_shared<Detail::CancellationState>())
{ }

CancellationScope::~CancellationScope()
{
    // The links' callbacks capture this scope, so they are unregistered before its own callbacks
    // run.
    m_links.clear();
    m_state->cancel();
}

CancellationToken CancellationScope::token() const
{
    return CancellationToken(m_state);
}

bool CancellationScope::isCancelled() const
{
    return m_state->cancelled;
}

void CancellationScope::cancel()
{
    // Keep the state alive through callbacks that might drop the last other reference.
    const auto state = m_state;
    state->cancel();
}

void CancellationScope::link(const CancellationToken &token)
{
    if (token.isCancelled()) {
        cancel();
        return;
    }
    // The registration lives in this scope, so the callback never outlives it.
    m_links.push_back(token.onCancel([this] { cancel(); }));
}

void CancellationScope::renew()
{
    // The fresh state is in place before the old one is cancelled, so a callback that asks for
    // token() gets a live one. Links stay, and cancel whichever state is current.
    const auto previous = std::exchange(m_state, std::make_shared<Detail::CancellationState>());
    previous->cancel();
}

} // namespace Async
