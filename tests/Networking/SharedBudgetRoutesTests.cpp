/*
 * Pins down the requests that SharedBudgetsRouter makes, as a table pairing a router call with the
 * method, path, query and JSON body expected of it. Two small builders supply the larger
 * arguments, a custom split and a set of filters, and sharedBudgetRoutes() turns the calls into
 * rows. The instantiation at the end hands the rows to RouteCatalogueTest, a suite run over such
 * tables, so checking another route means adding a row and no test body.
 */
#include "Networking/RouteCatalogue.h"

#include "Networking/Routers/SharedBudgetsRouter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using RouteCatalogue::built;

namespace {

using Share = SharedBudgetSplitDraft::Share;

// Lists m2 before m1, against alphabetical order, so the row using it would fail if the router
// sorted the shares: m2 with 70 must come first and m1 with 30 second.
SharedBudgetSplitDraft customSplit()
{
    // lastCustom holds 50 and 50 where shares holds 70 and 30, so a body built from the wrong list
    // would show in the percentages. The expected body has no key for lastCustom.
    return {.mode = SharedBudgetSplitMode::custom,
            .shares = {{u"m2"_s, 70}, {u"m1"_s, 30}},
            .lastCustom = QList<Share> {{u"m2"_s, 50}, {u"m1"_s, 50}}};
}

// Of the four fields set here, three reach the expected bulkLink body. Fields left at their
// defaults add no keys to it.
TransactionFilters someFilters()
{
    TransactionFilters filters;
    filters.search = u"coffee"_s;
    // The reference carries two strings and the body has the first: tag-1 is sent, Trips is not.
    filters.tag = TransactionTagRef {u"tag-1"_s, u"Trips"_s};
    // Amounts are text here and stay text in the body, which has a JSON string and not a number.
    filters.minAmount = u"5"_s;
    // Unreadable: the bound filters nothing, so the body leaves its key out.
    filters.maxAmount = u"lots"_s;
    return filters;
}

// Runs while GoogleTest registers the parameterised tests, not inside a test, so the calls here
// must not rely on anything a fixture sets up.
std::vector<RouteCatalogue::Row> sharedBudgetRoutes()
{
    // Designated initializers must follow the order in which Row declares its members. Key order
    // inside a body literal does not matter, because nlohmann::json objects keep their keys
    // sorted, but array order does. The second previewInvite row shows why a path argument is
    // encoded: left as it is, the question mark in ab c?#1 would start the query and cut the code
    // to ab c. Encoded, the space becomes %20, the question mark %3F and the hash %23, so the code
    // stays one segment.
    return {
            {.name = "setConsent granting",
             .built = built(SharedBudgetsRouter::setConsent(true)),
             .method = "POST",
             .path = "shared-budgets/consent/",
             .body = R"({"granted": true})"_json},
            {.name = "setConsent withdrawing",
             .built = built(SharedBudgetsRouter::setConsent(false)),
             .method = "POST",
             .path = "shared-budgets/consent/",
             .body = R"({"granted": false})"_json},
            {.name = "consent reads the same path without a body",
             .built = built(SharedBudgetsRouter::consent()),
             .method = "GET",
             .path = "shared-budgets/consent/"},
            {.name = "create sends the limit as text",
             .built = built(SharedBudgetsRouter::create(u"Flat"_s, u"Groceries"_s, u"450.00"_s,
                                                        u"monthly"_s)),
             .method = "POST",
             .path = "shared-budgets/",
             .body = R"({"name": "Flat", "category": "Groceries", "limit": "450.00",
                         "period": "monthly"})"_json},
            {.name = "list reads the path of create without a body",
             .built = built(SharedBudgetsRouter::list()),
             .method = "GET",
             .path = "shared-budgets/"},
            {.name = "detail",
             .built = built(SharedBudgetsRouter::detail(u"b1"_s)),
             .method = "GET",
             .path = "shared-budgets/b1/"},
            {.name = "update with only a new name",
             .built = built(SharedBudgetsRouter::update(u"b1"_s, {.name = u"Home"_s})),
             .method = "PATCH",
             .path = "shared-budgets/b1/",
             .body = R"({"name": "Home"})"_json},
            {.name = "update changing nothing",
             .built = built(SharedBudgetsRouter::update(u"b1"_s, {})),
             .method = "PATCH",
             .path = "shared-budgets/b1/",
             .body = R"({})"_json},
            {.name = "update to an equal split sends the mode alone",
             .built = built(SharedBudgetsRouter::update(
                     u"b1"_s,
                     {.limit = u"300"_s,
                      .split = SharedBudgetSplitDraft {.mode = SharedBudgetSplitMode::equal,
                                                       .shares = {{u"m1"_s, 50}, {u"m2"_s, 50}}}})),
             .method = "PATCH",
             .path = "shared-budgets/b1/",
             .body = R"({"limit": "300", "split": {"mode": "equal"}})"_json},
            {.name = "update to a custom split sends the shares in order",
             .built = built(SharedBudgetsRouter::update(u"b1"_s, {.split = customSplit()})),
             .method = "PATCH",
             .path = "shared-budgets/b1/",
             .body = R"({"split": {"mode": "custom", "shares": [
                            {"memberId": "m2", "percent": 70},
                            {"memberId": "m1", "percent": 30}]}})"_json},
            {.name = "delete",
             .built = built(SharedBudgetsRouter::delete_(u"b1"_s)),
             .method = "DELETE",
             .path = "shared-budgets/b1/"},
            {.name = "leave is a POST without a body",
             .built = built(SharedBudgetsRouter::leave(u"b1"_s)),
             .method = "POST",
             .path = "shared-budgets/b1/leave/"},
            {.name = "removeMember",
             .built = built(SharedBudgetsRouter::removeMember(u"b1"_s, u"m2"_s)),
             .method = "DELETE",
             .path = "shared-budgets/b1/members/m2/"},
            {.name = "transferOwnership sends memberId",
             .built = built(SharedBudgetsRouter::transferOwnership(u"b1"_s, u"m2"_s)),
             .method = "POST",
             .path = "shared-budgets/b1/transfer-ownership/",
             .body = R"({"memberId": "m2"})"_json},
            {.name = "createInvite is a POST without a body",
             .built = built(SharedBudgetsRouter::createInvite(u"b1"_s)),
             .method = "POST",
             .path = "shared-budgets/b1/invites/"},
            {.name = "revokeInvite",
             .built = built(SharedBudgetsRouter::revokeInvite(u"b1"_s, u"i9"_s)),
             .method = "DELETE",
             .path = "shared-budgets/b1/invites/i9/"},
            {.name = "previewInvite puts the code in the path without a budget",
             .built = built(SharedBudgetsRouter::previewInvite(u"ABC12345"_s)),
             .method = "GET",
             .path = "shared-budgets/invites/ABC12345/"},
            {.name = "previewInvite encodes a typed code as one segment",
             .built = built(SharedBudgetsRouter::previewInvite(u"ab c?#1"_s)),
             .method = "GET",
             .path = "shared-budgets/invites/ab%20c%3F%231/"},
            {.name = "join sends the code in the body",
             .built = built(SharedBudgetsRouter::join(u"ABC12345"_s)),
             .method = "POST",
             .path = "shared-budgets/join/",
             .body = R"({"code": "ABC12345"})"_json},
            {.name = "link sends transactionId",
             .built = built(SharedBudgetsRouter::link(u"b1"_s, u"t7"_s)),
             .method = "POST",
             .path = "shared-budgets/b1/links/",
             .body = R"({"transactionId": "t7"})"_json},
            {.name = "unlink",
             .built = built(SharedBudgetsRouter::unlink(u"b1"_s, u"t7"_s)),
             .method = "DELETE",
             .path = "shared-budgets/b1/links/t7/"},
            {.name = "bulkLink dry run without filters",
             .built = built(SharedBudgetsRouter::bulkLink(u"b1"_s, {}, true)),
             .method = "POST",
             .path = "shared-budgets/b1/links/apply/",
             .body = R"({"dryRun": true})"_json},
            {.name = "bulkLink sends the filters that filter something",
             .built = built(SharedBudgetsRouter::bulkLink(u"b1"_s, someFilters(), false)),
             .method = "POST",
             .path = "shared-budgets/b1/links/apply/",
             .body = R"({"dryRun": false, "search": "coffee", "tag": "tag-1",
                         "min_amount": "5"})"_json},
            {.name = "transactions pages in the order period limit offset",
             .built = built(SharedBudgetsRouter::transactions(u"b1"_s, u"P"_s, 50, 0)),
             .method = "GET",
             .path = "shared-budgets/b1/transactions/",
             .query = "period=P&limit=50&offset=0"},
    };
}

// GoogleTest requires the names that rowName returns to be unique within one instantiation, so a
// new row needs a name that sets it apart from the others.
INSTANTIATE_TEST_SUITE_P(SharedBudgets, RouteCatalogueTest,
                         ::testing::ValuesIn(sharedBudgetRoutes()), RouteCatalogue::rowName);

} // namespace
