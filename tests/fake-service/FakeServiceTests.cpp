/*
 * Exercises the fake over real HTTP on the loopback address and, for the demo data and the
 * options, by direct calls. The fixture starts a service for each of its tests and sends to it
 * with a Qt client; a test scripts answers or adds routes, sends, and compares what arrived with
 * what was scripted or recorded. The client runs on the test's own thread while the service
 * answers on others, so a reply makes progress only while runUntil turns the event loop. The later
 * suites build services from temporary data directories and parse command-line options into a
 * clock and a zone, without starting a server.
 */
#include "DemoTime.h"
#include "FakeOptions.h"
#include "FakeService.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RunTask.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <brotli/decode.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <chrono>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;
using Fake::Answer;
using Fake::RecordedRequest;
using TestSupport::runUntil;

namespace {

// What a client of the service sees of one answer.
struct Received
{
    // Qt sets an error for HTTP statuses such as 404 too, so the error alone does not tell a
    // refused request from a broken connection; status does.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Empty when the connection ended before a status line came.
    std::optional<int> status;
    std::string body;
    std::optional<QByteArray> contentType;
    QList<QNetworkReply::RawHeaderPair> headers;
};

// GoogleTest makes a new fixture for each test, so scripts, added routes and the record of
// requests start afresh and request counts can be exact.
class FakeServiceTest : public ::testing::Test
{
protected:
    FakeServiceTest()
    {
        // The default port 0 takes a free port, so test processes running side by side do not
        // compete for one.
        service.start();
        // A proxy from the environment must not stand between the tests and the fake.
        network.setProxy(QNetworkProxy::NoProxy);
    }

    // Returns before anything has been answered. The base URL ends in a slash, so pathAndQuery
    // starts without one. The caller passes the reply on to receive(), which deletes it.
    QNetworkReply *send(const QByteArray &method, const std::string &pathAndQuery,
                        const QByteArray &body = {},
                        const QList<QNetworkReply::RawHeaderPair> &headers = {})
    {
        QNetworkRequest request(QUrl(QString::fromStdString(service.baseUrl() + pathAndQuery)));
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        return network.sendCustomRequest(request, method, body);
    }

    // Takes ownership of the reply and runs the event loop until it has finished; a reply that
    // finished earlier, such as an aborted one, is read without waiting.
    static Received receive(QNetworkReply *reply)
    {
        const std::unique_ptr<QNetworkReply> owned(reply);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed wait is
        // reported here and the fields are filled from the reply as it stands.
        EXPECT_TRUE(runUntil([reply] { return reply->isFinished(); }));
        Received received;
        received.error = reply->error();
        // The attribute is invalid when no response arrived; converting it regardless would give 0
        // instead of an empty status.
        const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid())
            received.status = status.toInt();
        // An aborted reply is closed, and reading it would only bring a Qt warning; the body then
        // stays empty.
        if (reply->isOpen())
            received.body = reply->readAll().toStdString();
        // rawHeader() gives empty bytes for a missing header as well, so presence is asked for
        // first to keep "no header" apart from "empty header".
        if (reply->hasRawHeader("Content-Type"))
            received.contentType = reply->rawHeader("Content-Type");
        received.headers = reply->rawHeaderPairs();
        return received;
    }

    Received get(const std::string &path) { return receive(send("GET", path)); }

    // Declared before the network manager and so destroyed after it: the client's connections go
    // first, then the service stops.
    FakeService service {TestSupport::ordinaryServiceTime()};
    QNetworkAccessManager network;
};

