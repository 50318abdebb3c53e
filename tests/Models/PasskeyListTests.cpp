/*
 * Decodes single passkeys and the list that holds them, then parses their timestamps. The rows
 * derive their JSON from one complete passkey by replacing or removing members, and expect either
 * a value or a Failure with its path. For the list, the proof kind hangs on requiresCode and
 * ignores requiresPassword, and missing passkeys mean an empty list. Decoding keeps timestamps as
 * text, and Passkey::date turns them into a moment later, so an unreadable one gives nullopt
 * there.
 */
#include "Models/PasskeyList.h"

#include "DecodeCase.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// Carries an aaguid that the expected Passkey has no member for, so the complete row also shows
// that an unnamed member is ignored.
const nlohmann::json workKey = R"({"id": "pk_1f04b3", "name": "Work security key",
    "createdAt": "2025-06-18T02:41:09Z", "lastUsedAt": "2025-11-02T23:05:47.120Z",
    "transports": ["usb", "nfc"], "deviceType": "single_device", "backedUp": false,
    "aaguid": "ee882879-721c-4913-9775-3dfcce97072a"})"_json;

// What workKey must decode to. The times keep their exact text, including the fraction of
// lastUsedAt.
const Passkey workPasskey {.id = u"pk_1f04b3"_s,
                           .name = u"Work security key"_s,
                           .createdAt = u"2025-06-18T02:41:09Z"_s,
                           .lastUsedAt = u"2025-11-02T23:05:47.120Z"_s,
                           .transports = QStringList {u"usb"_s, u"nfc"_s},
                           .deviceType = u"single_device"_s,
                           .backedUp = false};

// The three required members alone. Rows whose optional members are missing and rows where they
// are null must both give this value.
Passkey bare()
{
    return {.id = u"pk_1f04b3"_s,
            .name = u"Work security key"_s,
            .createdAt = u"2025-06-18T02:41:09Z"_s};
}

