/*
 * Checks which byte sequences JsonText::parse takes as one whole JSON value and which it refuses.
 * A single table pairs each text with the compact form it should dump to, and nested builds the
 * texts that sit at or just past JsonText::maximumDepth. A refusal is expected as a discarded
 * document, not as an exception.
 */
#include "Platform/JsonText.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Repeats only open and close, so levels inside inner come on top of depth: nested(2, "[", "1",
// "]") gives [[1]].
QByteArray nested(int depth, const QByteArray &open, const QByteArray &inner,
                  const QByteArray &close)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

struct TextCase
{
    std::string name;
    QByteArray text;
    // The document it reads as, written compactly; empty when it reads as none.
    std::string document;
};

} // namespace

TEST(JsonTextTest, readsOneWholeValueWithinTheDepthAndNothingElse)
{
    constexpr int deepest = JsonText::maximumDepth;
    // Half of deepest pairs plus the inner [1] must make deepest + 1 levels. With an odd limit of
    // 5, the division would give 2 pairs, so 2 * 2 + 1 = 5 levels, which is allowed.
    static_assert(deepest % 2 == 0, "the mixed case pairs an array with an object");
    // Holds 2 * deepest - 1 openings but never more than deepest open at once, so a counter that
    // ignores closings would refuse it.
    const QByteArray siblings = QByteArray("[") + nested(deepest - 1, "[", "1", "]") + ","
            + nested(deepest - 1, "[", "2", "]") + "]";
    // Texts with a NUL pass their length, as QByteArray would otherwise stop at the first NUL and
    // "123\0garbage" would shrink to a valid 123.
    const TextCase cases[] = {
            {"a number", "123", "123"},
            {"a number with white space around it", " \t123\r\n", "123"},
            {"a number, a NUL and garbage", QByteArray("123\0garbage", 11), ""},
            {"a number and a NUL", QByteArray("123\0", 4), ""},
            {"an object, a NUL and a second object", QByteArray("{\"a\":1}\0{\"a\":2}", 15), ""},
            {"a NUL before the value", QByteArray("\0001", 2), ""},
            {"a raw NUL inside a string", QByteArray("\"a\0b\"", 5), ""},
            {"an escaped NUL inside a string", R"("a\u0000b")", R"("a\u0000b")"},
            {"a second value after white space", "1 2", ""},
            {"arrays as deep as allowed", nested(deepest, "[", "1", "]"),
             nested(deepest, "[", "1", "]").toStdString()},
            {"objects as deep as allowed", nested(deepest, R"({"a":)", "1", "}"),
             nested(deepest, R"({"a":)", "1", "}").toStdString()},
            {"arrays one level too deep", nested(deepest + 1, "[", "1", "]"), ""},
            {"objects one level too deep", nested(deepest + 1, R"({"a":)", "1", "}"), ""},
            {"arrays and objects one level too deep together",
             nested(deepest / 2, R"([{"a":)", "[1]", "}]"), ""},
            {"depth that closes before going deeper counts only what is open", siblings,
             siblings.toStdString()},
            {"a million openings", QByteArray(1'000'000, '['), ""},
            {"an opening inside a string is no nesting",
             "[\"" + QByteArray(deepest + 1, '[') + "\"]",
             "[\"" + std::string(deepest + 1, '[') + "\"]"},
    };
    for (const TextCase &textCase : cases) {
        SCOPED_TRACE(textCase.name);
        const nlohmann::json document = JsonText::parse(textCase.text);
        // No JSON value dumps to an empty string, so empty can stand for a refusal.
        if (textCase.document.empty())
            EXPECT_TRUE(document.is_discarded());
        else
            EXPECT_EQ(document.dump(), textCase.document);
    }
}
