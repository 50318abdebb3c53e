// The language the demo service writes its own sentences in: Spanish when the request's
// Accept-Language names Spanish first ("es", "es-ES"), else English, as the real service answers
// in the language the application asks for.
#pragma once

#include "RecordedRequest.h"
#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <span>
#include <string>
#include <utility>

namespace Fake {

enum class DemoLanguage { english, spanish };

DemoLanguage demoLanguageOf(const RecordedRequest &request);

// The English or the Spanish text, by the language.
const char *inLanguage(DemoLanguage language, const char *english, const char *spanish);

// "13 December", "13 de diciembre", as the service words a day in its sentences; with its year,
// "13 December 2027", "13 de diciembre de 2027".
std::string spokenDay(DemoLanguage language, std::chrono::sys_days day, bool withYear = false);

// The name the service gives one of its own things (a category, a bill, a badge) in the language;
// a name it does not know stays as it is.
std::string nameInLanguage(DemoLanguage language, const std::string &english);

// The document with the names the service gives its own things (spending categories, levels and
// badges, challenges, the quest, perks) in the language; texts it does not know stay as they are.
nlohmann::json inLanguage(DemoLanguage language, nlohmann::json document);

// A goal the service suggests, named and described in the language; one it does not know stays as
// it is. Only the route that suggests goals words them so: a goal of the user's own that bears a
// suggestion's name is hers, and keeps the name she gave it wherever it is told.
nlohmann::json goalSuggestionInLanguage(DemoLanguage language, nlohmann::json suggestion);

// The answer with the sentence a refusal's "detail" is, and what it says of each field sent, when
// the service words them itself, in the language; any other answer as it is. Every answer of the
// service's own goes through this (a route's, its refusal of an expired token, its fault), so that
// what a handler refuses in English alone is still told in Spanish when asked; a sentence worded
// around what was sent, or around what failed, keeps those words as they were and is told in the
// language around them.
Answer refusalInLanguage(DemoLanguage language, Answer answer);

// Makes each route, by its method and pattern ("user/challenges/{slug}/enroll/"), answer with the
// names it gives its own things in the request's language.
void nameThingsInRequestLanguage(RouteTable &routes,
                                 std::span<const std::pair<const char *, const char *>> routed);

} // namespace Fake
