/*
 * Checks the JSON that a finished passkey ceremony sends, for a new credential and for a sign-in.
 * Byte fields go out as base64 in the URL alphabet without padding, and the credential ID appears
 * twice, as id and rawId. The attachment is optional and adds a fifth member when set.
 */
#include "Models/PasskeyAssertion.h"
#include "Models/PasskeyRegistration.h"

#include "Platform/JsonBody.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;

namespace {

// Comparing parsed JSON instead of text keeps member order and spacing from mattering.
nlohmann::json parsed(const JsonBody &body)
{
    return nlohmann::json::parse(body.toJson().toStdString());
}

// Bytes whose base64 holds both characters the URL alphabet replaces.
const QByteArray credentialID = QByteArray::fromHex("fbffbf01");
const QByteArray clientData = R"({"type":"webauthn.create","challenge":"q7mM2t0y"})";

TEST(PasskeyRegistration, IsSentWithEveryByteFieldInBase64UrlAndRawIdEqualToId)
{
    PasskeyRegistration registration {.credentialID = credentialID,
                                      .clientDataJSON = clientData,
                                      .attestationObject = QByteArray::fromHex("a363666d74")};

    // The ID bytes fb ff bf 01 are "+/+/AQ==" in standard base64. The URL alphabet turns + into -
    // and / into _, and the padding is cut, which leaves "-_-_AQ".
    EXPECT_EQ(parsed(registration.jsonObject()), R"({
        "id": "-_-_AQ", "rawId": "-_-_AQ", "type": "public-key",
        "response": {
            "clientDataJSON": "eyJ0eXBlIjoid2ViYXV0aG4uY3JlYXRlIiwiY2hhbGxlbmdlIjoicTdtTTJ0MHkifQ",
            "attestationObject": "o2NmbXQ"}})"_json)
            << "without an attachment: four members";

    // Before this the attachment was unset and its member was left out altogether, not sent as
    // null.
    registration.attachment = u"cross-platform"_s;
    const nlohmann::json attached = parsed(registration.jsonObject());
    EXPECT_EQ(attached.size(), 5u);
    EXPECT_EQ(attached["authenticatorAttachment"], "cross-platform");
    EXPECT_EQ(attached["rawId"], attached["id"]);
}

TEST(PasskeyAssertion, IsSentWithEveryByteFieldInBase64UrlAndRawIdEqualToId)
{
    PasskeyAssertion assertion {.credentialID = credentialID,
                                .clientDataJSON = "{}",
                                .authenticatorData = QByteArray::fromHex("49960de5"),
                                .signature = QByteArray::fromHex("3045022100f7"),
                                .userHandle = "usr_8f2c41d7"};

    // The lengths cover the padding cases: "{}" has two bytes and loses one "=", the four bytes of
    // authenticatorData lose two, and the six bytes of the signature need none. The user handle is
    // encoded like the other byte fields, although it happens to be readable text.
    EXPECT_EQ(parsed(assertion.jsonObject()), R"({
        "id": "-_-_AQ", "rawId": "-_-_AQ", "type": "public-key",
        "response": {"clientDataJSON": "e30", "authenticatorData": "SZYN5Q",
                     "signature": "MEUCIQD3", "userHandle": "dXNyXzhmMmM0MWQ3"}})"_json)
            << "without an attachment: four members";

    assertion.attachment = u"platform"_s;
    const nlohmann::json attached = parsed(assertion.jsonObject());
    EXPECT_EQ(attached.size(), 5u);
    EXPECT_EQ(attached["authenticatorAttachment"], "platform");
}

} // namespace
