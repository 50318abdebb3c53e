/*
 * Checks how a net worth history decodes, and how a single point gives its identity and its date.
 * The decoding rows start from one complete document and apply a JSON Patch to it, then either
 * inspect the resulting history or expect a failure at a given path. The point tests build their
 * values directly. The date test runs under a fixture with a foreign locale and time zone, because
 * its result depends on the local zone.
 */
#include "Models/NetWorthHistory.h"

#include "Models/PatchedDecodeCase.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"
#include "TestSupport/QtPrinters.h"

#include <QDateTime>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using Kind = DecodingError::Kind;

namespace {

// The figures agree with each other: 61000 - 12698 = 48302, the last point, and 48302 - 48210.5 =
// 91.5, about 0.19 percent of the first. The patches address entries by position, so reordering a
// list or dropping an entry breaks them.
const nlohmann::json completeHistory = R"({
    "data": [{"date": "2024-05-01", "netWorth": 48210.5}, {"date": "2024-05-02", "netWorth": 48302}],
    "changeAmount": 91.5, "changePercent": 0.19, "periodDays": 30,
    "assets": 61000, "liabilities": 12698,
    "assetsData": [{"date": "2024-05-02", "netWorth": 61000}],
    "liabilitiesData": [{"date": "2024-05-02", "netWorth": 12698}],
    "currency": "AUD"
})"_json;

// Shared by the rows that remove the optional members and the row that sets them to null, since
// both must read as absent. The two points of data must survive either patch.
void expectOnlyTheRequiredMembers(const NetWorthHistory &history)
{
    EXPECT_EQ(history.data.size(), 2);
    EXPECT_EQ(history.assets, std::nullopt);
    EXPECT_EQ(history.liabilities, std::nullopt);
    EXPECT_FALSE(history.assetsData.has_value());
    EXPECT_FALSE(history.liabilitiesData.has_value());
    EXPECT_EQ(history.currency, std::nullopt);
}

