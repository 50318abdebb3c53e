// Every request family against every fault the network or the service can deal it, as one table.
// A cell is what the server does, and it states what the caller of each family sees. Whatever the
// fault, every call ends, with the value or the error its family gives for that answer, and only a
// 2xx body that does not decode into the answer type is reported as a decoding failure.
#include "Networking/APIClient.h"

#include "Networking/APIErrorText.h"
#include "Platform/DecodingError.h"
#include "Platform/JsonText.h"
#include "TestSupport/Brotli.h"
#include "TestSupport/Gzip.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/RawHttpServer.h"
#include "TestSupport/RecordingErrorReporter.h"
#include "TestSupport/RunTask.h"

#include <QHostAddress>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using TestSupport::RawAnswer;
using TestSupport::RawHttpServer;
using TestSupport::RawRequest;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

struct MatrixItem
{
    int id = 0;
    static MatrixItem decode(const Decoder &decoder) { return {decoder.decode<int>("id")}; }
};

// "items/" on the authenticated session, as the routers build their requests, with the time-out
// the cell gives.
struct ItemsRoute
{
    static constexpr RouterSession session = RouterSession::authenticated;

    std::chrono::milliseconds timeout;

    QString path() const { return u"items/"_s; }
    QString pathTemplate() const { return path(); }
    HTTPRequest buildRequest(const QUrl &base) const
    {
        HTTPRequest request("GET", base.resolved(QUrl(path())));
        request.setHeader("Accept", "application/json");
        request.setTimeout(timeout);
        return request;
    }
};

enum class Family { request, requestStatus, send, requestData, requestCoded };

constexpr Family families[] = {Family::request, Family::requestStatus, Family::send,
                               Family::requestData, Family::requestCoded};

const char *familyName(Family family)
{
    switch (family) {
    case Family::request:
        return "request<Item>";
    case Family::requestStatus:
        return "requestStatus";
    case Family::send:
        return "send";
    case Family::requestData:
        return "requestData";
    case Family::requestCoded:
        return "requestCoded<Item>";
    }
    return "";
}

// A body as an outcome names it: as it came, or only its size when it is long.
std::string shown(const QByteArray &body)
{
    if (body.size() > 64)
        return std::to_string(body.size()) + " bytes";
    return body.toStdString();
}

// What a caller of the family saw, written out: "item 1", "status 500 <body>", "sent",
// "data <bytes>", "refusal 503: <message>", "decoding error", or the APIError (APIErrorText.h).
QCoro::Task<std::string> outcome(APIClient &client, Family family, ItemsRoute route)
{
    try {
        switch (family) {
        case Family::request: {
            auto requesting = client.request<ItemsRoute, MatrixItem>(route, {});
            const MatrixItem item = co_await requesting;
            co_return "item " + std::to_string(item.id);
        }
        case Family::requestStatus: {
            auto requesting = client.requestStatus(route, false, {});
            const StatusAndBody answer = co_await requesting;
            co_return "status " + std::to_string(answer.status) + ' ' + shown(answer.body);
        }
        case Family::send: {
            auto sending = client.send(route, {});
            co_await sending;
            co_return "sent";
        }
        case Family::requestData: {
            auto requesting = client.requestData(route, {});
            const QByteArray data = co_await requesting;
            co_return "data " + shown(data);
        }
        case Family::requestCoded: {
            auto requesting = client.requestCoded<ItemsRoute, MatrixItem>(route, {});
            const MatrixItem item = co_await requesting;
            co_return "item " + std::to_string(item.id);
        }
        }
    } catch (const APIError &error) {
        co_return apiErrorText(error);
    } catch (const CodedRefusal &refusal) {
        co_return "refusal " + std::to_string(refusal.statusCode())
                + (refusal.message() ? ": " + refusal.message()->toStdString() : std::string());
    } catch (const DecodingError &) {
        co_return "decoding error";
    }
    co_return "no family";
}

// The outcome a caller of each family sees.
struct Outcomes
{
    std::string request;
    std::string requestStatus;
    std::string send;
    std::string requestData;
    std::string requestCoded;

    const std::string &of(Family family) const
    {
        switch (family) {
        case Family::request:
            return request;
        case Family::requestStatus:
            return requestStatus;
        case Family::send:
            return send;
        case Family::requestData:
            return requestData;
        case Family::requestCoded:
            return requestCoded;
        }
        return request;
    }

    static Outcomes all(const std::string &outcome)
    {
        return {outcome, outcome, outcome, outcome, outcome};
    }
};

