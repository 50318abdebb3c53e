/*
 * Pins down the exact text that JsonBody::toJson gives, comparing whole byte strings and not
 * parsed values. Bodies are filled through chained set calls, setIfPresent and setNull, or made
 * from a list by JsonBody::array. The last test writes doubles under a foreign locale and reads
 * them back through Decoder, so it covers both directions.
 */
#include "Platform/JsonBody.h"

#include "Platform/Decoder.h"
#include "TestSupport/ForeignLocaleAndZoneTest.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One body goes through all the steps, so each expectation builds on the state the earlier calls
// left.
TEST(JsonBodyTest, anAbsentValueIsLeftOutAndNullIsSentOnlyWhenAsked)
{
    JsonBody body;
    EXPECT_TRUE(body.isEmpty());
    EXPECT_EQ(body.toJson(), "{}"_ba);

    body.setIfPresent(u"note"_s, std::optional<QString>());
    EXPECT_TRUE(body.isEmpty());
    EXPECT_EQ(body.toJson(), "{}"_ba);

    body.setNull("note");
    EXPECT_FALSE(body.isEmpty());
    EXPECT_EQ(body.toJson(), R"({"note":null})"_ba);

    // The key already holds null here, so the value has to replace it and not add a second member.
    body.setIfPresent("note", std::optional<QString>(u"Rent"_s));
    EXPECT_EQ(body.toJson(), R"({"note":"Rent"})"_ba);
}

TEST(JsonBodyTest, writesEachKindOfValueCompactly)
{
    struct Case
    {
        JsonBody body;
        QByteArray json;
    };
    // Setting v twice leaves the last value, even of another type, and keys set as b, a, ä come
    // out as a, b, ä. The expected strings are raw, so \n in them is a backslash and an n, while
    // the input holds a real line break.
    const Case cases[] = {
            {JsonBody().set("v", true), R"({"v":true})"},
            {JsonBody().set("v", -42), R"({"v":-42})"},
            {JsonBody().set("v", std::numeric_limits<qint64>::min()),
             R"({"v":-9223372036854775808})"},
            {JsonBody().set("v", std::numeric_limits<std::uint64_t>::max()),
             R"({"v":18446744073709551615})"},
            {JsonBody().set("v", 2.0), R"({"v":2.0})"},
            {JsonBody().set("v", u"\"Café\"\n\u0001 ☕"_s), R"({"v":"\"Café\"\n\u0001 ☕"})"},
            {JsonBody().set("v", QList<QString> {u"a"_s, u"b"_s}), R"({"v":["a","b"]})"},
            {JsonBody().set("v", std::vector<bool> {true, false}), R"({"v":[true,false]})"},
            {JsonBody().set("v", QList<int>()), R"({"v":[]})"},
            {JsonBody().set("v", JsonBody()), R"({"v":{}})"},
            {JsonBody().set("v", QList<JsonBody> {JsonBody().set("id", 1), JsonBody()}),
             R"({"v":[{"id":1},{}]})"},
            {JsonBody().set("v", 1).set("v", u"again"_s), R"({"v":"again"})"},
            {JsonBody().set("b", 1).set("a", 2).set(u"ä"_s, 3), R"({"a":2,"b":1,"ä":3})"},
            {JsonBody::array(QList<JsonBody> {JsonBody().set("id", 7)}), R"([{"id":7}])"},
            {JsonBody::array(std::vector<qint64>()), "[]"},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.json.toStdString());
        EXPECT_EQ(testCase.body.toJson(), testCase.json);
    }
}

// JSON has no notation for NaN or infinity, so set has to throw instead of writing something no
// parser accepts.
TEST(JsonBodyTest, aNonFiniteDoubleIsRefusedAndTheBodyKeepsWhatItHad)
{
    JsonBody body;
    body.set("amount", 1.5);
    for (const double value :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(body.set("amount", value), std::invalid_argument);
        EXPECT_THROW(body.set("amounts", QList<double> {2.0, value}), std::invalid_argument);
        // Neither refused call may leave a trace: amount stays 1.5 and no amounts key appears,
        // although the 2.0 ahead of the bad element is valid.
        EXPECT_EQ(body.toJson(), R"({"amount":1.5})"_ba);
    }
}

// Runs in a locale whose decimal separator is a comma: the body must not notice.
using JsonBodyLocaleTest = TestSupport::ForeignLocaleAndZoneTest;

TEST_F(JsonBodyLocaleTest, doublesAreWrittenWithAPointAndReadBackExactly)
{
    // Without a comma locale the cases below would pass and prove nothing, so the test stops here.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    struct Case
    {
        double value;
        QByteArray json;
    };
    const Case cases[] = {
            {0.1, "0.1"},
            {1234.5, "1234.5"},
            {-2.5e-7, "-2.5e-07"},
            {1e21, "1e+21"},
            {123456789.123, "123456789.123"},
            {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
            {std::numeric_limits<double>::denorm_min(), "5e-324"},
    };
    for (const auto &[value, json] : cases) {
        SCOPED_TRACE(json.toStdString());
        const QByteArray body = JsonBody().set("v", value).toJson();
        EXPECT_EQ(body, R"({"v":)"_ba + json + '}');
        // Compared with exact equality, not a tolerance: the digits written must identify the very
        // same double.
        EXPECT_EQ(Decoder::parse(body).decode<double>("v"), value);
    }
}

} // namespace
