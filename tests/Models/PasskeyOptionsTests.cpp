/*
 * Decodes what the service sends to start a passkey ceremony, for creating a credential and for
 * signing in. The creation rows change one member of a complete set of options, wrap it in the
 * answer's outer object and compare with a value changed in the same way, so failure paths begin
 * with "options". The relying party has three distinct outcomes: absent, present without an id,
 * and present with one. The sign-in rows do the same for a session id beside a challenge and an
 * optional rpId.
 */
#include "Models/PasskeyCreationResponse.h"
#include "Models/PasskeySignInOptions.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;
using Options = PasskeyCreationOptions;

namespace {

// Holds more than the decoded value does: the rp name, the descriptor type, the timeout and the
// attestation have no counterpart in creationOptions(), so the complete row also shows that they
// are passed over.
const nlohmann::json creation = R"({
    "challenge": "q7mM2t0yVbXk4R9sJcW1pA",
    "rp": {"id": "pelfin.example", "name": "Orvanta"},
    "user": {"id": "dXNyXzhmMmM0MWQ3", "name": "maya@example.com", "displayName": "Maya L"},
    "excludeCredentials": [{"id": "Xw0p0G5ZjP9aWt9yO1qF8d", "type": "public-key"}],
    "timeout": 60000, "attestation": "none"})"_json;

// The value that the creation JSON must decode to. Challenge and ids stay the base64 text that was
// sent; decoding does not turn them into bytes.
Options creationOptions()
{
    return {.challenge = u"q7mM2t0yVbXk4R9sJcW1pA"_s,
            .rp = Options::RelyingParty {u"pelfin.example"_s},
            .user = {.id = u"dXNyXzhmMmM0MWQ3"_s,
                     .name = u"maya@example.com"_s,
                     .displayName = u"Maya L"_s},
            .excludeCredentials = QList<Options::Descriptor> {{u"Xw0p0G5ZjP9aWt9yO1qF8d"_s}}};
}

PasskeyCreationResponse response(const Options &options)
{
    return {.options = options};
}

// The answer around options that differ from the complete ones in one member.
QByteArray wrapped(const nlohmann::json &options)
{
    return DecodeCase::text({{"options", options}});
}

// Works on a copy, so the shared constant stays whole for the other rows. The value replaces the
// entire top-level member: a row that alters one part of user has to spell out the rest, or the
// missing parts would fail as well.
nlohmann::json changed(const char *key, const nlohmann::json &value)
{
    nlohmann::json options = creation;
    options[key] = value;
    return options;
}

// Reaches top-level members alone. To drop a nested one, such as the user's displayName, rows pass
// a shorter object to changed().
nlohmann::json removed(const char *key)
{
    nlohmann::json options = creation;
    options.erase(key);
    return options;
}

