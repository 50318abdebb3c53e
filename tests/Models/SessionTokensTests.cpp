/*
 * Checks that a token pair decodes only when both "access" and "refresh" are present and not null,
 * and that each failure names the key at fault.
 */
#include "Models/SessionTokens.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

TEST(SessionTokens, DecodesOnlyAWholePair)
{
    const nlohmann::json pair = R"({"access": "access-2", "refresh": "refresh-2"})"_json;
    // A missing key and a null one give different kinds, keyNotFound and valueNotFound. In the
    // last row neither expected key exists, and the error names "access", the first of the two.
    const DecodeCase::Row<SessionTokens> rows[] = {
            {"both tokens", DecodeCase::text(pair), SessionTokens {u"access-2"_s, u"refresh-2"_s}},
            {"without the refresh token", without(pair, {"refresh"}),
             Failure {Kind::keyNotFound, u"refresh"_s}},
            {"a null access token", with(pair, "access", nullptr),
             Failure {Kind::valueNotFound, u"access"_s}},
            {"the sign-in answer's key names",
             R"({"accessToken": "access-2", "refreshToken": "refresh-2"})",
             Failure {Kind::keyNotFound, u"access"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