const auto faultMatrixExpiredToken = u"expired-access"_s;
const QByteArray freshBearer = "Bearer fresh-access";
const auto faultMatrixRefreshToken = u"refresh"_s;

// Twenty requests refused with the expired token before the refresh answers.
struct Storm
{
    static constexpr int requests = 20;

    RawAnswer refresh;
    // The first refresh is held until all twenty have been refused; else each answer comes at
    // once, and the refusals reach the client while it runs or after it ended.
    bool holdsTheFirstRefresh = true;
    int fewestRefreshes = 1;
    int mostRefreshes = 1;
    bool endsTheSession = false;
};

// What every family may read in the matrix: small, so that the cells past them stay quick, but
// for the cells at the application's own bounds.
constexpr AnswerLimits matrixLimits {.json = 4 * 1024, .data = 16 * 1024};

struct Cell
{
    std::string name;
    // What "items/" answers; in a storm, what it answers the fresh token.
    RawAnswer answer;
    Outcomes expected;
    // Whether request<T> reports the body as a decoding failure; no other family ever does.
    bool reported = false;
    // The route's time-out without progress: short for the cells that wait it out.
    std::chrono::milliseconds timeout = 60s;
    std::optional<Storm> storm = std::nullopt;
    // The answer redirects to the same path on another host, which would answer with an Item.
    bool redirectsElsewhere = false;
    AnswerLimits limits = matrixLimits;
};

// An Item padded to the size, in bytes.
QByteArray paddedItem(qint64 size)
{
    const QByteArray head = R"({"id":1,"note":")";
    const QByteArray tail = R"("})";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