TEST(Passkey, DecodesEveryMemberAndLeavesTheOptionalOnesAbsentWhenMissingOrNull)
{
    // A required member that is missing gives keyNotFound and one that is null gives
    // valueNotFound. Being optional excuses absence and null but not a wrong type: backedUp as the
    // text "false" is still a typeMismatch, and one bad transport fails the passkey at
    // "transports.[1]".
    const DecodeCase::Row<Passkey> rows[] = {
            {"every member", DecodeCase::text(workKey), workPasskey},
            {"only the required members",
             without(workKey, {"lastUsedAt", "transports", "deviceType", "backedUp", "aaguid"}),
             bare()},
            {"the optional members null",
             DecodeCase::text(R"({"id": "pk_1f04b3", "name": "Work security key",
                 "createdAt": "2025-06-18T02:41:09Z", "lastUsedAt": null, "transports": null,
                 "deviceType": null, "backedUp": null})"_json),
             bare()},
            {"without a name", without(workKey, {"name"}), Failure {Kind::keyNotFound, u"name"_s}},
            {"a null creation time", with(workKey, "createdAt", nullptr),
             Failure {Kind::valueNotFound, u"createdAt"_s}},
            {"a numeric id", with(workKey, "id", 7), Failure {Kind::typeMismatch, u"id"_s}},
            {"backed up as text", with(workKey, "backedUp", "false"),
             Failure {Kind::typeMismatch, u"backedUp"_s}},
            {"a transport that is not text", with(workKey, "transports", R"(["usb", 2])"_json),
             Failure {Kind::typeMismatch, u"transports.[1]"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(PasskeyList, TheProofFollowsRequiresCodeAloneAndMissingPasskeysAreNone)
{
    // requiresPassword is true here, yet setting requiresCode to true must still switch the proof
    // to the emailed code, so the two flags contradict each other on purpose.
    const nlohmann::json answer = {{"enabled", true},
                                   {"requiresCode", false},
                                   {"requiresPassword", true},
                                   {"passkeys", nlohmann::json::array({workKey})}};
    const PasskeyList listed {
            .enabled = true, .proofKind = PasskeyProofKind::password, .passkeys = {workPasskey}};
    PasskeyList byCode = listed;
    byCode.proofKind = PasskeyProofKind::emailedCode;
    // Expected for a passkeys member that is missing as well as for one that is null.
    const PasskeyList empty {.enabled = true, .proofKind = PasskeyProofKind::password};
    // Placed second in its row, after an intact key, so that the failure path has to carry index
    // 1: "passkeys.[1].createdAt".
    nlohmann::json undated = workKey;
    undated.erase("createdAt");

    // Just a true requiresCode gives emailedCode. False, null and absent all give password, even
    // beside a requiresPassword of false. The text "true" is an error and does not count as
    // absent. One broken passkey fails the whole list, and an answer that is not an object is
    // reported at "<root>".
    const DecodeCase::Row<PasskeyList> rows[] = {
            {"every member", DecodeCase::text(answer), listed},
            {"requiresCode true", with(answer, "requiresCode", true), byCode},
            {"requiresCode true beside requiresPassword false",
             DecodeCase::text({{"enabled", true},
                               {"requiresCode", true},
                               {"requiresPassword", false},
                               {"passkeys", nlohmann::json::array({workKey})}}),
             byCode},
            {"requiresCode null", with(answer, "requiresCode", nullptr), listed},
            {"requiresCode absent, requiresPassword false",
             DecodeCase::text(nlohmann::json {{"enabled", true},
                                              {"requiresPassword", false},
                                              {"passkeys", nlohmann::json::array({workKey})}}),
             listed},
            {"without passkeys", without(answer, {"passkeys"}), empty},
            {"passkeys null", with(answer, "passkeys", nullptr), empty},
            {"disabled, with nothing else", R"({"enabled": false})",
             PasskeyList {.enabled = false, .proofKind = PasskeyProofKind::password}},
            {"without enabled", without(answer, {"enabled"}),
             Failure {Kind::keyNotFound, u"enabled"_s}},
            {"requiresCode as text", with(answer, "requiresCode", "true"),
             Failure {Kind::typeMismatch, u"requiresCode"_s}},
            {"a passkey without its creation time",
             with(answer, "passkeys", nlohmann::json::array({workKey, undated})),
             Failure {Kind::keyNotFound, u"passkeys.[1].createdAt"_s}},
            {"a JSON array", "[]", Failure {Kind::typeMismatch, u"<root>"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(Passkey, ReadsInternetDateTimesWithOrWithoutAFraction)
{
    const QDateTime utc(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);
    // 12:00 at +02:00 is 10:00 UTC, and the fraction .5 means 500 milliseconds, not 5. A date
    // without a time, a time without an offset and an offset without its colon are refused with
    // nullopt.
    const struct
    {
        QString text;
        std::optional<QDateTime> moment;
    } cases[] = {
            {u"2024-05-01T10:00:00Z"_s, utc},
            {u"2024-05-01T10:00:00.123Z"_s, utc.addMSecs(123)},
            {u"2024-05-01T12:00:00+02:00"_s, utc},
            {u"2024-05-01T12:00:00.5+02:00"_s, utc.addMSecs(500)},
            {u"2024-05-01"_s, std::nullopt},
            {u"2024-05-01T10:00:00"_s, std::nullopt},
            {u"2024-05-01T12:00:00+0200"_s, std::nullopt},
            {u"yesterday"_s, std::nullopt},
            {u""_s, std::nullopt},
    };
    for (const auto &[text, moment] : cases) {
        SCOPED_TRACE(text.toStdString());
        // QDateTime equality compares the moment, so a result that keeps the +02:00 offset still
        // matches the UTC value.
        EXPECT_EQ(Passkey::date(text), moment);
    }
}

} // namespace
