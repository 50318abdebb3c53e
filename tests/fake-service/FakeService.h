// The fake of the web service, for tests (in process) and for local runs (pelfin-fake-service).
// A request is answered by the first of: an answer a test scripted for it, the route table (the
// demo routes of the data directory's routes-<area>.json tables, the sign-in accounts
// (DemoAccounts.h), the worlds of the demo user and the newcomer, which replace most of them and
// keep what the user changes (DemoUser.h), the newcomer's bank, which is not there until it is
// connected (DemoNewcomer.h), the refusals of the passkey routes (DemoPasskeys.h), the session
// refresh and access tokens that expire when asked to (DemoTokens.h), and handlers added with
// route()), or 404. Every request is
// recorded. The service serves on threads of its own: scripts, routes, the record and held
// requests may be used from any thread, and no member waits for a request, so a test waits with
// TestSupport::runUntil while its event loop runs.
#pragma once

#include "Answer.h"
#include "DemoTime.h"
#include "RecordedRequest.h"
#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FakeService
{
public:
    enum class Repeat {
        Once, // answers the next matching request only
        Always, // answers every later matching request
    };

    // The demo data of the checkout this build was configured from (tests/fake-service/data).
    static std::filesystem::path sourceDataDirectory();

    // Throws std::runtime_error when the data directory or one of its files cannot be read. The
    // service reads the time from `time`'s clock: the demo worlds end at its moment, on the user's
    // day in the zone the application reports (PATCH auth/user/ with "timeZone"), `time`'s zone
    // until it has, and the documents' days (DemoData.h) count from that day, or, for what a GET
    // of the route table reads, from the day the world began. A number of
    // `demoTransactions` gives the users a history of about that many transactions instead of a
    // year's, for measuring the application at scale.
    explicit FakeService(Fake::DemoTime time,
                         const std::filesystem::path &dataDirectory = sourceDataDirectory(),
                         std::size_t demoTransactions = 0);
    // Stops the service.
    ~FakeService();
    FakeService(const FakeService &) = delete;
    FakeService &operator=(const FakeService &) = delete;

    // Listens on 127.0.0.1 only; port 0 takes a free port. A service starts once.
    // Throws std::runtime_error when the port cannot be bound.
    void start(int port = 0);
    // Held and delayed answers are given up as dropped connections. Returns once every thread of
    // the service has ended.
    void stop();
    int port() const;
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;

    // A document of the data directory with its days counted from today.
    // Throws std::out_of_range naming the file when there is no such document.
    nlohmann::json demo(std::string_view fileName) const;

    // Patterns are relative to the base URL and may hold "{name}" segments: "bank/accounts/{id}/".
    void route(std::string method, std::string_view pattern, Fake::RouteTable::Handler handler);
    // Scripted answers come before the routes, first scripted first used; an answer scripted to
    // repeat stays in place and answers every later match.
    void script(std::string method, std::string_view pattern, Fake::Answer answer,
                Repeat repeat = Repeat::Once);
    // Makes the access tokens of later sign-ins last this long on the service's clock, then be
    // refused (401) until auth/refresh/ gives a new one (DemoTokens.h).
    void expireAccessTokensAfter(std::chrono::seconds lifetime);
    // Holds every later answer back this long, on top of its own delay.
    void delayEveryAnswer(std::chrono::milliseconds delay);
    // Drops every scripted answer not used yet: the routes answer again.
    void forgetScripts();

    // What the route table (not a script) answers a request to the path with that body, those
    // headers and query items, if a route matches it; nothing is recorded.
    std::optional<Fake::Answer>
    routeAnswer(std::string_view method, std::string_view path, std::string body = {},
                std::vector<std::pair<std::string, std::string>> headers = {},
                std::vector<std::pair<std::string, std::string>> query = {}) const;

    std::vector<Fake::RecordedRequest> requests() const;
    std::vector<Fake::RecordedRequest> requestsTo(std::string_view method,
                                                  std::string_view pattern) const;
    std::size_t requestCount(std::string_view method, std::string_view pattern) const;

    // Requests whose held answer waits for release, in the order they arrived.
    std::vector<Fake::RequestId> heldRequests() const;
    std::size_t heldCount() const;
    // Lets a held answer go; false when the request is not held (any more).
    bool release(Fake::RequestId id);
    // Whether the client closed the connection while the request's answer was held.
    // Throws std::out_of_range for an id the service has not given.
    bool wasClosedByClient(Fake::RequestId id) const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};
