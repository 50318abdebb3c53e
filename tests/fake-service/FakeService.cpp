/*
 * Runs a fake web service on the loopback address that records each request reaching its handler
 * and answers it from a script or else from a route. Impl::serve() takes a request through
 * arrive(), which records and matches it under the mutex, answerTo(), which runs the handler
 * without that lock, the waits for a release and a delay, and deliver(). The callers' threads add
 * scripts and routes, read the record and release held answers through the same mutex, and a
 * condition variable wakes the waiting threads. The server is started at most once, and stop()
 * ends the waits before it stops serving.
 */
#include "FakeService.h"

#include "ConnectionServer.h"
#include "DemoAccounts.h"
#include "DemoData.h"
#include "DemoLanguage.h"
#include "DemoNewcomer.h"
#include "DemoPasskeys.h"
#include "DemoToday.h"
#include "DemoTokens.h"
#include "DemoUser.h"
#include "DemoWire.h"
#include "FastEncoding.h"
#include "RoutePattern.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <strings.h>

using Fake::Answer;
using Fake::RecordedRequest;
using Fake::RequestId;

namespace {

constexpr auto host = "127.0.0.1";
// How often a thread that holds an answer looks whether the client has gone.
constexpr auto connectionWatchInterval = std::chrono::milliseconds(10);

// httplib adds the connection's addresses to the request as headers; no client sent them.
bool isAddedByHttplib(std::string_view header)
{
    constexpr std::array<std::string_view, 4> added {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR",
                                                     "LOCAL_PORT"};
    return std::ranges::find(added, header) != added.end();
}

std::vector<std::pair<std::string, std::string>> queryItems(std::string_view target)
{
    std::vector<std::pair<std::string, std::string>> items;
    const auto questionMark = target.find('?');
    if (questionMark == std::string_view::npos)
        return items;
    // Splits before decoding, so an escaped "&" stays inside its value: "q=a%26b" gives one item,
    // q with "a&b". Order and duplicates are kept, a plus becomes a space, and an item without "="
    // gets an empty value.
    httplib::detail::split(
            target.data() + questionMark + 1, target.data() + target.size(), '&',
            [&](const char *begin, const char *end) {
                const std::string_view item(begin, end);
                const auto equals = item.find('=');
                const auto name = item.substr(0, equals);
                const auto value = equals == std::string_view::npos ? std::string_view()
                                                                    : item.substr(equals + 1);
                items.emplace_back(httplib::detail::decode_url(std::string(name), true),
                                   httplib::detail::decode_url(std::string(value), true));
            });
    return items;
}

RecordedRequest recordOf(const httplib::Request &request)
{
    RecordedRequest recorded;
    recorded.method = request.method;
    std::string_view path = request.path;
    // Routes, scripts and requestsTo() match their patterns against the path without its first
    // slash: "/auth/refresh/" is recorded as "auth/refresh/".
    if (path.starts_with('/'))
        path.remove_prefix(1);
    recorded.path = path;
    recorded.target = request.target;
    recorded.query = queryItems(request.target);
    for (const auto &[name, value] : request.headers) {
        if (!isAddedByHttplib(name))
            recorded.headers.emplace_back(name, value);
    }
    recorded.body = request.body;
    return recorded;
}

// httplib labels every body it sends, text/plain by default, so an answer that must come without
// a Content-Type is written by hand.
std::string rawAnswerWithoutContentType(const Answer &answer)
{
    // The reason phrase may be empty in HTTP/1.1, but the space before it must stay.
    std::string raw = "HTTP/1.1 " + std::to_string(answer.status) + " \r\n";
    for (const auto &[name, value] : answer.headers)
        raw += name + ": " + value + "\r\n";
    raw += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    raw += "Connection: close\r\n\r\n";
    return raw + answer.body;
}

// The body goes with its length, which httplib sends as it stands: it would otherwise encode it
// itself, at Brotli's slowest level, whenever the client's header names "br" at all.
void setBodyAsItStands(httplib::Response &response, std::string body,
                       const std::string &contentType)
{
    // httplib calls the provider after the handler has returned, so the bytes must outlive this
    // call. The shared pointer keeps them alive and lets the lambda be copied without copying the
    // body.
    auto bytes = std::make_shared<const std::string>(std::move(body));
    response.set_content_provider(
            bytes->size(), contentType,
            [bytes](std::size_t offset, std::size_t length, httplib::DataSink &sink) {
                return sink.write(bytes->data() + offset, length);
            });
}

void deliver(const Answer &answer, const httplib::Request &request, httplib::Response &response,
             Fake::ConnectionServer::Connection &connection)
{
    // httplib's response is bypassed only for a body without a content type. An answer with
    // neither goes through it below with status and headers alone.
    if (!answer.contentType && !answer.body.empty()) {
        connection.answerAndClose(rawAnswerWithoutContentType(answer));
        return;
    }
    response.status = answer.status;
    for (const auto &[name, value] : answer.headers)
        response.set_header(name, value);
    if (!answer.contentType)
        return;
    if (answer.body.empty()) {
        response.set_content(answer.body, *answer.contentType);
        return;
    }
    // A script that names the body's coding gives the body as it goes over the wire.
    const bool codedAlready = std::ranges::any_of(answer.headers, [](const auto &header) {
        // Header names are case-insensitive in HTTP, so a script's "content-encoding" counts too.
        return strcasecmp(header.first.c_str(), "Content-Encoding") == 0;
    });
    // No encoding here means that the body goes out as it is, without a Content-Encoding header.
    auto encoded = codedAlready ? std::nullopt
                                : Fake::fastEncoding(request.get_header_value("Accept-Encoding"),
                                                     *answer.contentType, answer.body);
    if (encoded)
        response.set_header("Content-Encoding", encoded->contentEncoding);
    setBodyAsItStands(response, encoded ? std::move(encoded->bytes) : answer.body,
                      *answer.contentType);
}

Answer notFound()
{
    return Answer::json({{"detail", "Not found."}}, 404);
}

Answer serviceFault(std::string_view what)
{
    return Answer::json({{"detail", "The fake service failed: " + std::string(what)}}, 500);
}

// An offer a table serves reads as expired once the moment it expires at has passed, as a
// challenge does.
nlohmann::json endedWhenPast(nlohmann::json document, std::chrono::sys_seconds now)
{
    // A missing status reads as null, which differs from "available", so documents without one
    // pass through unchanged.
    if (document.is_object() && document.value("status", nlohmann::json()) == "available") {
        const auto expiry = document.value("expiresAt", nlohmann::json());
        // The moments are compared as text, which orders them only while both are written in the
        // same form with the largest unit first. An offer that expires exactly now is still
        // available.
        if (expiry.is_string() && expiry.get<std::string>() < Fake::DemoWire::momentText(now))
            document["status"] = "expired";
    }
    return document;
}

// Every "routes-<area>.json" document lists routes as {"method", "path", "file", "status"}: the
// answer is the named document with the status (200 unless given). A route may instead give its
// answer as text, {"text", "contentType"}, for answers that are not JSON. A route with neither
// answers its status with an empty body (204 unless given). What a GET reads was lived once: its
// days count from the day the world began, so that an offer's expiry and a list's dates keep their
// place across the user's midnights. Any other method answers what the user does now, and its
// days count from today.
Fake::RouteTable::Handler demoAnswer(const nlohmann::json &entry, const Fake::DemoData &demo,
                                     const std::shared_ptr<const Fake::DemoToday> &today)
{
    const auto always = [](Answer answer) -> Fake::RouteTable::Handler {
        // The handler owns its answer and returns a copy for each request, since the table entry
        // need not outlive this call.
        return [answer = std::move(answer)](const RecordedRequest &) {
            return answer;
        };
    };
    // Text is looked for first, so an entry with both "text" and "file" answers its text.
    if (entry.contains("text"))
        return always({entry.value("status", 200), entry.at("text").get<std::string>(),
                       entry.at("contentType").get<std::string>()});
    if (!entry.contains("file"))
        return always({entry.value("status", 204), {}, std::nullopt});
    // The document is fetched once, when the routes are built, but its days are placed anew at
    // each request, because today moves on while the service runs.
    return [document = demo.document(entry.at("file").get<std::string>()),
            status = entry.value("status", 200), today,
            lived = entry.at("method") == "GET"](const RecordedRequest &) {
        // The days must be placed before the expiry is judged, since endedWhenPast() compares the
        // finished date with the present moment.
        return Answer::json(
                endedWhenPast(Fake::DemoData::placeDays(document,
                                                        lived ? today->firstDay() : today->day(),
                                                        today->zone()),
                              today->now()),
                status);
    };
}

void addDemoRoutes(Fake::RouteTable &routes, const Fake::DemoData &demo,
                   const std::shared_ptr<const Fake::DemoToday> &today)
{
    bool anyTable = false;
    for (const auto &name : demo.documentNames()) {
        if (!name.starts_with("routes-"))
            continue;
        anyTable = true;
        const auto &table = demo.document(name);
        // Counts entries from 0 so that the error below can point at the one that failed, as in
        // "routes-<area>.json, entry 0: ...".
        for (std::size_t index = 0; index < table.size(); ++index) {
            try {
                const auto &entry = table.at(index);
                routes.add(entry.at("method").get<std::string>(),
                           entry.at("path").get<std::string>(), demoAnswer(entry, demo, today));
            } catch (const std::exception &error) {
                throw std::runtime_error(name + ", entry " + std::to_string(index) + ": "
                                         + error.what());
            }
        }
    }
    if (!anyTable)
        throw std::runtime_error("the demo data has no routes-<area>.json route table");
}

// An answer waiting for a request of its method whose path fits its pattern. One to be used once
// leaves the list when it is taken; otherwise it stays until forgetScripts().
struct ScriptedAnswer
{
    std::string method;
    Fake::RoutePattern pattern;
    Answer answer;
    FakeService::Repeat repeat;
};

// A request as recorded, and what answers it: a scripted answer or else a route's handler.
struct Arrival
{
    RecordedRequest request;
    std::optional<Answer> scripted;
    // Empty when no route matches, which answerTo() turns into a 404.
    Fake::RouteTable::Handler handler;
};

// What a route's handler answers, its refusal told in the language the request asks for.
Answer handled(const Fake::RouteTable::Handler &handler, const RecordedRequest &request)
{
    return Fake::refusalInLanguage(Fake::demoLanguageOf(request), handler(request));
}

// The service's own answer to a request no script answers: its route's, or its refusal of a path
// or a token, or its fault; told in the language the request asks for.
Answer answerTo(const Arrival &arrival, const Fake::DemoTokens &tokens)
{
    // A script's answer goes out as written: neither the token check nor the choice of language
    // touches it.
    if (arrival.scripted)
        return *arrival.scripted;
    const auto answer = [&] {
        // The path is judged before the token, so an unknown path answers 404 whatever token comes
        // with it.
        if (!arrival.handler)
            return notFound();
        if (auto refusal = tokens.refusalOf(arrival.request))
            return *refusal;
        // A handler's exception becomes a 500 that carries its text, so the client sees what
        // failed.
        try {
            return arrival.handler(tokens.asSignedIn(arrival.request));
        } catch (const std::exception &error) {
            return serviceFault(error.what());
        }
    };
    return Fake::refusalInLanguage(Fake::demoLanguageOf(arrival.request), answer());
}

// A hold's life: waitForRelease() adds it as Waiting, release() turns it to Released, and the
// waiting thread itself erases it.
enum class Hold { Waiting, Released };

} // namespace