TEST(NetWorthHistory, DecodesAsTheRulesOfEachMemberSay)
{
    // A row holds a name, a patch and either a check or a failure. The patch [] leaves the
    // document as it is. Patch paths and failure paths count from zero alike, so /data/1/netWorth
    // fails as data.[1].netWorth. Dates are validated while decoding: 2023-02-29 is refused
    // because 2023 is not a leap year.
    const PatchedDecodeCase::Row<NetWorthHistory> rows[] {
            {"every member as sent", "[]",
             [](const NetWorthHistory &history) {
                 // A fatal check, because the lines below index into the list. It leaves this
                 // lambda early when the size is wrong.
                 ASSERT_EQ(history.data.size(), 2);
                 EXPECT_EQ(history.data[0].date, u"2024-05-01"_s);
                 EXPECT_EQ(history.data[0].netWorth, 48210.5);
                 // The document writes this worth as the integer 48302, which must be accepted
                 // where a fractional number is also allowed.
                 EXPECT_EQ(history.data[1].netWorth, 48302.0);
                 EXPECT_EQ(history.changeAmount, 91.5);
                 EXPECT_EQ(history.changePercent, 0.19);
                 EXPECT_EQ(history.periodDays, 30);
                 EXPECT_EQ(history.assets, 61000.0);
                 EXPECT_EQ(history.liabilities, 12698.0);
                 ASSERT_TRUE(history.assetsData && history.assetsData->size() == 1);
                 EXPECT_EQ(history.assetsData->at(0).netWorth, 61000.0);
                 ASSERT_TRUE(history.liabilitiesData && history.liabilitiesData->size() == 1);
                 EXPECT_EQ(history.liabilitiesData->at(0).netWorth, 12698.0);
                 EXPECT_EQ(history.currency, u"AUD"_s);
             }},
            {"only the required members",
             R"([{"op": "remove", "path": "/assets"}, {"op": "remove", "path": "/liabilities"},
                 {"op": "remove", "path": "/assetsData"},
                 {"op": "remove", "path": "/liabilitiesData"},
                 {"op": "remove", "path": "/currency"}])",
             expectOnlyTheRequiredMembers},
            {"nulls in every optional member",
             R"([{"op": "replace", "path": "/assets", "value": null},
                 {"op": "replace", "path": "/liabilities", "value": null},
                 {"op": "replace", "path": "/assetsData", "value": null},
                 {"op": "replace", "path": "/liabilitiesData", "value": null},
                 {"op": "replace", "path": "/currency", "value": null}])",
             expectOnlyTheRequiredMembers},
            {"an empty list of assets is a list, not an absent one",
             R"([{"op": "replace", "path": "/assetsData", "value": []}])",
             [](const NetWorthHistory &history) {
                 // Must come before the list is read through the optional, which may not be
                 // dereferenced when it holds nothing.
                 ASSERT_TRUE(history.assetsData.has_value());
                 EXPECT_TRUE(history.assetsData->isEmpty());
             }},
            {"a net worth written as text",
             R"([{"op": "replace", "path": "/data/1/netWorth", "value": "48302"}])",
             Failure {Kind::typeMismatch, u"data.[1].netWorth"_s}},
            {"a point of the liabilities without its date",
             R"([{"op": "remove", "path": "/liabilitiesData/0/date"}])",
             Failure {Kind::keyNotFound, u"liabilitiesData.[0].date"_s}},
            {"a point on a day the calendar lacks",
             R"([{"op": "replace", "path": "/data/0/date", "value": "2023-02-29"}])",
             Failure {Kind::dataCorrupted, u"data.[0].date"_s}},
            {"a point whose date is written the local way",
             R"([{"op": "replace", "path": "/assetsData/0/date", "value": "02/05/2024"}])",
             Failure {Kind::dataCorrupted, u"assetsData.[0].date"_s}},
            {"a point with an empty date",
             R"([{"op": "replace", "path": "/data/1/date", "value": ""}])",
             Failure {Kind::dataCorrupted, u"data.[1].date"_s}},
            {"a period with a fraction",
             R"([{"op": "replace", "path": "/periodDays", "value": 30.5}])",
             Failure {Kind::dataCorrupted, u"periodDays"_s}},
            {"no change percentage", R"([{"op": "remove", "path": "/changePercent"}])",
             Failure {Kind::keyNotFound, u"changePercent"_s}},
            {"a currency that is not text",
             R"([{"op": "replace", "path": "/currency", "value": 36}])",
             Failure {Kind::typeMismatch, u"currency"_s}},
    };
    PatchedDecodeCase::expectRows(completeHistory, rows);
}

// Two readings on 2024-05-02 share an id although their worths differ, while the same worth on the
// next day gets another id. Code that keys points by id therefore cannot hold two for one day.
TEST(NetWorthPoint, IsIdentifiedByItsDayAlone)
{
    const NetWorthPoint morning {u"2024-05-02"_s, 48302};
    const NetWorthPoint evening {u"2024-05-02"_s, 47950.25};
    const NetWorthPoint nextDay {u"2024-05-03"_s, 48302};
    EXPECT_EQ(morning.id(), evening.id());
    EXPECT_NE(morning.id(), nextDay.id());
}

// Run far from UTC, with summer time, so that midnight in the local zone differs from midnight UTC.
class NetWorthPointDateTest : public TestSupport::ForeignLocaleAndZoneTest
{
};

TEST_F(NetWorthPointDateTest, StartsItsDayAtLocalMidnight)
{
    // The expected UTC times imply a zone 10.5 hours ahead in February and 9.5 in June. Local
    // midnight on 2024-02-29 is thus 13:30 UTC the day before, and on 2024-06-30 it is 14:30. One
    // date on each side of the clock change catches a fixed offset.
    const struct
    {
        const char *date;
        QString utc;
    } cases[] {
            {"2024-02-29", u"2024-02-28T13:30:00Z"_s},
            {"2024-06-30", u"2024-06-29T14:30:00Z"_s},
    };
    for (const auto &[date, utc] : cases) {
        SCOPED_TRACE(date);
        const QDateTime parsed = NetWorthPoint {QString::fromLatin1(date), 0}.parsedDate();
        // Checked apart from the instant, because a time held in UTC or at a fixed offset could
        // name the same moment and still pass the next check.
        EXPECT_EQ(parsed.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(parsed.toUTC().toString(Qt::ISODate), utc);
    }
}

} // namespace
