/*
 * Checks that a link's text is taken apart without being altered, and that escapes are decoded
 * only once the query is split into items. Rows of literal links go through LinkComponents::read,
 * whose optional result is asserted before its parts are compared, so one refused link ends its
 * test instead of being dereferenced. The later tests follow the same link on to its list of query
 * items and to the lookup of a single value.
 */
#include "Shared/LinkComponents.h"
#include "TestSupport/QtPrinters.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

// GoogleTest finds this overload through the type of the argument, so it has to stay in the global
// namespace, outside the anonymous one below. An item without a value prints as its bare name,
// which tells "flag" from "empty=" in a failure.
static void PrintTo(const LinkComponents::QueryItem &item, std::ostream *out)
{
    *out << item.name.toStdString();
    if (item.value) {
        *out << '=' << item.value->toStdString();
    }
}

namespace {

using QueryItem = LinkComponents::QueryItem;

// What QUrl would change (case, dot segments, escapes, an empty authority) stays as written.
TEST(LinkComponentsTest, keepsEveryPartAsWritten)
{
    const struct
    {
        QString text;
        QString scheme;
        std::optional<QString> host;
        QString path;
        std::optional<QString> query;
        std::optional<QString> fragment;
    } cases[] = {
            {u"LUMBRY://Bills"_s, u"LUMBRY"_s, u"Bills"_s, {}, {}, {}},
            {u"lumbry://budget/../a/./b?id=1#Top"_s, u"lumbry"_s, u"budget"_s, u"/../a/./b"_s,
             u"id=1"_s, u"Top"_s},
            {u"https://pelfin.example/verify-email?code=a%2Bb+c#code=X%2f"_s, u"https"_s,
             u"pelfin.example"_s, u"/verify-email"_s, u"code=a%2Bb+c"_s, u"code=X%2f"_s},
            {u"x-Lumbry.2+a:budget"_s, u"x-Lumbry.2+a"_s, {}, u"budget"_s, {}, {}},
            {u"lumbry:///bills"_s, u"lumbry"_s, {}, u"/bills"_s, {}, {}},
            {u"lumbry://"_s, u"lumbry"_s, {}, {}, {}, {}},
            {u"lumbry://bills?#"_s, u"lumbry"_s, u"bills"_s, {}, u""_s, u""_s},
            {u"lumbry://bills?a=/?b#c?/d"_s, u"lumbry"_s, u"bills"_s, {}, u"a=/?b"_s, u"c?/d"_s},
            {u"lumbry://bills#a?b=c"_s, u"lumbry"_s, u"bills"_s, {}, {}, u"a?b=c"_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        const auto link = LinkComponents::read(row.text);
        ASSERT_TRUE(link.has_value());
        EXPECT_EQ(link->scheme(), row.scheme);
        EXPECT_EQ(link->host(), row.host);
        EXPECT_EQ(link->path(), row.path);
        EXPECT_EQ(link->query(), row.query);
        EXPECT_EQ(link->fragment(), row.fragment);
    }
}

// Only the first "=" parts name from value ("eq=x=y" gives "x=y"), the empty stretch in "&&" gives
// no item, names are decoded as values are ("%69d" is "id"), and "+" stays a plus.
TEST(LinkComponentsTest, splitsTheQueryIntoDecodedItemsInOrder)
{
    const auto link = LinkComponents::read(
            u"lumbry://bank-connected?a=1&flag&&empty=&eq=x=y&%69d=caf%C3%A9&plus=a+b&a=2"_s);
    ASSERT_TRUE(link.has_value());
    const QList<QueryItem> expected {
            {u"a"_s, u"1"_s},    {u"flag"_s, std::nullopt}, {u"empty"_s, u""_s},
            {u"eq"_s, u"x=y"_s}, {u"id"_s, u"café"_s},      {u"plus"_s, u"a+b"_s},
            {u"a"_s, u"2"_s},
    };
    EXPECT_EQ(link->queryItems(), expected);

    EXPECT_TRUE(LinkComponents::read(u"lumbry://bills"_s)->queryItems().isEmpty());
    EXPECT_TRUE(LinkComponents::read(u"lumbry://bills?"_s)->queryItems().isEmpty());
}

// The first "id" settles the answer whatever it holds: "id&id=2" gives nullopt and "id=&id=2"
// gives empty text, neither going on to 2.
TEST(LinkComponentsTest, firstQueryValueLooksOnlyAtTheFirstItemOfTheName)
{
    const struct
    {
        QString text;
        std::optional<QString> value;
    } cases[] = {
            {u"lumbry://x?id=1&id=2"_s, u"1"_s},     {u"lumbry://x?other=0&id=&id=2"_s, u""_s},
            {u"lumbry://x?id&id=2"_s, std::nullopt}, {u"lumbry://x?ID=1&Id=2"_s, std::nullopt},
            {u"lumbry://x#id=1"_s, std::nullopt},    {u"lumbry://x"_s, std::nullopt},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        const auto link = LinkComponents::read(row.text);
        ASSERT_TRUE(link.has_value());
        EXPECT_EQ(link->firstQueryValue(u"id"), row.value);
    }
}

} // namespace
