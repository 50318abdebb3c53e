/*
 * Sends real HTTP requests from a session to servers on this computer and checks both what the
 * server received and what the response carries. Many tests script an answer on the fixture's fake
 * service, send, and drive the returned task to its end with runTask; cases that need exact bytes
 * on the wire use a raw server or a bare QTcpServer. Answers are scripted before the request goes
 * out, and whatever the server callbacks capture has to outlive the transfer. Results are read
 * along two lines: hasAnswer() with the status and body, and the error's kind. An unacceptable
 * status keeps its answer, whereas noAnswer means there is nothing to read.
 */
#include "Networking/HTTPSession.h"

#include "FakeService.h"
#include "Networking/RequestAdapter.h"
#include "Networking/RequestRetrier.h"
#include "TestSupport/Brotli.h"
#include "TestSupport/ConditionSleep.h"
#include "TestSupport/Gzip.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RawHttpServer.h"
#include "TestSupport/RunTask.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Stamps each try with its number, so tests see that adapting runs again before a retry.
class CountingAdapter : public RequestAdapter
{
public:
    // Counts before it stamps, so the first try carries X-Try 1 and the third 3. setHeader
    // replaces a value the request already had, which is how an X-Adapted of "no" reaches the
    // server as "yes".
    void adapt(HTTPRequest &request) override
    {
        request.setHeader("X-Try", QByteArray::number(++tries));
        request.setHeader("X-Adapted", "yes");
    }
    int tries = 0;
};

// Answers with the scripted decisions in turn and records the retry counts it was given.
class ScriptedRetrier : public RequestRetrier
{
public:
    // Needs at least one decision: with an empty list retry() asks at() for index 0, which throws
    // std::out_of_range.
    explicit ScriptedRetrier(std::vector<RetryDecision> decisions)
        : m_decisions(std::move(decisions))
    { }

    QCoro::Task<RetryDecision> retry(const HTTPResponse &, int retryCount) override
    {
        // Recorded first, so that counts.size() - 1 is the zero-based number of this call.
        counts.push_back(retryCount);
        // Goes by the number of calls and not by retryCount, so a wrong count shows up in counts
        // without changing the script. The last decision repeats once the list runs out: with two
        // decisions, calls one, two and three take entries 0, 1 and 1.
        auto decision
                = m_decisions.at(std::min<std::size_t>(counts.size() - 1, m_decisions.size() - 1));
        co_return decision;
    }
    std::vector<int> counts;

private:
    std::vector<RetryDecision> m_decisions;
};

// A server on this computer that answers 200 with a long declared body and sends it a byte at a
// time, steadily enough that no silence time-out ever fires.
class TricklingServer
{
public:
    // Wires up the whole exchange: a connection sets m_socket, a complete request head starts the
    // timer, and each tick sends a byte. Meant for a single connection, since m_socket and
    // m_request hold one at a time.
    TricklingServer()
    {
        // No port is named, so the system picks a free one and url() reads it back.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            m_socket = m_server.nextPendingConnection();
            QObject::connect(m_socket, &QTcpSocket::readyRead, m_socket, [this] {
                // A request head can arrive in several pieces, so the bytes are gathered until the
                // blank line that ends it. A running timer means the answer has begun; without
                // that check, later bytes would send a second status line into the middle of the
                // body.
                m_request += m_socket->readAll();
                if (!m_request.contains("\r\n\r\n") || m_trickle.isActive())
                    return;
                m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                "Content-Length: 100000\r\n\r\n");
                // At one byte per 10 ms the declared 100000 bytes would take about 1000 seconds,
                // well past the five minutes the session allows a whole transfer, so the body
                // cannot finish by itself.
                m_trickle.start(10ms);
            });
            // Nothing in this class closes the socket while a test runs, so a disconnect is the
            // client's doing. The timer stops as well, since its next tick would write to a closed
            // socket.
            QObject::connect(m_socket, &QTcpSocket::disconnected, m_socket, [this] {
                m_trickle.stop();
                m_closedByClient = true;
            });
        });
        // The timer is started from a handler of m_socket, so the pointer is set by the time a
        // tick uses it.
        QObject::connect(&m_trickle, &QTimer::timeout, &m_server, [this] {
            m_socket->write(" ");
            // Counts bytes handed to the socket, which may run ahead of what the client has read.
            ++m_bytesSent;
        });
    }

    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/slow/"_s.arg(m_server.serverPort())); }
    int bytesSent() const { return m_bytesSent; }
    bool closedByClient() const { return m_closedByClient; }

private:
    QTcpServer m_server;
    // Owned by m_server, as sockets from nextPendingConnection() are children of their server.
    QTcpSocket *m_socket = nullptr;
    QByteArray m_request;
    QTimer m_trickle;
    int m_bytesSent = 0;
    bool m_closedByClient = false;
};

