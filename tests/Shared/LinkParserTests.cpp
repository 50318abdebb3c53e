/*
 * Checks the two parsers that turn a link's text into something to open: one gives a route within
 * the application, the other the identifier of a What's New item. Well-formed links sit in a table
 * with the answer expected of each parser, so a link meant for one is also shown to be refused by
 * the other. Malformed text and text over the length limit must get nullopt, and the set of
 * schemes is compared as a whole.
 */
#include "Shared/LinkParser.h"
#include "TestSupport/QtPrinters.h"

#include "Shared/DeepLinkRoute.h"
#include "Shared/LinkComponents.h"

#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

// Words a route for failure messages; it stays in the global namespace so that GoogleTest finds it
// by the argument's type. The switch has no default, so a compiler that warns of unhandled
// enumerators points here when a kind is added.
static void PrintTo(const DeepLinkRoute &route, std::ostream *out)
{
    switch (route.kind()) {
    case DeepLinkRoute::Kind::safeToSpend:
        *out << "safeToSpend";
        return;
    // A budget route that held no identifier would print as "budget()" instead of throwing.
    case DeepLinkRoute::Kind::budget:
        *out << "budget(" << route.budgetId().value_or(QString()).toStdString() << ')';
        return;
    case DeepLinkRoute::Kind::budgets:
        *out << "budgets";
        return;
    case DeepLinkRoute::Kind::bills:
        *out << "bills";
        return;
    }
}

