/*
 * Checks the sentence by which a user accepts the terms when signing in: its rich text with links,
 * the plain words left around those links, and the title a link is announced by. The first two
 * tests pass their own list of pages to linked() and unlinked(), so their results depend on no
 * language setting. The tests on the fixture store a language choice, refresh the shared
 * translator and then read sentence() or pageTitle(), in that order.
 */
#include "Views/SignIn/TermsConsent.h"

#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "Shared/MakerPages.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// The second address has an ampersand in its query, so a link to it is right only if the address
// is escaped: & must come out as &amp; inside the href.
const QList<TermsConsent::Link> pages {
        {u"Terms of Use"_s, QUrl(u"https://orvanta.example/terms"_s)},
        {u"Privacy Policy"_s, QUrl(u"https://orvanta.example/privacy?x=1&y=2"_s)},
};

TEST(TermsConsentTest, LinksTheFirstOccurrenceOfEachPageAndEscapesEverythingElse)
{
    // Links follow the order of the text, not of the list. In the second row Privacy Policy is
    // linked first although it stands second in pages, and of the two mentions of Terms of Use the
    // later one stays plain.
    const struct
    {
        const char *name;
        QString plain;
        QString rich;
    } cases[] = {
            {"both pages", u"By tapping Go you accept our Terms of Use and Privacy Policy."_s,
             u"By tapping Go you accept our <a href=\"https://orvanta.example/terms\">Terms of "
             "Use</a> and <a href=\"https://orvanta.example/privacy?x=1&amp;y=2\">Privacy "
             "Policy</a>."_s},
            {"pages in the other order", u"Privacy Policy, Terms of Use, Terms of Use"_s,
             u"<a href=\"https://orvanta.example/privacy?x=1&amp;y=2\">Privacy Policy</a>, <a "
             "href=\"https://orvanta.example/terms\">Terms of Use</a>, Terms of Use"_s},
            {"a translation without the page names",
             u"Al hacer clic en <Entrar> aceptas las condiciones."_s,
             u"Al hacer clic en &lt;Entrar&gt; aceptas las condiciones."_s},
            {"a different letter case", u"our terms of use"_s, u"our terms of use"_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TermsConsent::linked(row.plain, pages), row.rich);
    }
}

// What a reader hears besides the links: the words around them, each once.
TEST(TermsConsentTest, LeavesTheWordsAroundTheLinksTrimmedOneMoreThanTheLinks)
{
    // Two links cut a sentence into three pieces, and no link leaves one. A link at the very start
    // or end still yields an empty piece there. The repeated Terms of Use is not a link, so it
    // belongs to the words between.
    const struct
    {
        const char *name;
        QString plain;
        QStringList words;
    } cases[] = {
            {"both pages",
             u"By tapping Go you accept our Terms of Use and Privacy Policy."_s,
             {u"By tapping Go you accept our"_s, u"and"_s, u"."_s}},
            {"pages at either end",
             u"Terms of Use, Terms of Use and Privacy Policy"_s,
             {QString(), u", Terms of Use and"_s, QString()}},
            {"a translation without the page names",
             u"Al hacer clic en <Entrar> aceptas las condiciones."_s,
             {u"Al hacer clic en <Entrar> aceptas las condiciones."_s}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TermsConsent::unlinked(row.plain, pages), row.words);
    }
}

class TermsConsentLanguageTest : public LanguageTest
{
protected:
    void TearDown() override
    {
        // The translator is shared by the whole process, so a language left behind would reach the
        // tests that run later.
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }
};

TEST_F(TermsConsentLanguageTest, TheSentenceNamesTheActionAndLinksTheMakersPages)
{
    storeChoice(u"en"_s);
    AppTranslator::shared()->refresh();
    // The angle brackets show that the action's name is escaped before it joins the markup.
    const QString rich = TermsConsent::sentence(u"Sign in with <Apple>"_s);
    EXPECT_TRUE(
            rich.startsWith(u"By tapping Sign in with &lt;Apple&gt; you accept our <a href=\""_s))
            << rich.toStdString();
    // The addresses are compared in escaped form because they stand inside href attributes.
    EXPECT_TRUE(rich.contains(MakerPages::termsPageURL().toString().toHtmlEscaped()));
    EXPECT_TRUE(rich.contains(MakerPages::privacyPageURL().toString().toHtmlEscaped()));
}

// A link is announced by the name of its page, in the language of the moment.
TEST_F(TermsConsentLanguageTest, EachLinkIsNamedAfterItsPage)
{
    const QString terms = MakerPages::termsPageURL().toString();
    const QString privacy = MakerPages::privacyPageURL().toString();
    for (const auto &[language, termsTitle, privacyTitle] :
         {std::tuple {u"en"_s, u"Terms of Use"_s, u"Privacy Policy"_s},
          std::tuple {u"es"_s, u"Condiciones de uso"_s, u"Política de privacidad"_s}}) {
        SCOPED_TRACE(language.toStdString());
        storeChoice(language);
        AppTranslator::shared()->refresh();
        EXPECT_EQ(TermsConsent::pageTitle(terms), termsTitle);
        EXPECT_EQ(TermsConsent::pageTitle(privacy), privacyTitle);
    }
    // An address that is neither page has no title. QString holds a null and an empty string
    // equal, so either passes.
    EXPECT_EQ(TermsConsent::pageTitle(u"https://orvanta.example/elsewhere"_s), QString());
}

} // namespace
