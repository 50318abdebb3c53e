// The one reader of JSON text that comes from outside: the service's answers and refusals, and
// records that this or another program stored. Every such text goes through parse(), never through
// nlohmann::json::parse, which takes a NUL byte for the end of the text and nests without bound.
#pragma once

#include <QByteArrayView>

#include <nlohmann/json_fwd.hpp>

namespace JsonText {

// The deepest nesting of arrays and objects a text may have. The deepest answer of the service
// nests five levels (a page of transactions, each with its tags); every stored record fewer.
inline constexpr int maximumDepth = 64;

// The text as one JSON value: strict UTF-8, any value at the top level, nothing after it but
// white space. A text that is not one (empty, malformed, not UTF-8, holding a NUL byte anywhere,
// or nesting deeper than maximumDepth) gives a discarded value (is_discarded()); building stops
// where the text stops being one, so a deep or long text costs no more than its readable part.
nlohmann::json parse(QByteArrayView text);

} // namespace JsonText