const QByteArray itemBody = R"({"id":1})";
const QByteArray htmlBody = "<html><body>Bad gateway</body></html>";
// Long enough that eight bytes are a small part of it.
const QByteArray longItemBody = R"({"id":1,"note":")" + QByteArray(200, 'x') + R"("})";
const QByteArray longRefusalBody = R"({"detail":")" + QByteArray(200, 'x') + R"("})";

std::vector<Cell> cells()
{
    std::vector<Cell> table;

    // A service in trouble: the status family gives the answer as it came, the coded family
    // refuses with it, the others fail with its server error.
    for (const int status : {500, 502, 503}) {
        const auto code = std::to_string(status);
        const auto failure = "serverError(" + code + ')';
        const auto failureWithDetail = "serverError(" + code + R"(, "down"))";
        table.push_back({code + " with a JSON detail",
                         {.status = status, .body = R"({"detail":"down"})"},
                         {failureWithDetail, "status " + code + R"( {"detail":"down"})",
                          failureWithDetail, failureWithDetail, "refusal " + code + ": down"}});
        table.push_back({code + " with HTML",
                         {.status = status, .contentType = "text/html", .body = htmlBody},
                         {failure, "status " + code + ' ' + htmlBody.toStdString(), failure,
                          failure, "refusal " + code}});
        table.push_back({code + " with an empty body",
                         {.status = status, .contentType = std::nullopt},
                         {failure, "status " + code + ' ', failure, failure, "refusal " + code}});
    }

    // Whole 200 answers the answer type cannot take. Only the families that read the body as
    // JSON see that it is no Item; the standard validation of the others refuses a type their
    // Accept does not allow, and an empty 200.
    table.insert(
            table.end(),
            {
                    {"200 with truncated JSON",
                     {.body = R"({"id":)"},
                     {"noResponse", R"(status 200 {"id":)", "sent", R"(data {"id":)",
                      "decoding error"},
                     true},
                    {"200 with malformed JSON",
                     {.body = "{id: 1}"},
                     {"noResponse", "status 200 {id: 1}", "sent", "data {id: 1}", "decoding error"},
                     true},
                    {"200 with HTML",
                     {.contentType = "text/html", .body = htmlBody},
                     {"noResponse", "status 200 " + htmlBody.toStdString(), "noResponse",
                      "noResponse", "decoding error"}},
                    {"200 with an Item under a wrong Content-Type",
                     {.contentType = "text/plain", .body = itemBody},
                     {"noResponse", R"(status 200 {"id":1})", "noResponse", "noResponse",
                      "item 1"}},
                    {"200 with an Item and no Content-Type",
                     {.contentType = std::nullopt, .body = itemBody},
                     {"noResponse", R"(status 200 {"id":1})", "noResponse", "noResponse",
                      "item 1"}},
                    {"200 with an empty body",
                     {},
                     {"noResponse", "status 200 ", "noResponse", "noResponse", "decoding error"}},
                    {"200 with a list where an Item belongs",
                     {.body = R"([{"id":1}])"},
                     {"noResponse", R"(status 200 [{"id":1}])", "sent", R"(data [{"id":1}])",
                      "decoding error"},
                     true},
            });

    // The network fails the exchange: whatever status came first, nothing is an answer.
    table.insert(table.end(),
                 {
                         {"connection closed without an answer",
                          {.status = std::nullopt},
                          Outcomes::all("noResponse")},
                         {"200 body cut off after 8 of its bytes",
                          {.body = longItemBody, .bodyBytesSent = 8},
                          Outcomes::all("noResponse")},
                         {"503 body cut off after 8 of its bytes",
                          {.status = 503, .body = longRefusalBody, .bodyBytesSent = 8},
                          Outcomes::all("noResponse")},
                         {"200 body stalled after 8 of its bytes until the time-out",
                          {.body = longItemBody, .bodyBytesSent = 8, .stall = true},
                          Outcomes::all("noResponse"),
                          false,
                          100ms},
                         {"no answer until the time-out",
                          {.status = std::nullopt, .stall = true},
                          Outcomes::all("noResponse"),
                          false,
                          100ms},
                 });

    // Answers past what a family reads fail as answers that never came, however far they got:
    // nothing of them is used, not even their status. A declared length past the limit stops the
    // transfer at the head, a body at the byte past the limit, and neither waits for the rest.
    const QByteArray pastJson = paddedItem(matrixLimits.json + 1);
    const QByteArray pastData = paddedItem(matrixLimits.data + 1);
    table.insert(table.end(),
                 {
                         {"200 with an Item past the JSON limit",
                          {.body = pastJson},
                          {"noResponse", "noResponse", "noResponse", "data " + shown(pastJson),
                           "noResponse"}},
                         {"200 with a body past every limit, its length undeclared, then silent",
                          {.body = pastData, .declaresLength = false, .stall = true},
                          Outcomes::all("noResponse")},
                         {"200 declaring a length past every limit, then silent",
                          {.claimedLength = qint64(1) << 40, .stall = true},
                          Outcomes::all("noResponse")},
                         {"503 with a refusal past every limit",
                          {.status = 503, .body = pastData},
                          Outcomes::all("noResponse")},
                 });

    // The same at the application's own bounds, with bodies in chunks of 1 MiB as a server
    // streams them, whose length the head does not declare: right at the bound an answer is
    // whole; past it the transfer stops at once, whether or not the server goes on.
    constexpr AnswerLimits realLimits;
    const auto atRealLimits = [realLimits](Cell cell) {
        cell.limits = realLimits;
        return cell;
    };
    constexpr qsizetype mebibyte = 1024 * 1024;
    const QByteArray itemAtJsonBound = paddedItem(realLimits.json);
    const QByteArray itemPastJsonBound = paddedItem(realLimits.json + mebibyte);
    const QByteArray itemAtDataBound = paddedItem(realLimits.data);
    table.insert(table.end(),
                 {
                         atRealLimits({"200 with an Item of exactly 8 MiB in 1 MiB chunks",
                                       {.body = itemAtJsonBound, .chunkSize = mebibyte},
                                       {"item 1", "status 200 " + shown(itemAtJsonBound), "sent",
                                        "data " + shown(itemAtJsonBound), "item 1"}}),
                         atRealLimits({"200 with an Item of 9 MiB in 1 MiB chunks",
                                       {.body = itemPastJsonBound, .chunkSize = mebibyte},
                                       {"noResponse", "noResponse", "noResponse",
                                        "data " + shown(itemPastJsonBound), "noResponse"}}),
                         atRealLimits({"200 with an Item of exactly 64 MiB in 1 MiB chunks",
                                       {.body = itemAtDataBound, .chunkSize = mebibyte},
                                       {"noResponse", "noResponse", "noResponse",
                                        "data " + shown(itemAtDataBound), "noResponse"}}),
                         atRealLimits({"200 with 65 MiB in 1 MiB chunks, then silent",
                                       {.body = paddedItem(realLimits.data + mebibyte),
                                        .chunkSize = mebibyte,
                                        .stall = true},
                                       Outcomes::all("noResponse")}),
                 });

    // A compressed body is an answer only when it inflates, within the bounds: they count what
    // the body inflates to, not what came over the wire.
    const auto encoded = [](const QByteArray &encoding, const QByteArray &body) {
        return RawAnswer {.headers = {{"Content-Encoding", encoding}}, .body = body};
    };
    // A gzip head, then a block of a kind deflate does not have.
    const QByteArray brokenGzip = QByteArray::fromHex("1f8b0800000000000003") + "\xff\xff\xff\xff";
    table.insert(table.end(),
                 {
                         {"200 with gzip that does not inflate", encoded("gzip", brokenGzip),
                          Outcomes::all("noResponse")},
                         {"200 with Brotli that does not inflate",
                          encoded("br", QByteArray(64, '\xff')), Outcomes::all("noResponse")},
                         atRealLimits({"200 with gzip that inflates to 65 MiB",
                                       encoded("gzip",
                                               TestSupport::gzipped(
                                                       paddedItem(realLimits.data + mebibyte))),
                                       Outcomes::all("noResponse")}),
                         atRealLimits({"200 with Brotli that inflates to 65 MiB",
                                       encoded("br",
                                               TestSupport::brotliCompressed(
                                                       paddedItem(realLimits.data + mebibyte))),
                                       Outcomes::all("noResponse")}),
                         atRealLimits({"200 with gzip that inflates to 9 MiB",
                                       encoded("gzip", TestSupport::gzipped(itemPastJsonBound)),
                                       {"noResponse", "noResponse", "noResponse",
                                        "data " + shown(itemPastJsonBound), "noResponse"}}),
                 });

    // Only one whole JSON value within the depth limit is an answer: an Item with a member
    // nested past the limit, or followed by a NUL and more, is no Item, not even in part.
    const QByteArray deepItem = R"({"id":1,"deep":)" + QByteArray(JsonText::maximumDepth, '[')
            + QByteArray(JsonText::maximumDepth, ']') + "}";
    const QByteArray itemThenGarbage("{\"id\":1}\0{\"id\":2}", 15);
    table.insert(table.end(),
                 {
                         {"200 with an Item nested past the depth limit",
                          {.body = deepItem},
                          {"noResponse", "status 200 " + shown(deepItem), "sent",
                           "data " + shown(deepItem), "decoding error"},
                          true},
                         {"200 with an Item, a NUL and another Item",
                          {.body = itemThenGarbage},
                          {"noResponse", "status 200 " + itemThenGarbage.toStdString(), "sent",
                           "data " + itemThenGarbage.toStdString(), "decoding error"},
                          true},
                 });

    // A body that trickles in never falls silent long enough for the time-out, and ends at the
    // whole transfer's deadline instead of whenever the server pleases.
    table.push_back({"200 trickling a byte every 10 ms",
                     {.body = longItemBody, .trickle = 10ms},
                     Outcomes::all("noResponse"),
                     false,
                     100ms});

    // Too many requests: refused like any other status, at once and without a retry, whether
    // or not the server says when to come back.
    const std::string tooMany = R"(serverError(429, "Slow down"))";
    for (const bool saysWhen : {false, true}) {
        RawAnswer answer {.status = 429, .body = R"({"detail":"Slow down"})"};
        if (saysWhen)
            answer.headers.append({QByteArray("Retry-After"), QByteArray("30")});
        table.push_back({saysWhen ? "429 with Retry-After" : "429 without Retry-After",
                         answer,
                         {tooMany, R"(status 429 {"detail":"Slow down"})", tooMany, tooMany,
                          "refusal 429: Slow down"}});
    }

    // A redirect to another host is not followed: the request and its token stay with the
    // service, and the redirect is an answer no family takes as a success.
    table.push_back({"302 to another host",
                     {.status = 302, .contentType = std::nullopt},
                     {"noResponse", "status 302 ", "noResponse", "noResponse", "refusal 302"},
                     false,
                     60s,
                     std::nullopt,
                     true});

    // Twenty requests refused together share the session recovery, and ask for one refresh
    // however soon it ends. A refresh that fails keeps the session: only a request sent after
    // it failed asks again.
    table.insert(
            table.end(),
            {
                    {"20 concurrent 401s, the refresh succeeds",
                     {.body = itemBody},
                     {"item 1", R"(status 200 {"id":1})", "sent", R"(data {"id":1})", "item 1"},
                     false,
                     60s,
                     Storm {.refresh = {.body = R"({"accessToken":"fresh-access"})"}}},
                    {"20 concurrent 401s, the refresh refused",
                     {.body = itemBody},
                     Outcomes::all(R"(custom("Token expired"))"),
                     false,
                     60s,
                     Storm {.refresh = {.status = 401, .body = R"({"detail":"Refresh expired"})"},
                            .endsTheSession = true}},
                    {"20 concurrent 401s, the refresh fails",
                     {.body = itemBody},
                     Outcomes::all("noResponse"),
                     false,
                     60s,
                     Storm {.refresh = {.status = 500, .body = R"({"detail":"down"})"}}},
                    {"20 concurrent 401s, the refresh fails at once",
                     {.body = itemBody},
                     Outcomes::all("noResponse"),
                     false,
                     60s,
                     Storm {.refresh = {.status = 500, .body = R"({"detail":"down"})"},
                            .holdsTheFirstRefresh = false}},
            });
    return table;
}

// What the server answers in the cell. A storm refuses the expired token, and holds the answer to
// the first refresh until the test lets it go.
RawHttpServer::Handler answering(const Cell &cell, const QUrl &elsewhere)
{
    return [&cell, elsewhere, refreshes = 0](const RawRequest &request) mutable {
        if (cell.redirectsElsewhere) {
            RawAnswer redirect = cell.answer;
            redirect.headers.append(
                    {"Location", elsewhere.resolved(QUrl(u"items/"_s)).toEncoded()});
            return redirect;
        }
        if (!cell.storm)
            return cell.answer;
        if (request.path == "/auth/refresh/") {
            RawAnswer refresh = cell.storm->refresh;
            refresh.held = ++refreshes == 1 && cell.storm->holdsTheFirstRefresh;
            return refresh;
        }
        if (request.header("Authorization") != freshBearer)
            return RawAnswer {.status = 401, .body = R"({"detail":"Token expired"})"};
        return cell.answer;
    };
}

} // namespace

