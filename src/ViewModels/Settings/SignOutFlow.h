// Signing out from the settings: this computer's widget token is revoked (whatever the keyring
// answers now), the service ends the session, and then the application forgets the user.
// The sign-out is noted on disk before the first request: a process killed while they run, or
// just after the service has ended the session, is signed out at its next launch.
//
// The two requests share one deadline: whatever has not answered by then is dropped, and a
// failure of either is ignored, so the user is always signed out here, and soon. Quitting the
// application while they run signs out at once. A second start while one runs does nothing.
//
// Lives as long as the application, so the flow finishes whatever screen started it. Main
// thread only.
#pragma once

#include "Platform/Async.h"

#include <QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class SignOutFlow
    : public QObject
    , public std::enable_shared_from_this<SignOutFlow>
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)

public:
    // Each ends early, its answer dropped, when the token is cancelled.
    using Request = std::function<QCoro::Task<>(Async::CancellationToken)>;
    using Wait = Async::Sleep;

    struct Dependencies
    {
        // Notes on disk that the sign-out has begun; its failure is logged and stops nothing.
        std::function<void()> noteBegun;
        // Ends this computer's widget token; does nothing where the widgets keep no credential.
        Request revoke;
        Request logout;
        // Forgets the user here.
        std::function<void()> signOut;
        Wait wait;

        // Over the sign-out mark, the widget sync, the shared client and the shared router, on
        // the event loop's timers.
        static Dependencies standard();
    };

    static constexpr std::chrono::seconds deadline {10};

    static std::shared_ptr<SignOutFlow> create(Dependencies dependencies);
    // Over the standard dependencies.
    // The one installed; none stops the program.
    static std::shared_ptr<SignOutFlow> shared();
    static void setShared(std::shared_ptr<SignOutFlow> flow);

    bool isRunning() const { return m_isRunning; }

    // Returns once the user is signed out here.
    QCoro::Task<> run();
    // Drops what is still on its way and signs out now; nothing when no sign-out runs.
    void finishNow();

Q_SIGNALS:
    void isRunningChanged();

private:
    explicit SignOutFlow(Dependencies dependencies);

    QCoro::Task<> requests(Async::CancellationToken token);
    static QCoro::Task<> expire(std::weak_ptr<SignOutFlow> weakFlow, Wait wait, qint64 run,
                                Async::CancellationToken token);
    void finish(qint64 run);
    void setRunning(bool running);

    const Dependencies m_dependencies;
    bool m_isRunning = false;
    qint64 m_run = 0;
    // The requests of the running sign-out, and its deadline.
    std::unique_ptr<Async::CancellationScope> m_requests;
    std::unique_ptr<Async::CancellationScope> m_deadline;
};
