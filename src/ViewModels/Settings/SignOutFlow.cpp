/*
 * Runs a sign-out as two requests in sequence, racing against a deadline and the application's
 * quitting. Whichever of the three comes first calls finish(), which does the local sign-out and
 * cancels the others; later calls find the run over and return. Each run has a number, so a
 * leftover from an earlier run cannot end a newer one.
 */
#include "ViewModels/Settings/SignOutFlow.h"

#include "Networking/APIClient.h"
#include "Networking/Routers/AuthRouter.h"
#include "Platform/Async.h"
#include "Platform/SharedInstance.h"
#include "Services/WidgetSync.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/SignOutMark.h"

#include <QCoreApplication>

#include <array>

namespace {

SharedInstance<SignOutFlow> &sharedFlow()
{
    static SharedInstance<SignOutFlow> shared("SignOutFlow");
    return shared;
}

} // namespace

SignOutFlow::Dependencies SignOutFlow::Dependencies::standard()
{
    // The revoking step does not use its token; requests() wraps each step in withCancellation, so
    // the wait for it can still be cut short.
    return {.noteBegun = [] { SignOutMark::standard().set(); },
            .revoke = [](Async::CancellationToken) { return WidgetSync().revoke(); },
            .logout =
                    [](Async::CancellationToken token) {
                        return APIClient::shared()->send(AuthRouter::logout(), std::move(token));
                    },
            .signOut = [] { AppRouter::shared()->signOut(); },
            .wait = &Async::sleep};
}

SignOutFlow::SignOutFlow(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
    // A sign-out still waiting for the service when the application quits would leave the user
    // signed in at the next launch.
    if (QCoreApplication *const application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &SignOutFlow::finishNow);
}

std::shared_ptr<SignOutFlow> SignOutFlow::create(Dependencies dependencies)
{
    // The constructor is private, which rules out make_shared. The flow must be held by a
    // shared_ptr because run() calls shared_from_this().
    return std::shared_ptr<SignOutFlow>(new SignOutFlow(std::move(dependencies)));
}

std::shared_ptr<SignOutFlow> SignOutFlow::shared()
{
    return sharedFlow().get();
}

void SignOutFlow::setShared(std::shared_ptr<SignOutFlow> flow)
{
    sharedFlow().set(std::move(flow));
}

QCoro::Task<> SignOutFlow::run()
{
    if (m_isRunning)
        co_return;
    // Keeps the flow alive while this coroutine is suspended.
    const auto self = shared_from_this();
    const qint64 run = ++m_run;
    m_dependencies.noteBegun();
    m_requests = std::make_unique<Async::CancellationScope>();
    m_deadline = std::make_unique<Async::CancellationScope>();
    setRunning(true);
    // Starts the deadline beside the requests. It gets only a weak pointer, so a pending timer
    // does not keep the flow alive.
    auto expiring = expire(weak_from_this(), m_dependencies.wait, run, m_deadline->token());
    auto sending = requests(m_requests->token());
    co_await sending;
    // Does nothing if the deadline or finishNow() has already ended this run.
    finish(run);
}

void SignOutFlow::finishNow()
{
    if (m_isRunning)
        finish(m_run);
}

QCoro::Task<> SignOutFlow::requests(Async::CancellationToken token)
{
    const auto self = shared_from_this();
    const std::array steps {&m_dependencies.revoke, &m_dependencies.logout};
    // The steps share the ten seconds: if revoking takes seven, the logout has three left. A
    // failed step does not keep the next from running.
    for (const Request *step : steps) {
        if (token.isCancelled())
            co_return;
        try {
            auto sending = Async::withCancellation((*step)(token), token);
            co_await sending;
        } catch (const std::exception &) {
            // The user is signed out here whatever the service answered.
        }
    }
}

QCoro::Task<> SignOutFlow::expire(std::weak_ptr<SignOutFlow> weakFlow, Wait wait, qint64 run,
                                  Async::CancellationToken token)
{
    try {
        auto waiting = wait(deadline, token);
        co_await waiting;
    } catch (const Async::Cancelled &) {
        // Cancelled means that the run has already been finished by another path.
        co_return;
    }
    if (const auto flow = weakFlow.lock())
        flow->finish(run);
}

void SignOutFlow::finish(qint64 run)
{
    if (run != m_run || !m_isRunning)
        return;
    setRunning(false);
    // Moved into locals so that the scopes outlive both cancel calls while the members are already
    // empty.
    const auto sending = std::move(m_requests);
    const auto expiring = std::move(m_deadline);
    // Comes before the cancelling, which resumes run(): its caller may count on the user being
    // signed out when it returns.
    m_dependencies.signOut();
    // Resumes the flow's own coroutines at once; they find it finished.
    sending->cancel();
    expiring->cancel();
}

void SignOutFlow::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    m_isRunning = running;
    Q_EMIT isRunningChanged();
}
