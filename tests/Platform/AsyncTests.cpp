/*
 * Checks the coroutine helpers in Async: sleeping, cancelling, joining tasks, blocking on a task
 * and awaiting network replies. Typically a test starts a task, drives it by opening a Gate,
 * cancelling a scope or advancing a clock, and collects the result with runTask, which also
 * rethrows what the task threw. QCoro tasks start running when they are called, so a test can look
 * at the state in between. The network tests talk to a FakeService that can hold an answer back,
 * which keeps a request in flight.
 */
#include "FakeService.h"
#include "Platform/Async.h"
#include "TestSupport/Gate.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/VirtualClock.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <utility>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using TestSupport::Gate;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Suspends until the gate is opened, or goes straight on if it is open already. The gate is held
// by reference and must outlive the task.
QCoro::Task<int> valueAfter(Gate &gate, int value)
{
    co_await gate;
    co_return value;
}

QCoro::Task<int> failureAfter(Gate &gate, const char *message)
{
    co_await gate;
    throw std::runtime_error(message);
}

} // namespace

TEST(AsyncSleep, ResumesFromTheEventLoopAfterTheDuration)
{
    bool woke = false;
    // The lambda takes what it needs as parameters and captures nothing: captures live in the
    // lambda object, which is gone after this statement, while parameters are copied into the
    // coroutine's frame.
    auto sleeper = [](bool *done) -> QCoro::Task<> {
        co_await Async::sleep(5ms);
        *done = true;
    }(&woke);
    EXPECT_FALSE(woke);
    runTask(std::move(sleeper));
    EXPECT_TRUE(woke);
}

TEST(AsyncSleep, CancellingResumesAtOnceWithCancelled)
{
    Async::CancellationScope scope;
    bool cancelled = false;
    auto sleeper = [](Async::CancellationToken token, bool *seen) -> QCoro::Task<> {
        try {
            co_await Async::sleep(1h, token);
        } catch (const Async::Cancelled &) {
            *seen = true;
        }
    }(scope.token(), &cancelled);

    EXPECT_FALSE(cancelled);
    scope.cancel();
    EXPECT_TRUE(cancelled) << "the sleeper resumed inside cancel()";
    runTask(std::move(sleeper));
}

TEST(AsyncSleep, AlreadyCancelledTokenFailsWithoutWaiting)
{
    Async::CancellationScope scope;
    scope.cancel();
    // If the token were not looked at before waiting, this would sit out the hour.
    EXPECT_THROW(runTask(Async::sleep(1h, scope.token())), Async::Cancelled);
}

// waitOut reports the outcome as a bool where sleep throws: true after the full time, false when
// called off, whether the cancellation comes during the wait or before it.
TEST(AsyncWaitOut, ACalledOffWaitEndsAtOnceWithoutThrowingAndOneWaitedOutSaysSo)
{
    Async::CancellationScope scope;
    auto calledOff = Async::waitOut(1h, scope.token());
    EXPECT_FALSE(calledOff.isReady());
    scope.cancel();
    ASSERT_TRUE(calledOff.isReady()) << "the wait ended inside cancel()";
    EXPECT_FALSE(runTask(std::move(calledOff)));

    EXPECT_FALSE(runTask(Async::waitOut(1h, scope.token()))) << "a token already cancelled";
    EXPECT_TRUE(runTask(Async::waitOut(1ms)));
}

TEST(AsyncSleep, RenewCancelsOnlyTheWorkOfTheOldToken)
{
    Async::CancellationScope scope;
    // Taken before renew(): the copy stays tied to the work started under it, while scope.token()
    // afterwards gives a fresh one.
    const auto old = scope.token();
    scope.renew();
    EXPECT_TRUE(old.isCancelled());
    EXPECT_FALSE(scope.token().isCancelled());
    runTask(Async::sleep(1ms, scope.token()));
}

TEST(AsyncWithCancellation, CancelledAwaiterLeavesWhileTheTaskRunsOn)
{
    Gate gate;
    Async::CancellationScope scope;
    int finishedWork = 0;
    auto work = [](Gate &g, int *done) -> QCoro::Task<int> {
        co_await g;
        ++*done;
        co_return 1;
    }(gate, &finishedWork);

    auto awaiting = Async::withCancellation(std::move(work), scope.token());
    scope.cancel();
    EXPECT_THROW(runTask(std::move(awaiting)), Async::Cancelled);

    // The awaiter has left, yet opening the gate resumes the work and takes the counter from 0 to
    // 1. Code that cancels such a wait must keep what the task uses alive until the task itself
    // ends.
    gate.open();
    EXPECT_EQ(finishedWork, 1) << "the work itself was not stopped, only its awaiter";
}