TEST(PasskeyCreationResponse, DecodesTheOptionsAndTellsTheThreeStatesOfTheRelyingParty)
{
    // Expected both when rp is absent and when it is null.
    Options withoutRp = creationOptions();
    withoutRp.rp.reset();
    Options rpWithoutId = creationOptions();
    // Expected for an empty rp object: the relying party is there, but its id is not.
    rpWithoutId.rp = Options::RelyingParty {};
    Options noDisplayName = creationOptions();
    noDisplayName.user.displayName.reset();
    Options noExclusions = creationOptions();
    noExclusions.excludeCredentials.reset();
    // An empty list stays a list and differs from noExclusions, where the member was absent and
    // the optional holds nothing.
    Options noneExcluded = creationOptions();
    noneExcluded.excludeCredentials = QList<Options::Descriptor> {};

    // A member that may be left out can still fail from inside: an rp whose id is 7 gives a
    // typeMismatch at "options.rp.id", and an exclusion without an id gives keyNotFound at
    // "options.excludeCredentials.[0].id", although options without rp or excludeCredentials
    // decode.
    const DecodeCase::Row<PasskeyCreationResponse> rows[] = {
            {"every member", wrapped(creation), response(creationOptions())},
            {"rp absent", wrapped(removed("rp")), response(withoutRp)},
            {"rp null", wrapped(changed("rp", nullptr)), response(withoutRp)},
            {"rp without an id", wrapped(changed("rp", nlohmann::json::object())),
             response(rpWithoutId)},
            {"a user without a display name", wrapped(changed("user", R"({"id": "dXNyXzhmMmM0MWQ3",
                                                "name": "maya@example.com"})"_json)),
             response(noDisplayName)},
            {"no exclusions", wrapped(removed("excludeCredentials")), response(noExclusions)},
            {"an empty exclusion list",
             wrapped(changed("excludeCredentials", nlohmann::json::array())),
             response(noneExcluded)},
            {"without options", "{}", Failure {Kind::keyNotFound, u"options"_s}},
            {"without a challenge", wrapped(removed("challenge")),
             Failure {Kind::keyNotFound, u"options.challenge"_s}},
            {"without a user", wrapped(removed("user")),
             Failure {Kind::keyNotFound, u"options.user"_s}},
            {"a user without a name",
             wrapped(changed("user", R"({"id": "dXNyXzhmMmM0MWQ3"})"_json)),
             Failure {Kind::keyNotFound, u"options.user.name"_s}},
            {"an rp id that is not text", wrapped(changed("rp", R"({"id": 7})"_json)),
             Failure {Kind::typeMismatch, u"options.rp.id"_s}},
            {"an exclusion without an id",
             wrapped(changed("excludeCredentials", R"([{"type": "public-key"}])"_json)),
             Failure {Kind::keyNotFound, u"options.excludeCredentials.[0].id"_s}},
            {"a challenge as bytes", wrapped(changed("challenge", R"([1, 2])"_json)),
             Failure {Kind::typeMismatch, u"options.challenge"_s}},
    };
    DecodeCase::expectRows(rows);

    // The first two both leave the relying party to the ceremony, but they are not the same
    // answer.
    EXPECT_FALSE(withoutRp == rpWithoutId);
}

TEST(PasskeySignInOptions, DecodesTheAttemptAndItsChallenge)
{
    // userVerification is in the answer but not in the expected value, so it has to be ignored and
    // not rejected.
    const nlohmann::json answer = R"({"sessionId": "pks_4e7d0b82",
        "options": {"challenge": "Zr8fK1nQ6wYtA3uLm0cE5g", "rpId": "pelfin.example",
                    "userVerification": "required"}})"_json;
    const PasskeySignInOptions attempt {
            .sessionId = u"pks_4e7d0b82"_s,
            .options = {.challenge = u"Zr8fK1nQ6wYtA3uLm0cE5g"_s, .rpId = u"pelfin.example"_s}};
    PasskeySignInOptions withoutRpId = attempt;
    // The rpId may be missing, in which case the optional stays empty and the attempt still
    // decodes.
    withoutRpId.options.rpId.reset();

    // The rows that pass an object for options replace it whole, so the row with just a challenge
    // loses the rpId and userVerification together. A missing sessionId is keyNotFound, while a
    // null options or challenge is valueNotFound.
    const DecodeCase::Row<PasskeySignInOptions> rows[] = {
            {"every member", DecodeCase::text(answer), attempt},
            {"without an rp id",
             with(answer, "options", R"({"challenge": "Zr8fK1nQ6wYtA3uLm0cE5g"})"_json),
             withoutRpId},
            {"without a session id", without(answer, {"sessionId"}),
             Failure {Kind::keyNotFound, u"sessionId"_s}},
            {"options null", with(answer, "options", nullptr),
             Failure {Kind::valueNotFound, u"options"_s}},
            {"a null challenge", with(answer, "options", R"({"challenge": null})"_json),
             Failure {Kind::valueNotFound, u"options.challenge"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
