/*
 * Runs an APIClient against a FakeService and checks token refresh, error mapping, headers,
 * cancellation and the thread on which bodies are decoded. The fixture hands the client a token
 * store, a clock and callbacks that a test can read or change, and installs a recording error
 * reporter. Held answers let a test stop at a chosen moment, change the state, then release the
 * answer and run the task to its end. Probe and ThreadGate do the same for a decode on a worker
 * thread. The fake has to be started before the client is built, because the client is given its
 * URL.
 */
#include "Networking/APIClient.h"
#include "Networking/SessionRecovery.h"

#include "FakeService.h"
#include "Platform/MainThread.h"
#include "Platform/UserDefaults.h"
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/FakeMonotonicClock.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RecordingErrorReporter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ThreadGate.h"

#include <QThread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// The session is a compile-time constant of the type, so the two aliases below differ in nothing
// else. The routes carry no parameters, which is why path() and pathTemplate() give the same text;
// the decode report expects that text as its "path" context.
template<RouterSession Kind> struct TestRoute
{
    static constexpr RouterSession session = Kind;

    QString route;
    QByteArray method = "GET";

    QString path() const { return route; }
    QString pathTemplate() const { return route; }
    HTTPRequest buildRequest(const QUrl &base) const
    {
        // The route is resolved as a relative reference: "items/" is appended to a base that ends
        // in a slash. A route with a leading slash would replace the path of the base instead.
        HTTPRequest request(method, base.resolved(QUrl(route)));
        request.setHeader("Content-Type", "application/json");
        request.setHeader("Accept", "application/json");
        request.setTimeout(60s);
        return request;
    }
};
using AuthenticatedRoute = TestRoute<RouterSession::authenticated>;
using PublicRoute = TestRoute<RouterSession::publicAccess>;

struct Item
{
    int id = 0;
    // The id is required, so a body such as {"name":"x"} fails to decode. Several tests below use
    // that body to get a well-formed answer that still gives no Item.
    static Item decode(const Decoder &decoder) { return {decoder.decode<int>("id")}; }
};

// The store starts with the expired and the refresh token. The text of freshToken is repeated as a
// literal in acceptOnlyFreshToken and in the scripted refresh bodies, so a change here has to be
// made there too.
const auto expiredToken = u"expired-access"_s;
const auto freshToken = u"fresh-access"_s;
const auto refreshToken = u"refresh"_s;

class APIClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starting the fake comes first, because base() asks it for its URL while the dependencies
        // are built. Both callbacks capture the fixture, so the client must not outlive it.
        m_fake.start();
        m_client = std::make_unique<APIClient>(
                APIClient::Dependencies {.tokens = m_tokens,
                                         .onSessionEnded = [this]() -> QCoro::Task<> {
                                             ++m_signOuts;
                                             co_return;
                                         },
                                         .baseURL = base(),
                                         .clock = m_clock});
        m_client->onUpdateRequired = [this](const AppVersionVerdict &) {
            ++m_updateHooks;
        };
    }
    // The counters are declared after m_client and would be destroyed before it. Dropping the
    // client here ends it while the counters its callbacks write to still exist.
    void TearDown() override { m_client.reset(); }

    QUrl base() const { return QUrl(QString::fromStdString(m_fake.baseUrl())); }
    static AuthenticatedRoute route(const char *path) { return {QString::fromUtf8(path)}; }
    static PublicRoute publicRoute(const char *path) { return {QString::fromUtf8(path)}; }

    // A route that accepts only the fresh token: every other bearer gets 401.
    void acceptOnlyFreshToken(const char *path)
    {
        // The answer depends on the bearer and not on how often the route was called, so first
        // tries and repeats may arrive in any order. The 401 is what sends a request into
        // recovery.
        m_fake.route("GET", path, [](const Fake::RecordedRequest &request) {
            if (request.header("Authorization") == "Bearer fresh-access")
                return Fake::Answer::json(nlohmann::json {{"id", 1}});
            return Fake::Answer::json(nlohmann::json {{"detail", "Token expired"}}, 401);
        });
    }

    // Starts five requests that fail with the expired token and holds the refresh until all five
    // are waiting for it. That the fake has answered them is not enough: a 401 the client reads
    // only after the refresh has ended is a first 401 again and starts a refresh of its own.
    // Recovery reads the stored token once for each refused request and joins the refresh in the
    // same step.
    std::vector<QCoro::Task<Item>> fiveRequestsWaitingForOneRefresh()
    {
        std::vector<QCoro::Task<Item>> requests;
        for (int i = 0; i < 5; ++i)
            requests.push_back(m_client->request<AuthenticatedRoute, Item>(route("items/"), {}));
        // Taken after the five calls, so that token reads made while sending are part of the
        // baseline. If it is 5, the wait below ends at 10, when the five refused requests have
        // read the token again.
        const int stamped = m_tokens->accessTokenReads();
        // The one held request is the refresh, since the items/ route answers at once. EXPECT is
        // used because an ASSERT cannot return from a function that gives a value.
        EXPECT_TRUE(runUntil([&] {
            return m_fake.heldCount() == 1 && m_tokens->accessTokenReads() == stamped + 5;
        }));
        return requests;
    }

    // Takes over the task and runs it to its end. Only an APIError is turned into a kind; another
    // exception leaves the function and fails the test.
    static APIError::Kind failureKind(QCoro::Task<Item> task)
    {
        try {
            runTask(std::move(task));
        } catch (const APIError &error) {
            return error.kind();
        }
        ADD_FAILURE() << "the request did not fail";
        // This value only satisfies the return type. Tests that expect custom still fail here,
        // because the failure has already been recorded above.
        return APIError::Kind::custom;
    }

    FakeService m_fake {TestSupport::ordinaryServiceTime()};
    std::shared_ptr<MemorySessionTokens> m_tokens
            = std::make_shared<MemorySessionTokens>(expiredToken, refreshToken);
    std::shared_ptr<TestSupport::FakeMonotonicClock> m_clock
            = std::make_shared<TestSupport::FakeMonotonicClock>();
    TestSupport::RecordingErrorReporter::Installation m_reporting;
    // The reference is bound to the reporter inside m_reporting, so it has to be declared after
    // that member.
    TestSupport::RecordingErrorReporter &m_reporter = m_reporting.reporter();
    std::unique_ptr<APIClient> m_client;
    int m_signOuts = 0;
    int m_updateHooks = 0;
};

} // namespace

