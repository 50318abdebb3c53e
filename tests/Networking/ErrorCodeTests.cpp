/*
 * Checks that errorCode returns the text under the key code of a JSON object, and nothing for
 * other bodies, including ones that do not parse.
 */
#include "Networking/ErrorCode.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ErrorCode, IsTheCodeTextOfAJSONObjectAndNothingElse)
{
    // An empty code is still a code and comes back as empty text, not as nullopt. A code of
    // another type is not converted, so 7 gives none, and an object inside a list is not searched.
    // The last two rows fail as JSON: one ends inside a string, the other has a byte that is not
    // valid UTF-8.
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<QString> code;
    } cases[] = {
            {"a code", R"({"code": "invalid_code", "detail": "That code has expired."})",
             u"invalid_code"_s},
            {"an empty code", R"({"code": ""})", u""_s},
            {"a number", R"({"code": 7})", std::nullopt},
            {"null", R"({"code": null})", std::nullopt},
            {"a list of codes", R"({"code": ["invalid_code"]})", std::nullopt},
            {"no code, only an error", R"({"error": "invalid_code"})", std::nullopt},
            {"a JSON list", R"([{"code": "invalid_code"}])", std::nullopt},
            {"a JSON text", R"("invalid_code")", std::nullopt},
            {"an empty body", "", std::nullopt},
            {"plain text", "Bad Gateway", std::nullopt},
            {"cut off", R"({"code": "invalid_)", std::nullopt},
            {"not UTF-8", "{\"code\": \"\xff\"}", std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(errorCode(testCase.body), testCase.code);
    }
}

} // namespace