TEST_F(FakeServiceTest, ScriptedAnswerReachesTheClientIntact)
{
    // The length is passed because the first byte is zero: built from the pointer alone, the
    // string would end there and be empty instead of holding 5 bytes.
    const std::string binary("\x00\xff{\r\n", 5);
    struct Case
    {
        const char *name;
        Answer answer;
        // Kept apart from the answer's own field because the first case leaves that field at its
        // default and expects application/json, while an explicit {} there means that no header is
        // sent.
        std::optional<QByteArray> contentType;
    };
    const std::vector<Case> cases {
            {"JSON with its default type and a header of its own",
             Answer {.status = 201,
                     .body = R"({"id":7,"name":"Café"})",
                     .headers = {{"X-Request-Id", "abc-123"}}},
             "application/json"},
            {"wrong content type",
             Answer {.status = 502, .body = "<html>Bad gateway</html>", .contentType = "text/html"},
             "text/html"},
            {"no content type", Answer {.status = 200, .body = R"({"a":1})", .contentType = {}},
             std::nullopt},
            {"no content type and no body", Answer {.status = 204, .contentType = {}},
             std::nullopt},
            {"bytes that are not text",
             Answer {.status = 200, .body = binary, .contentType = "application/octet-stream"},
             "application/octet-stream"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Scripted to answer once, so each case uses up its own script and the next can use the
        // same path.
        service.script("GET", "answer/", testCase.answer);
        const auto received = get("answer/");
        EXPECT_EQ(received.status, testCase.answer.status);
        EXPECT_EQ(received.body, testCase.answer.body);
        EXPECT_EQ(received.contentType, testCase.contentType);
        for (const auto &[name, value] : testCase.answer.headers) {
            // Looks for the scripted header among those received, since the server may add headers
            // of its own.
            EXPECT_TRUE(received.headers.contains(
                    {QByteArray::fromStdString(name), QByteArray::fromStdString(value)}));
        }
    }
}

namespace {

// The body as the client's decoder gives it back; "failed to decode" when it does not decode.
std::string decodedFakeBody(const QByteArray &encoding, const std::string &bytes)
{
    // Room for 4 MiB (4 << 20 is 4,194,304 bytes), far above the thousand-row page used below. A
    // body that decodes to more than this counts as failed in both branches.
    std::string decoded(4 << 20, '\0');
    if (encoding == "br") {
        // Goes in as the room available and comes back as the number of bytes decoded, which the
        // resize then cuts the buffer to.
        std::size_t size = decoded.size();
        if (BrotliDecoderDecompress(bytes.size(), reinterpret_cast<const uint8_t *>(bytes.data()),
                                    &size, reinterpret_cast<uint8_t *>(decoded.data()))
            != BROTLI_DECODER_RESULT_SUCCESS)
            return "failed to decode";
        decoded.resize(size);
        return decoded;
    }
    if (encoding == "gzip") {
        uLongf size = uLongf(decoded.size());
        z_stream stream {};
        // 16 over the window's bits reads the gzip wrapper.
        inflateInit2(&stream, 15 + 16);
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
        stream.avail_in = uInt(bytes.size());
        stream.next_out = reinterpret_cast<Bytef *>(decoded.data());
        stream.avail_out = uInt(size);
        // Z_FINISH asks for the whole stream in this one call, so a result other than Z_STREAM_END
        // means that the input was damaged or cut short, or that the buffer was too small.
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        if (result != Z_STREAM_END)
            return "failed to decode";
        decoded.resize(stream.total_out);
        return decoded;
    }
    // With no encoding named the bytes are already the body, so callers can compare every answer
    // in the same way.
    return bytes;
}

} // namespace

// A page of a long history goes compressed at a fast level as the client's header allows, and
// decodes to the answer as scripted; an empty body and bytes that are not text go as they are.
TEST_F(FakeServiceTest, AnAnswerIsEncodedAsTheClientAccepts)
{
    nlohmann::json results = nlohmann::json::array();
    for (int row = 0; row < 1000; ++row)
        results.push_back({{"id", std::string("t").append(std::to_string(row))},
                           {"amount", "-12.50"},
                           {"merchantName", "Corner Grocer"}});
    const Answer page = Answer::json({{"count", 1000}, {"results", results}});
    struct Case
    {
        const char *acceptEncoding;
        Answer answer;
        // Empty when the answer must come without a Content-Encoding header.
        QByteArray encoding;
    };
    // Brotli wins even when listed last, names match in either case, and q=0 rules an encoding
    // out: "br;q=0, gzip;q=0.5" leaves gzip, while "br;q=0" alone leaves the body plain. The short
    // HTML page is encoded too, so being small does not exempt a text body.
    const std::vector<Case> cases {
            {"gzip, deflate, br", page, "br"},
            {"GZIP", page, "gzip"},
            {"br;q=0, gzip;q=0.5", page, "gzip"},
            {"br;q=0", page, ""},
            {"identity", page, ""},
            {"br", Answer {.body = "<html>Bad gateway</html>", .contentType = "text/html"}, "br"},
            {"br",
             Answer {.status = 200, .body = "\x1f\x8b", .contentType = "application/octet-stream"},
             ""},
            {"br", Answer {.status = 204}, ""},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.acceptEncoding);
        service.script("GET", "answer/", testCase.answer);
        // Setting Accept-Encoding by hand turns off Qt's own decompression, so the encoded bytes
        // and their Content-Encoding header reach the test untouched.
        const auto received = receive(
                send("GET", "answer/", {}, {{"Accept-Encoding", testCase.acceptEncoding}}));
        EXPECT_EQ(received.status, testCase.answer.status);
        QByteArray encoding;
        // Header names are case-insensitive, and the spelling the client reports is not relied on.
        for (const auto &[name, value] : received.headers) {
            if (name.compare("Content-Encoding", Qt::CaseInsensitive) == 0)
                encoding = value;
        }
        EXPECT_EQ(encoding, testCase.encoding);
        EXPECT_EQ(decodedFakeBody(encoding, received.body), testCase.answer.body);
    }

    // Qt's client asks for what it can decode, and reads the page as it was scripted.
    service.script("GET", "answer/", page);
    EXPECT_EQ(get("answer/").body, page.body);
}

