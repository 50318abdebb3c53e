/*
 * Tests signing in with Apple through a web page that answers with a link back to the app. The
 * model opens the page with a state and an intent, waits for a link carrying the same state,
 * exchanges the code in it for a session and passes that session on. A fake browser session
 * records each start and lets a test send back a link, a cancellation or a timeout, while a fake
 * service answers the exchange. Bad links and ended waits are settled at once, but an exchange is
 * asynchronous and needs the event loop to run.
 */
#include "ViewModels/SignIn/WebAppleSignInModel.h"

#include "Services/SignInOverFake.h"
#include "Services/WebAppleSignIn.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/FakeWebAuthenticationSession.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Onboarding/WebSignInSession.h"
#include "ViewModels/ScreenWiring.h"

#include <QList>
#include <QUrlQuery>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using Result = WebAuthenticationSession::Result;

namespace {

constexpr auto webAppleSignInAppCodePath = "auth/external/apple/app-code/";

// A successful answer to the exchange; its access token is what the tests look for in the signIn
// callback.
const nlohmann::json webAppleSignInSessionAnswer
        = {{"accessToken", "access-apple"},
           {"refreshToken", "refresh-apple"},
           {"user",
            {{"id", "u-1"}, {"email", "m@example.com"}, {"firstName", "M"}, {"lastName", "L"}}}};

const QString webAppleSignInGeneric = u"That did not complete. Please try again."_s;

class WebAppleSignInModelTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        m_over = std::make_unique<SignInOverFake>();
        // Browser sessions are made through this installed factory, so it has to be in place
        // before a model starts.
        ScreenWiring<WebSignInSession>::install([this] {
            auto session = std::make_unique<TestSupport::FakeWebAuthenticationSession>();
            // The plain pointer is taken before the move, which leaves the local one null.
            m_sessions.append(session.get());
            return WebSignInSession::Dependencies {std::move(session)};
        });
    }

    // Takes things down in the reverse order of SetUp(). Models are local to the tests, so they
    // are gone before the service they call.
    void TearDown() override
    {
        m_over.reset();
        LanguageTest::TearDown();
    }

    // The callbacks capture the fixture and use m_over when they run, not when the model is made.
    std::unique_ptr<WebAppleSignInModel> newModel(AppleSignInIntent intent)
    {
        return std::make_unique<WebAppleSignInModel>(
                intent,
                WebAppleSignInModel::Dependencies {
                        .webAppOrigin = QUrl(u"https://app.orvanta.example"_s),
                        .exchangeCode =
                                [this](QString code) {
                                    return m_over->service->exchangeAppleAppCode(code, {});
                                },
                        .signIn =
                                [this](const LoginResponse &session) {
                                    m_sessions_started.append(session.accessToken);
                                },
                        .onFinished = [this] { ++m_finished; },
                });
    }

    // The newest session, so a model must have been started and still be alive: the list is empty
    // before that, and a destroyed model takes its session with it.
    TestSupport::FakeWebAuthenticationSession &session() { return *m_sessions.back(); }
    // The state the waiting attempt sent to the page.
    QString sentState()
    {
        return QUrlQuery(session().starts.back().page).queryItemValue(u"state"_s);
    }
    std::size_t exchanges() const
    {
        return m_over->fake.requestsTo("POST", webAppleSignInAppCodePath).size();
    }

    std::unique_ptr<SignInOverFake> m_over;
    // These pointers own nothing, and entries from earlier models in a loop may already be
    // dangling. Only the newest entry may be followed.
    QList<TestSupport::FakeWebAuthenticationSession *> m_sessions;
    // Access tokens handed to signIn, in order; an empty list means that nobody was signed in.
    QList<QString> m_sessions_started;
    int m_finished = 0;
};

