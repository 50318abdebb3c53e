/*
 * Checks the decoding of an advance offer through a table of JSON texts. A row expects either an
 * equal object or a failure with its kind and the member at fault. The failing rows each change
 * one member of the same valid offer, so the error can be traced to that change.
 */
#include "Models/AdvanceOffer.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

TEST(AdvanceOffer, DecodesOnlyAWholeOffer)
{
    // The currency has no field in the object, so this text also shows that unknown members are
    // passed over.
    const nlohmann::json offer = R"({"id": "adv-5", "eligibilityScore": 0.82, "maxAmount": 250.5,
        "feePercentage": "5.00", "expiresAt": "2025-06-30T23:59:59Z", "status": "available",
        "currency": "AUD"})"_json;
    const AdvanceOffer advance {.id = u"adv-5"_s,
                                .eligibilityScore = 0.82,
                                .maxAmount = 250.5,
                                .feePercentage = u"5.00"_s,
                                .expiresAt = u"2025-06-30T23:59:59Z"_s,
                                .status = u"available"_s};
    // The score and the amount may be written without a fraction: 1 and 300 read as 1.0 and 300.0.
    AdvanceOffer wholeFigures = advance;
    wholeFigures.eligibilityScore = 1;
    wholeFigures.maxAmount = 300;

    // Absent, null and wrongly typed members give three different kinds. The fee is text, "5.00",
    // so a JSON 5 is refused, while the score and the amount refuse text.
    const DecodeCase::Row<AdvanceOffer> rows[] = {
            {"every member, and one it does not know", DecodeCase::text(offer), advance},
            {"whole numbers for the score and the amount",
             R"({"id": "adv-5", "eligibilityScore": 1, "maxAmount": 300, "feePercentage": "5.00",
                 "expiresAt": "2025-06-30T23:59:59Z", "status": "available"})",
             wholeFigures},
            {"without the status", without(offer, {"status"}),
             Failure {Kind::keyNotFound, u"status"_s}},
            {"a null expiry", with(offer, "expiresAt", nullptr),
             Failure {Kind::valueNotFound, u"expiresAt"_s}},
            {"the score as text", with(offer, "eligibilityScore", "0.82"),
             Failure {Kind::typeMismatch, u"eligibilityScore"_s}},
            {"the amount as text", with(offer, "maxAmount", "250.5"),
             Failure {Kind::typeMismatch, u"maxAmount"_s}},
            {"the fee as a JSON number", with(offer, "feePercentage", 5),
             Failure {Kind::typeMismatch, u"feePercentage"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