TEST(FaultMatrix, EveryFamilyMeetsEveryFaultWithTheOutcomeItsCallerExpects)
{
    for (const Cell &cell : cells()) {
        for (const Family family : families) {
            SCOPED_TRACE(cell.name + " / " + familyName(family));
            TestSupport::RecordingErrorReporter::Installation reporting;
            auto tokens = std::make_shared<MemorySessionTokens>(faultMatrixExpiredToken,
                                                                faultMatrixRefreshToken);
            int signOuts = 0;
            // This computer under another address: another host to the client.
            RawHttpServer elsewhere([](const RawRequest &) { return RawAnswer {.body = itemBody}; },
                                    QHostAddress(u"127.0.0.2"_s));
            RawHttpServer server(answering(cell, elsewhere.baseUrl()));
            APIClient client({tokens,
                              [&signOuts]() -> QCoro::Task<> {
                                  ++signOuts;
                                  co_return;
                              },
                              server.baseUrl(), cell.limits});

            const int calls = cell.storm ? Storm::requests : 1;
            std::vector<QCoro::Task<std::string>> callers;
            for (int i = 0; i < calls; ++i)
                callers.push_back(outcome(client, family, ItemsRoute {cell.timeout}));
            if (cell.storm && cell.storm->holdsTheFirstRefresh) {
                EXPECT_TRUE(runUntil([&] {
                    return server.requestCount("/items/") == calls && server.heldCount() == 1;
                }));
                server.releaseHeld();
            }
            for (auto &caller : callers)
                EXPECT_EQ(runTask(std::move(caller)), cell.expected.of(family));

            const bool reported = family == Family::request && cell.reported;
            EXPECT_EQ(reporting.reporter().captures.size(), reported ? calls : 0);
            const int refreshes = server.requestCount("/auth/refresh/");
            EXPECT_GE(refreshes, cell.storm ? cell.storm->fewestRefreshes : 0);
            EXPECT_LE(refreshes, cell.storm ? cell.storm->mostRefreshes : 0);
            const bool sessionEnded = cell.storm && cell.storm->endsTheSession;
            EXPECT_EQ(signOuts, sessionEnded ? 1 : 0);
            EXPECT_EQ(tokens->refreshToken().has_value(), !sessionEnded);
            // Only a refused token is sent again, and nothing is sent anywhere else.
            // An answer of any kind is never asked for again. (Qt itself sends a request once
            // more when the connection closes before it has read any answer, and on a busy
            // machine it may see the close of an answer cut short before its first bytes.)
            if (!cell.storm && cell.answer.status) {
                const bool closedMidAnswer = cell.answer.bodyBytesSent && !cell.answer.stall;
                const int requests = server.requestCount("/items/");
                EXPECT_GE(requests, 1);
                EXPECT_LE(requests, closedMidAnswer ? 2 : 1);
            }
            EXPECT_TRUE(elsewhere.requests().isEmpty());
        }
    }
}
