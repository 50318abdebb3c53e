/*
 * Tests both ends of a web sign-in: the random state made for an attempt, and the reading of the
 * callback link that has to bring the same state back. Reading a link gives a code, a failure with
 * a sentence for the user, or a cancellation. The sentences depend on the stored language, which
 * is why most tests here run on the language fixture. The tables compare whole outcomes, so a
 * right kind with a wrong sentence fails too.
 */
#include "Services/WebAppleSignIn.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

// GoogleTest finds this by argument-dependent lookup, so it stands beside the outcome type and
// outside the unnamed namespace. Without it a failed comparison would not show the kind and the
// text in readable form.
void PrintTo(const WebAppleSignInOutcome &outcome, std::ostream *out)
{
    // The number of the kind is the index, so the names must follow the order of the enum's
    // values, and a new kind needs a name here.
    static constexpr const char *kinds[] = {"code", "failed", "cancelled"};
    *out << kinds[int(outcome.kind())] << '(' << outcome.text().toStdString() << ')';
}

namespace {

const QString generic = u"That did not complete. Please try again."_s;
const QString accountExists = u"An account already exists for that email address. Sign in with "
                              "your email and password instead."_s;
const QString emailWithheld
        = u"Apple did not share an email address with us, so we could not open your account. If "
          "you just deleted an account, wait a few seconds and try again. If it keeps happening, "
          "open your Apple ID settings on an Apple device or on the web, stop using Sign in with "
          "Apple for Orvanta, then sign in again."_s;
const QString noAccount = u"There's no Orvanta account for this Apple ID. Sign up first."_s;

// Has the shape of a real state: 32 characters from the URL-safe alphabet, so it needs no escaping
// in a link. It must contain capitals, or the row that lowers its case would compare it with
// itself.
const QString state = u"Ab3-_xYz0123456789abcdefghijklMN"_s;

using WebAppleSignInTest = LanguageTest;

TEST_F(WebAppleSignInTest, StatesAreUrlSafeAndEveryCharacterIsEquallyLikely)
{
    // The alphabet has 26 + 26 + 10 + 2 = 64 characters, which is 6 bits each, and 32 of them make
    // the 192 bits named below.
    const QRegularExpression shape(u"^[A-Za-z0-9_-]{32}$"_s);
    QSet<QString> states;
    QHash<QChar, int> counts;
    constexpr int drawn = 2000;
    for (int index = 0; index < drawn; ++index) {
        const QString made = makeWebSignInState();
        ASSERT_TRUE(shape.match(made).hasMatch()) << made.toStdString();
        states.insert(made);
        for (const QChar c : made)
            ++counts[c];
    }
    EXPECT_EQ(states.size(), drawn) << "192 random bits never repeat";
    // 64,000 characters: about 1,000 of each. A mapping that favoured some characters (a
    // remainder by 62, a lost bit) would leave some far outside this band.
    ASSERT_EQ(counts.size(), 64);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // With 1,000 expected, the standard deviation is about 31, so a band of 200 to either side
        // is more than six of them wide and a fair generator practically never leaves it.
        EXPECT_GT(it.value(), 800) << QString(it.key()).toStdString();
        EXPECT_LT(it.value(), 1200) << QString(it.key()).toStdString();
    }
}

