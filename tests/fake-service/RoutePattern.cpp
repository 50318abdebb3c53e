/*
 * Matches paths against a pattern segment by segment. The constructor splits the pattern once and
 * keeps the segments, and match() splits each path by the same rule, so both lists must agree in
 * length and at every position.
 */
#include "RoutePattern.h"

#include <stdexcept>

namespace Fake {

namespace {

// The trailing "/" of the service's paths gives an empty last segment, so "version" and
// "version/" stay different paths.
std::vector<std::string_view> segmentsOf(std::string_view path)
{
    std::vector<std::string_view> segments;
    for (auto start = std::string_view::size_type {0};;) {
        const auto slash = path.find('/', start);
        // After the last slash the count is npos - start, which substr() cuts to the rest. "a/b/"
        // gives "a", "b" and "", and an empty path gives one empty segment.
        segments.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

std::optional<std::string_view> placeholderName(std::string_view segment)
{
    // Three characters are the least that hold a name, so "{}" is matched literally.
    if (segment.size() < 3 || !segment.starts_with('{') || !segment.ends_with('}'))
        return std::nullopt;
    return segment.substr(1, segment.size() - 2);
}

} // namespace

RoutePattern::RoutePattern(std::string_view pattern)
{
    if (pattern.starts_with('/'))
        throw std::invalid_argument("fake service paths are relative to the base URL, without a "
                                    "leading \"/\": "
                                    + std::string(pattern));
    for (const auto segment : segmentsOf(pattern))
        m_segments.emplace_back(segment);
}

std::optional<PathParameters> RoutePattern::match(std::string_view path) const
{
    const auto pathSegments = segmentsOf(path);
    if (pathSegments.size() != m_segments.size())
        return std::nullopt;
    PathParameters parameters;
    for (std::size_t index = 0; index < m_segments.size(); ++index) {
        const auto &expected = m_segments[index];
        const auto actual = pathSegments[index];
        if (const auto name = placeholderName(expected)) {
            if (actual.empty())
                return std::nullopt;
            // emplace() keeps the first value if a pattern repeats a name.
            parameters.emplace(*name, actual);
        } else if (expected != actual) {
            return std::nullopt;
        }
    }
    return parameters;
}

} // namespace Fake