TEST_F(APIClientTest, ConcurrentExpiredRequestsShareOneRefreshAndAreSentAgainWithTheNewToken)
{
    acceptOnlyFreshToken("items/");
    // The refresh is held so that it cannot end before the five requests have joined it. A release
    // that came too early could lead to a second refresh and break the count of one.
    m_fake.script("POST", "auth/refresh/",
                  {.body = R"({"accessToken":"fresh-access"})", .held = true});
    auto requests = fiveRequestsWaitingForOneRefresh();
    m_fake.release(m_fake.heldRequests().front());

    for (auto &request : requests)
        EXPECT_EQ(runTask(std::move(request)).id, 1);
    const auto refreshes = m_fake.requestsTo("POST", "auth/refresh/");
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0].jsonBody(), (nlohmann::json {{"refreshToken", "refresh"}}));
    // The refresh names its token in the body only. Sending the expired bearer along with it would
    // fail here, although the store still holds that bearer at this moment.
    EXPECT_FALSE(refreshes[0].header("Authorization"));
    // The recorded list also holds the first tries with the expired token, so only requests with
    // the fresh bearer are counted.
    int resent = 0;
    for (const auto &sent : m_fake.requestsTo("GET", "items/"))
        resent += sent.header("Authorization") == "Bearer fresh-access";
    EXPECT_EQ(resent, 5);
    EXPECT_EQ(m_tokens->accessToken(), freshToken);
    EXPECT_EQ(m_tokens->refreshToken(), refreshToken) << "the refresh token is never replaced";
}

TEST_F(APIClientTest, RefreshAnsweredWithAServerErrorFailsEveryWaiterAsNoResponseAndKeepsTheSession)
{
    acceptOnlyFreshToken("items/");
    // A 500 says nothing about the refresh token itself, unlike a 401, so the session has to
    // survive it: the tokens stay and no sign-out is called.
    m_fake.script("POST", "auth/refresh/",
                  {.status = 500, .body = R"({"detail":"down"})", .held = true});
    auto requests = fiveRequestsWaitingForOneRefresh();
    m_fake.release(m_fake.heldRequests().front());

    // The waiters get noResponse and not serverError: the 500 belongs to the refresh and is not
    // passed on as the answer to items/.
    for (auto &request : requests)
        EXPECT_EQ(failureKind(std::move(request)), APIError::Kind::noResponse);
    EXPECT_EQ(m_tokens->accessToken(), expiredToken);
    EXPECT_EQ(m_tokens->refreshToken(), refreshToken);
    EXPECT_EQ(m_signOuts, 0);
    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 1u);
    // One failed refresh leaves one breadcrumb, however many requests waited for it. The check
    // also guards the indexing below.
    ASSERT_EQ(m_reporter.breadcrumbs.size(), 1);
    EXPECT_EQ(m_reporter.breadcrumbs[0].category, u"auth.refresh"_s);
    EXPECT_EQ(m_reporter.breadcrumbs[0].data.value(u"status"_s).toInt(), 500);

    // A 401 that comes once the back-off after the failed refresh is over is a first 401 again:
    // it starts the next refresh rather than taking the old failure.
    m_fake.script("POST", "auth/refresh/", {.body = R"({"accessToken":"fresh-access"})"});
    // Without this step the request below would take the stored failure and never reach the
    // refresh scripted above. Advancing by exactly the back-off is enough.
    m_clock->advance(SessionRecovery::failedRefreshBackOff);
    EXPECT_EQ(runTask(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})).id, 1);
    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 2u);
}