// The rows also fix the order of the checks. The state is compared before the error or the code is
// read: error=cancelled with the state "other" gives the generic failure, while the same error
// with the right state gives a silent cancellation. After that the error goes before the code.
TEST_F(WebAppleSignInTest, CallbackLinksAreReadForTheAttemptThatSentTheState)
{
    struct Case
    {
        const char *name;
        std::optional<QString> link;
        // Refused when empty, even if the link's state is empty as well. The two would compare as
        // equal, and a link could then pass with no attempt under way.
        QString expectedState;
        WebAppleSignInOutcome outcome;
    };
    const QString code = u"c.0ne-time"_s;
    // A single arg call fills the lowest marker only, so in the row with percent escapes %1
    // becomes the state while %2B and %20 stay in the link. The parser then decodes a%2Bb%20c to
    // "a+b c". The scheme may come in any letter case, but the host and the state are compared
    // letter by letter.
    const Case cases[] = {
            {"no link: the session ended without one", std::nullopt, state,
             WebAppleSignInOutcome::cancelled()},
            {"the code of this attempt",
             u"lumbry://apple-sign-in?state=%1&code=%2"_s.arg(state, code), state,
             WebAppleSignInOutcome::code(code)},
            {"the scheme in any letter case",
             u"LUMBRY://apple-sign-in?code=%2&state=%1"_s.arg(state, code), state,
             WebAppleSignInOutcome::code(code)},
            {"percent escapes decoded",
             u"lumbry://apple-sign-in?state=%1&code=a%2Bb%20c"_s.arg(state), state,
             WebAppleSignInOutcome::code(u"a+b c"_s)},
            {"a capital in the host", u"lumbry://Apple-sign-in?state=%1&code=x"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"another host", u"lumbry://bank-connected?state=%1&code=x"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"no host", u"lumbry:apple-sign-in?state=%1&code=x"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"another scheme", u"https://apple-sign-in?state=%1&code=x"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"not a link", u"apple-sign-in?state=%1&code=x"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"a malformed escape", u"lumbry://apple-sign-in?state=%1&code=%zz"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"no query", u"lumbry://apple-sign-in"_s, state,
             WebAppleSignInOutcome::failed(generic)},
            {"another attempt's state", u"lumbry://apple-sign-in?state=other&code=x"_s, state,
             WebAppleSignInOutcome::failed(generic)},
            {"the state in another letter case",
             u"lumbry://apple-sign-in?state=%1&code=x"_s.arg(state.toLower()), state,
             WebAppleSignInOutcome::failed(generic)},
            {"no state", u"lumbry://apple-sign-in?code=x"_s, state,
             WebAppleSignInOutcome::failed(generic)},
            {"no state, with an error", u"lumbry://apple-sign-in?error=no_account"_s, state,
             WebAppleSignInOutcome::failed(generic)},
            {"another state, with an error",
             u"lumbry://apple-sign-in?state=other&error=cancelled"_s, state,
             WebAppleSignInOutcome::failed(generic)},
            {"only the first state counts",
             u"lumbry://apple-sign-in?state=other&state=%1&code=x"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"a later state is not read",
             u"lumbry://apple-sign-in?state=%1&state=other&code=x"_s.arg(state), state,
             WebAppleSignInOutcome::code(u"x"_s)},
            {"an empty expected state refuses everything",
             u"lumbry://apple-sign-in?state=&code=x"_s, QString(),
             WebAppleSignInOutcome::failed(generic)},
            {"an error wins over a code",
             u"lumbry://apple-sign-in?state=%1&code=x&error=no_account"_s.arg(state), state,
             WebAppleSignInOutcome::failed(noAccount)},
            {"a cancelled error is silent",
             u"lumbry://apple-sign-in?state=%1&error=cancelled"_s.arg(state), state,
             WebAppleSignInOutcome::cancelled()},
            {"an unknown error", u"lumbry://apple-sign-in?state=%1&error=Cancelled"_s.arg(state),
             state, WebAppleSignInOutcome::failed(generic)},
            {"an empty code", u"lumbry://apple-sign-in?state=%1&code="_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"a code without a value", u"lumbry://apple-sign-in?state=%1&code"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
            {"neither code nor error", u"lumbry://apple-sign-in?state=%1"_s.arg(state), state,
             WebAppleSignInOutcome::failed(generic)},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(parseWebAppleSignInCallback(row.link, row.expectedState), row.outcome);
    }
}

TEST_F(WebAppleSignInTest, EachErrorOfThePageHasItsOutcome)
{
    struct Case
    {
        QString rawValue;
        // Empty for a text that is not one of the known values. Letter case counts, so No_Account
        // is unknown although no_account is known.
        std::optional<WebAppleSignInErrorCode> code;
        WebAppleSignInOutcome outcome;
    };
    // The known value "failed" and the unknown texts end in the same sentence, so only the code
    // column tells them apart.
    const Case cases[] = {
            {u"password_account"_s, WebAppleSignInErrorCode::passwordAccount,
             WebAppleSignInOutcome::failed(accountExists)},
            {u"email_withheld"_s, WebAppleSignInErrorCode::emailWithheld,
             WebAppleSignInOutcome::failed(emailWithheld)},
            {u"no_account"_s, WebAppleSignInErrorCode::noAccount,
             WebAppleSignInOutcome::failed(noAccount)},
            {u"cancelled"_s, WebAppleSignInErrorCode::cancelled,
             WebAppleSignInOutcome::cancelled()},
            {u"failed"_s, WebAppleSignInErrorCode::failed, WebAppleSignInOutcome::failed(generic)},
            {u"No_Account"_s, std::nullopt, WebAppleSignInOutcome::failed(generic)},
            {u""_s, std::nullopt, WebAppleSignInOutcome::failed(generic)},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.rawValue.toStdString());
        EXPECT_EQ(WebAppleSignInErrorCode::fromRawValue(row.rawValue), row.code);
        // The empty raw value makes a link that ends in "error=". It still has to come out as a
        // failure, not as a cancellation.
        const auto link = u"lumbry://apple-sign-in?state=%1&error=%2"_s.arg(state, row.rawValue);
        EXPECT_EQ(parseWebAppleSignInCallback(link, state), row.outcome);
    }
}

