#include "RouteTable.h"

namespace Fake {

void RouteTable::add(std::string method, std::string_view pattern, Handler handler)
{
    m_routes.push_back({std::move(method), RoutePattern(pattern), std::move(handler)});
}

std::optional<RouteTable::Match> RouteTable::find(std::string_view method,
                                                  std::string_view path) const
{
    for (auto route = m_routes.rbegin(); route != m_routes.rend(); ++route) {
        if (route->method != method)
            continue;
        if (auto parameters = route->pattern.match(path))
            return Match {route->handler, std::move(*parameters)};
    }
    return std::nullopt;
}

} // namespace Fake