// Two scripts stand in front of the version route: the first two requests use them up in order,
// and the third falls through to the demo document.
TEST_F(FakeServiceTest, ScriptedAnswersAreUsedFirstInFirstOutThenTheRouteAnswers)
{
    service.script("GET", "version/", Answer::json({{"detail", "Unavailable."}}, 503));
    service.script("GET", "version/", Answer::json({{"detail", "Broken."}}, 500));

    EXPECT_EQ(get("version/").status, 503);
    EXPECT_EQ(get("version/").status, 500);
    const auto routed = get("version/");
    EXPECT_EQ(routed.status, 200);
    // Compared as parsed JSON, so key order and spacing in the body do not matter.
    EXPECT_EQ(nlohmann::json::parse(routed.body), service.demo("version.json"));
}

TEST_F(FakeServiceTest, AnswerScriptedToRepeatAnswersEveryMatchingRequest)
{
    service.script("GET", "bank/accounts/{id}/", Answer {.status = 429, .contentType = {}},
                   FakeService::Repeat::Always);

    EXPECT_EQ(get("bank/accounts/1/").status, 429);
    EXPECT_EQ(get("bank/accounts/2/").status, 429);
    // A repeating script catches its own pattern only; other paths still reach their routes.
    EXPECT_EQ(get("version/").status, 200);
}

TEST_F(FakeServiceTest, RequestWithoutRouteGetsNotFoundAsJson)
{
    struct Case
    {
        QByteArray method;
        std::string path;
    };
    // Apart from the unknown path these are near misses of GET version/: no final slash, another
    // method, and another method with one segment more. A known path asked with the wrong method
    // gets 404 too, not 405.
    const std::vector<Case> cases {{"GET", "unknown/"},
                                   {"GET", "version"},
                                   {"POST", "version/"},
                                   {"DELETE", "version/extra/"}};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.method.toStdString() + " " + testCase.path);
        const auto received = receive(send(testCase.method, testCase.path));
        EXPECT_EQ(received.status, 404);
        EXPECT_EQ(received.contentType, "application/json");
        EXPECT_EQ(nlohmann::json::parse(received.body), nlohmann::json({{"detail", "Not found."}}));
    }
}

