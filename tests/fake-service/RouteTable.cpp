/*
 * Keeps routes in the order they were added and searches them backwards, so the newest one that
 * fits both method and path answers.
 */
#include "RouteTable.h"

namespace Fake {

void RouteTable::add(std::string method, std::string_view pattern, Handler handler)
{
    // The pattern is kept as text for routesFrom() and split into segments for find().
    m_routes.push_back(
            {{std::move(method), std::string(pattern), std::move(handler)}, RoutePattern(pattern)});
}

std::optional<RouteTable::Match> RouteTable::find(std::string_view method,
                                                  std::string_view path) const
{
    for (auto entry = m_routes.rbegin(); entry != m_routes.rend(); ++entry) {
        if (entry->route.method != method)
            continue;
        if (auto parameters = entry->pattern.match(path))
            return Match {entry->route.handler, std::move(*parameters)};
    }
    return std::nullopt;
}

std::size_t RouteTable::size() const
{
    return m_routes.size();
}

std::vector<RouteTable::Route> RouteTable::routesFrom(std::size_t first) const
{
    std::vector<Route> routes;
    // A start at or past the end gives an empty list.
    for (auto index = first; index < m_routes.size(); ++index)
        routes.push_back(m_routes[index].route);
    return routes;
}

} // namespace Fake