// Counts the events that objects of Qt's network stack (a reply, an access manager, and what
// they own, such as a reply's time-out timer) receive on the main thread while it lives. Other
// objects are left out: what earlier tests left running may wake the main thread meanwhile.
class MainThreadNetworkEvents : public QObject
{
public:
    // A filter on the application object sees the events of objects that live on the main thread
    // and not those of other threads, which is what limits the count to that thread.
    MainThreadNetworkEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~MainThreadNetworkEvents() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *receiver, QEvent *) override
    {
        // Climbs from the receiver through its parents, so a timer inside a reply counts although
        // it is no network class itself. The break keeps it to one count per event: a reply whose
        // parent is an access manager would otherwise add two.
        for (const QObject *object = receiver; object; object = object->parent()) {
            if (isOfTheNetworkStack(*object)) {
                ++count;
                break;
            }
        }
        // False lets the event go on to its receiver; true would swallow it and change the
        // behaviour being measured.
        return false;
    }

    int count = 0;

private:
    static bool isOfTheNetworkStack(const QObject &object)
    {
        // Asking by class name also matches subclasses, including the reply types that are private
        // to Qt and cannot be named in a cast.
        return object.inherits("QNetworkReply") || object.inherits("QNetworkAccessManager");
    }
};

// Gives each test a fake service of its own, as GoogleTest builds a new fixture for every test, so
// scripts and recorded requests do not carry over from one to the next.
class HTTPSessionTest : public ::testing::Test
{
protected:
    void SetUp() override { m_fake.start(); }

    // The path is appended to the base URL as it stands, so it is written without a leading slash,
    // in the same form the scripts use.
    HTTPRequest request(const char *path, const char *method = "GET") const
    {
        return HTTPRequest(
                method, QUrl(QString::fromStdString(m_fake.baseUrl()) + QString::fromUtf8(path)));
    }

    // Validation is chosen per request. With an empty list the status goes unjudged, which is why
    // a 302 in the raw-server cases below comes back without an error.
    static std::vector<ResponseValidator> standardValidation()
    {
        return {ResponseValidation::standard};
    }

    FakeService m_fake {TestSupport::ordinaryServiceTime()};
};

} // namespace

// Follows one header through each layer: X-Pelfin-Platform is set by the configuration alone,
// X-Shared by the configuration and then the request, X-Adapted by the request and then the
// adapter. In each pair the later layer wins.
TEST_F(HTTPSessionTest, ConfigurationHeadersGiveWayToTheRequestsAndTheAdapterRunsLast)
{
    m_fake.script("POST", "things/", Fake::Answer::json(nlohmann::json {{"ok", true}}));
    SessionConfiguration configuration;
    configuration.setHeader("X-Pelfin-Platform", "macos");
    configuration.setHeader("X-Shared", "configuration");
    HTTPSession session(configuration, std::make_shared<CountingAdapter>());

    auto post = request("things/", "POST");
    // Lower case here against X-Shared in the configuration: the override has to match names
    // without regard to case, or the configuration's value could still reach the server.
    post.setHeader("x-shared", "request");
    post.setHeader("X-Adapted", "no");
    post.setBody(R"({"a":1})", "application/json");
    const auto response = runTask(session.send(post, standardValidation()));

    ASSERT_FALSE(response.error) << response.error->description().toStdString();
    const auto sent = m_fake.requests().at(0);
    EXPECT_EQ(sent.header("X-Pelfin-Platform"), "macos");
    EXPECT_EQ(sent.header("X-Shared"), "request");
    EXPECT_EQ(sent.header("X-Adapted"), "yes");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.body, R"({"a":1})");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"ok":true})");
}

TEST_F(HTTPSessionTest, QtsWorkForATransferNeverWakesTheMainThread)
{
    // Qt's own work for a request (its reply's queued signals and calls, the starts of its
    // time-out, its deferred deletion) wakes the thread the transfer is made on, never the main
    // thread.
    m_fake.script("GET", "things/", Fake::Answer::json(nlohmann::json {{"ok", true}}));
    SessionConfiguration configuration;
    // With a time-out set, the reply's timer takes part too, so its events would show in the count
    // if they reached the main thread. A minute is long enough for it not to fire.
    configuration.requestTimeout = 60s;
    HTTPSession session(configuration);
    // What earlier tests left queued is theirs.
    QCoreApplication::sendPostedEvents();
    // The plain call above can leave deferred deletions in the queue, so they are asked for by
    // type. A reply left over from an earlier test would otherwise be deleted, and counted, during
    // the measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Installed after the session is built and the queue is drained, so that the count covers the
    // transfer alone.
    MainThreadNetworkEvents events;
    const auto response = runTask(session.send(request("things/"), standardValidation()));

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(events.count, 0);
}