TEST_F(WebAppleSignInModelTest, OpensTheWebPageWithAFreshStateAndTheIntentAndWaitsForItsLink)
{
    // Each model owns its session, so the states are kept while the models live.
    QStringList states;
    for (const auto &[intent, raw] :
         {std::pair {AppleSignInIntent(AppleSignInIntent::signIn), u"sign_in"_s},
          std::pair {AppleSignInIntent(AppleSignInIntent::signUp), u"sign_up"_s}}) {
        SCOPED_TRACE(raw.toStdString());
        const auto model = newModel(intent);
        model->start();
        ASSERT_TRUE(model->isWorking());
        const auto &start = session().starts.back();
        EXPECT_EQ(start.page.adjusted(QUrl::RemoveQuery),
                  QUrl(u"https://app.orvanta.example/app-sign-in/apple"_s));
        const QUrlQuery query(start.page);
        // Exactly two items, the state and then the intent, so anything added to the page's
        // address fails here.
        EXPECT_EQ(query.queryItems().size(), 2);
        EXPECT_EQ(query.queryItems().first().first, u"state"_s);
        EXPECT_EQ(query.queryItemValue(u"intent"_s), raw);
        EXPECT_EQ(sentState().size(), 32);
        EXPECT_EQ(start.callback.scheme, u"lumbry"_s);
        EXPECT_EQ(start.callback.host, u"apple-sign-in"_s);
        // The session is told to wait for the same state the page was given, which ties the link
        // to this attempt.
        EXPECT_EQ(start.callback.state, sentState());
        states.append(sentState());
    }
    EXPECT_NE(states.at(0), states.at(1));
}

TEST_F(WebAppleSignInModelTest, ALinkWithTheStateAndACodeSignsInThroughTheExchange)
{
    m_over->fake.script("POST", webAppleSignInAppCodePath,
                        Fake::Answer::json(webAppleSignInSessionAnswer));
    const auto model = newModel(AppleSignInIntent::signIn);
    model->start();
    // The scheme is matched without regard to case, unlike the host, which is refused in capitals
    // in the next test.
    session().returnWith(u"LUMBRY://apple-sign-in?state="_s + sentState() + u"&code=one-time-1"_s);

    ASSERT_TRUE(TestSupport::runUntil([&] { return !model->isWorking(); }));
    EXPECT_EQ(m_over->lastRequest(webAppleSignInAppCodePath).jsonBody(),
              (nlohmann::json {{"code", "one-time-1"}}));
    EXPECT_EQ(m_sessions_started, QList<QString> {u"access-apple"_s});
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(model->failure(), std::nullopt);
}

// A link that is not the answer to this attempt must never reach the service.
TEST_F(WebAppleSignInModelTest, ALinkWithoutTheRightStateSendsNothingAndSaysItDidNotComplete)
{
    // Half of the rows carry the right state and fail on one other part alone: the host, the
    // scheme or the empty code.
    const struct
    {
        const char *name;
        QString link; // "%1" is the state sent
    } cases[] = {
            {"another state", u"lumbry://apple-sign-in?state=someoneElse&code=c1"_s},
            {"no state", u"lumbry://apple-sign-in?code=c1"_s},
            {"empty state", u"lumbry://apple-sign-in?state=&code=c1"_s},
            {"host in capitals", u"lumbry://Apple-Sign-In?state=%1&code=c1"_s},
            {"another scheme", u"https://apple-sign-in?state=%1&code=c1"_s},
            {"empty code", u"lumbry://apple-sign-in?state=%1&code="_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const auto model = newModel(AppleSignInIntent::signIn);
        model->start();
        // Only links with a place for the state are filled in, because QString::arg() warns when
        // there is no marker to replace.
        session().returnWith(row.link.contains(u"%1"_s) ? row.link.arg(sentState()) : row.link);
        // Checked without running the event loop: a refused link ends the attempt before
        // returnWith() returns.
        EXPECT_FALSE(model->isWorking());
        EXPECT_EQ(model->failure(), webAppleSignInGeneric);
    }
    // Counted after the loop, so it covers all the rows together.
    EXPECT_EQ(exchanges(), 0u);
    EXPECT_TRUE(m_sessions_started.isEmpty());
}

TEST_F(WebAppleSignInModelTest, StoppingShowsNothingAndAnExpiredAttemptSaysSo)
{
    const struct
    {
        const char *name;
        // Ends the waiting attempt. The state is passed in because a link with the wrong one would
        // fail for that reason and hide the case under test.
        std::function<void(TestSupport::FakeWebAuthenticationSession &, const QString &state)> end;
        std::optional<QString> failure;
    } cases[] = {
            {"browser session cancelled",
             [](auto &session, const QString &) { session.answer(Result::cancelled()); },
             std::nullopt},
            {"cancelled on the page",
             [](auto &session, const QString &state) {
                 // The link carries both an error and a code: the error wins and the code is not
                 // exchanged.
                 session.returnWith(u"lumbry://apple-sign-in?state="_s + state
                                    + u"&error=cancelled&code=c1"_s);
             },
             std::nullopt},
            {"refused on the page",
             [](auto &session, const QString &state) {
                 // This error has a sentence of its own, whereas a cancellation on the page stays
                 // silent.
                 session.returnWith(u"lumbry://apple-sign-in?state="_s + state
                                    + u"&error=no_account&code=c1"_s);
             },
             u"There's no Orvanta account for this Apple ID. Sign up first."_s},
            {"out of time",
             [](auto &session, const QString &) { session.answer(Result::expired()); },
             webSignInCodeTooOldMessage()},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const auto model = newModel(AppleSignInIntent::signUp);
        model->start();
        row.end(session(), sentState());
        EXPECT_FALSE(model->isWorking());
        EXPECT_EQ(model->failure(), row.failure);
    }
    EXPECT_EQ(exchanges(), 0u);
}

TEST_F(WebAppleSignInModelTest, ARefusedExchangeShowsItsSentenceAndANewPressClearsIt)
{
    m_over->fake.script("POST", webAppleSignInAppCodePath,
                        Fake::Answer::json({{"code", "invalid_code"}}, 400));
    const auto model = newModel(AppleSignInIntent::signIn);
    model->start();
    session().returnWith(u"lumbry://apple-sign-in?state="_s + sentState() + u"&code=c1"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !model->isWorking(); }));
    // An invalid code is shown with the same sentence as a wait that ran out of time.
    EXPECT_EQ(model->failure(), webSignInCodeTooOldMessage());
    EXPECT_TRUE(m_sessions_started.isEmpty());

    // The old sentence goes as soon as the new attempt starts, without waiting for its result.
    model->start();
    EXPECT_EQ(model->failure(), std::nullopt);
    EXPECT_TRUE(model->isWorking());
}