TEST_F(APIClientTest, AFailedRefreshAnswersTheRequestsThatFollowItUntilItsBackOffIsOver)
{
    // Every refresh fails at once, so each request below comes back with its 401 only after the
    // one before saw the refresh fail: none of them waits for a refresh in flight.
    acceptOnlyFreshToken("items/");
    m_fake.script("POST", "auth/refresh/", {.status = 500, .body = R"({"detail":"down"})"},
                  FakeService::Repeat::Always);
    // Twenty steps of 5 ms move the clock by 100 ms, and the twentieth request goes out at 95 ms.
    // The back-off has to be longer than 100 ms, because the advance after the loop subtracts that
    // time to stop 1 ns before the end.
    const auto step = 5ms;
    const int staggered = 20;
    for (int i = 0; i < staggered; ++i) {
        EXPECT_EQ(failureKind(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})),
                  APIError::Kind::noResponse)
                << "request " << i;
        m_clock->advance(step);
    }
    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 1u);
    // Twenty requests and not forty: a request that takes the old failure is not sent a second
    // time, since there is no new token to send it with.
    EXPECT_EQ(m_fake.requestCount("GET", "items/"), std::size_t(staggered));

    // The last moment of the back-off still takes the failure; the next one asks again.
    m_clock->advance(SessionRecovery::failedRefreshBackOff - staggered * step - 1ns);
    EXPECT_EQ(failureKind(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})),
              APIError::Kind::noResponse);
    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 1u);
    // The back-off runs from the failed refresh itself. If requests that merely took the failure
    // started it afresh, this last nanosecond would not bring the second refresh.
    m_clock->advance(1ns);
    EXPECT_EQ(failureKind(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})),
              APIError::Kind::noResponse);
    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 2u);

    // A new sign-in's refresh token is asked at once, within the back-off of the old one.
    m_tokens->signIn(u"other-access"_s, u"other-refresh"_s);
    // The clock has not moved since the second refresh failed, so only the changed refresh token
    // can explain a third one. It fails as well, because the script still answers 500.
    EXPECT_EQ(failureKind(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})),
              APIError::Kind::noResponse);
    const auto refreshes = m_fake.requestsTo("POST", "auth/refresh/");
    ASSERT_EQ(refreshes.size(), 3u);
    EXPECT_EQ(refreshes[2].jsonBody(), (nlohmann::json {{"refreshToken", "other-refresh"}}));

    // A refresh that works ends the back-off with its failure: the session goes on at once.
    m_clock->advance(SessionRecovery::failedRefreshBackOff);
    // Clears the repeating 500 so that the success scripted next answers the refresh. The items/
    // route still refuses "other-access", which is why a fourth refresh takes place.
    m_fake.forgetScripts();
    m_fake.script("POST", "auth/refresh/", {.body = R"({"accessToken":"fresh-access"})"});
    EXPECT_EQ(runTask(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})).id, 1);
    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 4u);
    EXPECT_EQ(m_tokens->accessToken(), freshToken);
    EXPECT_EQ(m_signOuts, 0);
}

TEST_F(APIClientTest, RefreshWithoutAnAnswerFailsAsNoResponseWithoutABreadcrumb)
{
    acceptOnlyFreshToken("items/");
    // A dropped connection gives no status that a breadcrumb could carry, whereas the 500 in the
    // test above left one. In both cases the session is kept.
    m_fake.script("POST", "auth/refresh/", {.dropConnection = true}, FakeService::Repeat::Always);
    EXPECT_EQ(failureKind(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})),
              APIError::Kind::noResponse);
    EXPECT_TRUE(m_reporter.breadcrumbs.empty());
    EXPECT_EQ(m_tokens->accessToken(), expiredToken);
}

