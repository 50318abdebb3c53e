/*
 * Checks the order and the ending of a sign-out: note the beginning, revoke, log out, then sign
 * out locally, with a deadline and an early finish that cut the waiting short. The flow gets its
 * steps as callbacks that write to one shared log, so the order of calls is compared as a list.
 * Steps marked as held stop the flow at a chosen point, and the test then releases them one by
 * one. The tasks run as far as they can inside each call, so the log is read directly afterwards
 * without an event loop.
 */
#include "ViewModels/Settings/SignOutFlow.h"

#include "TestSupport/Gate.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace SignOutFlowTestsFile {

// A step of the sign-out that the test answers: each call held until released or cancelled
// when `held`, then succeeding or failing as scripted.
class HeldStep
{
public:
    HeldStep(QString name, QStringList *log)
        : m_name(std::move(name))
        , m_log(log)
    { }

    bool held = false;
    bool fails = false;

    // The list is emptied before any gate opens, because an opened gate may resume code that calls
    // run again and adds a new pause. `held` stays set, so such a call waits for the next release.
    void release()
    {
        for (const auto &pause : std::exchange(m_pauses, {}))
            pause->gate.open();
    }

    QCoro::Task<> run(Async::CancellationToken token)
    {
        // Logged before the hold, so the log tells which steps were started, not which were
        // answered.
        m_log->append(m_name);
        if (held) {
            // Shared by this coroutine, the list and the cancel callback, so it lives until the
            // last of them lets go.
            const auto pause = std::make_shared<Pause>();
            m_pauses.push_back(pause);
            const auto registration = token.onCancel([pause] {
                // Set before the gate opens, since opening may resume run at once. Release opens
                // the same gate, and only this flag tells the two apart.
                pause->cancelled = true;
                pause->gate.open();
            });
            co_await pause->gate;
            if (pause->cancelled)
                throw Async::Cancelled();
        }
        // Read after the hold, so a test can still choose the outcome while the call waits.
        if (fails)
            throw std::runtime_error("no network");
    }

private:
    struct Pause
    {
        TestSupport::Gate gate;
        bool cancelled = false;
    };

    QString m_name;
    QStringList *m_log;
    std::vector<std::shared_ptr<Pause>> m_pauses;
};

class SignOutFlowTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Ends calls still held, as they point into this fixture. Revoke goes first because its
        // answer may start a logout, which the next line then releases.
        m_revoke.release();
        m_logout.release();
        m_deadline.release();
    }

    std::shared_ptr<SignOutFlow> makeFlow()
    {
        return SignOutFlow::create(
                {.noteBegun = [this] { m_log.append(u"noteBegun"_s); },
                 .revoke = [this](Async::CancellationToken token) { return m_revoke.run(token); },
                 .logout = [this](Async::CancellationToken token) { return m_logout.run(token); },
                 .signOut = [this] { m_log.append(u"signOut"_s); },
                 .wait =
                         [this](std::chrono::milliseconds duration,
                                Async::CancellationToken token) {
                             m_waited = duration;
                             return m_deadline.run(token);
                         }});
    }

    QStringList m_log;
    HeldStep m_revoke {u"revoke"_s, &m_log};
    HeldStep m_logout {u"logout"_s, &m_log};
    // Logs nothing of its own: the deadline is not a step.
    QStringList m_deadlineLog;
    // Unless `held` is set, this wait ends at once and the deadline passes immediately, so each
    // test holds it before starting the flow.
    HeldStep m_deadline {u"deadline"_s, &m_deadlineLog};
    std::chrono::milliseconds m_waited {0};
};

TEST_F(SignOutFlowTest,
       NotesItsBeginningThenRevokesThenLogsOutThenSignsOutWhateverTheServiceAnswers)
{
    m_deadline.held = true;
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "both fail" : "both succeed");
        m_log.clear();
        m_revoke.fails = fails;
        m_logout.fails = fails;
        const auto flow = makeFlow();
        // Neither request is held, so the whole sign-out has finished when run returns.
        auto running = flow->run();
        EXPECT_EQ(m_log, (QStringList {u"noteBegun"_s, u"revoke"_s, u"logout"_s, u"signOut"_s}));
        EXPECT_FALSE(flow->isRunning());
    }
    EXPECT_EQ(m_waited, SignOutFlow::deadline);
}

TEST_F(SignOutFlowTest, TheDeadlineSignsOutWhileBothRequestsAreHeldAndDropsTheirAnswers)
{
    // Logout starts only after revoke has been answered, so holding revoke is enough to keep both
    // open.
    m_revoke.held = true;
    m_deadline.held = true;
    const auto flow = makeFlow();
    auto running = flow->run();
    EXPECT_TRUE(flow->isRunning());
    auto again = flow->run();
    EXPECT_EQ(m_log, (QStringList {u"noteBegun"_s, u"revoke"_s})) << "a second start sends nothing";

    m_deadline.release();
    EXPECT_EQ(m_log, (QStringList {u"noteBegun"_s, u"revoke"_s, u"signOut"_s}))
            << "no logout is started after the deadline";
    EXPECT_FALSE(flow->isRunning());
    // An answer that comes after the deadline must not sign out a second time.
    m_revoke.release();
    EXPECT_EQ(m_log.count(u"signOut"_s), 1);
}

TEST_F(SignOutFlowTest, QuittingWhileTheServiceIsWaitedForSignsOutAtOnceAndOnlyOnce)
{
    m_logout.held = true;
    m_deadline.held = true;
    const auto flow = makeFlow();
    flow->finishNow();
    EXPECT_TRUE(m_log.isEmpty()) << "nothing to finish while no sign-out runs";

    auto running = flow->run();
    // Signs out within the call itself, while logout is still held; the releases that follow must
    // add nothing.
    flow->finishNow();
    EXPECT_EQ(m_log, (QStringList {u"noteBegun"_s, u"revoke"_s, u"logout"_s, u"signOut"_s}));
    m_deadline.release();
    m_logout.release();
    EXPECT_EQ(m_log.count(u"signOut"_s), 1);
}

} // namespace SignOutFlowTestsFile
