/*
 * Answers questions about a recorded request from its public fields as they stand at the call,
 * caching nothing.
 */
#include "RecordedRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Fake {

namespace {

bool equalIgnoringCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

} // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const
{
    const auto found = std::ranges::find_if(
            headers, [name](const auto &entry) { return equalIgnoringCase(entry.first, name); });
    if (found == headers.end())
        return std::nullopt;
    // Returns a copy, which outlives the request. Further values of a repeated header can be read
    // only from headers.
    return found->second;
}

nlohmann::json RecordedRequest::jsonBody() const
{
    return nlohmann::json::parse(body);
}

} // namespace Fake