// The state and the work behind FakeService, shared by the server's threads and the callers'
// threads. The server's handler captures this object's address, so it must not move while the
// server runs; FakeService keeps it behind a unique_ptr.
class FakeService::Impl
{
public:
    Impl(Fake::DemoTime time, const std::filesystem::path &dataDirectory,
         std::size_t demoTransactions);

    void serve(const httplib::Request &request, httplib::Response &response);
    std::vector<RecordedRequest> requestsTo(std::string_view method,
                                            std::string_view pattern) const;

    const Fake::DemoData demo;
    const std::shared_ptr<Fake::DemoToday> today;
    // Built from today, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    Fake::DemoTokens tokens {today};
    Fake::ConnectionServer server;
    // 0 means not started; start() and baseUrl() rely on that.
    int port = 0;

    // Guards stopping, routes, scripts, record and holds once the server runs. It is mutable
    // because the const readers lock it too.
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    Fake::RouteTable routes;
    std::vector<ScriptedAnswer> scripts;
    // A request's id is its index here, so entries must not be removed or reordered.
    std::vector<RecordedRequest> record;
    std::map<RequestId, Hold> holds;
    // Atomic because serve() reads it without the mutex.
    std::atomic<std::chrono::milliseconds> everyAnswersDelay {std::chrono::milliseconds(0)};

private:
    Arrival arrive(const httplib::Request &request);
    std::optional<Answer> takeScripted(const RecordedRequest &request);
    bool waitForRelease(RequestId id, const Fake::ConnectionServer::Connection &connection);
    bool waitOut(std::chrono::milliseconds delay);
};

