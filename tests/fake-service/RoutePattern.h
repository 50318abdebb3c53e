// A path relative to the base URL in which a segment "{name}" stands for any one non-empty
// segment: "bank/accounts/{id}/" matches "bank/accounts/42/" with id "42".
#pragma once

#include "RecordedRequest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Fake {

class RoutePattern
{
public:
    // Throws std::invalid_argument for a path that starts with "/": paths are relative to the base.
    explicit RoutePattern(std::string_view pattern);

    std::optional<PathParameters> match(std::string_view path) const;

private:
    std::vector<std::string> m_segments;
};

} // namespace Fake
