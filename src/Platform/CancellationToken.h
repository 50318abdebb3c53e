// Cancellation of asynchronous work. A CancellationScope is owned by whoever may want to stop the
// work (a screen's model, a store); every awaitable of this layer takes the scope's token.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Async {

// Thrown into an awaiting coroutine whose token was cancelled.
class Cancelled : public std::exception
{
public:
    const char *what() const noexcept override;
};

namespace Detail {
struct CancellationState;
}

// Unregisters a cancellation callback when it goes out of scope. Move-only.
class CancellationRegistration
{
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration &&other) noexcept;
    CancellationRegistration &operator=(CancellationRegistration &&other) noexcept;
    CancellationRegistration(const CancellationRegistration &) = delete;
    CancellationRegistration &operator=(const CancellationRegistration &) = delete;
    ~CancellationRegistration();

    void reset();

private:
    std::weak_ptr<Detail::CancellationState> m_state;
    std::uint64_t m_id = 0;
};

// A copyable view of a scope's cancellation. A default-constructed token is never cancelled.
// Tokens belong to the thread of their scope (the main thread): they are not thread-safe.
class CancellationToken
{
public:
    CancellationToken() = default;

    // The token of work that belongs to no screen or scope, such as a process-wide store's own
    // request: naming it at the call keeps a forgotten token from compiling unnoticed.
    static CancellationToken never() { return {}; }

    bool isCancelled() const;
    void throwIfCancelled() const;

    // Runs the callback once, when the scope cancels. Nothing is registered (and the callback
    // never runs) when the token is already cancelled or can never be: check isCancelled()
    // first. The callback may resume coroutines that register or unregister other callbacks.
    [[nodiscard]] CancellationRegistration onCancel(std::function<void()> callback) const;

private:
    friend class CancellationScope;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state);

    std::shared_ptr<Detail::CancellationState> m_state;
};

// Owns one cancellation. Destroying the scope cancels it, so a model that declares its scope as
// its last member stops all of its work while every other member is still alive.
class CancellationScope
{
public:
    CancellationScope();
    ~CancellationScope();
    CancellationScope(const CancellationScope &) = delete;
    CancellationScope &operator=(const CancellationScope &) = delete;

    CancellationToken token() const;
    bool isCancelled() const;

    // Cancels everything awaited with the current token. Synchronous: every awaiting coroutine
    // has resumed (with Cancelled, or with its aborted reply) by the time this returns.
    void cancel();

    // Cancels the current work and starts a fresh token for the next piece of work: the way a
    // newer request replaces an older one.
    void renew();

    // Cancels this scope too when the other token is cancelled (for as long as this scope
    // lives), so work can be stopped by whichever of several owners goes first.
    void link(const CancellationToken &token);

private:
    std::shared_ptr<Detail::CancellationState> m_state;
    std::vector<CancellationRegistration> m_links;
};

} // namespace Async