TEST_F(HTTPSessionTest, RetriesAdaptAgainAndCountUpUntilTheRetrierStops)
{
    // Repeats the answer, because this test sends the same request three times.
    m_fake.script("GET", "guarded/", {.status = 401, .body = "{}"}, FakeService::Repeat::Always);
    auto adapter = std::make_shared<CountingAdapter>();
    // Two retries and a stop make three requests. The retrier is asked after each failure and told
    // how many retries came before it: 0, then 1, then 2.
    auto retrier = std::make_shared<ScriptedRetrier>(std::vector {
            RetryDecision::retry(), RetryDecision::retry(), RetryDecision::doNotRetry()});
    HTTPSession session({}, adapter, retrier);

    const auto response = runTask(session.send(request("guarded/"), standardValidation()));

    EXPECT_EQ(retrier->counts, (std::vector<int> {0, 1, 2}));
    const auto sent = m_fake.requestsTo("GET", "guarded/");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.at(2).header("X-Try"), "3");
    // When the retrier simply stops, the response is the last try's own, with its status and its
    // validation error, and not a failedRetry.
    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind(), HTTPError::Kind::unacceptableStatus);
    EXPECT_EQ(response.status, 401);
}

// A retrier can end a request in two ways. doNotRetry() leaves the original error in place;
// doNotRetryWithError() replaces it with failedRetry, so the 401 no longer shows as
// unacceptableStatus.
TEST_F(HTTPSessionTest, RetrierErrorFailsTheRequestAsAFailedRetryCarryingIt)
{
    m_fake.script("GET", "guarded/", {.status = 401, .body = "{}"});
    auto retrier = std::make_shared<ScriptedRetrier>(std::vector {
            RetryDecision::doNotRetryWithError(std::make_exception_ptr(std::runtime_error("no")))});
    HTTPSession session({}, {}, retrier);

    const auto response = runTask(session.send(request("guarded/"), standardValidation()));

    ASSERT_TRUE(response.error);
    // Asserted and not just expected, since the next line rethrows the stored exception and
    // std::rethrow_exception must not be given a null pointer.
    ASSERT_EQ(response.error->kind(), HTTPError::Kind::failedRetry);
    EXPECT_THROW(std::rethrow_exception(response.error->retrierError()), std::runtime_error);
}

TEST_F(HTTPSessionTest, AnErrorStatusIsStillAnAnswerWithItsBody)
{
    m_fake.script("GET", "missing/", Fake::Answer::json(nlohmann::json {{"detail", "gone"}}, 404));
    HTTPSession session({});
    const auto response = runTask(session.send(request("missing/"), standardValidation()));
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, R"({"detail":"gone"})");
    // The error stands beside the status and body instead of replacing them, so a caller can still
    // read the detail the service sent.
    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind(), HTTPError::Kind::unacceptableStatus);
}

TEST_F(HTTPSessionTest, ContentTypeIsCheckedAgainstAcceptOverTheWire)
{
    const struct
    {
        const char *contentType;
        bool accepted;
    } cases[] = {{"application/json; charset=utf-8", true}, {"text/html", false}};
    HTTPSession session({});
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.contentType);
        // The body must not be empty: standard validation skips the type of an empty body, and
        // text/html would then pass.
        m_fake.script("GET", "page/", {.body = "{}", .contentType = testCase.contentType});
        auto get = request("page/");
        get.setHeader("Accept", "application/json");
        const auto response = runTask(session.send(get, standardValidation()));
        // Parameters after the type do not count, so "application/json; charset=utf-8" satisfies
        // an Accept of "application/json".
        EXPECT_EQ(!response.error, testCase.accepted);
    }
}

TEST(ResponseValidation, AcceptsContentTypesByMediaRange)
{
    const struct
    {
        std::optional<const char *> accept;
        const char *contentType;
        bool accepted;
    } cases[] = {
            {std::nullopt, "text/html", true},
            {"application/json", "application/json", true},
            {"application/json", "Application/JSON; charset=utf-8", true},
            {"application/json", "text/html", false},
            {"application/json", "", false},
            {"text/*", "text/csv", true},
            {"text/*", "application/csv", false},
            {"application/json, */*;q=0.1", "text/plain", true},
            {"*/*", "", true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.accept.value_or("(none)") + std::string(" / ")
                     + testCase.contentType);
        // The view points at a string literal from the table, so the characters outlive the call.
        const auto accept
                = testCase.accept ? std::optional<QByteArrayView>(*testCase.accept) : std::nullopt;
        EXPECT_EQ(ResponseValidation::acceptsContentType(accept, testCase.contentType),
                  testCase.accepted);
    }
}

TEST(ResponseValidation, StandardValidationTakesOnly2xxAndSkipsTheTypeOfEmptyBodies)
{
    // The body stays empty while the type, text/html, contradicts the Accept header. If the type
    // were checked here, 200, 204 and 299 would fail as well.
    HTTPResponse response;
    response.request.setHeader("Accept", "application/json");
    response.headers = {{"Content-Type", "text/html"}};
    // 199 and 300 sit just outside the accepted range, 200 and 299 on its edges.
    for (const int status : {199, 200, 204, 299, 300, 401, 500}) {
        SCOPED_TRACE(status);
        response.status = status;
        EXPECT_EQ(!ResponseValidation::standard(response), status >= 200 && status <= 299);
    }
}

