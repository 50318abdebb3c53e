/*
 * Decodes DeletionRefusal from a table of JSON texts, most of them one complete refusal with a
 * single member removed or replaced. The flag may be missing or null and then reads as false, but
 * a flag of the wrong type fails instead of falling back to false.
 */
#include "Models/DeletionRefusal.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

const nlohmann::json refusal = R"({"error": "Sell your investments first.",
    "code": "cash_out_required", "cashOutRequired": true, "supportUrl": "https://x.example"})"_json;

DeletionRefusal refused(bool cashOutRequired)
{
    return {u"Sell your investments first."_s, u"cash_out_required"_s, cashOutRequired};
}

TEST(DeletionRefusal, DecodeCases)
{
    // A missing member is expected as keyNotFound and a null one as valueNotFound. The last body
    // has neither error nor code, and the fault must be reported at error.
    const DecodeCase::Row<DeletionRefusal> rows[] {
            {"every member, and one it does not know", DecodeCase::text(refusal), refused(true)},
            {"no cash-out flag", without(refusal, {"cashOutRequired"}), refused(false)},
            {"a null cash-out flag", with(refusal, "cashOutRequired", nullptr), refused(false)},
            {"a cash-out flag as text", with(refusal, "cashOutRequired", "true"),
             Failure {Kind::typeMismatch, u"cashOutRequired"_s}},
            {"no sentence", without(refusal, {"error"}), Failure {Kind::keyNotFound, u"error"_s}},
            {"a null code", with(refusal, "code", nullptr),
             Failure {Kind::valueNotFound, u"code"_s}},
            {"the service's usual refusal, with only a detail", R"({"detail": "Conflict."})",
             Failure {Kind::keyNotFound, u"error"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
