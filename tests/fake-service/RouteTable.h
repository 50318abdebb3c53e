// The fake service's routes: a handler for each method and path pattern.
#pragma once

#include "Answer.h"
#include "RecordedRequest.h"
#include "RoutePattern.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fake {

class RouteTable
{
public:
    using Handler = std::function<Answer(const RecordedRequest &)>;

    struct Match
    {
        Handler handler;
        PathParameters parameters;
    };

    // A route added later wins over an earlier one for the same request, so that a test can
    // replace a demo route.
    void add(std::string method, std::string_view pattern, Handler handler);
    std::optional<Match> find(std::string_view method, std::string_view path) const;

private:
    struct Route
    {
        std::string method;
        RoutePattern pattern;
        Handler handler;
    };

    std::vector<Route> m_routes;
};

} // namespace Fake
