/*
 * Replaces the trivia answer route with one whose outcome depends on the chosen option's index
 * alone, so a client can bring about a given outcome at will; nothing is remembered between
 * requests.
 */
#include "DemoChallenges.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Fake::DemoChallenges {

void addRoutes(RouteTable &routes, nlohmann::json rightWithChallenge)
{
    routes.add(
            "POST", "user/challenges/trivia/answer/",
            [rightWithChallenge = std::move(rightWithChallenge)](const RecordedRequest &request) {
                const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
                // The order of the tests matters: reading a missing key of a const object with []
                // is not allowed, so contains() has to come first. The question's id must be text
                // but is not compared with anything.
                if (!body.is_object() || !body.contains("answerIndex")
                    || !body["answerIndex"].is_number_integer() || !body.contains("questionId")
                    || !body["questionId"].is_string())
                    return Answer::json({{"detail", "questionId and answerIndex are required."}},
                                        400);
                switch (body["answerIndex"].get<int>()) {
                case 0:
                    return Answer::json(rightWithChallenge);
                case 1:
                    return Answer::json({{"correct", true}, {"coinsEarned", 2}});
                case 2:
                    return Answer::json({{"correct", false}});
                default:
                    return Answer::json({{"detail", "Trivia is unavailable right now."}}, 503);
                }
            });
}

} // namespace Fake::DemoChallenges
