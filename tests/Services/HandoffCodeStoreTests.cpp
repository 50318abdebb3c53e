/*
 * Fixes how a handoff code is recognised in typed text and in links, and how the one pending code
 * is kept together with its count of failures. The reading side is static and is checked with
 * tables of input and result, where an empty optional means the input is refused. The keeping side
 * goes through UserDefaults, so its fixture puts scoped preferences in place before it builds a
 * store. There keep starts a code afresh, while countFailedAttempt and forget act on it only if
 * they name the code that is pending.
 */
#include "Services/HandoffCodeStore.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedPreferences.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

// The test library finds this through the namespace of LinkCode, which is the global one, so
// moving it into the unnamed namespace below would hide it and failures would no longer print
// readable text.
static void PrintTo(const LinkCode &link, std::ostream *out)
{
    *out << "kind " << int(link.kind) << " code " << link.code.toStdString();
}

namespace {

using LinkKind = LinkCode::Kind;

QString onLinkHost(const char *pathAndMore)
{
    // The host is asked of the store and not spelled out, so the tables test the rules for paths
    // and codes whatever the host is.
    return u"https://"_s + HandoffCodeStore::linkHost() + QString::fromUtf8(pathAndMore);
}

QString onWebApp(const char *pathAndMore)
{
    return u"https://"_s + HandoffCodeStore::webAppHost() + QString::fromUtf8(pathAndMore);
}

TEST(HandoffCodeStore, NormalizesOnlySixCodeCharacters)
{
    const struct
    {
        const char *typed;
        // Outer whitespace is dropped and letters are upper-cased, with look-alikes read as
        // digits: "o1iLl0" becomes "011110", o as 0 and i and l as 1. Nothing inside is repaired:
        // "ABC-23" has six characters and is still refused for its hyphen, and U and accented
        // letters are no code characters.
        std::optional<QString> code;
    } cases[] = {
            {" \n abcd23\t", u"ABCD23"_s}, {"o1iLl0", u"011110"_s},   {"ABC-23", std::nullopt},
            {" ABC-234 ", std::nullopt},   {"ABC 234", std::nullopt}, {"ABCU23", std::nullopt},
            {"ABCD2", std::nullopt},       {"ABCD234", std::nullopt}, {"", std::nullopt},
            {"ÁBCD23", std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.typed);
        EXPECT_EQ(HandoffCodeStore::normalize(QString::fromUtf8(testCase.typed)), testCase.code);
    }
}

TEST(HandoffCodeStore, RecognisesTheServicesCodeLinksOnly)
{
    const struct
    {
        const char *name;
        QString link;
        // Codes from the short links come back upper-cased, those from the web pages exactly as
        // decoded, since "rEsEt-1" would be another code in capitals. Handoff and plain join codes
        // obey an alphabet; a shared budget's code may also be shorter, as "ab1" shows.
        std::optional<LinkCode> expected;
    } cases[] = {
            {"handoff, upper-cased", onLinkHost("/h/abcd23"),
             LinkCode {LinkKind::handoff, u"ABCD23"_s}},
            {"trailing slash", onLinkHost("/h/ABCD23/"), LinkCode {LinkKind::handoff, u"ABCD23"_s}},
            {"scheme and host in any case",
             u"HTTPS://"_s + HandoffCodeStore::linkHost().toUpper() + u"/h/ABCD23"_s,
             LinkCode {LinkKind::handoff, u"ABCD23"_s}},
            {"handoff with a hyphen", onLinkHost("/h/ABC-23"), std::nullopt},
            {"path words are case-sensitive", onLinkHost("/H/ABCD23"), std::nullopt},
            {"join, upper-cased", onLinkHost("/join/k7q2xp"),
             LinkCode {LinkKind::join, u"K7Q2XP"_s}},
            {"join with an underscore", onLinkHost("/join/K7_2XP"), std::nullopt},
            {"shared budget, any length", onLinkHost("/join/budget/ab1"),
             LinkCode {LinkKind::sharedBudgetJoin, u"AB1"_s}},
            {"join with another word", onLinkHost("/join/team/AB1"), std::nullopt},
            {"an empty component", onLinkHost("/h//ABCD23"), std::nullopt},
            {"an escaped slash", onLinkHost("/join/AB%2F1"), std::nullopt},
            {"plain http", u"http://"_s + HandoffCodeStore::linkHost() + u"/h/ABCD23"_s,
             std::nullopt},
            {"another host", u"https://example.com/h/ABCD23"_s, std::nullopt},
            {"a user part disguising the host",
             u"https://"_s + HandoffCodeStore::linkHost() + u"@example.com/h/ABCD23"_s,
             std::nullopt},
            {"verify-email in the fragment, '+' escaped", onWebApp("/verify-email#code=ab%2Bc"),
             LinkCode {LinkKind::verifyEmail, u"ab+c"_s}},
            {"a plain '+' in the query is a space", onWebApp("/verify-email?code=ab+c"),
             LinkCode {LinkKind::verifyEmail, u"ab c"_s}},
            {"the fragment wins", onWebApp("/reset-password?code=query#code=fragment"),
             LinkCode {LinkKind::resetPassword, u"fragment"_s}},
            {"reset code exactly as found", onWebApp("/reset-password?x=1&code=rEsEt-1"),
             LinkCode {LinkKind::resetPassword, u"rEsEt-1"_s}},
            {"an empty code", onWebApp("/verify-email?code="), std::nullopt},
            {"no code", onWebApp("/verify-email?token=1"), std::nullopt},
            {"another page", onWebApp("/settings?code=1"), std::nullopt},
            {"short links are not read on the web application's host", onWebApp("/h/ABCD23"),
             std::nullopt},
            {"plain http web page",
             u"http://"_s + HandoffCodeStore::webAppHost() + u"/verify-email?code=1"_s,
             std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The comparison covers kind and code together, so a join link read as a handoff would
        // fail even with the right code.
        EXPECT_EQ(HandoffCodeStore::parseLink(QUrl(testCase.link)), testCase.expected);
    }
}

TEST(HandoffCodeStore, TellsTheWebApplicationsSignInPagesWithOrWithoutACode)
{
    // The page is named although there is no code, where parseLink gives nothing for such a link.
    // A caller can thus tell an incomplete sign-in link from an unrelated one.
    EXPECT_EQ(HandoffCodeStore::webLinkPage(QUrl(onWebApp("/verify-email"))), u"verify-email"_s);
    EXPECT_EQ(HandoffCodeStore::webLinkPage(QUrl(onWebApp("/reset-password/?code=1"))),
              u"reset-password"_s);
    // The last element is wrapped in QString so that all elements of the braced list have one
    // type, whatever the concatenation yields.
    for (const QString &other :
         {onWebApp("/Verify-Email"), onWebApp("/help/verify-email"), onLinkHost("/verify-email"),
          QString(u"http://"_s + HandoffCodeStore::webAppHost() + u"/verify-email"_s)}) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_EQ(HandoffCodeStore::webLinkPage(QUrl(other)), std::nullopt);
    }
}

TEST(HandoffCodeStore, QueryValueTakesTheFirstItemOfTheName)
{
    const struct
    {
        const char *text;
        // The first item with the name decides, even when it has no value: "code&code=later" gives
        // nothing and not "later". Names are decoded before they are compared, so "co%64e" counts
        // as code, and a name that cannot be decoded is passed over. A value that cannot be, such
        // as the lone byte %FF or the cut-off escape %4, gives nothing.
        std::optional<QString> value;
    } cases[] = {
            {"code=a+b%2Bc", u"a b+c"_s},
            {"&&x=1&code=first&code=second", u"first"_s},
            {"co%64e=escaped+name", u"escaped name"_s},
            {"code&code=later", std::nullopt},
            {"code=&code=later", std::nullopt},
            {"%zz=1&code=after+a+bad+name", u"after a bad name"_s},
            {"code=%E2%82%AC", u"€"_s},
            {"code=%FF", std::nullopt},
            {"code=%4", std::nullopt},
            {"x=1", std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.text);
        EXPECT_EQ(HandoffCodeStore::queryValue(u"code", QString::fromUtf8(testCase.text)),
                  testCase.value);
    }
    // A link without any query or fragment arrives as an absent text and is treated like one
    // without the item.
    EXPECT_EQ(HandoffCodeStore::queryValue(u"code", std::nullopt), std::nullopt);
}

TEST(HandoffCodeStore, FindsTheCodeInTypedText)
{
    EXPECT_EQ(HandoffCodeStore::code(u"\n abcd23 \n"), u"ABCD23"_s);
    EXPECT_EQ(HandoffCodeStore::code(QString(u"  "_s + onLinkHost("/h/abcd23") + u"\n"_s)),
              u"ABCD23"_s);
    // ABCD23 would be a valid handoff code by its characters, so it is the kind of the link that
    // rules it out here.
    EXPECT_EQ(HandoffCodeStore::code(onLinkHost("/join/ABCD23")), std::nullopt)
            << "a join link carries no handoff code";
    EXPECT_EQ(HandoffCodeStore::code(u"https://example.com/h/ABCD23"), std::nullopt);
}

class PendingHandoffCodeTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }

    std::optional<qint64> attempts() const
    {
        // Reads the stored number past the store itself. An absent entry and a count of zero stay
        // distinct, and the tests rely on the entry being removed.
        return UserDefaults::standard()->integer(u"pendingHandoffAttempts"_s);
    }

    // Declared before the store, so the scoped preferences are already in force when the store is
    // given the standard defaults, and are still there when it is destroyed.
    TestSupport::ScopedPreferences m_preferences;
    HandoffCodeStore store {UserDefaults::standard()};
};