TEST_F(APIClientTest, RetriedRequestRefusedAgainEndsTheSessionOnceWithoutASecondRefresh)
{
    // This refuses even the fresh token, so the refresh works but does not help. The request is
    // sent twice with one refresh between, and the second 401 ends the session instead of starting
    // another round.
    m_fake.script("GET", "items/", Fake::Answer::json(nlohmann::json {{"detail", "No"}}, 401),
                  FakeService::Repeat::Always);
    m_fake.script("POST", "auth/refresh/", {.body = R"({"accessToken":"fresh-access"})"},
                  FakeService::Repeat::Always);

    EXPECT_EQ(failureKind(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})),
              APIError::Kind::custom);
    EXPECT_EQ(m_fake.requestCount("POST", "auth/refresh/"), 1u);
    EXPECT_EQ(m_fake.requestCount("GET", "items/"), 2u);
    EXPECT_FALSE(m_tokens->accessToken());
    EXPECT_FALSE(m_tokens->refreshToken());
    EXPECT_EQ(m_signOuts, 1);
}

TEST_F(APIClientTest, RefreshRefusedEndsTheSession)
{
    acceptOnlyFreshToken("items/");
    // Here the server answers the refresh with a 401, so the refresh token itself is refused. That
    // ends the session, while a 500 or a dropped connection leaves it in place.
    m_fake.script("POST", "auth/refresh/",
                  Fake::Answer::json(nlohmann::json {{"detail", "no"}}, 401));
    EXPECT_EQ(failureKind(m_client->request<AuthenticatedRoute, Item>(route("items/"), {})),
              APIError::Kind::custom);
    EXPECT_FALSE(m_tokens->accessToken());
    EXPECT_EQ(m_signOuts, 1);
}

TEST_F(APIClientTest, ANewSignInDuringTheRefreshKeepsTheNewSession)
{
    acceptOnlyFreshToken("items/");
    // The held 401 is meant for the old refresh token. It must not be released until the new
    // sign-in is stored, or it would end the old session and the test would show nothing about the
    // new one.
    m_fake.script("POST", "auth/refresh/", {.status = 401, .body = "{}", .held = true});
    auto request = m_client->request<AuthenticatedRoute, Item>(route("items/"), {});
    ASSERT_TRUE(runUntil([&] { return m_fake.heldCount() == 1; }));

    m_tokens->signIn(freshToken, u"other-refresh"_s);
    m_fake.release(m_fake.heldRequests().front());
    // The request was first refused with the expired token and succeeds with the one from the new
    // sign-in. The late refusal of the old refresh token neither signs out nor clears the store.
    EXPECT_EQ(runTask(std::move(request)).id, 1);
    EXPECT_EQ(m_signOuts, 0);
    EXPECT_EQ(m_tokens->accessToken(), freshToken);
}

TEST_F(APIClientTest, FailedAnswersMapToTheirErrors)
{
    // The description shows where the text comes from. For the 400 it is the server's own message
    // for the field, while the 404 ignores its detail "Nope" and gives a fixed text. The unusable
    // 2xx answers share one kind and one text.
    const struct
    {
        const char *name;
        Fake::Answer answer;
        APIError::Kind kind;
        QString description;
    } cases[] = {
            {"field list",
             Fake::Answer::json(nlohmann::json {{"email", {"Enter a valid email."}}}, 400),
             APIError::Kind::invalidFields, u"Enter a valid email."_s},
            {"404 with detail", Fake::Answer::json(nlohmann::json {{"detail", "Nope"}}, 404),
             APIError::Kind::notFound, u"The requested resource was not found."_s},
            {"HTML 500",
             {.status = 500, .body = "<html>oops</html>", .contentType = "text/html"},
             APIError::Kind::serverError,
             u"Something went wrong. Please try again."_s},
            {"2xx missing a key", Fake::Answer::json(nlohmann::json {{"name", "x"}}),
             APIError::Kind::noResponse, u"No response from server. Check your connection."_s},
            {"2xx HTML",
             {.body = "<html></html>", .contentType = "text/html"},
             APIError::Kind::noResponse,
             u"No response from server. Check your connection."_s},
            {"2xx empty",
             {.status = 200, .body = ""},
             APIError::Kind::noResponse,
             u"No response from server. Check your connection."_s},
            {"2xx whose long compressed body does not inflate",
             {.body = std::string(4096, '\xff'), .headers = {{"Content-Encoding", "br"}}},
             APIError::Kind::noResponse,
             u"No response from server. Check your connection."_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.script("GET", "public/", testCase.answer);
        try {
            runTask(m_client->request<PublicRoute, Item>(publicRoute("public/"), {}));
            ADD_FAILURE() << "no error";
        } catch (const APIError &error) {
            EXPECT_EQ(error.kind(), testCase.kind);
            EXPECT_EQ(error.errorDescription(), testCase.description);
        }
    }
    EXPECT_EQ(m_updateHooks, 0);
    // Of the seven cases only the one with a missing key makes a report. The HTML, the empty body
    // and the body that does not inflate fail with the same kind, but without a capture.
    EXPECT_EQ(m_reporter.captures.size(), 1u) << "only the body that did not decode is reported";
}

TEST_F(APIClientTest, UpdateRequiredRefusalCallsTheHookOnceExceptOnTheStatusFamily)
{
    const auto refusal = Fake::Answer::json(nlohmann::json {{"code", "app_update_required"},
                                                            {"status", "update_required"},
                                                            {"error", "Update Orvanta."}},
                                            426);
    m_fake.script("GET", "public/", refusal);
    try {
        runTask(m_client->request<PublicRoute, Item>(publicRoute("public/"), {}));
        ADD_FAILURE() << "no error";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::updateRequired);
    }
    EXPECT_EQ(m_updateHooks, 1);

    m_fake.script("GET", "public/", refusal);
    // requestStatus hands the 426 back as an answer instead of throwing, so the counter stays at
    // the one call that the request above made.
    const auto answer = runTask(m_client->requestStatus(publicRoute("public/"), false, {}));
    EXPECT_EQ(answer.status, 426);
    EXPECT_EQ(m_updateHooks, 1);
}

