/*
 * Checks a sign-in answer in two stages. Decoding is lenient, so absent and null members are
 * accepted, while a member that is present must have the right type. The decoded result's
 * outcome() then decides what the answer amounts to: a session, a challenge or nothing. The user
 * profile constants are shared by both stages and must describe the same person.
 */
#include "Models/LoginResult.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using Kind = DecodingError::Kind;

namespace {

// The language is left unset here and is absent from anaJson too, so a profile must decode without
// it.
const UserProfile ana {.id = u"u-17"_s,
                       .email = u"ana@example.com"_s,
                       .firstName = u"Ana"_s,
                       .lastName = u"Reyes"_s};

const nlohmann::json anaJson
        = R"({"id": "u-17", "email": "ana@example.com", "firstName": "Ana", "lastName": "Reyes"})"_json;

// Goes from raw text to the lenient result, leaving the choice between session and challenge to
// the caller's outcome().
LoginResult decoded(const QByteArray &json)
{
    return Decoder::parse(json).value<LoginResult>();
}

TEST(LoginResult, DecodesEveryMemberAsOptional)
{
    // The detail key belongs to no member of the result, so the first row also shows that an
    // unknown key is passed over.
    const nlohmann::json everyMember
            = {{"mfaRequired", true}, {"accessToken", "access-1"},    {"refreshToken", "refresh-1"},
               {"user", anaJson},     {"deviceToken", "device-1"},    {"challengeId", "ch-9"},
               {"codeLength", 8},     {"sentTo", "a***@example.com"}, {"detail", "ignored"}};
    // An empty object and one with nulls throughout must both equal a default LoginResult. Being
    // optional does not excuse a bad value: a user that is present must be complete, so a missing
    // last name fails at user.lastName.
    const DecodeCase::Row<LoginResult> rows[] = {
            {"every member", DecodeCase::text(everyMember),
             LoginResult {true, u"access-1"_s, u"refresh-1"_s, ana, u"device-1"_s, u"ch-9"_s, 8,
                          u"a***@example.com"_s}},
            {"no member", "{}", LoginResult {}},
            {"every member null",
             R"({"mfaRequired": null, "accessToken": null, "refreshToken": null, "user": null,
                 "deviceToken": null, "challengeId": null, "codeLength": null, "sentTo": null})",
             LoginResult {}},
            {"the flag as text", with(everyMember, "mfaRequired", "true"),
             Failure {Kind::typeMismatch, u"mfaRequired"_s}},
            {"the code length as text", with(everyMember, "codeLength", "6"),
             Failure {Kind::typeMismatch, u"codeLength"_s}},
            {"a user without a last name",
             with(everyMember, "user", R"({"id": "u-17", "email": "a", "firstName": "A"})"_json),
             Failure {Kind::keyNotFound, u"user.lastName"_s}},
            {"a user that is not an object", with(everyMember, "user", "u-17"),
             Failure {Kind::typeMismatch, u"user"_s}},
    };
    DecodeCase::expectRows(rows);
}

// A session needs both tokens and the user, and it wins even when mfaRequired is true. Failing
// that, a challenge needs mfaRequired to be true and a challengeId. Any other mix in the table
// gives no outcome.
TEST(LoginResult, GivesASessionElseAChallengeElseNothing)
{
    const LoginResponse session {u"access-1"_s, u"refresh-1"_s, ana, std::nullopt};
    LoginResponse rememberedSession = session;
    rememberedSession.deviceToken = u"device-1"_s;

    // A challenge that omits its length and address gets 6 and an empty text. The complete answers
    // send 8, so a default put in place of a sent length would show.
    const struct
    {
        const char *name;
        QByteArray json;
        std::optional<LoginOutcome> outcome;
    } cases[] = {
            {"a session that also asks for a code",
             R"({"accessToken": "access-1", "refreshToken": "refresh-1", "user": )"
                     + DecodeCase::text(anaJson)
                     + R"(, "deviceToken": "device-1", "mfaRequired": true, "challengeId": "ch-9",
                     "codeLength": 8, "sentTo": "a***@example.com"})",
             LoginOutcome {rememberedSession}},
            {"a session without a device token",
             R"({"accessToken": "access-1", "refreshToken": "refresh-1", "user": )"
                     + DecodeCase::text(anaJson) + '}',
             LoginOutcome {session}},
            {"both tokens without the user, and a challenge",
             R"({"accessToken": "access-1", "refreshToken": "refresh-1", "mfaRequired": true,
                 "challengeId": "ch-9", "codeLength": 8, "sentTo": "a***@example.com"})",
             LoginOutcome {LoginChallenge {u"ch-9"_s, 8, u"a***@example.com"_s}}},
            {"a challenge without its length and address",
             R"({"mfaRequired": true, "challengeId": "ch-9"})",
             LoginOutcome {LoginChallenge {u"ch-9"_s, 6, u""_s}}},
            {"a challenge id without the flag", R"({"challengeId": "ch-9", "codeLength": 6})",
             std::nullopt},
            {"a challenge id with the flag false",
             R"({"mfaRequired": false, "challengeId": "ch-9"})", std::nullopt},
            {"the flag without a challenge id", R"({"mfaRequired": true, "sentTo": "a@b.c"})",
             std::nullopt},
            {"a session without its refresh token",
             R"({"accessToken": "access-1", "user": )" + DecodeCase::text(anaJson) + '}',
             std::nullopt},
            {"an empty answer", "{}", std::nullopt},
    };
    // The trace puts the row's name into a failure message, since EXPECT_TRUE does not print the
    // two outcomes it compared.
    for (const auto &[name, json, outcome] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(decoded(json).outcome() == outcome);
    }
}

} // namespace
