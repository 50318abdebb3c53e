/*
 * Checks the decoding of notification settings, of single notifications and of a page of them. The
 * setting and item tests compare altered JSON with an expected value or failure. The page tests
 * reuse the same budget alert inside a results list, so a change to that alert affects both. A
 * last test decodes the fake service's inbox and compares it with the JSON it came from.
 */
#include "Models/NotificationPage.h"
#include "Models/NotificationPreference.h"

#include "FakeService.h"
#include "Models/DecodeCase.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;

namespace {

TEST(NotificationPreference, DecodeCases)
{
    const auto weeklyDigest = R"({"id": "np_04", "notificationType": "weekly_digest",
        "channel": "push", "isEnabled": true})"_json;
    const NotificationPreference expected {u"np_04"_s, u"weekly_digest"_s, u"push"_s, true};
    // The unknown updatedAt is passed over. The type and channel are kept as the text that was
    // sent, so product_news and email decode even though the client offers no switch for them.
    const DecodeCase::Row<NotificationPreference> rows[] {
            {"every member, and one it does not know",
             with(weeklyDigest, "updatedAt", "2025-11-03T07:45:10Z"), expected},
            {"a kind and channel this client does not switch",
             R"({"id": "np_11", "notificationType": "product_news", "channel": "email",
                 "isEnabled": false})",
             NotificationPreference {u"np_11"_s, u"product_news"_s, u"email"_s, false}},
            {"without its switch", without(weeklyDigest, {"isEnabled"}),
             Failure {Kind::keyNotFound, u"isEnabled"_s}},
            {"a switch as text", with(weeklyDigest, "isEnabled", "true"),
             Failure {Kind::typeMismatch, u"isEnabled"_s}},
            {"a null channel", with(weeklyDigest, "channel", nullptr),
             Failure {Kind::valueNotFound, u"channel"_s}},
    };
    DecodeCase::expectRows(rows);
}

// The base for the item and page rows. Its texts must stay the same as those in budgetAlertItem(),
// which spells out the expected value by hand.
const nlohmann::json budgetAlert = R"({"id": "ntf_90b1e2", "title": "Groceries is at 85%",
    "body": "You have $62.40 left in Groceries for the next 6 days.",
    "notificationType": "spending_alert", "channel": "in_app", "isRead": false,
    "createdAt": "2025-11-03T07:45:10Z", "data": {"route": "budgets"}})"_json;

// Builds the item expected from budgetAlert with the given data. Passing std::nullopt means the
// item has no data at all, which differs from data that is present but empty.
NotificationItem budgetAlertItem(std::optional<NotificationData> data)
{
    return {u"ntf_90b1e2"_s,
            u"Groceries is at 85%"_s,
            u"You have $62.40 left in Groceries for the next 6 days."_s,
            u"spending_alert"_s,
            u"in_app"_s,
            false,
            u"2025-11-03T07:45:10Z"_s,
            std::move(data)};
}

TEST(NotificationItem, DecodeCases)
{
    // A budget id is kept only beside the budgets route: the number 17 becomes the text 17, and
    // b-17 stays as it is. With another route or none it is dropped. An empty text or a boolean is
    // dropped as well, without failing the item. The route is stricter: null reads as absent, but
    // a number fails at data.route.
    const DecodeCase::Row<NotificationItem> rows[] {
            {"every member", DecodeCase::text(budgetAlert),
             budgetAlertItem(NotificationData {u"budgets"_s})},
            {"without data", without(budgetAlert, {"data"}), budgetAlertItem(std::nullopt)},
            {"null data", with(budgetAlert, "data", nullptr), budgetAlertItem(std::nullopt)},
            {"data without a route, and keys it does not know",
             with(budgetAlert, "data", {{"budgetId", 17}}), budgetAlertItem(NotificationData {})},
            {"a budget named by a number",
             with(budgetAlert, "data", {{"route", "budgets"}, {"budgetId", 17}}),
             budgetAlertItem(NotificationData {u"budgets"_s, u"17"_s})},
            {"a budget named by a text",
             with(budgetAlert, "data", {{"route", "budgets"}, {"budgetId", "b-17"}}),
             budgetAlertItem(NotificationData {u"budgets"_s, u"b-17"_s})},
            {"a budget named by neither a text nor a number leads to the budgets alone",
             with(budgetAlert, "data", {{"route", "budgets"}, {"budgetId", true}}),
             budgetAlertItem(NotificationData {u"budgets"_s})},
            {"an empty budget", with(budgetAlert, "data", {{"route", "budgets"}, {"budgetId", ""}}),
             budgetAlertItem(NotificationData {u"budgets"_s})},
            {"a budget on another route",
             with(budgetAlert, "data", {{"route", "you"}, {"budgetId", 17}}),
             budgetAlertItem(NotificationData {u"you"_s})},
            {"data with a null route", with(budgetAlert, "data", {{"route", nullptr}}),
             budgetAlertItem(NotificationData {})},
            {"a route that is not text", with(budgetAlert, "data", {{"route", 3}}),
             Failure {Kind::typeMismatch, u"data.route"_s}},
            {"without its read flag", without(budgetAlert, {"isRead"}),
             Failure {Kind::keyNotFound, u"isRead"_s}},
            {"without its date", without(budgetAlert, {"createdAt"}),
             Failure {Kind::keyNotFound, u"createdAt"_s}},
    };
    DecodeCase::expectRows(rows);
}

// A page may hold fewer items than the inbox, so a count of 14 beside a single result is valid and
// must be kept as sent. Deriving it from the list would give 1.
TEST(NotificationPage, CountIsTheServicesTotalNotThePagesLength)
{
    const auto page
            = nlohmann::json {{"count", 14}, {"results", nlohmann::json::array({budgetAlert})}};
    // Works on a copy, since budgetAlert is const and shared with the other rows. One bad item
    // fails the whole page, and the path gives its position, as in results.[0].title.
    nlohmann::json untitled = budgetAlert;
    untitled.erase("title");
    const DecodeCase::Row<NotificationPage> rows[] {
            {"one of fourteen", DecodeCase::text(page),
             NotificationPage {{budgetAlertItem(NotificationData {u"budgets"_s})}, 14}},
            {"an empty inbox", R"({"count": 0, "results": []})", NotificationPage {}},
            {"without its count", without(page, {"count"}),
             Failure {Kind::keyNotFound, u"count"_s}},
            {"an item without its title",
             DecodeCase::text({{"count", 14}, {"results", nlohmann::json::array({untitled})}}),
             Failure {Kind::keyNotFound, u"results.[0].title"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(NotificationPage, TheFakeServiceInboxDecodes)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    const auto inbox = Decoder::parse(DecodeCase::text(fake.demo("notifications-page.json")))
                               .value<NotificationPage>();
    // The demo inbox fits on one page, so here the total and the number of results agree. That is
    // a property of the demo data and not a rule of the type.
    EXPECT_EQ(inbox.count, inbox.results.size());
    // Without this, an empty inbox would skip the loop below and the test would pass without
    // comparing any item.
    ASSERT_FALSE(inbox.results.isEmpty());
    // Declared with auto, so the list is copied and does not depend on the lifetime of the
    // document that demo() gives.
    const auto document = fake.demo("notifications-page.json").at("results");
    // Compares position by position with the raw JSON, so the order must be kept and the ids in
    // the demo file can change without editing this test.
    for (qsizetype index = 0; index < inbox.results.size(); ++index)
        EXPECT_EQ(inbox.results[index].id.toStdString(), document.at(index).at("id"));
}

} // namespace
