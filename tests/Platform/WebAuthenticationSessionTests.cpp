/*
 * Drives web sign-in attempts from start to end without a real browser, clock or operating system:
 * a test starts an attempt, hands a link to the static deliver(), cancels, or lets the time pass,
 * then reads how the attempt's task ended. Waiting attempts and links already taken are shared by
 * every session in the process, so tests build links from fresh text and leave nothing waiting
 * behind them. Each step is expected to take effect before its call returns, so no event loop is
 * turned in between. A typed suite at the end holds the fake session to the same endings as the
 * real one.
 */
#include "Platform/WebAuthenticationSession.h"

#include "TestSupport/FakeWebAuthenticationSession.h"
#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"

#include <QList>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::RecordingBrowser;
using Result = WebAuthenticationSession::Result;
using Callback = WebAuthenticationSession::Callback;

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// which searches the namespace of Result's enclosing class.
void PrintTo(const Result &result, std::ostream *out)
{
    // Indexed by the number of kind(), so the names must keep the order of its enumerators; a kind
    // added there needs a name here, or the lookup runs past the end.
    static constexpr const char *kinds[] = {"returned", "cancelled", "expired", "notOpened"};
    *out << kinds[int(result.kind())];
    if (result.callbackLink())
        *out << '(' << result.callbackLink()->toStdString() << ')';
}

namespace {

// The time limit's clock, moved by hand: every sleep waits until the test lets the time pass or
// its token is cancelled.
class ManualClock
{
public:
    ManualClock() = default;
    // The functions handed out by sleep() hold a pointer to this clock, so a copy would not
    // receive the sleeps they start.
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;
    // Sleeps still waiting (their attempts are gone) finish, unobserved.
    ~ManualClock() { elapse(); }

    // The returned function captures this, so the clock must outlive every session that was given
    // it.
    WebAuthenticationSession::Sleep sleep()
    {
        return [this](std::chrono::milliseconds duration, Async::CancellationToken token) {
            return wait(duration, std::move(token));
        };
    }

    // Lets every running sleep's time pass.
    void elapse()
    {
        // The list is emptied before the first gate opens. If a resumed waiter starts another
        // sleep, its gate goes into the new list, where it neither disturbs this loop nor opens at
        // once.
        for (const auto &gate : std::exchange(m_gates, {}))
            gate->open();
    }

    // One entry per sleep in the order they began, kept after the sleep ends.
    std::vector<std::chrono::milliseconds> durations;
    // Kept so that a test can still ask, once an attempt is over, whether its sleep was cancelled.
    std::vector<Async::CancellationToken> tokens;

private:
    // Takes the pointer by value, so the coroutine's own frame keeps the gate alive after elapse()
    // has dropped the list's reference.
    static QCoro::Task<> pass(std::shared_ptr<TestSupport::Gate> gate) { co_await *gate; }

    // QCoro tasks run at once up to their first suspension, so the duration, token and gate are
    // recorded by the time the call returns. Nothing after the co_await touches the clock.
    QCoro::Task<> wait(std::chrono::milliseconds duration, Async::CancellationToken token)
    {
        durations.push_back(duration);
        // Copied before the token is moved into withCancellation() below.
        tokens.push_back(token);
        const auto gate = std::make_shared<TestSupport::Gate>();
        m_gates.push_back(gate);
        auto passing = Async::withCancellation(pass(gate), std::move(token));
        co_await passing;
    }

