// One request as the fake service received it, for tests to check what the application sent.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fake {

// Requests are numbered from 0 in the order they arrive.
using RequestId = std::size_t;

// The values of a route's "{name}" segments, by name.
using PathParameters = std::map<std::string, std::string, std::less<>>;

struct RecordedRequest
{
    RequestId id = 0;
    std::string method;
    // Relative to the base URL ("auth/refresh/"), percent-decoded, without the query.
    std::string path;
    // The request target exactly as it arrived, still percent-encoded, with its query.
    std::string target;
    // Decoded as a form is ("+" is a space), in the order the client sent them.
    std::vector<std::pair<std::string, std::string>> query;
    // Ordered by name, regardless of case.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Filled when a route of the route table matched.
    PathParameters pathParameters;
    // The client closed the connection while its answer was held.
    bool connectionClosed = false;

    // The first value of a header, its name compared regardless of case.
    std::optional<std::string> header(std::string_view name) const;
    // Throws nlohmann::json::parse_error when the body is not JSON.
    nlohmann::json jsonBody() const;
};

} // namespace Fake
