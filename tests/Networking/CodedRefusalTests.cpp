/*
 * Table-driven checks of how a CodedRefusal is read from a status and a response body, how two
 * refusals compare, and when one is worth sending again. Each expected refusal is made with the
 * constructor and compared with what fromStatus returns, so the first test relies on operator==,
 * which the second test checks field by field. The retry test reads its refusals from bodies too,
 * so parsing and the retry rule are exercised together.
 */
#include "Networking/CodedRefusal.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

// googletest finds this by argument-dependent lookup when a comparison fails. It has to stay
// outside the anonymous namespace below, where that lookup would not see it.
static void PrintTo(const CodedRefusal &refusal, std::ostream *out)
{
    // Absent text prints as a bare none and empty text as a pair of quotes, so the two cannot be
    // confused in a failure.
    const auto text = [](const std::optional<QString> &value) {
        return value ? '"' + value->toStdString() + '"' : std::string("none");
    };
    // Sorted so that equal sets of fields print alike, whatever order values() gives.
    QStringList fields = refusal.invalidFields().values();
    std::sort(fields.begin(), fields.end());
    *out << "{status " << refusal.statusCode() << ", code " << text(refusal.code()) << ", message "
         << text(refusal.message()) << ", fields [" << fields.join(u", "_s).toStdString()
         << "], limit "
         << (refusal.limit() ? std::to_string(*refusal.limit()) : std::string("none")) << '}';
}

namespace {

TEST(CodedRefusalTest, readsTheCodeMessageOtherKeysAndAWholeLimitFromAnyAnswer)
{
    // Keys other than error and detail become fields, limit among them. The limit itself is kept
    // only as a whole JSON number that fits 64 bits: 5.0 gives 5 and -3 stays -3, while 5.5, "5",
    // true and 1e30 give none, though the key is still listed. A body that is not a JSON object
    // leaves nothing but the status.
    const struct
    {
        const char *name;
        int status;
        QByteArray body;
        CodedRefusal refusal;
    } cases[] = {
            {"every member", 409,
             R"({"error": "limit_reached", "detail": "Only 5 members.", "limit": 5, "budget": "b1"})",
             CodedRefusal(409, u"limit_reached"_s, u"Only 5 members."_s, {u"limit"_s, u"budget"_s},
                          5)},
            {"a limit written with a fraction of zero", 403, R"({"limit": 5.0})",
             CodedRefusal(403, std::nullopt, std::nullopt, {u"limit"_s}, 5)},
            {"a negative limit", 403, R"({"limit": -3})",
             CodedRefusal(403, std::nullopt, std::nullopt, {u"limit"_s}, -3)},
            {"a limit with a fraction", 403, R"({"limit": 5.5})",
             CodedRefusal(403, std::nullopt, std::nullopt, {u"limit"_s}, std::nullopt)},
            {"a limit in text", 403, R"({"limit": "5"})",
             CodedRefusal(403, std::nullopt, std::nullopt, {u"limit"_s}, std::nullopt)},
            {"a limit that is a boolean", 403, R"({"limit": true})",
             CodedRefusal(403, std::nullopt, std::nullopt, {u"limit"_s}, std::nullopt)},
            {"a limit beyond 64 bits", 403, R"({"limit": 1e30})",
             CodedRefusal(403, std::nullopt, std::nullopt, {u"limit"_s}, std::nullopt)},
            {"a code and detail that are not text", 422,
             R"({"error": 7, "detail": ["Too long."], "name": ["Too long."]})",
             CodedRefusal(422, std::nullopt, std::nullopt, {u"name"_s}, std::nullopt)},
            {"an empty object", 404, "{}",
             CodedRefusal(404, std::nullopt, std::nullopt, {}, std::nullopt)},
            {"a JSON array", 409, R"(["error", "detail"])",
             CodedRefusal(409, std::nullopt, std::nullopt, {}, std::nullopt)},
            {"HTML", 502, "<html>Bad Gateway</html>",
             CodedRefusal(502, std::nullopt, std::nullopt, {}, std::nullopt)},
            {"an empty body", 500, QByteArray(),
             CodedRefusal(500, std::nullopt, std::nullopt, {}, std::nullopt)},
    };
    for (const auto &[name, status, body, refusal] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CodedRefusal::fromStatus(status, body), refusal);
    }
}

// Each entry of others differs from refusal in exactly one field, in the order status, code,
// message, fields, limit. A new field needs an entry of its own here, or a comparison that forgets
// it would still pass.
TEST(CodedRefusalTest, equalOnlyWhenEveryFieldIsEqual)
{
    const CodedRefusal refusal(409, u"retry_later"_s, u"Busy."_s, {u"limit"_s}, 5);
    // Without this check an operator that always answers false would pass the loop below.
    EXPECT_EQ(refusal, CodedRefusal(409, u"retry_later"_s, u"Busy."_s, {u"limit"_s}, 5));
    const CodedRefusal others[] = {
            CodedRefusal(423, u"retry_later"_s, u"Busy."_s, {u"limit"_s}, 5),
            CodedRefusal(409, std::nullopt, u"Busy."_s, {u"limit"_s}, 5),
            CodedRefusal(409, u"retry_later"_s, u""_s, {u"limit"_s}, 5),
            CodedRefusal(409, u"retry_later"_s, u"Busy."_s, {}, 5),
            CodedRefusal(409, u"retry_later"_s, u"Busy."_s, {u"limit"_s}, std::nullopt),
    };
    for (const CodedRefusal &other : others) {
        SCOPED_TRACE(::testing::PrintToString(other));
        EXPECT_FALSE(refusal == other);
    }
}

// Both conditions must hold: the status is 409 and the code is in the set, compared exactly. A
// different case, a trailing space, or the right word under detail instead of error is not enough,
// and neither is a known code under 423 or 503.
TEST(CodedRefusalTest, onlyA409WithAnExactlyRetryableCodeIsWorthSendingAgain)
{
    // Pins the whole set, so adding or dropping a code fails here. The extra parentheses keep the
    // comma between the braces from splitting the macro's arguments.
    EXPECT_EQ(CodedRefusal::retryableCodes(),
              (QSet<QString> {u"transaction_busy"_s, u"retry_later"_s}));
    const struct
    {
        int status;
        QByteArray body;
        bool retryable;
    } cases[] = {
            {409, R"({"error": "retry_later"})", true},
            {409, R"({"error": "transaction_busy", "detail": "Busy."})", true},
            {409, R"({"error": "Retry_Later"})", false},
            {409, R"({"error": "retry_later "})", false},
            {409, R"({"error": "already_member"})", false},
            {409, R"({"detail": "retry_later"})", false},
            {409, QByteArray(), false},
            {423, R"({"error": "transaction_busy"})", false},
            {503, R"({"error": "retry_later"})", false},
    };
    for (const auto &[status, body, retryable] : cases) {
        // These rows have no name, so the status and body identify the failing one.
        SCOPED_TRACE(std::to_string(status) + ' ' + body.toStdString());
        EXPECT_EQ(CodedRefusal::fromStatus(status, body).isRetryableConflict(), retryable);
    }
}

} // namespace
