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

    struct Route
    {
        std::string method;
        std::string pattern;
        Handler handler;
    };

    // A route added later wins over an earlier one for the same request, so that a test can
    // replace a demo route.
    void add(std::string method, std::string_view pattern, Handler handler);
    std::optional<Match> find(std::string_view method, std::string_view path) const;

    // How many routes were added; the index of the next one.
    std::size_t size() const;
    // The routes added from index `first` on, in the order they were added.
    std::vector<Route> routesFrom(std::size_t first) const;

private:
    struct Entry
    {
        Route route;
        RoutePattern pattern;
    };

    std::vector<Entry> m_routes;
};

} // namespace Fake