FakeService::Impl::Impl(Fake::DemoTime time, const std::filesystem::path &dataDirectory,
                        std::size_t demoTransactions)
    : demo(dataDirectory)
    , today(std::make_shared<Fake::DemoToday>(std::move(time)))
{
    addDemoRoutes(routes, demo, today);
    // Copied before the routes written in code are added, so that DemoNewcomer gets the tables'
    // own routes beside the full set. Moving this line down would change what it is given.
    const Fake::RouteTable tablesOnly = routes;
    const auto freshAccounts = std::make_shared<Fake::DemoFreshAccounts>();
    Fake::DemoAccounts::addRoutes(routes, freshAccounts);
    Fake::DemoUser::addRoutes(routes, demo, freshAccounts, today, demoTransactions);
    Fake::DemoPasskeys::addRoutes(routes);
    Fake::DemoNewcomer::addRoutes(routes, tablesOnly, freshAccounts);
    // Over every route that signs in, whoever wrote it.
    tokens.addRoutes(routes);
    const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        serve(request, response);
    };
    // Every path of every method comes to serve(), which picks between scripts and routes.
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Patch(".*", handler);
    server.Delete(".*", handler);
    server.Options(".*", handler);
}

void FakeService::Impl::serve(const httplib::Request &request, httplib::Response &response)
{
    auto &connection = Fake::ConnectionServer::currentConnection();
    const auto arrival = arrive(request);
    // Worked out before any wait: a handler has already done its work while its answer is held,
    // and what changes in the meantime does not alter the answer.
    const auto answer = answerTo(arrival, tokens);
    // The order counts. The delay starts only after the release, and dropConnection is looked at
    // last, so a connection to be dropped is still held and delayed first. The two delays add up:
    // 200 ms of the answer's own and 300 ms for every answer make 500 ms.
    const bool answering = (!answer.held || waitForRelease(arrival.request.id, connection))
            && waitOut(answer.delay + everyAnswersDelay.load()) && !answer.dropConnection;
    if (answering)
        deliver(answer, request, response, connection);
    else
        connection.drop();
}