TEST_F(APIClientTest, SendNeedsABodyExceptFor204)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        bool succeeds;
    } cases[] = {
            {"204", {.status = 204, .contentType = std::nullopt}, true},
            {"200 empty", {.status = 200}, false},
            {"200 {}", {.status = 200, .body = "{}"}, true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.script("POST", "public/", testCase.answer);
        auto post = publicRoute("public/");
        // The method defaults to GET, and the script above answers only POST.
        post.method = "POST";
        // Only an APIError turns this to false, so another exception fails the test instead of
        // passing for an expected refusal.
        bool succeeded = true;
        try {
            runTask(m_client->send(post, {}));
        } catch (const APIError &) {
            succeeded = false;
        }
        EXPECT_EQ(succeeded, testCase.succeeds);
    }
}

TEST_F(APIClientTest, OptionalAnswersTakeNullAsNoneButNeverAnEmptyBody)
{
    // The body is the JSON value null, which an optional Item takes as nullopt. Zero bytes are not
    // JSON, so the second call has to throw even though its type could express "none".
    m_fake.script("GET", "public/", {.body = "null"});
    EXPECT_FALSE(runTask(
            m_client->request<PublicRoute, std::optional<Item>>(publicRoute("public/"), {})));

    m_fake.script("GET", "public/", {.body = ""});
    EXPECT_THROW(runTask(m_client->request<PublicRoute, std::optional<Item>>(publicRoute("public/"),
                                                                             {})),
                 APIError);
    EXPECT_TRUE(m_reporter.captures.empty()) << "an empty body is not a decoding failure";
}

TEST_F(APIClientTest, StatusFamilyGivesEveryStatusButAnUnauthorizedOne)
{
    m_fake.script("GET", "public/", Fake::Answer::json(nlohmann::json {{"detail", "gone"}}, 404));
    const auto answer = runTask(m_client->requestStatus(publicRoute("public/"), false, {}));
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(answer.body, R"({"detail":"gone"})");

    m_fake.script("GET", "public/",
                  Fake::Answer::json(nlohmann::json {{"detail", "Bad code"}}, 401));
    try {
        // With false, a 401 becomes a custom error that carries the server's detail. With true,
        // the same answer further below becomes unauthorized.
        runTask(m_client->requestStatus(publicRoute("public/"), false, {}));
        ADD_FAILURE() << "no error";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::custom);
        EXPECT_EQ(error.errorDescription(), u"Bad code"_s);
    }

    m_fake.script("GET", "public/",
                  Fake::Answer::json(nlohmann::json {{"detail", "Bad code"}}, 401));
    try {
        runTask(m_client->requestStatus(publicRoute("public/"), true, {}));
        ADD_FAILURE() << "no error";
    } catch (const APIError &error) {
        EXPECT_EQ(error.kind(), APIError::Kind::unauthorized);
    }
}

