/*
 * Checks how a login challenge decodes from JSON: a complete object gives the three values, and a
 * missing or malformed member gives a failure naming its kind and key.
 */
#include "Models/LoginChallenge.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// Read on its own, a challenge has no defaults: those belong to a sign-in answer's outcome.
TEST(LoginChallenge, RequiresEveryMemberWhenDecodedOnItsOwn)
{
    const nlohmann::json everyMember
            = R"({"challengeId": "ch-9", "codeLength": 8, "sentTo": "a***@example.com"})"_json;
    // A fractional length such as 6.5 has the right JSON type, a number, so it is expected as
    // dataCorrupted at codeLength and not as typeMismatch.
    const DecodeCase::Row<LoginChallenge> rows[] = {
            {"every member", DecodeCase::text(everyMember),
             LoginChallenge {u"ch-9"_s, 8, u"a***@example.com"_s}},
            {"without the code length", without(everyMember, {"codeLength"}),
             Failure {Kind::keyNotFound, u"codeLength"_s}},
            {"without where it was sent", without(everyMember, {"sentTo"}),
             Failure {Kind::keyNotFound, u"sentTo"_s}},
            {"a fractional code length", with(everyMember, "codeLength", 6.5),
             Failure {Kind::dataCorrupted, u"codeLength"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