TEST_F(HTTPSessionTest, CancellingAbortsTheTransferAndGivesNoAnswer)
{
    m_fake.script("GET", "slow/", {.held = true});
    HTTPSession session({});
    Async::CancellationScope scope;
    // The task is kept rather than awaited, so the test can act while the transfer is under way.
    auto sending = session.send(request("slow/"), standardValidation(), scope.token());
    // Waits until the service holds the request. Cancelling earlier could end a request that had
    // not left yet, and there would be no connection to see closed.
    ASSERT_TRUE(runUntil([&] { return m_fake.heldCount() == 1; }));
    // Noted before cancelling, so that the last check asks about this same request.
    const auto held = m_fake.heldRequests().front();

    scope.cancel();
    const auto response = runTask(std::move(sending));
    EXPECT_FALSE(response.hasAnswer());
    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind(), HTTPError::Kind::noAnswer);
    // The response can be complete before the server notices the closed connection, so this is
    // waited for and not checked once.
    EXPECT_TRUE(runUntil([&] { return m_fake.wasClosedByClient(held); }));
}

TEST_F(HTTPSessionTest, DestroyingTheSessionEndsItsRequestsWithoutAnAnswer)
{
    m_fake.script("GET", "slow/", {.held = true});
    // Held by pointer so that the session can be destroyed while the task it returned is still
    // alive.
    auto session = std::make_unique<HTTPSession>(SessionConfiguration {});
    auto sending = session->send(request("slow/"), standardValidation());
    ASSERT_TRUE(runUntil([&] { return m_fake.heldCount() == 1; }));

    // The task outlives its session and still has to finish with a response; if it were left
    // suspended, the runTask below would have nothing to return.
    session.reset();
    const auto response = runTask(std::move(sending));
    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind(), HTTPError::Kind::noAnswer);
}

TEST_F(HTTPSessionTest, ATransferWithoutProgressTimesOutWithoutAnAnswer)
{
    m_fake.script("GET", "slow/", {.held = true});
    SessionConfiguration configuration;
    // The service holds the request and sends nothing, so this short silence time-out is what ends
    // the transfer.
    configuration.requestTimeout = 100ms;
    HTTPSession session(configuration);
    const auto response = runTask(session.send(request("slow/"), standardValidation()));
    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind(), HTTPError::Kind::noAnswer);
    EXPECT_FALSE(response.hasAnswer());
}

TEST_F(HTTPSessionTest, ABodyThatKeepsTricklingEndsAtItsWholeTransferDeadlineWithoutAnAnswer)
{
    TricklingServer server;
    // Declared before the session, like the server, because the sleep passed to the session refers
    // to both and must not outlive them.
    std::vector<std::chrono::milliseconds> deadlines;
    // The deadline passes once the body is coming in, whatever its length.
    const auto untilTheBodyFlows = [&deadlines, &server](std::chrono::milliseconds duration,
                                                         Async::CancellationToken token) {
        deadlines.push_back(duration);
        return TestSupport::untilTrue([&server] { return server.bytesSent() > 0; },
                                      std::move(token));
    };
    SessionConfiguration configuration;
    // Far longer than the 10 ms between bytes, so the silence time-out cannot be what ends this
    // transfer.
    configuration.requestTimeout = 60s;
    HTTPSession session(configuration, {}, {}, Async::quietly(untilTheBodyFlows));

    const auto response
            = runTask(session.send(HTTPRequest("GET", server.url()), standardValidation()));

    // One entry shows that the session asked for a single sleep, the one for the whole transfer;
    // the 60 s silence time-out does not come through here.
    EXPECT_EQ(deadlines, std::vector<std::chrono::milliseconds> {5min});
    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind(), HTTPError::Kind::noAnswer);
    // Tells the deadline apart from a cancelled transfer, which is noAnswer as well.
    EXPECT_EQ(response.error->networkError(), QNetworkReply::TimeoutError);
    EXPECT_FALSE(response.hasAnswer());
    EXPECT_GT(server.bytesSent(), 0) << "the body was still coming in";
    EXPECT_TRUE(runUntil([&] { return server.closedByClient(); }));
}

TEST_F(HTTPSessionTest, ADroppedConnectionIsNoAnswer)
{
    // Every connection is dropped, so that a second attempt, should Qt make one by itself, meets
    // the same end.
    m_fake.script("GET", "drop/", {.dropConnection = true}, FakeService::Repeat::Always);
    HTTPSession session({});
    const auto response = runTask(session.send(request("drop/"), standardValidation()));
    ASSERT_TRUE(response.error);
    EXPECT_EQ(response.error->kind(), HTTPError::Kind::noAnswer);
}