TEST_F(PendingHandoffCodeTest, TheFifthCountedFailureGivesTheCodeUp)
{
    store.keep(u"ABCD23"_s);
    // Stops one short of the limit, so the checks below see the code still pending with its count
    // at the maximum minus one. The next failure then removes both.
    for (int failure = 1; failure < HandoffCodeStore::maximumFailedAttempts; ++failure)
        store.countFailedAttempt(u"ABCD23"_s);
    EXPECT_EQ(store.pendingCode(), u"ABCD23"_s);
    EXPECT_EQ(attempts(), HandoffCodeStore::maximumFailedAttempts - 1);

    store.countFailedAttempt(u"ABCD23"_s);
    EXPECT_EQ(store.pendingCode(), std::nullopt);
    EXPECT_EQ(attempts(), std::nullopt);
}

TEST_F(PendingHandoffCodeTest, ANewerCodeIsNeverSettledByAnOldOnesOutcome)
{
    store.keep(u"ABCD23"_s);
    store.countFailedAttempt(u"ABCD23"_s);
    // Replaces a code that already has one failure. Were the count carried over, the new code
    // would be given up too early.
    store.keep(u"WXYZ89"_s);
    EXPECT_EQ(attempts(), std::nullopt) << "a kept code starts without failures";

    // Both late outcomes name the replaced code, so neither may touch the pending one: no failure
    // is counted and nothing is forgotten.
    store.countFailedAttempt(u"ABCD23"_s);
    store.forget(u"ABCD23"_s);
    EXPECT_EQ(store.pendingCode(), u"WXYZ89"_s);
    EXPECT_EQ(attempts(), std::nullopt);

    // The same two calls with the current code do take effect, which shows that they were ignored
    // above for their code and not for some other reason.
    store.countFailedAttempt(u"WXYZ89"_s);
    store.forget(u"WXYZ89"_s);
    EXPECT_EQ(store.pendingCode(), std::nullopt);
    EXPECT_EQ(attempts(), std::nullopt) << "forgetting a code forgets its failures";
}

} // namespace