namespace {

// One UUID in three spellings that differ only in letter case, so a parser that normalised the
// case would fail the comparison.
const QString lowerUuid = u"3f2504e0-4f89-11d3-9a0c-0305e82c3301"_s;
const QString upperUuid = u"3F2504E0-4F89-11D3-9A0C-0305E82C3301"_s;
const QString mixedUuid = u"3F2504e0-4f89-11D3-9a0c-0305E82c3301"_s;

// A link with the answer due from each parser; nullopt means that the parser refuses the link. A
// budget link with an unusable identifier is not refused: its route is the budget list.
struct LinkCase
{
    QString link;
    std::optional<DeepLinkRoute> route;
    std::optional<QString> whatsNewItem;
};

// The trace lasts until this function returns, so a failure names only its own link. Both checks
// are EXPECT, which lets the remaining rows run after a failure.
void expectBothParsers(const LinkCase &row)
{
    SCOPED_TRACE(row.link.toStdString());
    EXPECT_EQ(LinkParser::parseDeepLink(row.link), row.route);
    EXPECT_EQ(LinkParser::parseWhatsNewLink(row.link), row.whatsNewItem);
}

// Every link goes through both parsers: each takes its own hosts and gives none for the other's.
TEST(LinkParserTest, readsTheLinkFormsOfTheApplicationScheme)
{
    // In the rows below, "none" stands in the route's place and {} in the item's; both mean
    // nullopt.
    const std::optional<DeepLinkRoute> none;
    const auto budgets = DeepLinkRoute::budgets();
    // The path plays no part: "budget/../bills" is not resolved and still routes by its host,
    // budget. The identifier is judged after decoding, so "%33f2504e0-..." begins with 3 and is
    // accepted, while "%7B" and "%7D" become braces and are refused. A plus is not read as a
    // space, so "id=+3f25..." is no UUID, and the same digits without hyphens are none either. For
    // a What's New link an empty "id" counts as none at all.
    const LinkCase cases[] = {
            {u"lumbry://safe-to-spend"_s, DeepLinkRoute::safeToSpend(), {}},
            {u"lumbry://budgets"_s, budgets, {}},
            {u"lumbry://bills"_s, DeepLinkRoute::bills(), {}},

            // A budget's identifier is kept exactly as the link wrote it.
            {u"lumbry://budget?id="_s + lowerUuid, DeepLinkRoute::budget(lowerUuid), {}},
            {u"lumbry://budget?id="_s + upperUuid, DeepLinkRoute::budget(upperUuid), {}},
            {u"lumbry://budget?id="_s + mixedUuid, DeepLinkRoute::budget(mixedUuid), {}},
            {u"lumbry://budget?id=00000000-0000-0000-0000-000000000000"_s,
             DeepLinkRoute::budget(u"00000000-0000-0000-0000-000000000000"_s),
             {}},
            {u"lumbry://budget?from=widget&id="_s + lowerUuid + u"#top"_s,
             DeepLinkRoute::budget(lowerUuid),
             {}},
            {u"lumbry://budget/../bills?id="_s + lowerUuid, DeepLinkRoute::budget(lowerUuid), {}},
            {u"lumbry://budget?id=%33f2504e0-4f89-11d3-9a0c-0305e82c3301"_s,
             DeepLinkRoute::budget(lowerUuid),
             {}},

            // Without a usable identifier a budget link opens the budget list.
            {u"lumbry://budget"_s, budgets, {}},
            {u"lumbry://budget?"_s, budgets, {}},
            {u"lumbry://budget?id"_s, budgets, {}},
            {u"lumbry://budget?id="_s, budgets, {}},
            {u"lumbry://budget?id=42"_s, budgets, {}},
            {u"lumbry://budget?ID="_s + lowerUuid, budgets, {}},
            {u"lumbry://budget?id=%7B"_s + lowerUuid + u"%7D"_s, budgets, {}},
            {u"lumbry://budget?id=3f2504e04f8911d39a0c0305e82c3301"_s, budgets, {}},
            {u"lumbry://budget?id=3f2504e0-4f89-11d3-9a0c-0305e82c330g"_s, budgets, {}},
            {u"lumbry://budget?id="_s + lowerUuid + u"0"_s, budgets, {}},
            {u"lumbry://budget?id=+"_s + lowerUuid, budgets, {}},

            // Only the first "id" counts, whether or not a later one would do.
            {u"lumbry://budget?id=42&id="_s + lowerUuid, budgets, {}},
            {u"lumbry://budget?id&id="_s + lowerUuid, budgets, {}},
            {u"lumbry://budget?id="_s + upperUuid + u"&id="_s + lowerUuid,
             DeepLinkRoute::budget(upperUuid),
             {}},

            {u"lumbry://whats-new?id=spring-2026"_s, none, u"spring-2026"_s},
            {u"lumbry://whats-new?id=caf%C3%A9+au%20lait"_s, none, u"café+au lait"_s},
            {u"lumbry://whats-new?id=a&id=b"_s, none, u"a"_s},
            {u"lumbry://whats-new?id=&id=b"_s, none, {}},
            {u"lumbry://whats-new?id"_s, none, {}},
            {u"lumbry://whats-new?Id=a"_s, none, {}},
            {u"lumbry://whats-new"_s, none, {}},

            // The scheme and the host are compared exactly, letter case included.
            {u"LUMBRY://bills"_s, none, {}},
            {u"Lumbry://budget?id="_s + lowerUuid, none, {}},
            {u"LUMBRY://whats-new?id=a"_s, none, {}},
            {u"lumbry://Bills"_s, none, {}},
            {u"lumbry://BUDGET?id="_s + lowerUuid, none, {}},
            {u"lumbry://Whats-New?id=a"_s, none, {}},

            // Hosts the incoming-link handler deals with itself.
            {u"lumbry://login-code?challengeId=c&code=123456"_s, none, {}},
            {u"lumbry://verify?code=123456"_s, none, {}},
            {u"lumbry://reset-password?code=123456"_s, none, {}},
            {u"lumbry://bank-connected?status=ok"_s, none, {}},
            {u"lumbry://challenges?id=a"_s, none, {}},

            // Not a link to one of our hosts.
            {u"lumbry://settings"_s, none, {}},
            {u"lumbry:bills"_s, none, {}},
            {u"lumbry:///bills"_s, none, {}},
            {u"lumbry:whats-new?id=a"_s, none, {}},
            {u"https://bills"_s, none, {}},
            {u"lumbryx://whats-new?id=a"_s, none, {}},
    };
    for (const LinkCase &row : cases) {
        expectBothParsers(row);
    }
}

TEST(LinkParserTest, schemeSetHoldsTheApplicationSchemeInLowerCase)
{
    const auto &schemes = LinkParser::appURLSchemes();
    // The whole set is compared, so adding another scheme fails here until this expectation is
    // changed too.
    EXPECT_EQ(schemes, QSet<QString> {u"lumbry"_s});
    // The incoming-link handler lower-cases before asking, so a scheme in capitals counts as ours
    // there although the parsers refuse it.
    EXPECT_TRUE(schemes.contains(u"LUMBRY"_s.toLower()));
    EXPECT_FALSE(schemes.contains(u"LUMBRY"_s));
}

// Links arrive from other programs: text that is not a well-formed link never routes, even where a
// lenient reader (trimming, decoding the host, dropping a user or port) would find one of ours.
TEST(LinkParserTest, refusesMalformedAndHostileText)
{
    // The _s literal knows its length, so "bills\0" really carries a NUL character into the
    // parser. "%zz", "%4" and "100%" are broken escapes, while "%FF", "%C3" and "%ED%A0%80" are
    // whole escapes whose bytes are not valid UTF-8. A bad escape spoils the link even outside the
    // item asked for, as in "%FF=x&id=a" and "&from=%G0". A letter such as "é" must be escaped:
    // written raw it is refused, though "%C3%A9" is accepted in the table above.
    const QString texts[] = {
            u""_s,
            u"lumbry"_s,
            u"lumbry:"_s,
            u"lumbry://"_s,
            u"://bills"_s,
            u" lumbry://bills"_s,
            u"lumbry://bills "_s,
            u"lumbry://bills\n"_s,
            u"lumbry://bills\0"_s,
            u"lumbry ://bills"_s,
            u"lumbry://bi lls"_s,
            u"lumbry://bills\\..\\budgets"_s,
            u"lumbry://user@bills"_s,
            u"lumbry://bills:443"_s,
            u"lumbry://[bills]"_s,
            u"lumbry://bi%6Cls"_s,
            u"lumbry://bïlls"_s,
            u"lumbry://whats-new?id=%zz"_s,
            u"lumbry://whats-new?id=%4"_s,
            u"lumbry://whats-new?id=100%"_s,
            u"lumbry://whats-new?id=%FF"_s,
            u"lumbry://whats-new?id=%C3"_s,
            u"lumbry://whats-new?id=%ED%A0%80"_s,
            u"lumbry://whats-new?%FF=x&id=a"_s,
            u"lumbry://whats-new?id=café"_s,
            u"lumbry://whats-new?id=a b"_s,
            u"lumbry://whats-new?id=<script>"_s,
            u"lumbry://whats-new?id=a#b#c"_s,
            u"lumbry://whats-new?id=a|b"_s,
            u"lumbry://budget?id="_s + lowerUuid + u"&from=%G0"_s,
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(LinkParser::parseDeepLink(text), std::nullopt);
        EXPECT_EQ(LinkParser::parseWhatsNewLink(text), std::nullopt);
    }
}

TEST(LinkParserTest, refusesTextLongerThanALinkMayBe)
{
    // The prefix is 22 characters, so filling up with maxLength - 22 letters gives a link of
    // exactly the greatest length.
    const QString prefix = u"lumbry://whats-new?id="_s;
    const QString longest = prefix + QString(LinkComponents::maxLength - prefix.size(), u'a');
    // At the limit the identifier must come back whole, not cut short.
    EXPECT_EQ(LinkParser::parseWhatsNewLink(longest), longest.sliced(prefix.size()));
    // One character more is refused outright. The explicit QString is needed where string
    // concatenation is built to yield a builder object instead of a string.
    EXPECT_EQ(LinkParser::parseWhatsNewLink(QString(longest + u'a')), std::nullopt);
}

} // namespace