std::vector<RecordedRequest> FakeService::Impl::requestsTo(std::string_view method,
                                                           std::string_view pattern) const
{
    // Parsed before the lock is taken, so the mutex is held only for the search. The matches are
    // copies, which callers can read without it.
    const Fake::RoutePattern wanted(pattern);
    std::vector<RecordedRequest> matching;
    const std::lock_guard lock(mutex);
    for (const auto &request : record) {
        if (request.method == method && wanted.match(request.path))
            matching.push_back(request);
    }
    return matching;
}

Arrival FakeService::Impl::arrive(const httplib::Request &request)
{
    Arrival arrival {recordOf(request), std::nullopt, nullptr};
    const std::lock_guard lock(mutex);
    auto &recorded = arrival.request;
    // Number and push_back must share one lock, or two requests arriving together could get the
    // same id. The first request is 0.
    recorded.id = record.size();
    // The route is looked up even when a script will answer, so the record has the path's
    // parameters either way. The handler is carried off in the arrival and runs after the lock is
    // gone.
    if (auto route = routes.find(recorded.method, recorded.path)) {
        recorded.pathParameters = std::move(route->parameters);
        arrival.handler = std::move(route->handler);
    }
    arrival.scripted = takeScripted(recorded);
    record.push_back(recorded);
    return arrival;
}

