/*
 * Checks the decoding of a single recurring expense and of a page of them. The rows of the first
 * test vary one full JSON expense and compare the outcome with a matching expected value or with
 * an error kind and path. The second test puts a good and a bad expense on one page and expects
 * the page as a whole to fail. Both start from the same constants, which stay unchanged because
 * they are const.
 */
#include "Models/PaginatedResponse.h"
#include "Models/RecurringExpense.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// transactions is the member that the expected value below lacks, so it must be passed over.
// Amounts are text: 22.99 a month makes the annual total of 275.88.
const nlohmann::json netflix = R"({"id": "6f1c2b9e-3d4a-4e5f-8a7b-1c2d3e4f5a6b",
    "label": "Netflix subscription", "merchantName": "Netflix", "averageAmount": "22.99",
    "frequency": "monthly", "lastCharged": "2025-05-03", "nextExpected": "2025-06-03",
    "category": "entertainment", "categoryLabel": "Entertainment", "annualTotal": "275.88",
    "occurrenceCount": 11, "confirmed": true, "reminderDaysBefore": 2,
    "transactions": ["t-1", "t-2"]})"_json;

const RecurringExpense netflixExpense {.id
                                       = QUuid::fromString(u"6f1c2b9e-3d4a-4e5f-8a7b-1c2d3e4f5a6b"),
                                       .label = u"Netflix subscription"_s,
                                       .merchantName = u"Netflix"_s,
                                       .averageAmount = u"22.99"_s,
                                       .frequency = RecurringFrequency::monthly,
                                       .lastCharged = u"2025-05-03"_s,
                                       .nextExpected = u"2025-06-03"_s,
                                       .category = u"entertainment"_s,
                                       .categoryLabel = u"Entertainment"_s,
                                       .annualTotal = u"275.88"_s,
                                       .occurrenceCount = 11,
                                       .confirmed = true,
                                       .reminderDaysBefore = 2};

// Gives the expected value for two rows, the one that leaves the optional members out and the one
// that sends them as null, since both must decode alike. A new optional member has to be reset
// here and added to both rows. The parameter is a copy, so the caller's expense keeps its members.
RecurringExpense recurringExpenseWithoutTheOptionalMembers(RecurringExpense expense)
{
    expense.label.reset();
    expense.lastCharged.reset();
    expense.nextExpected.reset();
    expense.category.reset();
    expense.categoryLabel.reset();
    expense.annualTotal.reset();
    expense.occurrenceCount.reset();
    expense.reminderDaysBefore.reset();
    return expense;
}

TEST(RecurringExpense, DecodesTheServicesExpense)
{
    RecurringExpense annual = netflixExpense;
    annual.frequency = RecurringFrequency::annual;
    // A default QUuid is the nil UUID, which QUuid::fromString also returns for text it cannot
    // read. The nil id must decode while "rec-42" must fail, so a null result alone cannot tell
    // the decoder that an id is bad.
    RecurringExpense nilId = netflixExpense;
    nilId.id = QUuid();

    // Ids may be in either case, since a QUuid holds the value and not the spelling, but must have
    // all their digits and dashes and no braces, although QUuid::fromString itself accepts braces.
    // Frequencies are matched exactly: "annual" is known, "yearly" and "Monthly" are not. A
    // missing, a null and a wrongly typed member each have a kind of their own.
    const DecodeCase::Row<RecurringExpense> rows[] = {
            {"every member, and one it does not know", DecodeCase::text(netflix), netflixExpense},
            {"an annual charge", with(netflix, "frequency", "annual"), annual},
            {"without any optional member",
             without(netflix,
                     {"label", "lastCharged", "nextExpected", "category", "categoryLabel",
                      "annualTotal", "occurrenceCount", "reminderDaysBefore"}),
             recurringExpenseWithoutTheOptionalMembers(netflixExpense)},
            {"the optional members null",
             R"({"id": "6f1c2b9e-3d4a-4e5f-8a7b-1c2d3e4f5a6b", "label": null,
                 "merchantName": "Netflix", "averageAmount": "22.99", "frequency": "monthly",
                 "lastCharged": null, "nextExpected": null, "category": null,
                 "categoryLabel": null, "annualTotal": null, "occurrenceCount": null,
                 "confirmed": true, "reminderDaysBefore": null})",
             recurringExpenseWithoutTheOptionalMembers(netflixExpense)},
            {"an id in capitals", with(netflix, "id", "6F1C2B9E-3D4A-4E5F-8A7B-1C2D3E4F5A6B"),
             netflixExpense},
            {"the nil id", with(netflix, "id", "00000000-0000-0000-0000-000000000000"), nilId},
            {"without the confirmation", without(netflix, {"confirmed"}),
             Failure {Kind::keyNotFound, u"confirmed"_s}},
            {"an amount as a JSON number", with(netflix, "averageAmount", 22.99),
             Failure {Kind::typeMismatch, u"averageAmount"_s}},
            {"a yearly total as a JSON number", with(netflix, "annualTotal", 275.88),
             Failure {Kind::typeMismatch, u"annualTotal"_s}},
            {"a frequency it does not know", with(netflix, "frequency", "yearly"),
             Failure {Kind::dataCorrupted, u"frequency"_s}},
            {"a frequency in capitals", with(netflix, "frequency", "Monthly"),
             Failure {Kind::dataCorrupted, u"frequency"_s}},
            {"an id that is not a UUID", with(netflix, "id", "rec-42"),
             Failure {Kind::dataCorrupted, u"id"_s}},
            {"an id in braces", with(netflix, "id", "{6f1c2b9e-3d4a-4e5f-8a7b-1c2d3e4f5a6b}"),
             Failure {Kind::dataCorrupted, u"id"_s}},
            {"an id one digit short", with(netflix, "id", "6f1c2b9e-3d4a-4e5f-8a7b-1c2d3e4f5a6"),
             Failure {Kind::dataCorrupted, u"id"_s}},
            {"an id without its dashes", with(netflix, "id", "6f1c2b9e3d4a4e5f8a7b1c2d3e4f5a6b"),
             Failure {Kind::dataCorrupted, u"id"_s}},
            {"a numeric id", with(netflix, "id", 42), Failure {Kind::typeMismatch, u"id"_s}},
            {"a null id", with(netflix, "id", nullptr), Failure {Kind::valueNotFound, u"id"_s}},
            {"a reminder as text", with(netflix, "reminderDaysBefore", "2"),
             Failure {Kind::typeMismatch, u"reminderDaysBefore"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(RecurringExpense, OneBadExpenseFailsItsWholePage)
{
    // "daily" is text, so the type is right and only the value is unknown, which makes the kind
    // dataCorrupted.
    nlohmann::json daily = netflix;
    daily["frequency"] = "daily";
    // The good expense comes first, so the error arises only after one element could be read.
    const nlohmann::json page = {{"count", 2}, {"next", nullptr}, {"results", {netflix, daily}}};
    try {
        Decoder::parse(DecodeCase::text(page)).value<PaginatedResponse<RecurringExpense>>();
        // Reached only when nothing was thrown; without it a page that decodes would pass the
        // test.
        ADD_FAILURE() << "decoded";
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.kind(), Kind::dataCorrupted);
        // Indexes count from zero and stand in brackets as a path step of their own, so the second
        // expense is [1].
        EXPECT_EQ(error.pathText(), u"results.[1].frequency"_s);
    }
}

} // namespace
