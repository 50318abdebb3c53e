/*
 * Checks the answers that come with linking a bank: the consent link, the callback's answer and
 * the connections themselves. The helper connection() builds one valid connection, which serves as
 * the base for patches and as an element of larger answers, so a change to its shape reaches
 * several tests. The tables patch a base object and expect either checks or a failure. Where a
 * connection sits inside a list, the path of the failure must name its position.
 */
#include "Models/AuthLinkResponse.h"
#include "Models/BankCallbackResponse.h"
#include "Models/BankConnection.h"
#include "Models/PaginatedResponse.h"
#include "TestSupport/QtPrinters.h"

#include "Models/PatchedDecodeCase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <utility>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// Writes the JSON out as text and parses that, so the decoder is tested from text onwards. It
// throws DecodingError if the content does not fit, which fails a test that does not catch it.
BankConnection decode(const nlohmann::json &json)
{
    return Decoder::parse(DecodeCase::text(json)).value<BankConnection>();
}

nlohmann::json connection(const char *status)
{
    // Pairs that begin with a string make this an object and not an array. The status goes in
    // unchecked, which lets tests pass texts the decoder must refuse.
    return {{"id", "conn-1"},
            {"institutionName", "Harbour Bank"},
            {"status", status},
            {"lastSyncedAt", "2026-03-01T09:30:00Z"},
            {"awaitingFirstData", true}};
}

TEST(BankConnection, EveryStatusReadsFromItsText)
{
    const std::pair<const char *, BankConnectionStatus> statuses[] {
            {"connecting", BankConnectionStatus::connecting},
            {"connected", BankConnectionStatus::connected},
            {"disconnected", BankConnectionStatus::disconnected},
            {"expired", BankConnectionStatus::expired},
            {"error", BankConnectionStatus::error},
    };
    // Checked both ways: the text must give the status, and the status must give back the same
    // text, so a name that is wrong on one side only is caught.
    for (const auto &[text, status] : statuses) {
        SCOPED_TRACE(text);
        const auto decoded = decode(connection(text));
        EXPECT_TRUE(decoded.status == status);
        EXPECT_EQ(decoded.status.rawValue(), QString::fromLatin1(text));
    }
}

TEST(BankConnection, DecodeCases)
{
    // An absent or null awaitingFirstData reads as false, but the text "true" in its place is a
    // typeMismatch and is not converted. For the status, an unknown text or one in other capitals
    // is dataCorrupted, while a number is a typeMismatch. Members without a field, such as the
    // logo, are passed over.
    const PatchedDecodeCase::Row<BankConnection> rows[] {
            {"every member", "[]",
             [](const BankConnection &connection) {
                 EXPECT_EQ(connection.id, u"conn-1"_s);
                 EXPECT_EQ(connection.institutionName, u"Harbour Bank"_s);
                 EXPECT_TRUE(connection.status == BankConnectionStatus::connected);
                 EXPECT_EQ(connection.lastSyncedAt, u"2026-03-01T09:30:00Z"_s);
                 EXPECT_TRUE(connection.awaitingFirstData);
             }},
            {"no awaitingFirstData and no lastSyncedAt",
             R"([{"op": "remove", "path": "/awaitingFirstData"},
                 {"op": "remove", "path": "/lastSyncedAt"}])",
             [](const BankConnection &connection) {
                 EXPECT_FALSE(connection.awaitingFirstData);
                 EXPECT_EQ(connection.lastSyncedAt, std::nullopt);
             }},
            {"a null awaitingFirstData and extra members",
             R"([{"op": "replace", "path": "/awaitingFirstData", "value": null},
                 {"op": "add", "path": "/logo", "value": "https://cdn.example/harbour.png"}])",
             [](const BankConnection &connection) {
                 EXPECT_FALSE(connection.awaitingFirstData);
             }},
            {"awaitingFirstData as text",
             R"([{"op": "replace", "path": "/awaitingFirstData", "value": "true"}])",
             Failure {Kind::typeMismatch, u"awaitingFirstData"_s}},
            {"a status of another text",
             R"([{"op": "replace", "path": "/status", "value": "paused"}])",
             Failure {Kind::dataCorrupted, u"status"_s}},
            {"a status in capitals",
             R"([{"op": "replace", "path": "/status", "value": "Connected"}])",
             Failure {Kind::dataCorrupted, u"status"_s}},
            {"a status as a number", R"([{"op": "replace", "path": "/status", "value": 1}])",
             Failure {Kind::typeMismatch, u"status"_s}},
            {"no institution name", R"([{"op": "remove", "path": "/institutionName"}])",
             Failure {Kind::keyNotFound, u"institutionName"_s}},
    };
    PatchedDecodeCase::expectRows(connection("connected"), rows);
}