std::optional<Answer> FakeService::Impl::takeScripted(const RecordedRequest &request)
{
    // The caller must hold the mutex. The earliest script that fits wins: with two single-use
    // scripts for one path, the first request takes the first, the second takes the other, and the
    // third falls to the route.
    const auto found = std::ranges::find_if(scripts, [&](const ScriptedAnswer &scripted) {
        return scripted.method == request.method && scripted.pattern.match(request.path);
    });
    if (found == scripts.end())
        return std::nullopt;
    // Copied before the erase, which destroys the script it came from.
    auto answer = found->answer;
    if (found->repeat == Repeat::Once)
        scripts.erase(found);
    return answer;
}

// Waits on the service's own thread; the client's going is noticed by looking at the socket,
// since httplib tells a handler nothing of it.
bool FakeService::Impl::waitForRelease(RequestId id,
                                       const Fake::ConnectionServer::Connection &connection)
{
    std::unique_lock lock(mutex);
    // From here heldRequests() lists the request and release() can find it, as soon as the wait
    // below frees the mutex.
    holds.emplace(id, Hold::Waiting);
    for (;;) {
        // Looked at first, so a release already given counts even if the service is stopping or
        // the client has just gone.
        if (holds.at(id) == Hold::Released) {
            holds.erase(id);
            return true;
        }
        // Before looking at the socket: stopping closes the connections itself.
        if (stopping) {
            holds.erase(id);
            return false;
        }
        if (connection.closedByPeer()) {
            record.at(id).connectionClosed = true;
            holds.erase(id);
            return false;
        }
        // A release or a stop wakes this at once; the timeout is there for the client's going,
        // which notifies nobody. Any other wake-up just goes round the loop again.
        changed.wait_for(lock, connectionWatchInterval);
    }
}

bool FakeService::Impl::waitOut(std::chrono::milliseconds delay)
{
    std::unique_lock lock(mutex);
    // True when the delay has run out, false as soon as the service stops, even with a delay of 0.
    // The release of another request also wakes the wait, but the condition sends it back for the
    // time left.
    return !changed.wait_for(lock, delay, [this] { return stopping; });
}

FakeService::FakeService(Fake::DemoTime time, const std::filesystem::path &dataDirectory,
                         std::size_t demoTransactions)
    : m_impl(std::make_unique<Impl>(std::move(time), dataDirectory, demoTransactions))
{ }

FakeService::~FakeService()
{
    // Ends the waits and the serving before Impl's members are destroyed, as the server's threads
    // use them.
    stop();
}

void FakeService::start(int port)
{
    if (m_impl->port != 0)
        throw std::logic_error("the fake service is already started");
    // Keeps the port the server reports, not the one asked for, since 0 asks for any free port.
    m_impl->port = m_impl->server.start(host, port);
}

