/*
 * Holds work back until the event loop has a wake with nothing else in it, and offers the same
 * wait to coroutines. A request joins the queue of the shared QuietPasses, which moves from
 * awaitingWait to afterWait when the dispatcher is about to block, and to posted when its zero
 * timer fires with no other event seen. Its own posted event then ends the wake and runs the first
 * pass's work, unless other events came in between; a busy wake leads back to awaitingWait. An
 * event filter on the application does the watching for the length of a wake.
 */
#include "Platform/QuietPass.h"

#include <QAbstractEventDispatcher>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimerEvent>

#include <coroutine>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace {

QEvent::Type passIsQuiet()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

// The passes asked for, in the order they were asked, and the loop's waits watched for them: one
// watch for them all, so that no pass's watch counts another's as work in its wake.
class QuietPasses final : public QObject
{
public:
    static QuietPasses *shared()
    {
        // A QPointer, as the instance is the application's child: it turns null when that goes,
        // and a later application gets an instance of its own.
        static QPointer<QuietPasses> instance;
        if (!instance)
            instance = new QuietPasses(QCoreApplication::instance());
        return instance;
    }

    explicit QuietPasses(QObject *parent)
        : QObject(parent)
    { }

    ~QuietPasses() override
    {
        if (m_stage == Stage::afterWait || m_stage == Stage::posted)
            QCoreApplication::instance()->removeEventFilter(this);
    }

    void add(QuietPass *pass)
    {
        // Asking again neither adds a second run nor costs the pass its place in the queue.
        if (std::find(m_waiting.cbegin(), m_waiting.cend(), pass) != m_waiting.cend())
            return;
        m_waiting.push_back(pass);
        if (m_stage == Stage::idle)
            awaitNextWait();
    }

    void remove(QuietPass *pass)
    {
        m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), pass), m_waiting.end());
        // A wake under way finds none waiting.
        if (m_waiting.empty() && m_stage == Stage::awaitingWait)
            stop();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only this watch's own timer and posted event do not count as work. Returning false lets
        // each event go on to its receiver.
        const bool ours = watched == this
                && (event->type() == passIsQuiet()
                    || (event->type() == QEvent::Timer
                        && static_cast<QTimerEvent *>(event)->timerId() == m_afterWait.timerId()));
        if (!ours)
            m_passHadWork = true;
        return false;
    }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() != m_afterWait.timerId()) {
            QObject::timerEvent(event);
            return;
        }
        m_afterWait.stop();
        if (m_passHadWork || m_waiting.empty()) {
            wakeEnded();
            return;
        }
        // Delivered once every timer due with this one has run.
        m_stage = Stage::posted;
        // The event filter stays on until this event arrives, so a timer that fires in between
        // still marks the wake as busy.
        QCoreApplication::postEvent(this, new QEvent(passIsQuiet()));
    }

    bool event(QEvent *event) override
    {
        if (event->type() != passIsQuiet())
            return QObject::event(event);
        wakeEnded();
        return true;
    }

private:
    enum class Stage { idle, awaitingWait, afterWait, posted };

    void awaitNextWait()
    {
        m_stage = Stage::awaitingWait;
        if (!m_waits) {
            m_waits = connect(QAbstractEventDispatcher::instance(thread()),
                              &QAbstractEventDispatcher::aboutToBlock, this,
                              [this] { loopWillWait(); });
        }
    }

    void stop()
    {
        QObject::disconnect(m_waits);
        m_waits = {};
        m_stage = Stage::idle;
    }

    void loopWillWait()
    {
        // GLib's dispatcher says so before each of its iterations, also with events to come.
        if (m_stage != Stage::awaitingWait)
            return;
        m_stage = Stage::afterWait;
        m_passHadWork = false;
        QCoreApplication::instance()->installEventFilter(this);
        // The zero timer ends the coming wait at once, so a wake follows even when nothing else
        // would bring one.
        m_afterWait.start(0, Qt::PreciseTimer, this);
    }

    void wakeEnded()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (m_waiting.empty()) {
            stop();
            return;
        }
        if (m_passHadWork) {
            awaitNextWait();
            return;
        }
        // A copy: the work may delete its pass.
        const std::function<void()> work = m_waiting.front()->m_work;
        // The pass leaves the queue and the stage is settled before the work runs, since the work
        // may request its pass again or enter a loop of its own. With A and B waiting, A runs now
        // and B not before the loop's next wait.
        m_waiting.pop_front();
        if (m_waiting.empty())
            stop();
        else
            awaitNextWait();
        work();
    }

    std::deque<QuietPass *> m_waiting;
    QMetaObject::Connection m_waits;
    QBasicTimer m_afterWait;
    Stage m_stage = Stage::idle;
    // Another event was delivered since the loop was last about to wait.
    bool m_passHadWork = false;
};

QuietPass::QuietPass(std::function<void()> work, QObject *parent)
    : QObject(parent)
    , m_work(std::move(work))
{ }

QuietPass::~QuietPass()
{
    cancel();
}

void QuietPass::request()
{
    QuietPasses::shared()->add(this);
}

void QuietPass::cancel()
{
    // A pass may outlive the application, and shared() would then make a QuietPasses without a
    // parent.
    if (QCoreApplication::instance())
        QuietPasses::shared()->remove(this);
}

namespace Async {

namespace {

struct QuietPassState
{
    explicit QuietPassState(CancellationToken cancellation)
        : token(std::move(cancellation))
    { }
    QuietPassState(const QuietPassState &) = delete;
    QuietPassState &operator=(const QuietPassState &) = delete;

    CancellationToken token;
    CancellationRegistration registration;
    std::unique_ptr<QuietPass> pass;
    bool came = false;
};

class QuietPassAwaiter
{
public:
    explicit QuietPassAwaiter(CancellationToken token)
        : m_state(std::make_shared<QuietPassState>(std::move(token)))
    { }

    // A token cancelled beforehand skips the suspension, and `came` is still false then, so the
    // result is false.
    bool await_ready() const noexcept { return m_state->token.isCancelled(); }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        auto *state = m_state.get();
        // The coroutine must be resumed only once. The work drops the cancel callback before it
        // resumes, and the cancel callback withdraws the pass before it does, so whichever comes
        // first shuts out the other.
        state->pass = std::make_unique<QuietPass>([state, awaiting] {
            state->came = true;
            state->registration.reset();
            awaiting.resume();
        });
        state->registration = state->token.onCancel([state, awaiting] {
            state->pass->cancel();
            awaiting.resume();
        });
        state->pass->request();
    }

    bool await_resume() const
    {
        m_state->registration.reset();
        return m_state->came;
    }

private:
    // Shared, so that a copy of the awaiter sees the same state as the callbacks, which hold a
    // bare pointer to it.
    std::shared_ptr<QuietPassState> m_state;
};

} // namespace

QCoro::Task<bool> quietPass(CancellationToken token)
{
    QuietPassAwaiter awaiter(std::move(token));
    co_return co_await awaiter;
}

} // namespace Async
