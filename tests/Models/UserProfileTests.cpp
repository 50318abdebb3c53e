/*
 * Checks how a UserProfile is decoded from JSON, covering bodies that give a value and bodies that
 * fail with a kind and a field name. One complete JSON object and the profile expected from it are
 * the base, and the table rows vary one or both. DecodeCase::expectRows takes the finished table,
 * where a row pairs a body with either a profile or a Failure.
 */
#include "Models/UserProfile.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// dateJoined has no counterpart in the expected profile below. It is the unknown member of the
// first row, so decoding has to pass over it.
const nlohmann::json userProfileEveryMember = R"({"id": "u-17", "email": "ana@example.com",
    "firstName": "Ana", "lastName": "Reyes", "displayCurrency": "NZD", "hasPassword": false,
    "language": "es", "dateJoined": "2024-05-01"})"_json;

const UserProfile anaProfile {.id = u"u-17"_s,
                              .email = u"ana@example.com"_s,
                              .firstName = u"Ana"_s,
                              .lastName = u"Reyes"_s,
                              .displayCurrency = u"NZD"_s,
                              .hasPassword = false,
                              .language = u"es"_s};

// The parameter is a copy, so resetting its members leaves the shared constant intact for the
// other rows.
UserProfile userProfileWithoutTheOptionalMembers(UserProfile profile)
{
    profile.displayCurrency.reset();
    profile.hasPassword.reset();
    profile.language.reset();
    return profile;
}

TEST(UserProfile, DecodesTheServicesProfile)
{
    // An empty text is still a set optional, unlike the nullopt that a missing or null language
    // gives.
    UserProfile followsTheDevice = anaProfile;
    followsTheDevice.language = u""_s;

    // Absence and null are two separate failures for a required member, but give the same nullopt
    // for an optional one. A wrong type fails for both sorts: the text "false" is not read as the
    // flag false.
    const DecodeCase::Row<UserProfile> rows[] = {
            {"every member, and one it does not know", DecodeCase::text(userProfileEveryMember),
             anaProfile},
            {"without currency, password flag and language",
             without(userProfileEveryMember, {"displayCurrency", "hasPassword", "language"}),
             userProfileWithoutTheOptionalMembers(anaProfile)},
            {"currency, password flag and language null",
             R"({"id": "u-17", "email": "ana@example.com", "firstName": "Ana", "lastName": "Reyes",
                 "displayCurrency": null, "hasPassword": null, "language": null})",
             userProfileWithoutTheOptionalMembers(anaProfile)},
            {"an empty language stays an empty text", with(userProfileEveryMember, "language", ""),
             followsTheDevice},
            {"without a last name", without(userProfileEveryMember, {"lastName"}),
             Failure {Kind::keyNotFound, u"lastName"_s}},
            {"a null e-mail", with(userProfileEveryMember, "email", nullptr),
             Failure {Kind::valueNotFound, u"email"_s}},
            {"a numeric id", with(userProfileEveryMember, "id", 17),
             Failure {Kind::typeMismatch, u"id"_s}},
            {"a password flag as text", with(userProfileEveryMember, "hasPassword", "false"),
             Failure {Kind::typeMismatch, u"hasPassword"_s}},
            {"a language that is not text",
             with(userProfileEveryMember, "language", nlohmann::json::array()),
             Failure {Kind::typeMismatch, u"language"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