TEST(HTTPSessionOverRawServer, AnAnswerThatBreaksOffAfterItsStatusIsNoAnswer)
{
    // 16 + 180 + 2 = 198 bytes, the 200 of the case names in round figures. The first 8 are
    // {"id":1, and so plainly not a whole body.
    const QByteArray body = QByteArray(R"({"id":1,"note":")") + QByteArray(180, 'x') + R"("})";
    // An empty body and none mean different things here. The 302 expects an answer with no bytes
    // in it, while the broken-off cases expect no answer although their status line arrived.
    // Without a declared length, closing the connection is the regular end of a body, so that case
    // is whole.
    const struct
    {
        const char *name;
        TestSupport::RawAnswer answer;
        // None: no answer.
        std::optional<QByteArray> body;
    } cases[] = {
            {"200 whole", {.body = body}, body},
            {"200 whole, ended by closing", {.body = body, .declaresLength = false}, body},
            // Qt keeps the status of a redirect it does not follow, not its body.
            {"302 to another origin",
             {.status = 302, .headers = {{"Location", "http://localhost:1/items/"}}, .body = body},
             QByteArray()},
            {"200 closed after 8 bytes of 200", {.body = body, .bodyBytesSent = 8}, std::nullopt},
            {"500 closed after 8 bytes of 200",
             {.status = 500, .body = body, .bodyBytesSent = 8},
             std::nullopt},
            {"200 silent after 8 bytes of 200",
             {.body = body, .bodyBytesSent = 8, .stall = true},
             std::nullopt},
    };
    HTTPSession session({});
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TestSupport::RawHttpServer server([&](const auto &) { return testCase.answer; });
        HTTPRequest request("GET", server.baseUrl().resolved(QUrl(u"items/"_s)));
        // Only a server that falls silent is waited for with a time-out, so that no other answer
        // is cut short on a slow machine.
        if (testCase.answer.stall)
            request.setTimeout(100ms);
        // No validators are passed, so a 500 or 302 raises no error of its own, and an error below
        // means exactly that no answer came.
        const auto response = runTask(session.send(request, {}));

        EXPECT_EQ(response.hasAnswer(), testCase.body.has_value());
        EXPECT_EQ(response.body, testCase.body.value_or(QByteArray()));
        EXPECT_EQ(response.error.has_value(), !testCase.body);
        if (response.error) {
            EXPECT_EQ(response.error->kind(), HTTPError::Kind::noAnswer);
        }
    }
}

TEST(HTTPSessionOverRawServer, AnAnswerPastItsLimitIsNoAnswerAndEndsTheTransferAtOnce)
{
    constexpr qint64 limit = 1000;
    // The limit is inclusive: 1000 bytes pass and 1001 do not.
    const QByteArray atLimit(limit, 'x');
    const QByteArray pastLimit(limit + 1, 'x');
    // The cases reach the limit in two ways: by bytes that arrive, and by the length the head
    // declares. The terabyte case sends no body at all, so the declared 2^40 bytes must be enough
    // to refuse it; the cast to qint64 comes before the shift because 40 places do not fit an int.
    const struct
    {
        const char *name;
        TestSupport::RawAnswer answer;
        // The request's own limit; the session's otherwise.
        std::optional<qint64> requestLimit;
        // None: no answer.
        std::optional<QByteArray> body;
    } cases[] = {
            {"200 at the limit", {.body = atLimit}, std::nullopt, atLimit},
            {"200 at the limit, ended by closing",
             {.body = atLimit, .declaresLength = false},
             std::nullopt,
             atLimit},
            {"200 a byte past the limit", {.body = pastLimit}, std::nullopt, std::nullopt},
            {"500 a byte past the limit",
             {.status = 500, .body = pastLimit},
             std::nullopt,
             std::nullopt},
            // Each of these would wait out the minute's time-out if the session read on.
            {"200 a byte past the limit, its length undeclared, then silent",
             {.body = pastLimit, .declaresLength = false, .stall = true},
             std::nullopt,
             std::nullopt},
            {"200 declaring a terabyte, then silent",
             {.claimedLength = qint64(1) << 40, .stall = true},
             std::nullopt,
             std::nullopt},
            {"200 past the session's limit within the request's own",
             {.body = pastLimit},
             limit + 1,
             pastLimit},
    };
    SessionConfiguration configuration;
    configuration.requestTimeout = 60s;
    configuration.answerLimit = limit;
    HTTPSession session(configuration);
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TestSupport::RawHttpServer server([&](const auto &) { return testCase.answer; });
        HTTPRequest request("GET", server.baseUrl().resolved(QUrl(u"items/"_s)));
        // A request's own limit replaces the session's in either direction it is needed here: 1001
        // lets through a body that the session's 1000 would refuse.
        if (testCase.requestLimit)
            request.setAnswerLimit(*testCase.requestLimit);
        const auto response = runTask(session.send(request, {}));

        EXPECT_EQ(response.hasAnswer(), testCase.body.has_value());
        EXPECT_EQ(response.body, testCase.body.value_or(QByteArray()));
        if (!testCase.body) {
            ASSERT_TRUE(response.error);
            EXPECT_EQ(response.error->kind(), HTTPError::Kind::noAnswer);
            // The network error separates a refusal from a time-out, which would also be noAnswer.
            EXPECT_EQ(response.error->networkError(), QNetworkReply::ProtocolFailure);
        }
    }
}

