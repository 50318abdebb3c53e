/*
 * Checks that a month's summary of recurring expenses decodes to the expected value, or fails with
 * the expected error kind and dotted path. The rows start from one full answer and keep it whole,
 * change a member or leave members out. A fault inside the nested charge is reported with the
 * parent's name in front, as in nextConfirmed.id.
 */
#include "Models/RecurringExpenseSummary.h"

#include "DecodeCase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

// Apart from nextExpected, the charge's optional members, such as label and category, are left
// out.
const nlohmann::json recurringExpenseSummaryRent = R"({"id": "0b8e4d6a-1f2c-4a3b-9c8d-7e6f5a4b3c2d",
    "merchantName": "Ray White Rentals", "averageAmount": "2400.00", "frequency": "monthly",
    "nextExpected": "2025-06-01", "confirmed": true})"_json;

// What the JSON above must decode to, so a change to one needs the same change in the other.
const RecurringExpense rentExpense {.id
                                    = QUuid::fromString(u"0b8e4d6a-1f2c-4a3b-9c8d-7e6f5a4b3c2d"),
                                    .merchantName = u"Ray White Rentals"_s,
                                    .averageAmount = u"2400.00"_s,
                                    .frequency = RecurringFrequency::monthly,
                                    .nextExpected = u"2025-06-01"_s,
                                    .confirmed = true};

TEST(RecurringExpenseSummary, DecodesTheMonthsSummary)
{
    // month has no counterpart in the expected summary, which shows that an unknown member is
    // passed over.
    const nlohmann::json everyMember = {{"totalConfirmedThisMonth", "2563.97"},
                                        {"nextConfirmed", recurringExpenseSummaryRent},
                                        {"unconfirmedCount", 3},
                                        {"unconfirmedMessage", "3 charges need a look"},
                                        {"month", "2025-06"}};
    const RecurringExpenseSummary summary {.totalConfirmedThisMonth = u"2563.97"_s,
                                           .nextConfirmed = rentExpense,
                                           .unconfirmedCount = 3,
                                           .unconfirmedMessage = u"3 charges need a look"_s};
    // Copies, because the first row still needs the charge with its id intact.
    nlohmann::json rentWithoutId = recurringExpenseSummaryRent;
    rentWithoutId.erase("id");
    nlohmann::json rentWithBadId = recurringExpenseSummaryRent;
    rentWithBadId["id"] = "rent";

    // Expected summaries name only the members that were sent, so the others must equal their
    // defaults. A null nextConfirmed is no error and leaves the member unset. Amounts travel as
    // text, so 2563.97 as a JSON number is a typeMismatch, just as the count sent as "3" is.
    const DecodeCase::Row<RecurringExpenseSummary> rows[] = {
            {"every member, and one it does not know", DecodeCase::text(everyMember), summary},
            {"only the total",
             without(everyMember, {"nextConfirmed", "unconfirmedCount", "unconfirmedMessage"}),
             RecurringExpenseSummary {.totalConfirmedThisMonth = u"2563.97"_s}},
            {"no next charge", with(everyMember, "nextConfirmed", nullptr),
             RecurringExpenseSummary {.totalConfirmedThisMonth = u"2563.97"_s,
                                      .unconfirmedCount = 3,
                                      .unconfirmedMessage = u"3 charges need a look"_s}},
            {"without the total", without(everyMember, {"totalConfirmedThisMonth"}),
             Failure {Kind::keyNotFound, u"totalConfirmedThisMonth"_s}},
            {"the total as a JSON number", with(everyMember, "totalConfirmedThisMonth", 2563.97),
             Failure {Kind::typeMismatch, u"totalConfirmedThisMonth"_s}},
            {"a next charge without its id", with(everyMember, "nextConfirmed", rentWithoutId),
             Failure {Kind::keyNotFound, u"nextConfirmed.id"_s}},
            {"a next charge whose id is not a UUID",
             with(everyMember, "nextConfirmed", rentWithBadId),
             Failure {Kind::dataCorrupted, u"nextConfirmed.id"_s}},
            {"a count as text", with(everyMember, "unconfirmedCount", "3"),
             Failure {Kind::typeMismatch, u"unconfirmedCount"_s}},
    };
    DecodeCase::expectRows(rows);
}

} // namespace