    std::vector<std::shared_ptr<TestSupport::Gate>> m_gates;
};

// A fresh text for every attempt of the run: links already taken stay refused for the rest of
// the process.
QString freshState()
{
    // Without braces the text is only hex digits and hyphens, so it can stand in a query
    // unescaped.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The state in this address plays no part in matching; an attempt goes by the state in its
// Callback, which the tests choose separately.
const QUrl webAuthenticationSessionPage(
        u"https://app.orvanta.example/app-sign-in/apple?state=s&intent=sign_in"_s);

class WebAuthenticationSessionTest : public ::testing::Test
{
protected:
    std::unique_ptr<WebAuthenticationSession> makeSession()
    {
        // Every session of a test shares one browser and one clock, so pages, durations and tokens
        // add up across its attempts.
        return WebAuthenticationSession::inBrowser(m_browser, m_clock.sleep());
    }

    // The result once the attempt has ended; none while it waits.
    static std::optional<Result> ended(QCoro::Task<Result> &attempt)
    {
        if (!attempt.isReady())
            return std::nullopt;
        // Moves the task out, so an ending can be read only once. While the attempt waits the task
        // is left untouched and may be asked again.
        return TestSupport::runTask(std::move(attempt));
    }

    static Callback appleSignIn(const QString &state)
    {
        return {u"lumbry"_s, u"apple-sign-in"_s, state};
    }

    // Declared before the sessions of a test, so it outlives them.
    ManualClock m_clock;
    std::shared_ptr<RecordingBrowser> m_browser = std::make_shared<RecordingBrowser>();
};

TEST_F(WebAuthenticationSessionTest, OpensThePageAndEndsWithTheLinkItWaitsFor)
{
    const auto session = makeSession();
    const QString state = freshState();
    auto attempt = session->start(webAuthenticationSessionPage, appleSignIn(state));

    // The page has to be open when start() returns.
    EXPECT_EQ(m_browser->pages, QList<QUrl> {webAuthenticationSessionPage});
    EXPECT_FALSE(ended(attempt));

    const QString link = u"lumbry://apple-sign-in?state=%1&code=one"_s.arg(state);
    EXPECT_TRUE(WebAuthenticationSession::deliver(link));
    EXPECT_EQ(ended(attempt), Result::returned(link));
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_EQ(m_clock.tokens.size(), 1u);
    EXPECT_TRUE(m_clock.tokens.front().isCancelled()) << "the time limit stops with the attempt";
}

// Each row starts its own attempt with the same state. A refused link must leave that attempt
// waiting, which is shown by delivering a proper link afterwards.
TEST_F(WebAuthenticationSessionTest, LinksOfAnotherAttemptOrPlaceAreRefusedAndTheAttemptWaitsOn)
{
    struct Case
    {
        const char *name;
        QString link;
        bool taken;
    };
    const QString state = freshState();
    // Percent-escapes only the first character, always a hex digit and so two hex digits long: a
    // state beginning "3f" becomes "%33f", which decodes to the same text.
    const QString escapedState
            = u"%"_s + QString::number(state.front().unicode(), 16) + state.sliced(1);
    // The links differ from one another even where the state is the same, so a refusal comes from
    // the link's shape and not from an earlier row having used it.
    const Case cases[] = {
            {"the scheme in capitals", u"LUMBRY://apple-sign-in?state=%1&code=1"_s.arg(state),
             true},
            {"a path after the host", u"lumbry://apple-sign-in/?state=%1&code=2"_s.arg(state),
             true},
            {"the state percent-escaped",
             u"lumbry://apple-sign-in?state=%1&code=3"_s.arg(escapedState), true},
            {"the first of two states", u"lumbry://apple-sign-in?state=%1&state=x"_s.arg(state),
             true},
            {"a later of two states", u"lumbry://apple-sign-in?state=x&state=%1"_s.arg(state),
             false},
            {"another state", u"lumbry://apple-sign-in?state=%1&code=4"_s.arg(freshState()), false},
            {"no state", u"lumbry://apple-sign-in?code=5"_s, false},
            {"a state without a value", u"lumbry://apple-sign-in?state&code=6"_s, false},
            {"the host in capitals", u"lumbry://Apple-Sign-In?state=%1"_s.arg(state), false},
            {"a longer host", u"lumbry://apple-sign-in.example?state=%1"_s.arg(state), false},
            {"a user part", u"lumbry://apple-sign-in@example?state=%1"_s.arg(state), false},
            {"a port", u"lumbry://apple-sign-in:80?state=%1"_s.arg(state), false},
            {"another host", u"lumbry://bank-connected?state=%1"_s.arg(state), false},
            {"another scheme", u"https://apple-sign-in?state=%1"_s.arg(state), false},
            {"no authority", u"lumbry:apple-sign-in?state=%1"_s.arg(state), false},
            {"a malformed escape", u"lumbry://apple-sign-in?state=%1&code=%zz"_s.arg(state), false},
    };
    int index = 0;
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        ++index;
        const auto session = makeSession();
        auto attempt = session->start(webAuthenticationSessionPage, appleSignIn(state));

        EXPECT_EQ(WebAuthenticationSession::deliver(row.link), row.taken);
        if (row.taken) {
            // The link comes back exactly as delivered, with capitals and escapes kept.
            EXPECT_EQ(ended(attempt), Result::returned(row.link));
            continue;
        }
        EXPECT_FALSE(ended(attempt)) << "a refused link costs the attempt nothing";
        // The row number keeps this link new, because the state is shared by all rows and a
        // repeated link would be refused. The fifth row, for example, delivers code=own-5.
        const QString own = u"lumbry://apple-sign-in?state=%1&code=own-%2"_s.arg(state).arg(index);
        EXPECT_TRUE(WebAuthenticationSession::deliver(own));
        EXPECT_EQ(ended(attempt), Result::returned(own));
    }
}

// With no state in the Callback, scheme and host alone decide, and the rest of the query is free.
TEST_F(WebAuthenticationSessionTest, AnAttemptWithoutAStateTakesItsSchemeAndHost)
{
    const auto session = makeSession();
    auto attempt = session->start(webAuthenticationSessionPage,
                                  {u"lumbry"_s, u"bank-connected"_s, std::nullopt});

    EXPECT_FALSE(WebAuthenticationSession::deliver(u"lumbry://apple-sign-in?code=1"_s));
    // The fresh text is not matched against anything; it only keeps the link from being one
    // already taken.
    const QString link = u"lumbry://bank-connected?consent=%1"_s.arg(freshState());
    EXPECT_TRUE(WebAuthenticationSession::deliver(link));
    EXPECT_EQ(ended(attempt), Result::returned(link));
}

TEST_F(WebAuthenticationSessionTest, AnEmptyStateMatchesNoLink)
{
    const auto session = makeSession();
    // QString() fills the optional with an empty state, unlike std::nullopt, which asks for none.
    // The attempt therefore demands a state that no link can supply, whether its value is empty,
    // absent or the parameter is missing.
    auto attempt = session->start(webAuthenticationSessionPage, appleSignIn(QString()));

    for (const QString &link :
         {u"lumbry://apple-sign-in?state=&code=1"_s, u"lumbry://apple-sign-in?state&code=1"_s,
          u"lumbry://apple-sign-in?code=1"_s}) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_FALSE(WebAuthenticationSession::deliver(link));
    }
    EXPECT_FALSE(ended(attempt));
}