namespace {

// Some 200 KB of JSON that stays more than 4 KB compressed: more than the session inflates
// without a worker.
QByteArray largeItemList()
{
    // Each item is added with a comma after it, and the last comma is then overwritten with the
    // closing bracket. The loop runs at least once, so what is overwritten is a comma and not the
    // opening bracket.
    QByteArray large = "[";
    // The size is tested before an item is added, so the result ends a little past 204800 bytes.
    // The note's number jumps about (0, 919, 838, 757 for the first four items), which keeps the
    // text from compressing too well.
    for (int item = 0; large.size() < 200 * 1024; ++item)
        large += R"({"id":)" + QByteArray::number(item) + R"(,"note":"item )"
                + QByteArray::number(item * 7919 % 1000) + R"("},)";
    large.back() = ']';
    return large;
}

} // namespace

TEST(HTTPSessionOverRawServer, AsksForCompressedAnswersAndInflatesThemWithinTheLimit)
{
    constexpr qint64 limit = 256 * 1024;
    const QByteArray large = largeItemList();
    const QByteArray small = R"({"id":1})";
    const QByteArray brotliLarge = TestSupport::brotliCompressed(large);
    // Guards the premise of the large case: if the list ever compressed to 4 KB or less, it would
    // no longer exercise the path for long bodies.
    ASSERT_GT(brotliLarge.size(), 4 * 1024);
    // HTTP's deflate coding is a zlib stream, so what qCompress makes fits once its own 4-byte
    // prefix is gone.
    const auto deflated = [](const QByteArray &body) {
        // qCompress's zlib stream, without the length it puts first.
        return qCompress(body).mid(4);
    };
    // Content-Encoding lists codings in the order they were applied, so "gzip, br" has to be
    // undone from the right: Brotli first, then gzip. The limit cases are long runs of one letter,
    // tiny on the wire, so it is the inflated size that meets the limit: 262144 bytes pass and
    // 262145 do not.
    const struct
    {
        const char *name;
        QByteArray contentEncoding;
        QByteArray wireBody;
        // None: no answer, for the reason the description names.
        std::optional<QByteArray> body;
        // Defaults to empty so that the cases with a body can leave it out.
        QString description = {};
    } cases[] = {
            {"Brotli", "br", brotliLarge, large},
            {"Brotli to exactly the limit", "br",
             TestSupport::brotliCompressed(QByteArray(limit, 'x')), QByteArray(limit, 'x')},
            {"gzip", "gzip", TestSupport::gzipped(small), small},
            {"deflate", "deflate", deflated(small), small},
            {"gzip, then Brotli", "gzip, br",
             TestSupport::brotliCompressed(TestSupport::gzipped(small)), small},
            {"identity", "identity", small, small},
            {"Brotli that is no Brotli", "br", QByteArray(64, '\xff'), std::nullopt,
             u"did not inflate"_s},
            {"Brotli cut short", "br", brotliLarge.chopped(16), std::nullopt, u"did not inflate"_s},
            {"gzip with bytes after its end", "gzip", TestSupport::gzipped(small) + "{}",
             std::nullopt, u"did not inflate"_s},
            {"Brotli a byte past the limit", "br",
             TestSupport::brotliCompressed(QByteArray(limit + 1, 'x')), std::nullopt,
             u"limit of 262144 bytes"_s},
            {"a coding not asked for", "compress", small, std::nullopt, u"coding"_s},
    };
    SessionConfiguration configuration;
    configuration.answerLimit = limit;
    HTTPSession session(configuration);
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Declared before the server, whose handler writes to it, so that it is still there for as
        // long as the handler can run.
        std::optional<QByteArray> acceptEncoding;
        TestSupport::RawHttpServer server([&](const TestSupport::RawRequest &request) {
            acceptEncoding = request.header("Accept-Encoding");
            return TestSupport::RawAnswer {.headers
                                           = {{"Content-Encoding", testCase.contentEncoding}},
                                           .body = testCase.wireBody};
        });
        const auto response = runTask(
                session.send(HTTPRequest("GET", server.baseUrl().resolved(QUrl(u"items/"_s))), {}));

        // Compared as a whole, order included. "compress" is not in the list, which is why an
        // answer in that coding is refused.
        EXPECT_EQ(acceptEncoding, QByteArray("br, gzip, deflate"));
        EXPECT_EQ(response.hasAnswer(), testCase.body.has_value());
        EXPECT_EQ(response.body, testCase.body.value_or(QByteArray()));
        if (testCase.body) {
            EXPECT_FALSE(response.error);
            // They described the body as it came over the wire.
            EXPECT_FALSE(response.header("Content-Encoding"));
            EXPECT_FALSE(response.header("Content-Length"));
        } else {
            ASSERT_TRUE(response.error);
            EXPECT_EQ(response.error->kind(), HTTPError::Kind::noAnswer);
            // Each failure here has the same kind, so the text is what tells a broken stream from
            // a passed limit or an unknown coding.
            EXPECT_TRUE(response.error->description().contains(testCase.description))
                    << response.error->description().toStdString();
        }
    }
}

