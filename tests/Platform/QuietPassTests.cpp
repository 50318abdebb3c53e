// Work run in a pass of the event loop that holds nothing else: never while posted events keep
// the loop from waiting, never in a wake a timer's work came first in.

#include "Platform/QuietPass.h"
#include "TestSupport/RunTask.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <gtest/gtest.h>

using TestSupport::runUntil;

namespace {

// An event that posts itself again as it is delivered, so that the loop always has one to come,
// as it has while an answer's pieces land one after another.
class PostedChain : public QObject
{
public:
    explicit PostedChain(int length)
        : m_remaining(length)
    {
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
    }

    int remaining() const { return m_remaining; }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (--m_remaining > 0)
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }

private:
    int m_remaining;
};

// Passes of the loop: the waits it announces.
bool runPasses(int count)
{
    int passes = 0;
    const QMetaObject::Connection counting
            = QObject::connect(QAbstractEventDispatcher::instance(),
                               &QAbstractEventDispatcher::aboutToBlock, [&] { ++passes; });
    const bool ran = runUntil([&] { return passes >= count; });
    QObject::disconnect(counting);
    return ran;
}

} // namespace

TEST(QuietPassTest, RunsOnlyOncePostedEventsStopComing)
{
    PostedChain chain(50);
    int ranWithChainLeft = -1;
    QuietPass pass([&] { ranWithChainLeft = chain.remaining(); });
    pass.request();
    ASSERT_TRUE(runUntil([&] { return ranWithChainLeft >= 0; }));
    EXPECT_EQ(ranWithChainLeft, 0) << "ran between two of the chain's events";
}

// A timer due at every wake, whose work outlasts its interval, as a frame's does while the
// window animates.
TEST(QuietPassTest, RunsInNoWakeATimerRanInFirst)
{
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(std::chrono::milliseconds(1));
    const auto draw = [] {
        QElapsedTimer drawing;
        drawing.start();
        while (drawing.elapsed() < 2) { }
    };
    QObject::connect(&frames, &QTimer::timeout, draw);
    int runs = 0;
    QuietPass pass([&] { ++runs; });
    frames.start();
    pass.request();
    // The frame due as the loop first waits.
    draw();
    ASSERT_TRUE(runPasses(30));
    EXPECT_EQ(runs, 0) << "ran in a wake beside a frame";

    frames.stop();
    EXPECT_TRUE(runUntil([&] { return runs > 0; }));
    EXPECT_EQ(runs, 1);
}

TEST(QuietPassTest, RunsOnceForEveryRequestBeforeItAndNotAtAllOnceCancelled)
{
    int runs = 0;
    QuietPass pass([&] { ++runs; });
    pass.request();
    pass.request();
    ASSERT_TRUE(runUntil([&] { return runs > 0; }));
    ASSERT_TRUE(runPasses(5));
    EXPECT_EQ(runs, 1);

    pass.request();
    pass.cancel();
    ASSERT_TRUE(runPasses(5));
    EXPECT_EQ(runs, 1) << "ran once cancelled";

    // Cancelled with its wake under way: asked for again, it runs once.
    pass.request();
    ASSERT_TRUE(runPasses(1));
    pass.cancel();
    pass.request();
    ASSERT_TRUE(runUntil([&] { return runs > 1; }));
    ASSERT_TRUE(runPasses(5));
    EXPECT_EQ(runs, 2);
}
