/*
 * Drives CoalescedReload with runs that stop at a gate the test opens, so requests can be placed
 * before, during and after a run without relying on time. HeldRuns supplies the action and counts
 * its starts, while ReloadRequest records whether a call of run came back and whether it threw.
 * Opening a gate lets the waiting run go on before finishRun returns, so the new state can be
 * asserted on the next line.
 */
#include "Platform/CoalescedReload.h"

#include "TestSupport/Gate.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using TestSupport::Gate;

namespace {

// The reload being gated: every run waits until the test finishes it, so the test decides what
// arrives during which run.
class HeldRuns
{
public:
    // The lambda holds a bare this, so the HeldRuns object must outlive the runs made from it; the
    // tests declare it ahead of their requests.
    CoalescedReload::Action action()
    {
        return [this] {
            return next();
        };
    }

    // Gates stay in the vector after they open, so its size counts runs started, not runs in
    // progress.
    int started() const { return int(m_gates.size()); }

    // Finishes the run in progress; a run queued behind it starts on this stack.
    void finishRun() { m_gates.back()->open(); }
    // The run in progress fails instead of finishing.
    void failRun()
    {
        // The flag has to be set before the gate opens, because the run reads it as soon as it
        // resumes, inside finishRun.
        m_failing = true;
        finishRun();
    }

private:
    QCoro::Task<> next()
    {
        // A queued run adds its gate while open() of the previous one is still on the stack.
        // Holding gates by pointer keeps that one at its address when the vector grows.
        m_gates.push_back(std::make_unique<Gate>());
        co_await *m_gates.back();
        // The exchange clears the flag before the throw, so one call of failRun fails one run.
        if (std::exchange(m_failing, false))
            throw std::runtime_error("reload failed");
    }

    std::vector<std::unique_ptr<Gate>> m_gates;
    bool m_failing = false;
};

// One request to the gate and whether it has returned, and how.
class ReloadRequest
{
public:
    ReloadRequest(CoalescedReload &gate, const CoalescedReload::Action &action)
        : m_task(track(gate.run(action)))
    { }

    bool returned() const { return m_returned; }
    bool failed() const { return m_failed; }

private:
    QCoro::Task<> track(QCoro::Task<> running)
    {
        // Both outcomes go on to set m_returned, so a failed request counts as returned too.
        try {
            co_await running;
        } catch (const std::runtime_error &) {
            m_failed = true;
        }
        m_returned = true;
    }

    bool m_returned = false;
    bool m_failed = false;
    // Declared last on purpose: track() starts running in this member's initialiser and may set
    // both flags at once, and flags declared after it would then be reset to false.
    QCoro::Task<> m_task;
};

TEST(CoalescedReload, RequestsDuringARunCollapseIntoOneMoreRun)
{
    CoalescedReload gate;
    HeldRuns runs;
    const ReloadRequest first(gate, runs.action());
    ASSERT_EQ(runs.started(), 1);
    EXPECT_TRUE(gate.isRunning());

    // track() writes through this, so the requests are held by pointer and do not move as the
    // vector grows.
    std::vector<std::unique_ptr<ReloadRequest>> later;
    for (int index = 0; index < 3; ++index)
        later.push_back(std::make_unique<ReloadRequest>(gate, runs.action()));
    for (const auto &request : later)
        EXPECT_TRUE(request->returned()) << "a merged request waits for nothing";
    EXPECT_EQ(runs.started(), 1);
    EXPECT_TRUE(gate.isQueued());

    runs.finishRun();
    EXPECT_EQ(runs.started(), 2) << "three requests make exactly one more run";
    EXPECT_FALSE(gate.isQueued());
    EXPECT_FALSE(first.returned()) << "the first caller waits for the queued run too";

    runs.finishRun();
    EXPECT_EQ(runs.started(), 2);
    EXPECT_TRUE(first.returned());
    EXPECT_FALSE(gate.isRunning());

    const ReloadRequest afterwards(gate, runs.action());
    EXPECT_EQ(runs.started(), 3) << "an idle gate runs at once";
    runs.finishRun();
    EXPECT_TRUE(afterwards.returned());
}

TEST(CoalescedReload, ARequestDuringTheQueuedRunQueuesOneMore)
{
    CoalescedReload gate;
    HeldRuns runs;
    const ReloadRequest first(gate, runs.action());
    const ReloadRequest second(gate, runs.action());
    runs.finishRun();
    ASSERT_EQ(runs.started(), 2);

    // The third request comes while the run queued by the second is already in progress, so it
    // cannot join that run and queues a third one.
    const ReloadRequest third(gate, runs.action());
    EXPECT_TRUE(third.returned());
    runs.finishRun();
    EXPECT_EQ(runs.started(), 3);
    EXPECT_FALSE(first.returned());

    runs.finishRun();
    EXPECT_EQ(runs.started(), 3);
    EXPECT_TRUE(first.returned());
    EXPECT_FALSE(first.failed());
    EXPECT_FALSE(gate.isRunning());
}

TEST(CoalescedReload, AnEscapedFailureReachesTheFirstCallerAndOpensTheGate)
{
    CoalescedReload gate;
    HeldRuns runs;
    const ReloadRequest first(gate, runs.action());
    const ReloadRequest queued(gate, runs.action());

    runs.failRun();
    EXPECT_TRUE(first.failed());
    // This request returned when it was merged, so the later failure can no longer reach it.
    EXPECT_FALSE(queued.failed());
    EXPECT_EQ(runs.started(), 1) << "the queued run is dropped with the failed one";
    EXPECT_FALSE(gate.isRunning());
    EXPECT_FALSE(gate.isQueued());

    const ReloadRequest again(gate, runs.action());
    EXPECT_EQ(runs.started(), 2) << "the gate is not left shut";
    runs.finishRun();
    EXPECT_TRUE(again.returned());
    EXPECT_FALSE(again.failed());
}

} // namespace