TEST_F(FakeServiceTest, RouteMatchesPlaceholderSegmentsAndGivesTheirValues)
{
    service.route("GET", "bank/accounts/{id}/transactions/{transaction}/",
                  [](const RecordedRequest &request) {
                      // at() throws when a placeholder was not filled in, which would reach the
                      // client as a 500 and fail the status check below.
                      return Answer::json(
                              {{"account", request.pathParameters.at("id")},
                               {"transaction", request.pathParameters.at("transaction")}});
                  });

    const auto matched = get("bank/accounts/42/transactions/t-9/");
    EXPECT_EQ(matched.status, 200);
    EXPECT_EQ(nlohmann::json::parse(matched.body),
              nlohmann::json({{"account", "42"}, {"transaction", "t-9"}}));
    // An empty segment does not fill a placeholder, and the final slash is part of the pattern.
    EXPECT_EQ(get("bank/accounts//transactions/t-9/").status, 404);
    EXPECT_EQ(get("bank/accounts/42/transactions/t-9").status, 404);
}

TEST_F(FakeServiceTest, FailingRouteAnswersServerErrorNamingTheFault)
{
    service.route("GET", "broken/", [&](const RecordedRequest &) -> Answer {
        // demo() throws std::out_of_range with the file's name, on the service's thread. The
        // service turns the exception into a 500 whose detail carries the message, so a faulty
        // handler shows up in the client's answer.
        return Answer::json(service.demo("no-such-file.json"));
    });

    const auto received = get("broken/");
    EXPECT_EQ(received.status, 500);
    EXPECT_NE(nlohmann::json::parse(received.body)
                      .at("detail")
                      .get<std::string>()
                      .find("no-such-file.json"),
              std::string::npos);
}

TEST_F(FakeServiceTest, RecordsWhatTheClientSent)
{
    // The path has no route on purpose: a request answered with 404 is recorded like any other.
    const auto received = receive(
            send("POST", "auth/unrouted/?b=2&a=1&a=x%20y&plus=a+b", R"({"refresh":"r-1"})",
                 {{"Content-Type", "application/json"}, {"X-Pelfin-Platform", "macos"}}));
    ASSERT_EQ(received.status, 404);

    const auto recorded = service.requestsTo("POST", "auth/unrouted/");
    ASSERT_EQ(recorded.size(), 1u);
    const auto &request = recorded.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "auth/unrouted/");
    // Order and repeated names are kept, so "a" appears twice after "b", and both %20 and + are
    // decoded to a space.
    const std::vector<std::pair<std::string, std::string>> query {
            {"b", "2"}, {"a", "1"}, {"a", "x y"}, {"plus", "a b"}};
    EXPECT_EQ(request.query, query);
    // Asked for in lower case although sent as X-Pelfin-Platform: the lookup ignores case.
    EXPECT_EQ(request.header("x-pelfin-platform"), "macos");
    EXPECT_EQ(request.header("content-type"), "application/json");
    EXPECT_EQ(request.header("REMOTE_ADDR"), std::nullopt)
            << "httplib's bookkeeping is no header of the client's";
    EXPECT_EQ(request.jsonBody(), nlohmann::json({{"refresh", "r-1"}}));
    EXPECT_EQ(service.requestCount("POST", "auth/unrouted/"), 1u);
    EXPECT_EQ(service.requestCount("GET", "auth/unrouted/"), 0u);
    EXPECT_EQ(service.requests().size(), 1u);
}

TEST_F(FakeServiceTest, HeldAnswerWaitsForItsRelease)
{
    service.script("GET", "version/", Answer {.status = 202, .body = "{}", .held = true});
    auto *reply = send("GET", "version/");

    // Waits until the service holds the request; without this, the next check could pass merely
    // because the request had not arrived yet.
    ASSERT_TRUE(runUntil([&] { return service.heldCount() == 1; }));
    EXPECT_FALSE(reply->isFinished());
    const auto held = service.heldRequests().front();
    EXPECT_TRUE(service.release(held));
    EXPECT_FALSE(service.release(held)) << "a request is released once";

    const auto received = receive(reply);
    EXPECT_EQ(received.status, 202);
    EXPECT_EQ(received.body, "{}");
    EXPECT_EQ(service.heldCount(), 0u);
    // The id stays valid after the release, and a delivered answer does not count as closed by the
    // client.
    EXPECT_FALSE(service.wasClosedByClient(held));
}