TEST_F(APIClientTest, CommonHeadersLanguageAndBearerGoWhereTheyBelong)
{
    // These answers repeat, because the public route is requested twice with different languages.
    m_fake.script("GET", "public/", {.body = R"({"id":1})"}, FakeService::Repeat::Always);
    m_fake.script("GET", "private/", {.body = R"({"id":1})"}, FakeService::Repeat::Always);
    auto *shared = SharedIdentifiers::sharedDefaults();

    shared->set(u"appLanguage"_s, u"en"_s);
    runTask(m_client->request<PublicRoute, Item>(publicRoute("public/"), {}));
    // The client already exists and has sent a request in English, so the second header shows that
    // the language is read for a request and not once when the client is built.
    shared->set(u"appLanguage"_s, u"es"_s);
    runTask(m_client->request<PublicRoute, Item>(publicRoute("public/"), {}));
    runTask(m_client->request<AuthenticatedRoute, Item>(route("private/"), {}));
    // The shared defaults outlive the fixture. The key is removed before the checks, because a
    // failing ASSERT returns from the test and would leave it for the next one.
    shared->remove(u"appLanguage"_s);

    const auto publicRequests = m_fake.requestsTo("GET", "public/");
    ASSERT_EQ(publicRequests.size(), 2u);
    EXPECT_EQ(publicRequests[0].header("Accept-Language"), "en");
    EXPECT_EQ(publicRequests[1].header("Accept-Language"), "es");
    for (const auto &sent : publicRequests) {
        // The store does hold an access token during these calls, so its absence here comes from
        // the public session of the route.
        EXPECT_FALSE(sent.header("Authorization"));
        EXPECT_EQ(sent.header("X-Pelfin-Platform"), "macos");
        EXPECT_TRUE(sent.header("X-Pelfin-App-Version"));
        EXPECT_FALSE(sent.header("X-Pelfin-Distribution"));
    }
    const auto privateRequest = m_fake.requestsTo("GET", "private/").at(0);
    EXPECT_EQ(privateRequest.header("Authorization"), "Bearer expired-access");
    EXPECT_EQ(privateRequest.header("Accept-Language"), "es");
}

TEST_F(APIClientTest, CancellingCloseTheConnectionAndFailsAsNoResponse)
{
    m_fake.script("GET", "private/", {.held = true});
    Async::CancellationScope scope;
    auto request = m_client->request<AuthenticatedRoute, Item>(route("private/"), scope.token());
    // Cancelling must wait until the fake holds the request. Before that there might be no
    // connection whose closing could be observed.
    ASSERT_TRUE(runUntil([&] { return m_fake.heldCount() == 1; }));
    const auto held = m_fake.heldRequests().front();

    scope.cancel();
    EXPECT_EQ(failureKind(std::move(request)), APIError::Kind::noResponse);
    // The fake may notice the closed connection only after the task has failed, so this is waited
    // for and not checked once.
    EXPECT_TRUE(runUntil([&] { return m_fake.wasClosedByClient(held); }));
}

namespace {

// An answer that notes the thread it was decoded on. While a gate is set, a decode off the main
// thread waits at it; `alive` counts the values in existence, so that a test sees a late one go.
struct Probe
{
    // Atomic because the test sets it on the main thread while workers read it. Null means that no
    // decode waits.
    static inline std::atomic<TestSupport::ThreadGate *> gate = nullptr;
    static inline std::atomic<int> alive = 0;
    // Every Probe ever made: a decode that has not yet made its value leaves none alive too.
    static inline std::atomic<int> made = 0;

    Probe()
    {
        ++alive;
        ++made;
    }
    // A declared copy constructor means there is no implicit move constructor, so moving a Probe
    // comes here too and the counts stay right. The thread is copied from the source, which keeps
    // the decoding thread when the value travels to the main thread.
    Probe(const Probe &other)
        : decodedOn(other.decodedOn)
    {
        ++alive;
        ++made;
    }
    Probe &operator=(const Probe &) = default;
    ~Probe() { --alive; }

    static Probe decode(const Decoder &decoder)
    {
        // Reading the id first makes a body without one fail before the gate.
        decoder.decode<int>("id");
        // The main thread must not wait here: it is the thread that opens the gate, so it would
        // block itself. The pointer is read once, so that the check and the call use the same
        // gate.
        if (TestSupport::ThreadGate *waiting = gate; waiting && !isOnMainThread())
            waiting->pass();
        return {};
    }

