/*
 * Decodes a page of TransactionTagRef from JSON and checks which members may be left out. The rows
 * share one complete page; each brings a JSON Patch that edits it and either a function that
 * inspects the decoded page or the Failure, kind and path, that decoding must end in. The count
 * and both links are optional, while results must be an array of elements that decode. A second
 * test pins the name that the page type goes by in reports.
 */
#include "Models/PaginatedResponse.h"
#include "Networking/Requests/TransactionTagRef.h"
#include "TestSupport/QtPrinters.h"

#include "Models/PatchedDecodeCase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

using TagPage = PaginatedResponse<TransactionTagRef>;

TEST(PaginatedResponse, DecodeCases)
{
    // Two results, so that a patch can damage the second while the first still decodes. That shows
    // a single bad element fails the whole page and that the path names the right index.
    const auto completePage = R"({
        "count": 41,
        "next": "https://api.example/tags/?offset=20",
        "previous": "https://api.example/tags/?offset=0",
        "results": [{"id": "t1", "name": "Trips"}, {"id": "t2", "name": "Work"}]
    })"_json;
    // Shared by the row that removes the three members and the row that sets them to null, since
    // both must decode to nullopt without touching the two results.
    const auto linksAndCountAbsent = [](const TagPage &page) {
        EXPECT_EQ(page.count, std::nullopt);
        EXPECT_EQ(page.next, std::nullopt);
        EXPECT_EQ(page.previous, std::nullopt);
        EXPECT_EQ(page.results.size(), 2);
    };
    // The empty patch "[]" leaves the page as it is. Patch paths and failure paths are written
    // differently: removing "/results/1/name" is reported as "results.[1].name", with the same
    // zero-based index.
    const PatchedDecodeCase::Row<TagPage> rows[] {
            {"every member", "[]",
             [](const TagPage &page) {
                 EXPECT_EQ(page.count, 41);
                 EXPECT_EQ(page.next, u"https://api.example/tags/?offset=20"_s);
                 EXPECT_EQ(page.previous, u"https://api.example/tags/?offset=0"_s);
                 // ASSERT leaves the function here if the size is wrong, because results[1] below
                 // would otherwise read past the end of a shorter list.
                 ASSERT_EQ(page.results.size(), 2);
                 EXPECT_EQ(page.results[1], (TransactionTagRef {u"t2"_s, u"Work"_s}));
             }},
            {"only results",
             R"([{"op": "remove", "path": "/count"}, {"op": "remove", "path": "/next"},
                 {"op": "remove", "path": "/previous"}])",
             linksAndCountAbsent},
            {"nulls for the links and the count, and a member it does not name",
             R"([{"op": "replace", "path": "/count", "value": null},
                 {"op": "replace", "path": "/next", "value": null},
                 {"op": "replace", "path": "/previous", "value": null},
                 {"op": "add", "path": "/page", "value": 3}])",
             linksAndCountAbsent},
            {"no results", R"([{"op": "remove", "path": "/results"}])",
             Failure {Kind::keyNotFound, u"results"_s}},
            {"null results", R"([{"op": "replace", "path": "/results", "value": null}])",
             Failure {Kind::valueNotFound, u"results"_s}},
            {"results as one object",
             R"([{"op": "replace", "path": "/results", "value": {"id": "t1", "name": "Trips"}}])",
             Failure {Kind::typeMismatch, u"results"_s}},
            {"a count as text", R"([{"op": "replace", "path": "/count", "value": "41"}])",
             Failure {Kind::typeMismatch, u"count"_s}},
            {"a next link as a number", R"([{"op": "replace", "path": "/next", "value": 2}])",
             Failure {Kind::typeMismatch, u"next"_s}},
            {"one bad element", R"([{"op": "remove", "path": "/results/1/name"}])",
             Failure {Kind::keyNotFound, u"results.[1].name"_s}},
    };
    PatchedDecodeCase::expectRows(completePage, rows);
}

TEST(PaginatedResponse, IsNamedAfterItsElementTypeInReports)
{
    EXPECT_EQ(Decoder::typeName<TagPage>(), u"PaginatedResponse<TransactionTagRef>"_s);
}

} // namespace
