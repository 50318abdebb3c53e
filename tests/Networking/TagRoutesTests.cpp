/*
 * Checks the requests TagsRouter builds and the text form of TagSurface. Requests that do not
 * depend on the time zone are rows of a table that RouteCatalogueTest runs. The dated summary has
 * a fixture instead, because its days depend on the current zone: its requests are built inside
 * the test, once the fixture is in place. The last test converts surfaces to their raw text and
 * back.
 */
#include "Networking/RouteCatalogue.h"

#include "Networking/Routers/TagsRouter.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;

namespace {

std::vector<RouteCatalogue::Row> tagRoutes()
{
    // The two enum filters go out under other words: moneyOut becomes debit under the key
    // transaction_type, and groceries becomes Groceries with a capital.
    TransactionFilters spending;
    spending.direction = TransactionDirection::moneyOut;
    spending.category = BudgetCategory::groceries;

    // Adding and removing carry both ids in the path, so they need no body and are told apart by
    // POST and DELETE. bulkApply sends dryRun even when it is false.
    return {
            {.name = "create sends the name",
             .built = built(TagsRouter::create(u"Holiday"_s)),
             .method = "POST",
             .path = "tags/",
             .body = R"({"name": "Holiday"})"_json},
            {.name = "list reads the path of create without a body",
             .built = built(TagsRouter::list()),
             .method = "GET",
             .path = "tags/"},
            {.name = "addToTransaction",
             .built = built(TagsRouter::addToTransaction(u"tag-1"_s, u"t7"_s)),
             .method = "POST",
             .path = "tags/tag-1/transactions/t7/"},
            {.name = "removeFromTransaction differs only in method",
             .built = built(TagsRouter::removeFromTransaction(u"tag-1"_s, u"t7"_s)),
             .method = "DELETE",
             .path = "tags/tag-1/transactions/t7/"},
            {.name = "bulkApply without filters sends dryRun alone",
             .built = built(TagsRouter::bulkApply(u"tag-1"_s, {}, false)),
             .method = "POST",
             .path = "tags/tag-1/apply/",
             .body = R"({"dryRun": false})"_json},
            {.name = "bulkApply dry run with filters",
             .built = built(TagsRouter::bulkApply(u"tag-1"_s, spending, true)),
             .method = "POST",
             .path = "tags/tag-1/apply/",
             .body = R"({"dryRun": true, "transaction_type": "debit",
                         "category": "Groceries"})"_json},
            {.name = "summary without dates has no query string",
             .built = built(TagsRouter::summary(std::nullopt, std::nullopt)),
             .method = "GET",
             .path = "tags/summary/"},
            {.name = "opened from home",
             .built = built(TagsRouter::opened(u"tag-1"_s, TagSurface::home)),
             .method = "POST",
             .path = "tags/tag-1/opened/",
             .body = R"({"source": "home"})"_json},
            {.name = "opened from transactions",
             .built = built(TagsRouter::opened(u"tag-1"_s, TagSurface::transactions)),
             .method = "POST",
             .path = "tags/tag-1/opened/",
             .body = R"({"source": "transactions"})"_json},
            {.name = "opened from insights",
             .built = built(TagsRouter::opened(u"tag-1"_s, TagSurface::insights)),
             .method = "POST",
             .path = "tags/tag-1/opened/",
             .body = R"({"source": "insights"})"_json},
    };
}

INSTANTIATE_TEST_SUITE_P(Tags, RouteCatalogueTest, ::testing::ValuesIn(tagRoutes()),
                         RouteCatalogue::rowName);

// The summary's days are those of the zone the router is made in, not UTC's.
class TagSummaryInAnotherZone : public TestSupport::ForeignLocaleAndZoneTest
{
};

// 20:00 UTC on 31 January plus 10:30 is 06:30 on 1 February, so from_date must be 2026-02-01; the
// UTC day would give 2026-01-31. 01:00 UTC on 28 February is 11:30 on that same day, which shows
// that the conversion does not simply add a day.
TEST_F(TagSummaryInAnotherZone, SendsEachGivenDayOfTheCurrentZoneFromBeforeTo)
{
    // In summer the zone is 10:30 ahead: 20:00 UTC is already the next morning, 01:00 UTC the
    // same day.
    const QDateTime lateEvening(QDate(2026, 1, 31), QTime(20, 0), QTimeZone::utc());
    const QDateTime earlyMorning(QDate(2026, 2, 28), QTime(1, 0), QTimeZone::utc());
    // A missing end leaves its parameter out, with no stray ampersand. The case with neither end
    // does not depend on the zone and is a row of the table above.
    const struct
    {
        const char *name;
        std::optional<QDateTime> fromDate;
        std::optional<QDateTime> toDate;
        const char *query;
    } cases[] = {
            {"both", lateEvening, earlyMorning, "from_date=2026-02-01&to_date=2026-02-28"},
            {"only a start", lateEvening, std::nullopt, "from_date=2026-02-01"},
            {"only an end", std::nullopt, earlyMorning, "to_date=2026-02-28"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto request = TagsRouter::summary(testCase.fromDate, testCase.toDate)
                                     .buildRequest(RouteCatalogue::baseURL());
        EXPECT_EQ(request.url().path(), u"/v2/tags/summary/"_s);
        EXPECT_EQ(request.url().query(QUrl::FullyEncoded).toStdString(), testCase.query);
    }
}

TEST(TagSurface, IsReadBackOnlyFromItsExactText)
{
    // Looping over allCases() brings a new surface into the round trip as soon as it is listed
    // there.
    for (const auto surface : TagSurface::allCases())
        EXPECT_EQ(TagSurface::fromRawValue(surface.rawValue()), surface);
    EXPECT_EQ(TagSurface::fromRawValue(u"insights"), TagSurface::insights);
    // Matching is exact: a capital, a trailing space or a missing final s gives no surface, not
    // the nearest one.
    for (const auto *other : {u"Home", u"home ", u"", u"transaction"}) {
        SCOPED_TRACE(QString::fromUtf16(other).toStdString());
        EXPECT_FALSE(TagSurface::fromRawValue(other));
    }
}

} // namespace
