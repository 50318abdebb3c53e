// The demo user's daily trivia answers: each option of today's question leads to one of the
// outcomes a client has to handle, so that all of them can be tried by hand.
#pragma once

#include "RouteTable.h"

#include <nlohmann/json_fwd.hpp>

namespace Fake::DemoChallenges {

// Adds the answer route to the table, where it wins over the one already in it: the first option
// is right and carries the trivia challenge as the answer left it (`challenge` is the table's
// own answer), the second is right without it, the third is wrong, and any other is refused
// with 503. A body without a whole "answerIndex" and a text "questionId" is refused with 400.
void addRoutes(RouteTable &routes, nlohmann::json rightWithChallenge);

} // namespace Fake::DemoChallenges