void FakeService::stop()
{
    {
        // Set under the mutex, so that a thread between its check and its wait cannot miss the
        // notification. The port stays set afterwards, so a stopped service cannot be started
        // again.
        const std::lock_guard lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    // Wakes the held and delayed handlers before the server is stopped, so they give up at once
    // instead of sitting out their delays.
    m_impl->changed.notify_all();
    m_impl->server.stopServing();
}

int FakeService::port() const
{
    return m_impl->port;
}

std::string FakeService::baseUrl() const
{
    if (m_impl->port == 0)
        throw std::logic_error("the fake service is not started");
    return "http://" + std::string(host) + ":" + std::to_string(m_impl->port) + "/";
}

nlohmann::json FakeService::demo(std::string_view fileName) const
{
    // Counts the days from today, whereas the tables' GET routes count from the first day. After
    // the user's midnight the same document can therefore differ between the two.
    return Fake::DemoData::placeDays(m_impl->demo.document(fileName), m_impl->today->day(),
                                     m_impl->today->zone());
}

void FakeService::route(std::string method, std::string_view pattern,
                        Fake::RouteTable::Handler handler)
{
    // Routes may be added while the service runs; a request that has already arrived keeps the
    // handler it was matched with.
    const std::lock_guard lock(m_impl->mutex);
    m_impl->routes.add(std::move(method), pattern, std::move(handler));
}

void FakeService::script(std::string method, std::string_view pattern, Answer answer, Repeat repeat)
{
    ScriptedAnswer scripted {std::move(method), Fake::RoutePattern(pattern), std::move(answer),
                             repeat};
    const std::lock_guard lock(m_impl->mutex);
    m_impl->scripts.push_back(std::move(scripted));
}

void FakeService::expireAccessTokensAfter(std::chrono::seconds lifetime)
{
    m_impl->tokens.expireAfter(lifetime);
}

void FakeService::delayEveryAnswer(std::chrono::milliseconds delay)
{
    // Read only once a hold is over, so it also applies to answers held at this moment, but not to
    // one whose delay has begun.
    m_impl->everyAnswersDelay = delay;
}

void FakeService::forgetScripts()
{
    const std::lock_guard lock(m_impl->mutex);
    // A request that has already taken a script has its own copy and still gets that answer.
    m_impl->scripts.clear();
}

std::optional<Answer>
FakeService::routeAnswer(std::string_view method, std::string_view path, std::string body,
                         std::vector<std::pair<std::string, std::string>> headers,
                         std::vector<std::pair<std::string, std::string>> query) const
{
    // Runs a route's handler directly, without HTTP: scripts, token check, holds and delays play
    // no part, and nothing is recorded. The handler's exceptions reach the caller instead of
    // becoming a 500.
    std::optional<Fake::RouteTable::Match> match;
    {
        // Held for the lookup alone, so that a slow handler does not stall the server's threads.
        const std::lock_guard lock(m_impl->mutex);
        match = m_impl->routes.find(method, path);
    }
    if (!match)
        return std::nullopt;
    RecordedRequest request;
    request.method = method;
    request.path = path;
    request.query = std::move(query);
    request.pathParameters = match->parameters;
    request.body = std::move(body);
    request.headers = std::move(headers);
    return handled(match->handler, request);
}

std::vector<RecordedRequest> FakeService::requests() const
{
    const std::lock_guard lock(m_impl->mutex);
    return m_impl->record;
}

std::vector<RecordedRequest> FakeService::requestsTo(std::string_view method,
                                                     std::string_view pattern) const
{
    return m_impl->requestsTo(method, pattern);
}

std::size_t FakeService::requestCount(std::string_view method, std::string_view pattern) const
{
    return m_impl->requestsTo(method, pattern).size();
}

std::vector<RequestId> FakeService::heldRequests() const
{
    std::vector<RequestId> waiting;
    const std::lock_guard lock(m_impl->mutex);
    // The map is ordered by id, so the ids come in order of arrival. One that is released but
    // whose thread has not yet woken is left out.
    for (const auto &[id, hold] : m_impl->holds) {
        if (hold == Hold::Waiting)
            waiting.push_back(id);
    }
    return waiting;
}

std::size_t FakeService::heldCount() const
{
    return heldRequests().size();
}

bool FakeService::release(RequestId id)
{
    {
        const std::lock_guard lock(m_impl->mutex);
        const auto found = m_impl->holds.find(id);
        // False for an id that is unknown, already released or given up. A request is recorded
        // before its hold begins, so callers should wait until heldRequests() lists it.
        if (found == m_impl->holds.end() || found->second != Hold::Waiting)
            return false;
        found->second = Hold::Released;
    }
    m_impl->changed.notify_all();
    return true;
}

bool FakeService::wasClosedByClient(RequestId id) const
{
    const std::lock_guard lock(m_impl->mutex);
    // Set only by waitForRelease(), so it tells of clients that left while their answer was held,
    // and up to about one watch interval late. An id that was not recorded throws
    // std::out_of_range.
    return m_impl->record.at(id).connectionClosed;
}
