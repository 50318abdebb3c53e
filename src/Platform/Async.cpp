#include "Platform/Async.h"

#include <QPointer>
#include <QTimer>

#include <coroutine>

namespace Async {

namespace {

// The awaiters below are handles to state on the heap: GCC 12 may copy an awaiter, so callbacks
// refer to the shared state, never to the awaiter's own address.

struct SleepState
{
    SleepState(std::chrono::milliseconds length, CancellationToken cancellation)
        : duration(length)
        , token(std::move(cancellation))
    { }
    SleepState(const SleepState &) = delete;
    SleepState &operator=(const SleepState &) = delete;
    ~SleepState() { deleteTimer(); }

    // At once: a wait called off (that of every request ending before its deadline) would
    // otherwise post an event to free its timer. The timer is not emitting here, since its
    // timeout's slot releases it and resets the registration before it resumes anything that
    // could cancel the token, and tokens stay on the timer's thread.
    void deleteTimer()
    {
        delete timer.data();
        timer = nullptr;
    }

    // Deleted later: the timer is emitting its timeout.
    void releaseFiredTimer()
    {
        timer->deleteLater();
        timer = nullptr;
    }

    std::chrono::milliseconds duration;
    CancellationToken token;
    CancellationRegistration registration;
    QPointer<QTimer> timer;
    bool fired = false;
};

class SleepAwaiter
{
public:
    SleepAwaiter(std::chrono::milliseconds duration, CancellationToken token)
        : m_state(std::make_shared<SleepState>(duration, std::move(token)))
    { }

    bool await_ready() const noexcept { return m_state->token.isCancelled(); }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto *state = m_state.get();
        state->timer = new QTimer;
        state->timer->setSingleShot(true);
        // A coarse timer may fire up to 5% early; a pause that is asked for is waited out whole.
        state->timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(state->timer, &QTimer::timeout, state->timer, [state, awaiting] {
            state->fired = true;
            state->registration.reset();
            state->releaseFiredTimer();
            awaiting.resume();
        });
        state->registration = state->token.onCancel([state, awaiting] {
            state->deleteTimer();
            awaiting.resume();
        });
        state->timer->start(state->duration);
    }

    // Whether the duration was waited out, rather than the wait cancelled.
    bool await_resume() const
    {
        m_state->registration.reset();
        return m_state->fired;
    }

private:
    std::shared_ptr<SleepState> m_state;
};

struct ReplyState
{
    ReplyState(QNetworkReply *networkReply, CancellationToken cancellation)
        : reply(networkReply)
        , token(std::move(cancellation))
    { }
    ReplyState(const ReplyState &) = delete;
    ReplyState &operator=(const ReplyState &) = delete;
    ~ReplyState() { QObject::disconnect(connection); }

    QNetworkReply *reply;
    CancellationToken token;
    CancellationRegistration registration;
    QMetaObject::Connection connection;
};

class ReplyAwaiter
{
public:
    ReplyAwaiter(QNetworkReply *reply, CancellationToken token)
        : m_state(std::make_shared<ReplyState>(reply, std::move(token)))
    { }

    bool await_ready() const
    {
        if (m_state->reply->isFinished())
            return true;
        if (m_state->token.isCancelled()) {
            m_state->reply->abort();
            return true;
        }
        return false;
    }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto *state = m_state.get();
        state->connection = QObject::connect(state->reply, &QNetworkReply::finished, state->reply,
                                             [state, awaiting] {
                                                 QObject::disconnect(state->connection);
                                                 state->registration.reset();
                                                 awaiting.resume();
                                             });
        state->registration = state->token.onCancel([state, awaiting] {
            // Disconnected first: abort() emits finished() synchronously, and the coroutine
            // must resume exactly once.
            QObject::disconnect(state->connection);
            state->reply->abort();
            awaiting.resume();
        });
    }

    void await_resume() const { m_state->registration.reset(); }

private:
    std::shared_ptr<ReplyState> m_state;
};

} // namespace

QCoro::Task<> sleep(std::chrono::milliseconds duration, CancellationToken token)
{
    SleepAwaiter awaiter(duration, std::move(token));
    if (!co_await awaiter)
        throw Cancelled();
}

QCoro::Task<bool> waitOut(std::chrono::milliseconds duration, CancellationToken token)
{
    SleepAwaiter awaiter(duration, std::move(token));
    co_return co_await awaiter;
}

namespace {

QCoro::Task<bool> sleptOut(Sleep sleep, std::chrono::milliseconds duration, CancellationToken token)
{
    try {
        auto sleeping = sleep(duration, std::move(token));
        co_await sleeping;
    } catch (const Cancelled &) {
        co_return false;
    }
    co_return true;
}

} // namespace

WaitOut quietly(Sleep sleep)
{
    return [sleep = std::move(sleep)](std::chrono::milliseconds duration, CancellationToken token) {
        return sleptOut(sleep, duration, std::move(token));
    };
}

QCoro::Task<> finished(QNetworkReply *reply, CancellationToken token)
{
    ReplyAwaiter awaiter(reply, std::move(token));
    co_await awaiter;
}

QCoro::Task<> afterWaitingOut(std::chrono::milliseconds duration, WaitOut waitOut,
                              CancellationToken token, std::function<void()> then)
{
    auto waiting = waitOut(duration, std::move(token));
    if (co_await waiting)
        then();
}

QCoro::Task<> abortWhenOverdue(QPointer<QNetworkReply> reply, std::chrono::milliseconds deadline,
                               WaitOut waitOut, CancellationToken token,
                               std::function<void()> beforeAbort)
{
    return afterWaitingOut(deadline, std::move(waitOut), std::move(token),
                           [reply, beforeAbort = std::move(beforeAbort)] {
                               if (!reply || reply->isFinished())
                                   return;
                               if (beforeAbort)
                                   beforeAbort();
                               reply->abort();
                           });
}
} // namespace Async
