/*
 * Compares the tag list and summary with the transactions the demo's own records give for the same
 * tag and days, so the two can't drift apart unnoticed. Answers are decoded into the application's
 * models first, and the expected counts and sums are added up from the filtered transactions. The
 * ledger is built for a fixed day, which lets the tests name dates and tags outright. No known
 * tags are passed in, so what is listed comes from the ledger alone.
 */
#include "DemoTags.h"

#include "DemoRecords.h"
#include "Models/PaginatedResponse.h"
#include "Models/Tag.h"
#include "Models/TagSummary.h"
#include "Models/Transaction.h"
#include "Platform/Decimal.h"
#include "Platform/Decoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

// Writes the answer out as text and reads it back with the application's Decoder, so a field the
// models can't read shows up as a failure here.
template<typename T> T demoTagsDecoded(const nlohmann::json &answer)
{
    return Decoder::parse(QByteArray::fromStdString(answer.dump())).value<T>();
}

// The tags of the demo user must say what a tag filter on its transactions shows.
class DemoTagsTest : public ::testing::Test
{
protected:
    // Takes the query by value because it adds the tag and a limit to it. The date bounds go along
    // under the names the summary uses, so both sides cover the same days.
    QList<Transaction> tagged(const QString &tagID, Query query) const
    {
        query.emplace_back("tag", tagID.toStdString());
        query.emplace_back("limit", "5000");
        return demoTagsDecoded<PaginatedResponse<Transaction>>(
                       Fake::DemoRecords::transactions(ledger, query, {}))
                .results;
    }

    // 1 March 2026, a year that holds the whole trip and every work lunch.
    const Fake::DemoLedger ledger {sys_days(2026y / March / 1)};
};

TEST_F(DemoTagsTest, EachTagCountsTheTransactionsItsFilterLists)
{
    const auto tags = demoTagsDecoded<QList<Tag>>(Fake::DemoTags::tags(ledger));

    // ASSERT, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0].name, u"Trips"_s);
    EXPECT_EQ(tags[1].name, u"Work lunches"_s);
    for (const auto &tag : tags) {
        SCOPED_TRACE(tag.name.toStdString());
        const auto transactions = tagged(tag.id, {});
        EXPECT_GT(tag.transactionCount, 0);
        EXPECT_EQ(tag.transactionCount, transactions.size());
        // Transactions come newest first, so the last one is the tag's first use.
        EXPECT_EQ(tag.createdAt, transactions.last().transactionDate) << "made when first used";
    }
}

TEST_F(DemoTagsTest, TheSummaryTotalsTheTaggedTransactionsOfItsDays)
{
    // Covers both bounds, each bound alone, none, and a range of a single day, which holds
    // something only if both ends are included.
    const struct
    {
        const char *name;
        Query range;
    } cases[] = {
            {"the whole year", {}},
            {"the trip's months", {{"from_date", "2025-09-01"}, {"to_date", "2025-10-31"}}},
            {"from a day on", {{"from_date", "2026-02-01"}}},
            {"up to a day", {{"to_date", "2025-06-30"}}},
            {"one day", {{"from_date", "2026-02-27"}, {"to_date", "2026-02-27"}}},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto summary
                = demoTagsDecoded<TagSummary>(Fake::DemoTags::summary(ledger, testCase.range));
        EXPECT_EQ(summary.currency, u"AUD"_s);
        // Both tags are expected in every case, even where a range holds none of their
        // transactions; such a tag has zero totals.
        ASSERT_EQ(summary.tags.size(), 2);
        for (const auto &total : summary.tags) {
            SCOPED_TRACE(total.name.toStdString());
            // The expected sums start at zero and are added up as decimals, and the totals are
            // parsed before comparing, so the way a number is written does not matter.
            Decimal out;
            Decimal in;
            const auto transactions = tagged(total.id, testCase.range);
            for (const auto &transaction : transactions) {
                const auto amount = Decimal::fromString(transaction.amount).value();
                EXPECT_FALSE(amount.isNegative()) << "a magnitude, its way told by the type";
                (transaction.transactionType == u"debit"_s ? out : in) += amount;
            }
            // The range was applied twice, by the summary and by the transaction filter, and both
            // must pick the same rows.
            EXPECT_EQ(total.transactionCount, transactions.size());
            EXPECT_EQ(Decimal::fromString(total.totalOut), out);
            EXPECT_EQ(Decimal::fromString(total.totalIn), in);
            EXPECT_EQ(total.unconvertedCount, 0);
        }
    }
}

TEST_F(DemoTagsTest, TheSummaryEchoesItsBounds)
{
    const auto bounded = demoTagsDecoded<TagSummary>(Fake::DemoTags::summary(
            ledger, {{"from_date", "2026-02-01"}, {"to_date", "2026-02-28"}}));
    EXPECT_EQ(bounded.fromDate, u"2026-02-01"_s);
    EXPECT_EQ(bounded.toDate, u"2026-02-28"_s);

    // Without bounds the summary answers null for each, which the model reads as an empty
    // optional.
    const auto open = demoTagsDecoded<TagSummary>(Fake::DemoTags::summary(ledger, {}));
    EXPECT_FALSE(open.fromDate);
    EXPECT_FALSE(open.toDate);
}

TEST_F(DemoTagsTest, ABoundThatIsNotADayIsRefusedNamingIt)
{
    // Each value breaks a different rule: a day not in the calendar, a month of one digit, no date
    // at all, wrong separators, nothing, and a sign where a digit belongs. The last has the right
    // length and dashes, so only the digit check stops it.
    const struct
    {
        const char *name;
        const char *value;
    } cases[] = {
            {"from_date", "2026-02-30"}, {"to_date", "2026-2-01"}, {"from_date", "yesterday"},
            {"to_date", "2026/02/01"},   {"from_date", ""},        {"to_date", "+026-02-01"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(std::string(testCase.name) + "=" + testCase.value);
        try {
            Fake::DemoTags::summary(ledger, {{testCase.name, testCase.value}});
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument &error) {
            // The message has to name the item, so that a caller who sent two bounds can tell
            // which one was wrong.
            EXPECT_NE(std::string(error.what()).find(testCase.name), std::string::npos)
                    << error.what();
        }
    }
}

} // namespace