TEST(BankConnection, OneUnknownStatusFailsTheWholeList)
{
    // The inner braces hold two objects and so become an array, with the unknown status in second
    // place.
    const nlohmann::json page {{"results", {connection("connected"), connection("paused")}}};
    try {
        Decoder::parse(DecodeCase::text(page)).value<PaginatedResponse<BankConnection>>();
        // Reached only if nothing was thrown; without it the test would pass even when the unknown
        // status was accepted.
        FAIL() << "a list with an unknown status decoded";
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.kind(), Kind::dataCorrupted);
        // Steps of the path are joined by dots, and list positions count from zero, so the second
        // element is [1].
        EXPECT_EQ(error.pathText(), u"results.[1].status"_s);
    }
}

TEST(BankCallbackResponse, DecodeCases)
{
    // The braces round the single connection make a list of one, which a patch below reaches as
    // /connections/0.
    const nlohmann::json answer {{"success", true},
                                 {"connection", connection("connecting")},
                                 {"message", "Connected"},
                                 {"detail", "Harbour Bank is syncing"},
                                 {"connections", {connection("connected")}}};
    const PatchedDecodeCase::Row<BankCallbackResponse> rows[] {
            {"every member", "[]",
             [](const BankCallbackResponse &response) {
                 EXPECT_TRUE(response.success);
                 // The member is optional, so its presence is asserted before it is dereferenced.
                 // A failed assertion leaves this lambda only, not the whole test.
                 ASSERT_TRUE(response.connection.has_value());
                 EXPECT_TRUE(response.connection->status == BankConnectionStatus::connecting);
                 EXPECT_EQ(response.message, u"Connected"_s);
                 EXPECT_EQ(response.detail, u"Harbour Bank is syncing"_s);
                 ASSERT_TRUE(response.connections.has_value());
                 EXPECT_EQ(response.connections->size(), 1);
             }},
            {"only success",
             R"([{"op": "replace", "path": "/success", "value": false},
                 {"op": "replace", "path": "/connection", "value": null},
                 {"op": "remove", "path": "/message"}, {"op": "remove", "path": "/detail"},
                 {"op": "replace", "path": "/connections", "value": null}])",
             [](const BankCallbackResponse &response) {
                 // Success alone is required, and false is an ordinary value for it, not a
                 // decoding failure. The other four members come out empty whether they are null,
                 // like the connection, or absent, like the message.
                 EXPECT_FALSE(response.success);
                 EXPECT_FALSE(response.connection || response.message || response.detail
                              || response.connections);
             }},
            {"no success", R"([{"op": "remove", "path": "/success"}])",
             Failure {Kind::keyNotFound, u"success"_s}},
            {"a listed connection of unknown status",
             R"([{"op": "replace", "path": "/connections/0/status", "value": "unknown"}])",
             Failure {Kind::dataCorrupted, u"connections.[0].status"_s}},
    };
    PatchedDecodeCase::expectRows(answer, rows);
}

TEST(AuthLinkResponse, DecodeCases)
{
    // The key is matched exactly: auth_link is not taken for authLink, and the failure names the
    // key that was expected. The expires member of the base object is passed over.
    const PatchedDecodeCase::Row<AuthLinkResponse> rows[] {
            {"the link and a member it does not name", "[]",
             [](const AuthLinkResponse &response) {
                 EXPECT_EQ(response.authLink, u"https://bank.example/consent?id=9"_s);
             }},
            {"a null link", R"([{"op": "replace", "path": "/authLink", "value": null}])",
             Failure {Kind::valueNotFound, u"authLink"_s}},
            {"the link under another key",
             R"([{"op": "move", "from": "/authLink", "path": "/auth_link"}])",
             Failure {Kind::keyNotFound, u"authLink"_s}},
    };
    PatchedDecodeCase::expectRows(
            R"({"authLink": "https://bank.example/consent?id=9", "expires": 600})"_json, rows);
}

} // namespace