TEST(AsyncWithCancellation, GivesTheValueWhenNotCancelled)
{
    Gate gate;
    Async::CancellationScope scope;
    auto awaiting = Async::withCancellation(valueAfter(gate, 9), scope.token());
    gate.open();
    EXPECT_EQ(runTask(std::move(awaiting)), 9);
}

TEST(AsyncWhenAll, GivesValuesInOrderWhateverOrderTheyFinish)
{
    Gate first;
    Gate second;
    std::vector<QCoro::Task<int>> tasks;
    tasks.push_back(valueAfter(first, 1));
    tasks.push_back(valueAfter(second, 2));
    auto joined = Async::whenAll(std::move(tasks));
    // The second task ends before the first, so a list in order of completion would be 2, 1.
    second.open();
    first.open();
    EXPECT_EQ(runTask(std::move(joined)), (std::vector<int> {1, 2}));
}

TEST(AsyncWhenAll, RethrowsTheFirstFailureOnlyAfterEveryTaskFinished)
{
    Gate gate;
    Gate last;
    std::vector<QCoro::Task<int>> tasks;
    tasks.push_back(failureAfter(gate, "first"));
    tasks.push_back(failureAfter(gate, "second"));
    tasks.push_back(valueAfter(last, 3));
    auto joined = Async::whenAll(std::move(tasks));
    // Both failing tasks end inside open(), while the third still waits on its own gate. whenAll
    // must hold the failure back until then, so a caller that leaves on the error leaves no task
    // of the list running behind it.
    gate.open();

    bool finished = false;
    auto observer = [](QCoro::Task<std::vector<int>> all, bool *done) -> QCoro::Task<std::string> {
        try {
            co_await all;
        } catch (const std::runtime_error &error) {
            *done = true;
            co_return error.what();
        }
        co_return "";
    }(std::move(joined), &finished);
    EXPECT_FALSE(finished) << "a task is still running";
    last.open();
    EXPECT_EQ(runTask(std::move(observer)), "first");
}

namespace {

// Does not suspend, so the task is finished when the call returns. The exception does not leave
// the call itself: the coroutine stores it in the task, and it comes out when the task is awaited.
QCoro::Task<int> answerAtOnce(bool fails)
{
    if (fails)
        throw std::runtime_error("before any suspension");
    co_return 0;
}

// The gate opens on the event loop that waitFor runs.
void openSoon(Gate &gate)
{
    // A queued call runs when events are next processed, not here, so a task that awaits the gate
    // before then really suspends.
    QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&gate] { gate.open(); }, Qt::QueuedConnection);
}

} // namespace

TEST(AsyncWaitFor, ReturnsTheValueOrRethrowsTheFailureWhenEverTheTaskEnds)
{
    Gate gate;
    EXPECT_THROW(Async::waitFor(answerAtOnce(true)), std::runtime_error);
    EXPECT_EQ(Async::waitFor(answerAtOnce(false)), 0);
    openSoon(gate);
    EXPECT_THROW(Async::waitFor(failureAfter(gate, "after a suspension")), std::runtime_error);
    EXPECT_EQ(Async::waitFor(valueAfter(gate, 1)), 1) << "the gate is open: no suspension";
    Gate later;
    openSoon(later);
    EXPECT_EQ(Async::waitFor(valueAfter(later, 2)), 2);
}

namespace {

// A screen's model as every model is written: its cancellation scope is its last member.
class ScreenModel : public QObject
{
public:
    ScreenModel(QUrl url, std::shared_ptr<QStringList> log)
        : m_url(std::move(url))
        , m_log(std::move(log))
    { }

    QCoro::Task<> load()
    {
        auto *reply = m_network.get(QNetworkRequest(m_url));
        co_await Async::finished(reply, m_scope.token());
        // Touches members after the resume: must never run on a destroyed model.
        m_status = reply->error() == QNetworkReply::NoError ? u"loaded"_s : u"failed"_s;
        m_log->append(m_status);
        reply->deleteLater();
        // Once the scope is cancelled this throws at once, so the coroutine ends here and the line
        // below does not run.
        co_await Async::sleep(1h, m_scope.token());
        m_log->append(u"slept"_s);
    }

private:
    QUrl m_url;
    std::shared_ptr<QStringList> m_log;
    QNetworkAccessManager m_network;
    QString m_status;
    // Members are destroyed in reverse order of declaration, so this one goes first. Its
    // destruction cancels the pending await, and load() resumes there and then and still uses
    // m_status and m_log; a member declared below this one would already be gone.
    Async::CancellationScope m_scope;
};

class AsyncNetwork : public ::testing::Test
{
protected:
    void SetUp() override { m_fake.start(); }