// The same link is refused for two different reasons: first because nothing waits, then, with a
// matching attempt waiting, because it was already taken.
TEST_F(WebAuthenticationSessionTest, ALinkIsTakenOnceEvenByANewerAttemptThatWouldMatchIt)
{
    const auto session = makeSession();
    const Callback bank {u"lumbry"_s, u"bank-connected"_s, std::nullopt};
    const QString link = u"lumbry://bank-connected?consent=%1"_s.arg(freshState());

    auto first = session->start(webAuthenticationSessionPage, bank);
    EXPECT_TRUE(WebAuthenticationSession::deliver(link));
    EXPECT_FALSE(WebAuthenticationSession::deliver(link)) << "nothing waits any more";

    auto second = session->start(webAuthenticationSessionPage, bank);
    EXPECT_FALSE(WebAuthenticationSession::deliver(link)) << "a late duplicate of the first";
    EXPECT_FALSE(ended(second));
    const QString own = u"lumbry://bank-connected?consent=%1"_s.arg(freshState());
    EXPECT_TRUE(WebAuthenticationSession::deliver(own));
    EXPECT_EQ(ended(second), Result::returned(own));
}

TEST_F(WebAuthenticationSessionTest, AForgottenLinkIsTakenOnceMore)
{
    const auto session = makeSession();
    const Callback bank {u"lumbry"_s, u"bank-connected"_s, std::nullopt};
    const QString link = u"lumbry://bank-connected?consent=%1"_s.arg(freshState());
    auto first = session->start(webAuthenticationSessionPage, bank);
    ASSERT_TRUE(WebAuthenticationSession::deliver(link));

    // Without this call the second delivery would be refused as a duplicate, as in the test above.
    WebAuthenticationSession::forgetTakenLinks();
    auto second = session->start(webAuthenticationSessionPage, bank);
    EXPECT_TRUE(WebAuthenticationSession::deliver(link));
    EXPECT_EQ(ended(second), Result::returned(link));
}

TEST_F(WebAuthenticationSessionTest, NothingIsTakenWhenNoAttemptWaits)
{
    // A fixed link will do here, since a refused link is not remembered. The refusal relies on
    // earlier tests having destroyed their sessions, which cancels whatever they left waiting.
    EXPECT_FALSE(WebAuthenticationSession::deliver(u"lumbry://bank-connected?consent=1"_s));
}

