/*
 * Checks how a notification's data becomes a PushRoute: where the route is looked for, which
 * identifier goes with it and how a numeric id turns into text. JSON rows pass through payload()
 * and the others build the variant map directly, which lets them choose the exact number type;
 * both end in expectRoute(), which compares the whole route.
 */
#include "Services/PushPayload.h"

#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Quotes each value that is present, so an empty text shows as "" and cannot be confused with a
// missing one, shown as none.
std::string pushPayloadDescribe(const std::optional<PushRoute> &route)
{
    if (!route)
        return "no route";
    const auto text = [](const std::optional<QString> &value) {
        return value ? '"' + value->toStdString() + '"' : std::string("none");
    };
    return route->name.toStdString() + " target " + text(route->target) + " badge "
            + text(route->badgeId) + " shared budget " + text(route->sharedBudgetId);
}

void expectRoute(const QVariantMap &userInfo, const std::optional<PushRoute> &expected)
{
    const std::optional<PushRoute> route = pushRoute(userInfo);
    EXPECT_TRUE(route == expected) << "read " << pushPayloadDescribe(route) << ", expected "
                                   << pushPayloadDescribe(expected);
}

// As the notification's data arrives from the service.
QVariantMap payload(const char *json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    // Without this check a typing error in a row would give an empty map, and rows that expect no
    // route would pass for the wrong reason. It does not stop the test, because the fatal ASSERT
    // macros need a function that returns void.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object().toVariantMap();
}

PushRoute named(const QString &name)
{
    return {.name = name};
}

TEST(PushPayload, ReadsTheRouteAndTheOneIdentifierItTakes)
{
    // The route is read from the top level, then body, then data, and the first that holds a text
    // route wins. Identifiers come from that same level only, and only the one that fits the route
    // is kept: budgets with budgetId 17 gives target "17", while a badgeId beside it is ignored. A
    // budgetId of the wrong type or without text leaves the route in place but drops the target.
    const struct
    {
        const char *name;
        const char *json;
        std::optional<PushRoute> expected;
    } cases[] {
            {"a budget id as a number", R"({"route": "budgets", "budgetId": 17})",
             PushRoute {.name = u"budgets"_s, .target = u"17"_s}},
            {"a budget id as text", R"({"route": "budgets", "budgetId": "17"})",
             PushRoute {.name = u"budgets"_s, .target = u"17"_s}},
            {"a budget id with a fraction", R"({"route": "budgets", "budgetId": 17.5})",
             PushRoute {.name = u"budgets"_s, .target = u"17.5"_s}},
            {"an alert about a group of budgets",
             R"({"route": "budgets", "budgetId": 17, "kind": "group"})", named(u"budgets"_s)},
            {"a kind that is not a group", R"({"route": "budgets", "budgetId": 17, "kind": "one"})",
             PushRoute {.name = u"budgets"_s, .target = u"17"_s}},
            {"an empty budget id", R"({"route": "budgets", "budgetId": ""})", named(u"budgets"_s)},
            {"a budget id that is a flag", R"({"route": "budgets", "budgetId": true})",
             named(u"budgets"_s)},
            {"a budget id that is an object", R"({"route": "budgets", "budgetId": {"id": 17}})",
             named(u"budgets"_s)},
            {"a badge", R"({"route": "you", "badgeId": "first_goal"})",
             PushRoute {.name = u"you"_s, .badgeId = u"first_goal"_s}},
            {"a shared budget", R"({"route": "shared_budget", "sharedBudgetId": 305})",
             PushRoute {.name = u"shared_budget"_s, .sharedBudgetId = u"305"_s}},
            {"a section", R"({"route": "insights", "budgetId": 17, "badgeId": "b"})",
             named(u"insights"_s)},
            {"a badge on a budgets route", R"({"route": "budgets", "badgeId": "first_goal"})",
             named(u"budgets"_s)},
            {"a budget on a you route", R"({"route": "you", "budgetId": 17})", named(u"you"_s)},
            {"under data", R"({"aps": {"alert": "Badge earned"},
                               "data": {"route": "you", "badgeId": "first_goal"}})",
             PushRoute {.name = u"you"_s, .badgeId = u"first_goal"_s}},
            {"under body before data", R"({"body": {"route": "you", "badgeId": "from_body"},
                                            "data": {"route": "you", "badgeId": "from_data"}})",
             PushRoute {.name = u"you"_s, .badgeId = u"from_body"_s}},
            {"a body without a route text gives way to data",
             R"({"body": {"route": 5, "badgeId": "from_body"},
                 "data": {"route": "you", "badgeId": "from_data"}})",
             PushRoute {.name = u"you"_s, .badgeId = u"from_data"_s}},
            {"the top level wins, with its own identifiers only",
             R"({"route": "you", "data": {"route": "budgets", "badgeId": "nested"}})",
             named(u"you"_s)},
            {"identifiers beside a nested route are not read",
             R"({"badgeId": "outer", "data": {"route": "you"}})", named(u"you"_s)},
            {"a route that is a number", R"({"route": 3, "budgetId": 17})", std::nullopt},
            {"a route nested two deep", R"({"data": {"body": {"route": "you"}}})", std::nullopt},
            {"data that is text", R"({"data": "{\"route\": \"you\"}"})", std::nullopt},
            {"nothing", "{}", std::nullopt},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        expectRoute(payload(row.json), row.expected);
    }
}

TEST(PushPayload, NumbersOfEveryWidthReadAsTheirDecimalText)
{
    // The 64-bit row is one past 2^53 in size, which a double cannot hold exactly, so integers
    // must not pass through one. The largest unsigned value does not fit a signed 64-bit integer
    // either. A whole double loses its fraction, 17.0 giving "17", while NaN and a character give
    // no target.
    const struct
    {
        const char *name;
        QVariant budgetId;
        std::optional<QString> target;
    } cases[] {
            {"int", QVariant(17), u"17"_s},
            {"unsigned", QVariant(4'000'000'000u), u"4000000000"_s},
            {"64-bit", QVariant(qlonglong(-9'007'199'254'740'993)), u"-9007199254740993"_s},
            {"largest unsigned", QVariant(std::numeric_limits<qulonglong>::max()),
             u"18446744073709551615"_s},
            {"a whole double", QVariant(17.0), u"17"_s},
            {"not a number", QVariant(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
            {"a character", QVariant(QChar(u'7')), std::nullopt},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        expectRoute({{u"route"_s, u"budgets"_s}, {u"budgetId"_s, row.budgetId}},
                    PushRoute {.name = u"budgets"_s, .target = row.target});
    }
}

class PushPayloadInAForeignLocale : public TestSupport::ForeignLocaleAndZoneTest
{
};

TEST_F(PushPayloadInAForeignLocale, AFractionKeepsItsPoint)
{
    // Formatting that followed the locale could write a decimal comma or group the thousands; the
    // id must stay "1234.5" wherever the app runs.
    expectRoute({{u"route"_s, u"budgets"_s}, {u"budgetId"_s, 1234.5}},
                PushRoute {.name = u"budgets"_s, .target = u"1234.5"_s});
}

} // namespace