    // Evaluated on the thread that runs the default constructor, which decode() does after passing
    // the gate.
    QThread *decodedOn = QThread::currentThread();
};

// The two families that decode a 2xx body, asked for a Probe from "items/".
using DecodingFamily
        = std::function<QCoro::Task<Probe>(APIClient &client, Async::CancellationToken token)>;
// The client is passed in and not captured, because the table is built before a fixture exists.
const std::pair<const char *, DecodingFamily> decodingFamilies[] = {
        {"request",
         [](APIClient &client, Async::CancellationToken token) {
             return client.request<PublicRoute, Probe>({u"items/"_s}, std::move(token));
         }},
        {"requestCoded",
         [](APIClient &client, Async::CancellationToken token) {
             return client.requestCoded<PublicRoute, Probe>({u"items/"_s}, std::move(token));
         }},
};

enum class Note { repeated, varied };

// An object with the given members and a note long enough to be decoded on a worker thread. The
// fake compresses it: a repeated note to a few bytes, which are inflated where they arrived, a
// varied one to some 10 KB, which are inflated on the worker that decodes them.
std::string largeBody(nlohmann::json members, Note note = Note::repeated)
{
    std::string text(16 * 1024, 'x');
    if (note == Note::varied) {
        // The fixed seed gives the same text on each run. The first step yields 1103527590, whose
        // upper part after the shift is 16838; modulo 26 that is 16, the letter 'q'. Unsigned
        // arithmetic wraps on overflow, so the long chain of products is well defined.
        unsigned seed = 1;
        for (char &letter : text) {
            seed = seed * 1103515245u + 12345u;
            letter = char('a' + (seed >> 16) % 26);
        }
    }
    // The parameter is a copy, so the caller's object is not changed. The decoders here read only
    // the id and pass over the note.
    members["note"] = text;
    return members.dump();
}

// A body small enough to decode where it arrived, and ones large enough for a worker thread.
struct BodySize
{
    const char *name;
    std::string body;
    bool offMainThread;
};

// The flag states the expected thread for a size. The small body has 8 bytes and the large ones
// more than 16384, so they lie far apart on either side of the limit for decoding in place.
std::vector<BodySize> bodySizes()
{
    return {{"small", R"({"id":1})", false},
            {"large", largeBody({{"id", 1}}), true},
            {"large, and long compressed", largeBody({{"id", 1}}, Note::varied), true}};
}

// Awaits the task and gives its value with the thread the awaiting coroutine resumed on.
QCoro::Task<std::pair<Probe, QThread *>> withResumingThread(QCoro::Task<Probe> task)
{
    // The thread has to be read after the await, since before it the result would only show where
    // the coroutine began. Taking the task by value keeps it in the coroutine frame while this is
    // suspended.
    Probe value = co_await task;
    co_return std::pair(value, QThread::currentThread());
}

class APIClientDecodeTest : public APIClientTest
{
protected:
    void TearDown() override
    {
        // The gate is a local of the test. A failing ASSERT leaves the test with this pointer
        // still set, so it is cleared before the client goes and before another test decodes.
        Probe::gate = nullptr;
        APIClientTest::TearDown();
    }
};

} // namespace

TEST_F(APIClientDecodeTest, LargeAnswersDecodeOffTheMainThreadAndResumeOnIt)
{
    const std::vector<BodySize> cases = bodySizes();
    for (const auto &[family, requesting] : decodingFamilies) {
        for (const auto &testCase : cases) {
            SCOPED_TRACE(std::string(family) + ", " + testCase.name);
            m_fake.script("GET", "items/", {.body = testCase.body});
            const auto [probe, resumedOn] = runTask(withResumingThread(requesting(*m_client, {})));
            // The test body runs on the main thread, so a different thread means a worker. For the
            // small body both sides are false.
            EXPECT_EQ(probe.decodedOn != QThread::currentThread(), testCase.offMainThread);
            EXPECT_EQ(resumedOn, QThread::currentThread());
        }
    }
}