    QUrl url(const char *path) const
    {
        return QUrl(QString::fromStdString(m_fake.baseUrl()) + QString::fromUtf8(path));
    }

    // Runs the event loop until the request has reached the service. Without this a test could
    // cancel before a connection exists, and the service would have none to see closed. It waits
    // for exactly one held request.
    Fake::RequestId awaitHeldRequest()
    {
        EXPECT_TRUE(runUntil([&] { return m_fake.heldCount() == 1; }));
        return m_fake.heldRequests().front();
    }

    FakeService m_fake {TestSupport::ordinaryServiceTime()};
};

} // namespace

// Unlike sleep, finished() does not throw on cancellation: the awaiter resumes normally and has to
// look at the reply's error before using the reply.
TEST_F(AsyncNetwork, CancellingAbortsTheConnectionAndTheAwaiterSeesNoAnswer)
{
    m_fake.script("GET", "slow/", {.held = true});
    QNetworkAccessManager network;
    auto *reply = network.get(QNetworkRequest(url("slow/")));
    Async::CancellationScope scope;
    auto awaiting = Async::finished(reply, scope.token());
    const auto held = awaitHeldRequest();

    scope.cancel();
    runTask(std::move(awaiting));
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_FALSE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            << "a cancelled request has no answer";
    EXPECT_TRUE(runUntil([&] { return m_fake.wasClosedByClient(held); }));
    reply->deleteLater();
}

TEST_F(AsyncNetwork, AnsweredReplyResumesTheAwaiter)
{
    m_fake.script("GET", "quick/", Fake::Answer::json(nlohmann::json {{"ok", true}}));
    QNetworkAccessManager network;
    auto *reply = network.get(QNetworkRequest(url("quick/")));
    runTask(Async::finished(reply));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(reply->readAll(), QByteArrayLiteral(R"({"ok":true})"));
    reply->deleteLater();
}

TEST_F(AsyncNetwork, AReplyStillRunningAtItsDeadlineIsAbortedAndOneEndedFirstIsLeftAlone)
{
    m_fake.script("GET", "slow/", {.held = true}, FakeService::Repeat::Always);
    QNetworkAccessManager network;
    TestSupport::VirtualClock clock;
    for (const bool endedFirst : {false, true}) {
        SCOPED_TRACE(endedFirst ? "ended first" : "overdue");
        auto *reply = network.get(QNetworkRequest(url("slow/")));
        Async::CancellationScope deadline;
        std::optional<bool> runningWhenTold;
        // The callback records whether the reply was still running when it was called. In the
        // overdue round that is true, so it is called before the abort; in the other round it is
        // not called and the optional stays empty.
        Async::abortWhenOverdue(reply, 1min, Async::quietly(clock.sleep()), deadline.token(),
                                [&] { runningWhenTold = reply->isRunning(); });
        if (endedFirst)
            deadline.cancel();
        // After 59,999 ms the reply still runs in both rounds. The next millisecond reaches the
        // deadline and aborts it, unless the deadline was cancelled.
        clock.advance(1min - 1ms);
        EXPECT_TRUE(reply->isRunning());

        clock.advance(1ms);
        EXPECT_EQ(reply->isRunning(), endedFirst);
        EXPECT_EQ(runningWhenTold, endedFirst ? std::nullopt : std::optional(true));
        // Ends the reply of the second round; the overdue one is already aborted and keeps the
        // same error.
        reply->abort();
        EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
        reply->deleteLater();
    }
}

TEST_F(AsyncNetwork, DestroyingTheOwnerEndsItsWorkWithoutResumingIntoIt)
{
    m_fake.script("GET", "held/", {.held = true});
    const auto log = std::make_shared<QStringList>();
    auto *model = new ScreenModel(url("held/"), log);
    auto loading = model->load();
    const auto held = awaitHeldRequest();

    // Destroying the model cancels its scope, which aborts the reply and resumes load() inside the
    // destructor. It logs the failure and then reaches sleep with a token already cancelled, which
    // throws and ends the coroutine. So the log holds one entry, and no suspended coroutine is
    // left referring to a destroyed model.
    delete model;
    EXPECT_EQ(*log, QStringList {u"failed"_s})
            << "the coroutine finished inside the destructor and never reached its later await";
    EXPECT_TRUE(loading.isReady());
    EXPECT_TRUE(runUntil([&] { return m_fake.wasClosedByClient(held); }));
}