TEST_F(WebAppleSignInModelTest, APressWhileAnAttemptRunsOpensNoSecondPage)
{
    const auto model = newModel(AppleSignInIntent::signIn);
    model->start();
    model->start();
    // The second press makes neither another session nor another start on the first one.
    ASSERT_EQ(m_sessions.size(), 1);
    EXPECT_EQ(session().starts.size(), 1);
}

// Only the wait for the browser can be given up: a code that came back is exchanged regardless.
TEST_F(WebAppleSignInModelTest, CancellingEndsTheWaitSilentlyButNotAnExchange)
{
    const auto model = newModel(AppleSignInIntent::signIn);
    model->start();
    EXPECT_TRUE(model->isWaitingForBrowser());
    model->cancel();
    EXPECT_FALSE(model->isWaitingForBrowser());
    EXPECT_FALSE(model->isWorking());
    EXPECT_EQ(model->failure(), std::nullopt);

    m_over->fake.script("POST", webAppleSignInAppCodePath,
                        Fake::Answer::json(webAppleSignInSessionAnswer));
    // A cancelled model can be started again, and the link must carry the state of this new
    // attempt, which sentState() reads from the latest start.
    model->start();
    session().returnWith(u"lumbry://apple-sign-in?state="_s + sentState() + u"&code=c1"_s);
    // The two flags part here: the browser has answered, but the model is working until the
    // exchange is done.
    EXPECT_FALSE(model->isWaitingForBrowser());
    ASSERT_TRUE(model->isWorking());
    // Comes too late to have an effect, so the session still starts and the exchange is sent once.
    model->cancel();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !model->isWorking(); }));
    EXPECT_EQ(m_sessions_started, QList<QString> {u"access-apple"_s});
    EXPECT_EQ(exchanges(), 1u);
}

TEST_F(WebAppleSignInModelTest, LeavingTheScreenEndsTheWaitSilently)
{
    auto model = newModel(AppleSignInIntent::signIn);
    model->start();
    // Valid only while the model lives, so it is read before the reset and not after it.
    auto *waiting = m_sessions.back();
    ASSERT_TRUE(waiting->isWaiting());
    model.reset();
    EXPECT_EQ(exchanges(), 0u);
    EXPECT_TRUE(m_sessions_started.isEmpty());
}

} // namespace