TEST_F(APIClientTest, WorkHandedToARequestRunsOnTheValueWhereItWasDecodedAndOnlyThen)
{
    const std::vector<BodySize> cases = bodySizes();
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_fake.script("GET", "public/", {.body = testCase.body});
        QList<QThread *> ranOn;
        // The work gets the decoded Item by reference and changes it in place: id 1 becomes 2
        // before the caller sees it. ranOn needs no lock, as it is read only after the task has
        // ended.
        const Item item = runTask(
                m_client->request<PublicRoute, Item>(publicRoute("public/"),
                                                     [&ranOn](Item &decoded) {
                                                         ranOn.append(QThread::currentThread());
                                                         decoded.id += 1;
                                                     },
                                                     {}));
        EXPECT_EQ(item.id, 2) << "the call gives the value as the work left it";
        ASSERT_EQ(ranOn.size(), 1);
        EXPECT_EQ(ranOn[0] != QThread::currentThread(), testCase.offMainThread);

        // The second answer lacks the id. The list still holds its one entry from the first
        // request, so a call on the failed body would raise it to two.
        m_fake.script("GET", "public/", {.body = R"({"name":"x"})"});
        EXPECT_EQ(failureKind(m_client->request<PublicRoute, Item>(
                          publicRoute("public/"),
                          [&ranOn](Item &) { ranOn.append(QThread::currentThread()); }, {})),
                  APIError::Kind::noResponse);
        EXPECT_EQ(ranOn.size(), 1) << "nothing runs on a body that did not decode";
    }
}

TEST_F(APIClientTest, AnAnswerThatDoesNotDecodeIsReportedTheSameWhereverItDecoded)
{
    // The three bodies lack the same key but take different paths: decoded in place, decoded on a
    // worker, and both inflated and decoded on a worker.
    for (const std::string &body : {std::string(R"({"name":"x"})"), largeBody({{"name", "x"}}),
                                    largeBody({{"name", "x"}}, Note::varied)}) {
        SCOPED_TRACE(body.size());
        // The reporter keeps its captures for the whole test, so without this the count of one
        // would fail from the second body on.
        m_reporter.captures.clear();
        m_fake.script("GET", "public/", {.body = body});
        EXPECT_EQ(failureKind(m_client->request<PublicRoute, Item>(publicRoute("public/"), {})),
                  APIError::Kind::noResponse);
        ASSERT_EQ(m_reporter.captures.size(), 1);
        EXPECT_EQ(m_reporter.captures[0].message, u"Decode failed: Item \u2014 missing key 'id'"_s);
        // The whole map is compared, so an additional context fails as well as a missing one. Each
        // text is wrapped under "value", and the field is "<root>" because the key is missing from
        // the outermost object.
        QMap<QString, QVariantMap> expected;
        for (const auto &[key, value] : {std::pair(u"type"_s, u"Item"_s),
                                         {u"path"_s, u"public/"_s},
                                         {u"status"_s, u"200"_s},
                                         {u"field"_s, u"<root>"_s},
                                         {u"kind"_s, u"missing key 'id'"_s}})
            expected.insert(key, {{u"value"_s, value}});
        EXPECT_EQ(m_reporter.captures[0].scope.contexts, expected);
    }
}

TEST_F(APIClientDecodeTest, CancellingDuringAnOffThreadDecodeFailsAsNoResponseAndDropsTheValue)
{
    for (const auto &[family, requesting] : decodingFamilies) {
        for (const Note note : {Note::repeated, Note::varied}) {
            SCOPED_TRACE(std::string(family) + (note == Note::varied ? ", varied" : ", repeated"));
            TestSupport::ThreadGate gate;
            Probe::gate = &gate;
            m_fake.script("GET", "items/", {.body = largeBody({{"id", 1}}, note)});
            Async::CancellationScope scope;
            auto request = requesting(*m_client, scope.token());
            // The wait also ends when the request is ready. A decode on the main thread skips the
            // gate, and this way the next check can report it at once instead of waiting for an
            // arrival that will not come.
            ASSERT_TRUE(runUntil([&] { return gate.arrived() == 1 || request.isReady(); }));
            ASSERT_FALSE(request.isReady()) << "the body was decoded on the main thread";

            // The worker still stands at the gate, so the request can only become ready through
            // the cancellation itself and not through a finished decode.
            scope.cancel();
            EXPECT_TRUE(request.isReady())
                    << "resumed inside cancel(), while the decode still runs";
            try {
                runTask(std::move(request));
                ADD_FAILURE() << "the request did not fail";
            } catch (const APIError &error) {
                EXPECT_EQ(error.kind(), APIError::Kind::noResponse);
            }
            EXPECT_TRUE(m_reporter.captures.empty()) << "a cancelled decode is no decoding failure";

            // Alive is already 0 while the worker waits, so that alone would end the wait below
            // too early. A count above this one shows that the late value was really made before
            // it went.
            const int madeBefore = Probe::made;
            gate.open();
            EXPECT_TRUE(runUntil([&] { return Probe::made > madeBefore && Probe::alive == 0; }))
                    << "the value decoded after the cancellation is dropped";
            // The gate ends with this pass of the loop. The worker is past it by now, since a
            // Probe is made only after the gate, and the next pass sets its own.
            Probe::gate = nullptr;
        }
    }
}
