/*
 * Checks that an idea board link decodes only from an absolute https address with a host, first
 * through a table of kinds and paths, then by the wording of the error.
 */
#include "Models/IdeaBoardLink.h"

#include "Models/DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

// Text that is not an acceptable address is dataCorrupted; a number, a null and a missing key each
// have their own kind.
TEST(IdeaBoardLink, OnlyAnAbsoluteHttpsAddressDecodes)
{
    // The query is part of the expected value, so losing it in decoding would fail the first two
    // rows.
    const QUrl board(u"https://ideas.pelfin.example/board?token=demo-7c1e"_s);
    const DecodeCase::Row<IdeaBoardLink> rows[] = {
            {"an https address", R"({"url": "https://ideas.pelfin.example/board?token=demo-7c1e"})",
             IdeaBoardLink {board}},
            {"extra keys",
             R"({"url": "https://ideas.pelfin.example/board?token=demo-7c1e", "ttl": 60})",
             IdeaBoardLink {board}},
            {"plain http", R"({"url": "http://ideas.pelfin.example/board"})",
             Failure {Kind::dataCorrupted, u"url"_s}},
            {"a script", R"json({"url": "javascript:alert(1)"})json",
             Failure {Kind::dataCorrupted, u"url"_s}},
            {"a file", R"({"url": "file:///etc/passwd"})", Failure {Kind::dataCorrupted, u"url"_s}},
            {"a relative address", R"({"url": "/board"})", Failure {Kind::dataCorrupted, u"url"_s}},
            {"https without a host", R"({"url": "https:///board"})",
             Failure {Kind::dataCorrupted, u"url"_s}},
            {"a malformed address", R"({"url": "https://exa mple.com/%zz"})",
             Failure {Kind::dataCorrupted, u"url"_s}},
            {"an empty text", R"({"url": ""})", Failure {Kind::dataCorrupted, u"url"_s}},
            {"a number", R"({"url": 7})", Failure {Kind::typeMismatch, u"url"_s}},
            {"null", R"({"url": null})", Failure {Kind::valueNotFound, u"url"_s}},
            {"no url", R"({})", Failure {Kind::keyNotFound, u"url"_s}},
    };
    DecodeCase::expectRows(rows);

    // A table row names a kind and a path but no wording, so the message is checked here.
    try {
        Decoder::parse(R"({"url": "http://ideas.pelfin.example/board"})").value<IdeaBoardLink>();
        // Reached only if nothing was thrown; without it, an accepted http link would pass
        // unnoticed.
        ADD_FAILURE() << "an http link decoded";
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.debugDescription(),
                  u"The idea board link must be an absolute https address."_s);
    }
}