// The reading is handed the inflated body of an answer the validators passed, on the thread that
// inflated it when that was a worker; an answer refused, or a body that does not inflate, is
// never read, and only a try that failed before the reading goes to the retrier.
TEST(HTTPSessionOverRawServer, AReadingTakesTheInflatedBodyOfAnAnswerThatPassesWhereItInflated)
{
    constexpr qint64 limit = 256 * 1024;
    const QByteArray large = largeItemList();
    const QByteArray small = R"({"id":1})";
    // Short compressed, long inflated.
    const QByteArray repetitive(64 * 1024, 'x');
    const QList<QPair<QByteArray, QByteArray>> brotli = {{"Content-Encoding", "br"}};
    const QList<QPair<QByteArray, QByteArray>> gzip = {{"Content-Encoding", "gzip"}};
    const QByteArray brotliLarge = TestSupport::brotliCompressed(large);
    // Where the reading was not called, readOnWorker is a mere placeholder and goes unchecked. A
    // body handed to the reading is not kept in the response, so those rows expect an empty one;
    // an answer that validation refused keeps its inflated body, so that the caller can see why.
    const struct
    {
        const char *name;
        TestSupport::RawAnswer answer;
        // What the reading was given; none: it was not called.
        std::optional<QByteArray> read;
        bool readOnWorker;
        std::optional<HTTPError::Kind> error;
        // A failed try is sent once more, as the retrier says.
        int tries;
        bool hasAnswer;
        // What the response keeps of the body.
        QByteArray body = {};
    } cases[] = {
            {"Brotli, long as it came",
             {.headers = brotli, .body = brotliLarge},
             large,
             true,
             std::nullopt,
             1,
             true},
            {"gzip, short",
             {.headers = gzip, .body = TestSupport::gzipped(small)},
             small,
             false,
             std::nullopt,
             1,
             true},
            {"gzip, short as it came and long inflated",
             {.headers = gzip, .body = TestSupport::gzipped(repetitive)},
             repetitive,
             true,
             std::nullopt,
             1,
             true},
            {"uncompressed and long", {.body = large}, large, true, std::nullopt, 1, true},
            {"empty, which the reading refuses",
             {},
             QByteArray(),
             false,
             HTTPError::Kind::emptyBody,
             1,
             true},
            {"Brotli cut short",
             {.headers = brotli, .body = brotliLarge.chopped(16)},
             std::nullopt,
             false,
             HTTPError::Kind::noAnswer,
             2,
             false},
            {"Brotli a byte past the limit",
             {.headers = brotli, .body = TestSupport::brotliCompressed(QByteArray(limit + 1, 'x'))},
             std::nullopt,
             false,
             HTTPError::Kind::noAnswer,
             2,
             false},
            {"500, its body inflated to say why",
             {.status = 500, .headers = gzip, .body = TestSupport::gzipped(small)},
             std::nullopt,
             false,
             HTTPError::Kind::unacceptableStatus,
             2,
             true,
             small},
            {"a Content-Type not accepted",
             {.contentType = "text/html", .headers = brotli, .body = brotliLarge},
             std::nullopt,
             false,
             HTTPError::Kind::unacceptableContentType,
             2,
             true,
             large},
    };
    SessionConfiguration configuration;
    configuration.answerLimit = limit;
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TestSupport::RawHttpServer server([&](const auto &) { return testCase.answer; });
        // Made anew for each case, because its place in the script moves with every call. It
        // allows one retry, so a failure it is asked about makes 2 tries. The empty body that the
        // reading refuses stays at 1, as that failure does not reach the retrier.
        const auto retrier = std::make_shared<ScriptedRetrier>(
                std::vector {RetryDecision::retry(), RetryDecision::doNotRetry()});
        HTTPSession session(configuration, {}, retrier);
        std::optional<QByteArray> read;
        QThread *readOn = nullptr;
        HTTPRequest request("GET", server.baseUrl().resolved(QUrl(u"items/"_s)));
        request.setHeader("Accept", "application/json");
        // The table's sizes lie well on either side of the 4 * 1024 passed with the reading: 8
        // bytes are read on this thread, 64 KB and 200 KB on a worker.
        const auto response
                = runTask(session.send(request, {ResponseValidation::standard},
                                       {[&](QByteArray body) -> std::optional<HTTPError> {
                                            // May run on a worker, writing to locals of the test.
                                            // They are looked at after runTask has returned, when
                                            // the reading is over.
                                            readOn = QThread::currentThread();
                                            read = body;
                                            if (body.isEmpty())
                                                return HTTPError::emptyBody();
                                            return std::nullopt;
                                        },
                                        4 * 1024},
                                       {}));

        EXPECT_EQ(read, testCase.read);
        // Without this condition an uncalled reading would look like one on a worker, since readOn
        // would still be null and so differ from the current thread.
        if (testCase.read) {
            EXPECT_EQ(readOn != QThread::currentThread(), testCase.readOnWorker);
        }
        EXPECT_EQ(server.requestCount("/items/"), testCase.tries);
        EXPECT_EQ(response.hasAnswer(), testCase.hasAnswer);
        EXPECT_EQ(response.body, testCase.body);
        EXPECT_EQ(response.error ? std::optional(response.error->kind()) : std::nullopt,
                  testCase.error);
        if (response.hasAnswer()) {
            EXPECT_FALSE(response.header("Content-Encoding"));
        }
    }
}

