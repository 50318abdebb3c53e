/*
 * Checks the decoding of a WhatsNewItem in two steps: single items from a table of varied JSON
 * bodies, then a whole feed inside a PaginatedResponse. The table rows start from one complete
 * item and add, remove or replace members. The feed comes from the demo content of FakeService, so
 * that content and the decoder have to change together.
 */
#include "Models/PaginatedResponse.h"
#include "Models/WhatsNewItem.h"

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

TEST(WhatsNewItem, DecodeCases)
{
    const auto paceAlerts = R"({"id": "wn-0142", "slug": "budget-pace-alerts", "kind": "feature",
        "title": "Pace alerts for budgets", "body": "Get a heads-up before the budget is gone.",
        "ctaLabel": "Set up alerts", "ctaDeepLink": "lumbry://budgets",
        "publishedAt": "2025-03-04T09:00:00Z"})"_json;
    // The values are given by position, so their order must follow the order of the fields in
    // WhatsNewItem. As the values are texts, two swapped ones would still compile.
    const WhatsNewItem withAction {u"wn-0142"_s,
                                   u"budget-pace-alerts"_s,
                                   u"feature"_s,
                                   u"Pace alerts for budgets"_s,
                                   u"Get a heads-up before the budget is gone."_s,
                                   u"Set up alerts"_s,
                                   u"lumbry://budgets"_s,
                                   u"2025-03-04T09:00:00Z"_s};
    WhatsNewItem withoutAction = withAction;
    withoutAction.ctaLabel.reset();
    withoutAction.ctaDeepLink.reset();
    // A separate copy is set to null here, because the later rows still derive from the complete
    // object.
    nlohmann::json nullAction = paceAlerts;
    nullAction["ctaLabel"] = nullptr;
    nullAction["ctaDeepLink"] = nullptr;

    // The two call to action members may be missing or null, with the same result. The added
    // imageUrl is the member the decoder does not know.
    const DecodeCase::Row<WhatsNewItem> rows[] {
            {"every member, and one it does not know", with(paceAlerts, "imageUrl", ""),
             withAction},
            {"no call to action", without(paceAlerts, {"ctaLabel", "ctaDeepLink"}), withoutAction},
            {"a null call to action", DecodeCase::text(nullAction), withoutAction},
            {"without its date", without(paceAlerts, {"publishedAt"}),
             Failure {Kind::keyNotFound, u"publishedAt"_s}},
            {"without its slug", without(paceAlerts, {"slug"}),
             Failure {Kind::keyNotFound, u"slug"_s}},
            {"a link that is not text", with(paceAlerts, "ctaDeepLink", 7),
             Failure {Kind::typeMismatch, u"ctaDeepLink"_s}},
    };
    DecodeCase::expectRows(rows);

    // Only the date differs from withAction, so an equality that left out publishedAt would make
    // this check fail.
    WhatsNewItem republished = withAction;
    republished.publishedAt = u"2025-03-05T09:00:00Z"_s;
    EXPECT_NE(republished, withAction) << "equality takes every field";
}

TEST(WhatsNewItem, TheFakeServiceFeedDecodes)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    const auto feed = Decoder::parse(DecodeCase::text(fake.demo("content-whats-new.json")))
                              .value<PaginatedResponse<WhatsNewItem>>();
    // This stops the test on a wrong size, since the next lines index the first two results.
    ASSERT_EQ(feed.results.size(), 2);
    EXPECT_TRUE(feed.results[0].ctaDeepLink.has_value());
    EXPECT_FALSE(feed.results[1].ctaLabel.has_value());
}

} // namespace
