/*
 * Checks how the notice that a user was offboarded is decoded, at two levels of strictness. The
 * notice itself rejects an unknown reason or a missing time. The response around it turns such a
 * failure into no notice, and fails only when the answer as a whole is not an object. The same
 * notice constants serve both levels, and the fake service's answer is decoded last.
 */
#include "Models/OffboardedResponse.h"

#include "FakeService.h"
#include "Models/DecodeCase.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// The JSON and the value below it describe the same notice and must be changed together.
const nlohmann::json inactiveNoticeJson = {{"reason", "inactive"}, {"at", "2026-11-30T02:00:00Z"}};
const OffboardedNotice inactive {OffboardedReason::inactive, u"2026-11-30T02:00:00Z"_s};

TEST(OffboardedNotice, DecodeCases)
{
    using Row = DecodeCase::Row<OffboardedNotice>;
    // A reason that is text but not a known value is dataCorrupted, and the match is exact, so
    // Inactive with a capital is refused. A null reason is valueNotFound instead.
    const Row rows[] {
            {"every member", DecodeCase::text(inactiveNoticeJson), inactive},
            {"a reason in another case", DecodeCase::with(inactiveNoticeJson, "reason", "Inactive"),
             Failure {Kind::dataCorrupted, u"reason"_s}},
            {"no time", DecodeCase::without(inactiveNoticeJson, {"at"}),
             Failure {Kind::keyNotFound, u"at"_s}},
            {"a null reason", DecodeCase::with(inactiveNoticeJson, "reason", nullptr),
             Failure {Kind::valueNotFound, u"reason"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(OffboardedReason, OnlyTheExactRawValueMakesAReason)
{
    // Pins the full list of reasons, so adding one means extending this line too.
    EXPECT_EQ(OffboardedReason::allCases(), QList<OffboardedReason> {OffboardedReason::inactive});
    // Each reason must survive the trip to its raw text and back.
    for (const OffboardedReason reason : OffboardedReason::allCases())
        EXPECT_EQ(OffboardedReason::fromRawValue(reason.rawValue()), reason);
    // Neither case nor surrounding space is forgiven: the second text differs from the real value
    // by one trailing space.
    for (const QString &other : {u"Inactive"_s, u"inactive "_s, u""_s, u"closed"_s}) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_EQ(OffboardedReason::fromRawValue(other), std::nullopt);
    }
}

TEST(OffboardedResponse, ANoticeThatDoesNotDecodeReadsAsNone)
{
    using Row = DecodeCase::Row<OffboardedResponse>;
    // The unknown reason closed and the notice without a time would both fail if decoded alone,
    // yet here they equal an empty response. The last row marks the limit: an array in place of
    // the answer is still a typeMismatch, reported at <root> because no key leads to it.
    const Row rows[] {
            {"a notice", DecodeCase::text({{"offboarded", inactiveNoticeJson}}),
             OffboardedResponse {inactive}},
            {"a null notice", R"({"offboarded": null})", OffboardedResponse {}},
            {"no notice", R"({"detail": "none"})", OffboardedResponse {}},
            {"a reason this client does not know",
             DecodeCase::text({{"offboarded", {{"reason", "closed"}, {"at", "2026-11-30"}}}}),
             OffboardedResponse {}},
            {"a notice without its time",
             DecodeCase::text({{"offboarded", {{"reason", "inactive"}}}}), OffboardedResponse {}},
            {"a notice that is not an object", R"({"offboarded": "inactive"})",
             OffboardedResponse {}},
            {"an answer that is not an object", R"(["inactive"])",
             Failure {Kind::typeMismatch, u"<root>"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(OffboardedResponse, TheFakeServiceAnswerDecodes)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    const auto answer
            = Decoder::parse(QByteArray::fromStdString(fake.demo("bank-offboarded.json").dump()))
                      .value<OffboardedResponse>();
    EXPECT_EQ(answer.offboarded, std::nullopt) << "the demo user's bank is connected";
}

} // namespace
