// What the fake service answers to one request: an HTTP answer, or a connection closed without one.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fake {

struct Answer
{
    int status = 200;
    std::string body;
    // No value sends no Content-Type header at all, as a misconfigured proxy would.
    std::optional<std::string> contentType = "application/json";
    // Further headers; the Content-Type belongs in contentType.
    std::vector<std::pair<std::string, std::string>> headers;
    // Waited out before answering; for a held answer, after its release.
    std::chrono::milliseconds delay {0};
    // The answer waits until the test releases the request (FakeService::release).
    bool held = false;
    // The connection is closed without any HTTP answer, so the client sees a network error.
    bool dropConnection = false;

    static Answer json(const nlohmann::json &document, int status = 200);
};

} // namespace Fake