namespace {

// The protocols a TLS ClientHello offers in its ALPN extension, in its order; none when the bytes
// are not one whole ClientHello record.
std::optional<QList<QByteArray>> offeredProtocols(const QByteArray &record)
{
    // The position of the next unread byte. The helpers below move it forward as they read, so the
    // order in which the fields are taken is the order of the record, and the || chains rely on
    // being evaluated from left to right.
    std::size_t at = 0;
    const auto take = [&](std::size_t bytes) -> std::optional<QByteArrayView> {
        // A step past the end gives none and leaves the position alone, so a length that claims
        // too much ends the parse instead of reading beyond the record.
        if (at + bytes > std::size_t(record.size()))
            return std::nullopt;
        const QByteArrayView taken(record.constData() + at, qsizetype(bytes));
        at += bytes;
        return taken;
    };
    // Reads a big-endian number: the bytes 01 02 give 1 << 8 | 2 = 258.
    const auto number = [&](std::size_t bytes) -> std::optional<std::size_t> {
        const auto taken = take(bytes);
        if (!taken)
            return std::nullopt;
        std::size_t value = 0;
        // The cast matters where char is signed: the byte ff would otherwise widen to -1 and set
        // every higher bit of the value.
        for (const char byte : *taken)
            value = value << 8 | std::uint8_t(byte);
        return value;
    };
    // Skips a field that starts with its own length. A length of zero succeeds, since take(0)
    // gives an empty view and not none; a session id may well be empty.
    const auto skipSized = [&](std::size_t lengthBytes) {
        const auto length = number(lengthBytes);
        return length && take(*length);
    };
    // The record's head (type 22, a handshake), the handshake's (type 1, ClientHello), the
    // client's version and random.
    if (number(1) != 22 || !take(4) || number(1) != 1 || !take(3) || !take(2 + 32))
        return std::nullopt;
    // The session id, the cipher suites, the compression methods.
    if (!skipSized(1) || !skipSized(2) || !skipSized(1))
        return std::nullopt;
    const auto extensionsLength = number(2);
    if (!extensionsLength)
        return std::nullopt;
    // Not compared with the record's size here; if it points too far, a later take() fails and the
    // result is none.
    const std::size_t extensionsEnd = at + *extensionsLength;
    while (at < extensionsEnd) {
        const auto type = number(2);
        const auto length = number(2);
        if (!type || !length)
            return std::nullopt;
        // Type 16 is ALPN. Other extensions are stepped over whole by their length.
        if (*type != 16) {
            if (!take(*length))
                return std::nullopt;
            continue;
        }
        // ALPN's data opens with the length of the list, apart from the length of the extension
        // read above.
        const auto listLength = number(2);
        if (!listLength)
            return std::nullopt;
        const std::size_t listEnd = at + *listLength;
        QList<QByteArray> protocols;
        // Each name follows a length byte: 02 "h2" and 08 "http/1.1" make a list of 3 + 9 = 12
        // bytes.
        while (at < listEnd) {
            const auto nameLength = number(1);
            const auto name = nameLength ? take(*nameLength) : std::nullopt;
            if (!name)
                return std::nullopt;
            protocols.append(name->toByteArray());
        }
        return protocols;
    }
    // A whole ClientHello without ALPN gives an empty list, distinct from the none of a record
    // that could not be read.
    return QList<QByteArray>();
}

} // namespace

// Over TLS the service is offered HTTP/2 (Qt's default, which the session keeps), so that a
// screen's requests sent at once share one connection instead of waiting for one of six. The
// server here only reads the client's first TLS record, which says what the client offers, and
// closes: no certificate is needed.
TEST(HTTPSessionOverTls, OffersHttp2BeforeHttp1)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray hello;
    bool complete = false;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        // The socket is captured by value because the local pointer is gone by the time readyRead
        // fires; the other captures outlive the handler's use.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
            // The record may come in pieces. Bytes 3 and 4 of the head hold its length, high byte
            // first: 02 00 means 512, so the test waits for 517 bytes.
            hello += socket->readAll();
            // A record is its 5-byte head and the length the head gives.
            if (hello.size() >= 5
                && hello.size() >= 5 + (std::uint8_t(hello[3]) << 8 | std::uint8_t(hello[4]))) {
                complete = true;
                // Ends the handshake at once, so the request fails and runTask returns without
                // waiting for a time-out.
                socket->abort();
            }
        });
    });

    HTTPSession session({});
    const auto response = runTask(session.send(
            HTTPRequest("GET", QUrl(u"https://127.0.0.1:%1/items/"_s.arg(server.serverPort()))),
            {}));
    // Checked first because a partial record would parse as none and look like a wrong offer.
    ASSERT_TRUE(complete);
    EXPECT_FALSE(response.hasAnswer());
    // The order counts as well: a client lists the protocols it prefers first.
    EXPECT_EQ(offeredProtocols(hello), (QList<QByteArray> {"h2", "http/1.1"}));
}