// The single waiting place belongs to the process, not to a session, so a start in one session
// ends the attempt of another.
TEST_F(WebAuthenticationSessionTest, OneAttemptWaitsAtATime)
{
    const auto first = makeSession();
    const auto second = makeSession();
    const QString firstState = freshState();
    const QString secondState = freshState();

    auto replaced = first->start(webAuthenticationSessionPage, appleSignIn(firstState));
    auto newer = second->start(webAuthenticationSessionPage, appleSignIn(secondState));
    EXPECT_EQ(ended(replaced), Result::cancelled());
    EXPECT_FALSE(WebAuthenticationSession::deliver(
            u"lumbry://apple-sign-in?state=%1&code=1"_s.arg(firstState)));

    first->cancel();
    EXPECT_FALSE(ended(newer)) << "an old session's cancel does not reach a newer attempt";

    // The first state can be used again because its link was refused above, never taken.
    auto again = second->start(webAuthenticationSessionPage, appleSignIn(firstState));
    EXPECT_EQ(ended(newer), Result::cancelled()) << "the same session starting again";
    const QString link = u"lumbry://apple-sign-in?state=%1&code=2"_s.arg(firstState);
    EXPECT_TRUE(WebAuthenticationSession::deliver(link));
    EXPECT_EQ(ended(again), Result::returned(link));
}

// The awaiting coroutine resumes inside deliver() and starts the next attempt there. The session
// must be finished with the first attempt before resuming it, or its clean-up would hit the new
// one.
TEST_F(WebAuthenticationSessionTest, WhoeverAwaitedMayStartTheNextAttemptAtOnce)
{
    const auto session = makeSession();
    const QString firstState = freshState();
    const QString nextState = freshState();
    // Lives outside the coroutine, so the second attempt survives after the coroutine has
    // returned.
    std::optional<QCoro::Task<Result>> next;
    // Needs a name: the suspended coroutine reaches its captures through the lambda object, which
    // as a temporary would be gone before the link arrives.
    const auto retrying = [&]() -> QCoro::Task<Result> {
        auto first = session->start(webAuthenticationSessionPage, appleSignIn(firstState));
        const Result result = co_await first;
        next.emplace(session->start(webAuthenticationSessionPage, appleSignIn(nextState)));
        co_return result;
    };
    auto attempt = retrying();

    const QString link = u"lumbry://apple-sign-in?state=%1&code=1"_s.arg(firstState);
    EXPECT_TRUE(WebAuthenticationSession::deliver(link));
    EXPECT_EQ(ended(attempt), Result::returned(link));
    ASSERT_TRUE(next);
    EXPECT_FALSE(ended(*next)) << "the next attempt waits";
    const QString nextLink = u"lumbry://apple-sign-in?state=%1&code=2"_s.arg(nextState);
    EXPECT_TRUE(WebAuthenticationSession::deliver(nextLink));
    EXPECT_EQ(ended(*next), Result::returned(nextLink));
}

TEST_F(WebAuthenticationSessionTest, CancelEndsTheAttemptAndItsLinkIsNoLongerTaken)
{
    const auto session = makeSession();
    const QString state = freshState();
    auto attempt = session->start(webAuthenticationSessionPage, appleSignIn(state));

    session->cancel();
    EXPECT_EQ(ended(attempt), Result::cancelled());
    EXPECT_TRUE(m_clock.tokens.at(0).isCancelled());
    EXPECT_FALSE(WebAuthenticationSession::deliver(
            u"lumbry://apple-sign-in?state=%1&code=1"_s.arg(state)));
    session->cancel(); // nothing waits: nothing happens
}

TEST_F(WebAuthenticationSessionTest, DestroyingTheSessionCancelsItsAttempt)
{
    auto session = makeSession();
    const QString state = freshState();
    auto attempt = session->start(webAuthenticationSessionPage, appleSignIn(state));

    // The task stays readable after its session is gone.
    session.reset();
    EXPECT_EQ(ended(attempt), Result::cancelled());
    EXPECT_FALSE(WebAuthenticationSession::deliver(
            u"lumbry://apple-sign-in?state=%1&code=1"_s.arg(state)));
}

TEST_F(WebAuthenticationSessionTest, AnAttemptExpiresTenMinutesAfterItsStart)
{
    const auto session = makeSession();
    const QString state = freshState();
    auto attempt = session->start(webAuthenticationSessionPage, appleSignIn(state));
    // Comparing the whole list also proves that the attempt asked for just one sleep, here 600000
    // ms.
    ASSERT_EQ(m_clock.durations, std::vector<std::chrono::milliseconds> {std::chrono::minutes(10)});

    m_clock.elapse();
    EXPECT_EQ(ended(attempt), Result::expired());
    EXPECT_FALSE(WebAuthenticationSession::deliver(
            u"lumbry://apple-sign-in?state=%1&code=1"_s.arg(state)))
            << "a link that comes too late is not taken";
}