TEST_F(FakeServiceTest, ClientClosingAHeldRequestIsSeen)
{
    service.script("GET", "version/", Answer {.held = true});
    auto *reply = send("GET", "version/");
    ASSERT_TRUE(runUntil([&] { return service.heldCount() == 1; }));
    const auto held = service.heldRequests().front();

    // Finishes the reply on the client's side at once, but the service learns of the closed
    // connection on its own threads, hence the wait that follows.
    reply->abort();

    EXPECT_TRUE(runUntil([&] { return service.wasClosedByClient(held); }));
    EXPECT_EQ(service.heldCount(), 0u);
    // A request's id is also its index in the record.
    EXPECT_TRUE(service.requests().at(held).connectionClosed);
    EXPECT_EQ(receive(reply).error, QNetworkReply::OperationCanceledError);
}

TEST_F(FakeServiceTest, DroppedConnectionIsANetworkErrorWithoutStatus)
{
    // Qt sends a request once more when its connection closes before any answer, so a drop the
    // client is to see is scripted for every attempt.
    service.script("GET", "version/", Answer {.dropConnection = true}, FakeService::Repeat::Always);

    const auto received = get("version/");
    EXPECT_EQ(received.error, QNetworkReply::RemoteHostClosedError);
    // The missing status is what sets a dropped connection apart from an HTTP error.
    EXPECT_EQ(received.status, std::nullopt);
}

TEST_F(FakeServiceTest, DelayedAnswerComesAfterItsDelay)
{
    service.script("GET", "version/", Answer {.body = "{}", .delay = 150ms});
    QElapsedTimer clock;
    // Started before the request is sent, so the time measured covers the delay and the round
    // trip. Only the lower bound is checked, because a busy machine may take longer.
    clock.start();

    const auto received = get("version/");
    EXPECT_EQ(received.status, 200);
    EXPECT_GE(clock.elapsed(), 150);
}

TEST_F(FakeServiceTest, StoppingDropsEveryHeldAnswer)
{
    // Far more connections than a client opens to one host; each held answer keeps a thread.
    constexpr int heldRequests = 32;
    service.script("GET", "version/", Answer {.held = true}, FakeService::Repeat::Always);
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int index = 0; index < heldRequests; ++index) {
        // Plain sockets, because QNetworkAccessManager opens only a few connections to one host
        // and would queue the remaining requests, so the count of 32 would not be reached.
        auto &client = clients.emplace_back(std::make_unique<QTcpSocket>());
        client->connectToHost(QHostAddress::LocalHost, quint16(service.port()));
        // The socket is not connected yet; Qt buffers the bytes and sends them once the event loop
        // below completes the connection.
        client->write("GET /version/ HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    ASSERT_TRUE(runUntil([&] { return service.heldCount() == heldRequests; }));

    // Returns only when the service's threads have ended, so it would hang here if held answers
    // were waited for instead of given up.
    service.stop();

    for (const auto &client : clients) {
        // The sockets notice the closing only while the event loop runs.
        EXPECT_TRUE(runUntil([&] { return client->state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_TRUE(client->readAll().isEmpty()) << "a dropped answer sends nothing";
    }
    for (const auto &request : service.requests())
        EXPECT_FALSE(request.connectionClosed) << "the service, not the client, closed it";
}

TEST(FakeServiceDemoData, RouteTablesGiveStatusAndDocument)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // The temporary stream closes at the end of the statement, so each file is complete before the
    // service reads the directory.
    const auto write = [&](const char *name, const char *content) {
        std::ofstream(directory.filePath(QString::fromUtf8(name)).toStdString()) << content;
    };
    // An entry with neither file nor text answers 204 without body or type, "status" replaces the
    // default 200, and "text" is sent as it stands. The path y/ appears in both tables under
    // different methods, so the tables must work together.
    write("routes-a.json", R"([{"method": "POST", "path": "x/{id}/"},
                               {"method": "PUT", "path": "y/", "file": "y.json", "status": 201},
                               {"method": "GET", "path": "z/", "text": "a,b\n", "contentType": "text/csv"}])");
    write("routes-b.json", R"([{"method": "GET", "path": "y/", "file": "y.json"}])");
    write("y.json", R"({"y": 1})");
    const FakeService service(TestSupport::ordinaryServiceTime(), directory.path().toStdString());

    // Asks the route table directly, so the service need not be started.
    const auto sent = service.routeAnswer("POST", "x/1/");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->status, 204);
    EXPECT_TRUE(sent->body.empty());
    EXPECT_FALSE(sent->contentType);
    const auto created = service.routeAnswer("PUT", "y/");
    ASSERT_TRUE(created);
    EXPECT_EQ(created->status, 201);
    EXPECT_EQ(nlohmann::json::parse(created->body), nlohmann::json({{"y", 1}}));
    EXPECT_EQ(service.routeAnswer("GET", "y/")->status, 200);
    const auto text = service.routeAnswer("GET", "z/");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->body, "a,b\n");
    EXPECT_EQ(text->contentType, "text/csv");
    EXPECT_FALSE(service.routeAnswer("DELETE", "y/"));
    // The pattern x/{id}/ needs a segment where this path has none.
    EXPECT_FALSE(service.routeAnswer("POST", "x/"));
}

