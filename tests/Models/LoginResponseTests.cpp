/*
 * Checks how a completed sign-in decodes into a session with its user. One complete JSON answer is
 * the base, and the rows vary it a member at a time through with() and without(). Each altered
 * answer is paired with the session it should give or with the failure kind and key path it should
 * report.
 */
#include "Models/LoginResponse.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

TEST(LoginResponse, DecodesASessionWithItsUser)
{
    // The answer also carries mfaRequired, which has no counterpart in the expected session below
    // and must not make decoding fail.
    const nlohmann::json everyMember = R"({"accessToken": "access-1", "refreshToken": "refresh-1",
        "user": {"id": "u-17", "email": "ana@example.com", "firstName": "Ana",
                 "lastName": "Reyes", "language": "en"},
        "deviceToken": "device-1", "mfaRequired": false})"_json;
    const LoginResponse session {.accessToken = u"access-1"_s,
                                 .refreshToken = u"refresh-1"_s,
                                 .user = {.id = u"u-17"_s,
                                          .email = u"ana@example.com"_s,
                                          .firstName = u"Ana"_s,
                                          .lastName = u"Reyes"_s,
                                          .language = u"en"_s},
                                 .deviceToken = u"device-1"_s};
    // The device token is the one optional member varied here, so a missing key and a null must
    // both give this same session.
    LoginResponse unremembered = session;
    unremembered.deviceToken.reset();

    // For a required member the kinds differ: an absent key is keyNotFound, a null is
    // valueNotFound and a wrong type is typeMismatch. Failures inside the user carry the full
    // path, as in user.email.
    const DecodeCase::Row<LoginResponse> rows[] = {
            {"every member", DecodeCase::text(everyMember), session},
            {"without a device token", without(everyMember, {"deviceToken"}), unremembered},
            {"a null device token", with(everyMember, "deviceToken", nullptr), unremembered},
            {"without the user", without(everyMember, {"user"}),
             Failure {Kind::keyNotFound, u"user"_s}},
            {"a user without an e-mail address",
             with(everyMember, "user",
                  R"({"id": "u-17", "firstName": "Ana", "lastName": "Reyes"})"_json),
             Failure {Kind::keyNotFound, u"user.email"_s}},
            {"a null refresh token", with(everyMember, "refreshToken", nullptr),
             Failure {Kind::valueNotFound, u"refreshToken"_s}},
            {"a numeric access token", with(everyMember, "accessToken", 1),
             Failure {Kind::typeMismatch, u"accessToken"_s}},
            {"a device token that is not text", with(everyMember, "deviceToken", true),
             Failure {Kind::typeMismatch, u"deviceToken"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