TEST_F(WebAuthenticationSessionTest, APageThatDoesNotOpenEndsTheAttemptAtOnce)
{
    struct Case
    {
        const char *name;
        QUrl page;
        bool browserOpens;
        bool reachesBrowser;
        Result ending;
    };
    // The browser is willing in the first four rows, so their cancelled ending must come from the
    // address itself. Only the last row gets as far as the browser, whose refusal gives notOpened
    // instead.
    const Case cases[] = {
            {"plain http", QUrl(u"http://app.orvanta.example/app-sign-in/apple"_s), true, false,
             Result::cancelled()},
            {"the application's scheme", QUrl(u"lumbry://apple-sign-in?state=s"_s), true, false,
             Result::cancelled()},
            {"a local file", QUrl(u"file:///etc/passwd"_s), true, false, Result::cancelled()},
            {"no URL", QUrl(), true, false, Result::cancelled()},
            {"no browser took it", webAuthenticationSessionPage, false, true, Result::notOpened()},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        // The browser is shared by all rows, so its record is cleared for the count below to cover
        // this row alone.
        m_browser->pages.clear();
        m_browser->opens = row.browserOpens;
        const auto session = makeSession();
        const QString state = freshState();

        auto attempt = session->start(row.page, appleSignIn(state));
        EXPECT_EQ(ended(attempt), row.ending);
        EXPECT_EQ(m_browser->pages.size(), row.reachesBrowser ? 1 : 0);
        // An attempt that failed to open must not stay behind as the waiting one.
        EXPECT_FALSE(WebAuthenticationSession::deliver(
                u"lumbry://apple-sign-in?state=%1&code=1"_s.arg(state)));
    }
}

// What the screens rely on of any session, the tests' fake included.
template<typename Session> class WebAuthenticationSessionContract : public ::testing::Test
{
protected:
    std::unique_ptr<WebAuthenticationSession> makeSession()
    {
        // Decided at compile time, so make_unique is instantiated only for the fake; the real
        // session comes from its factory.
        if constexpr (std::is_same_v<Session, TestSupport::FakeWebAuthenticationSession>)
            return std::make_unique<Session>();
        else
            return WebAuthenticationSession::inBrowser(std::make_shared<RecordingBrowser>(),
                                                       m_clock.sleep());
    }

    // Unused with the fake. As a fixture member it outlives the session held by the test body.
    ManualClock m_clock;
};

using Sessions
        = ::testing::Types<TestSupport::FakeWebAuthenticationSession, WebAuthenticationSession>;
TYPED_TEST_SUITE(WebAuthenticationSessionContract, Sessions);

// Runs once per type in Sessions and ends three attempts of one session in turn: by a new start,
// by cancel() and by destruction. Readiness is asserted before each runTask(), so an attempt that
// still waits fails the test there.
TYPED_TEST(WebAuthenticationSessionContract, StartingAgainOrCancellingEndsTheWaitingAttempt)
{
    auto session = this->makeSession();
    const Callback callback {u"lumbry"_s, u"bank-connected"_s, std::nullopt};

    auto first = session->start(webAuthenticationSessionPage, callback);
    EXPECT_FALSE(first.isReady());
    auto second = session->start(webAuthenticationSessionPage, callback);
    ASSERT_TRUE(first.isReady());
    EXPECT_EQ(TestSupport::runTask(std::move(first)), Result::cancelled());

    session->cancel();
    ASSERT_TRUE(second.isReady());
    EXPECT_EQ(TestSupport::runTask(std::move(second)), Result::cancelled());

    auto third = session->start(webAuthenticationSessionPage, callback);
    session.reset();
    ASSERT_TRUE(third.isReady());
    EXPECT_EQ(TestSupport::runTask(std::move(third)), Result::cancelled());
}

TEST(FakeWebAuthenticationSession, RecordsEachStartAndEndsAsTheTestAnswers)
{
    TestSupport::FakeWebAuthenticationSession session;
    auto attempt = session.start(webAuthenticationSessionPage,
                                 {u"lumbry"_s, u"apple-sign-in"_s, u"s"_s});

    ASSERT_EQ(session.starts.size(), 1);
    EXPECT_EQ(session.starts.front().page, webAuthenticationSessionPage);
    EXPECT_EQ(session.starts.front().callback.state, u"s"_s);
    EXPECT_TRUE(session.isWaiting());
    // Answers this fake directly instead of going through the static deliver().
    session.returnWith(u"lumbry://apple-sign-in?state=s&code=1"_s);
    EXPECT_EQ(TestSupport::runTask(std::move(attempt)),
              Result::returned(u"lumbry://apple-sign-in?state=s&code=1"_s));
    EXPECT_FALSE(session.isWaiting());
}

} // namespace