TEST(FakeServiceDemoData, BrokenDemoDataIsReportedWhenTheServiceIsMade)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<std::string, std::string>> files;
        std::string expectedMention;
    };
    // The broken document is named by no route and is still reported, so documents are parsed when
    // the service is made and not when first asked for. Entries of a table are counted from 0.
    const std::vector<Case> cases {
            {"a file that is not JSON",
             {{"routes-a.json", "[]"}, {"broken.json", R"({"a": )"}},
             "broken.json"},
            {"a route to a missing file",
             {{"routes-a.json", R"([{"method": "GET", "path": "x/", "file": "missing.json"}])"}},
             "missing.json"},
            {"a route without a path",
             {{"routes-a.json", R"([{"method": "GET", "file": "routes-a.json"}])"}},
             "routes-a.json, entry 0"},
            {"no route table", {}, "routes-<area>.json"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        for (const auto &[name, content] : testCase.files)
            std::ofstream(directory.filePath(QString::fromStdString(name)).toStdString())
                    << content;
        try {
            FakeService service(TestSupport::ordinaryServiceTime(), directory.path().toStdString());
            ADD_FAILURE() << "the service was made";
        } catch (const std::exception &error) {
            EXPECT_NE(std::string(error.what()).find(testCase.expectedMention), std::string::npos)
                    << error.what();
        }
    }
}

