/*
 * Builds an answer from a JSON document, leaving the other fields at their defaults.
 */
#include "Answer.h"

#include <nlohmann/json.hpp>

namespace Fake {

Answer Answer::json(const nlohmann::json &document, int status)
{
    return Answer {.status = status, .body = document.dump()};
}

} // namespace Fake