TEST_F(WebAppleSignInTest, SentencesFollowTheLanguageChosenWhenTheyAreNeeded)
{
    // The same link is read under both languages, so a difference in the outcome can come only
    // from the stored choice.
    const auto link = u"lumbry://apple-sign-in?state=%1&error=no_account"_s.arg(state);
    storeChoice(u"es"_s);
    EXPECT_EQ(
            parseWebAppleSignInCallback(link, state),
            WebAppleSignInOutcome::failed(
                    u"No hay ninguna cuenta de Orvanta para este ID de Apple. Regístrate primero."_s));
    EXPECT_EQ(webSignInCodeTooOldMessage(),
              u"El inicio de sesión tardó demasiado. Vuelve a intentarlo."_s);

    // Going back to English shows that a sentence is not kept from its first use.
    storeChoice(u"en"_s);
    EXPECT_EQ(parseWebAppleSignInCallback(link, state), WebAppleSignInOutcome::failed(noAccount));
    EXPECT_EQ(webSignInCodeTooOldMessage(), u"That sign-in took too long. Please try again."_s);
}

TEST(WebAppleSignInQueryValue, GivesTheFirstItemOfTheNameAndNothingWithoutAValue)
{
    using Item = LinkComponents::QueryItem;
    struct Case
    {
        const char *name;
        QList<Item> items;
        // Empty and "" are different results: the first means no item or an item without a value,
        // the second an item whose value has no characters. The callback table above has both
        // forms, "&code" and "&code=", and both end as failures there.
        std::optional<QString> value;
    };
    // Names must match as a whole and in letter case, so neither "codes" nor "Code" answers for
    // "code". The search stops at the first match even if that item has no value.
    const Case cases[] = {
            {"no items", {}, std::nullopt},
            {"other names only", {{u"codes"_s, u"1"_s}, {u"Code"_s, u"2"_s}}, std::nullopt},
            {"the first of two", {{u"code"_s, u"1"_s}, {u"code"_s, u"2"_s}}, u"1"_s},
            {"an empty value", {{u"code"_s, u""_s}, {u"code"_s, u"2"_s}}, u""_s},
            {"a first item without a value hides the next",
             {{u"code"_s, std::nullopt}, {u"code"_s, u"2"_s}},
             std::nullopt},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(queryValue(u"code", row.items), row.value);
    }
}

} // namespace