// A walk across the user's midnight starts the fake at a moment and in a zone of its own, and its
// clock runs on from there as the machine's does.
TEST(FakeServiceOptions, AStartingMomentAndAZoneSetTheClock)
{
    using namespace std::chrono;
    struct Case
    {
        std::vector<std::string_view> arguments;
        // In UTC, while the day below is the date in the zone.
        sys_seconds moment;
        const char *zone;
        sys_days day;
    };
    // Auckland is 13 hours ahead of UTC in summer, so 23:58 is 10:58 UTC, and 00:00:30 the next
    // day is 11:00:30 UTC on the same UTC date: the day must come from the zone. In Los Angeles
    // 03:30 summer time, 7 hours behind, is 10:30 UTC.
    const std::vector<Case> cases {
            {{"--at", "2026-12-31 23:58:00", "--zone", "Pacific/Auckland"},
             sys_days(2026y / December / 31) + 10h + 58min,
             "Pacific/Auckland",
             2026y / December / 31},
            {{"--zone", "Pacific/Auckland", "--at", "2027-01-01 00:00:30"},
             sys_days(2026y / December / 31) + 11h + 30s,
             "Pacific/Auckland",
             2027y / January / 1},
            // 02:30 does not happen on the day the clocks go forward: it is read as 03:30.
            {{"--at", "2026-03-08 02:30:00", "--zone", "America/Los_Angeles"},
             sys_days(2026y / March / 8) + 10h + 30min,
             "America/Los_Angeles",
             2026y / March / 8},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.arguments.front()) + " "
                     + std::string(testCase.arguments[1]));
        const auto options = Fake::FakeOptions::parse(testCase.arguments, std::nullopt);
        const auto read = options.time.clock();
        // The clock has been running since the options were parsed, so the reading may lie a
        // little past the moment but not before it.
        EXPECT_GE(read, testCase.moment);
        EXPECT_LT(read, testCase.moment + 1min) << "it starts at the moment given";
        EXPECT_EQ(options.time.zone.id(), testCase.zone);
        EXPECT_EQ(options.time.zone.dayOf(testCase.moment), testCase.day);
    }

    const auto zoneOnly = Fake::FakeOptions::parse(
            std::vector<std::string_view> {"--zone", "Pacific/Auckland"}, std::nullopt);
    EXPECT_EQ(zoneOnly.time.zone.id(), "Pacific/Auckland");
    EXPECT_LT(abs(zoneOnly.time.clock() - floor<seconds>(system_clock::now())), 1min)
            << "without --at the clock is the machine's";

    // The chosen moment runs on with the steady clock.
    auto steady = std::make_shared<steady_clock::time_point>();
    const auto moment = sys_days(2026y / December / 31) + 10h + 58min;
    // The lambda shares the time point with the test, which can then move the clock forward
    // without waiting.
    const auto running = Fake::DemoTime::runningOnFrom(moment, *Fake::DemoZone::named("UTC"),
                                                       [steady] { return *steady; });
    EXPECT_EQ(running.clock(), moment);
    *steady += 150s + 400ms;
    // 150.4 seconds have passed but the clock reads 150: it counts whole seconds and drops the
    // fraction.
    EXPECT_EQ(running.clock(), moment + 150s);
}

// A value the fake cannot honour stops it with a message naming the option and the value.
TEST(FakeServiceOptions, ABadValueIsRefusedByName)
{
    struct Case
    {
        std::vector<std::string_view> arguments;
        std::optional<std::string_view> fromEnvironment;
        // Pieces that must all appear in the message; those with quotation marks inside also check
        // that the value is quoted.
        std::vector<std::string> mentions;
    };
    // 30 February has the right shape but is no date, hour 24 is not taken as the next midnight, a
    // T between date and time is refused, and 70000 lies above the highest port, 65535. The last
    // case has no arguments, so its message must name the environment variable instead of an
    // option.
    const std::vector<Case> cases {
            {{"--at", "2026-02-30 10:00:00"}, {}, {"--at", "2026-02-30 10:00:00"}},
            {{"--at", "2026-12-31"}, {}, {"--at", "\"2026-12-31\""}},
            {{"--at", "2026-12-31 24:00:00"}, {}, {"--at", "24:00:00"}},
            {{"--at", "2026-12-31T23:58:00"}, {}, {"--at", "2026-12-31T23:58:00"}},
            {{"--zone", "Nowhere/Else"}, {}, {"--zone", "Nowhere/Else"}},
            {{"--zone"}, {}, {"--zone needs a value"}},
            {{"--port", "70000"}, {}, {"--port", "70000"}},
            {{"--access-token-seconds", "0"}, {}, {"--access-token-seconds", "\"0\""}},
            {{"--when", "now"}, {}, {"unknown option", "--when"}},
            {{}, "12", {"PELFIN_FAKE_TRANSACTIONS", "\"12\""}},
    };
    for (const auto &testCase : cases) {
        // Named after the last mention, because the argument list of the last case is empty.
        SCOPED_TRACE(testCase.mentions.back());
        try {
            Fake::FakeOptions::parse(testCase.arguments, testCase.fromEnvironment);
            ADD_FAILURE() << "the options were taken";
        } catch (const std::invalid_argument &error) {
            for (const auto &mention : testCase.mentions)
                EXPECT_NE(std::string(error.what()).find(mention), std::string::npos)
                        << error.what();
        }
    }
}

} // namespace
