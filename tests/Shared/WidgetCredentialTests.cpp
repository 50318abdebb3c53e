/*
 * Checks how the widget's credential is written as JSON, read back, and handed over through the
 * keychain, and when the widget shows amounts. The first tests go through WidgetCredential alone:
 * toJson gives an empty optional for a credential it will not write, while decoding throws
 * DecodingError. The keychain tests save through KeychainWidgetCredentials into a MockKeychain,
 * then read back through the class or look at the stored items directly. There, a failure to read
 * shows up only as a missing credential. The last test sets up a UserDefaults domain for each case
 * and asks WidgetSettings for the answer.
 */
#include "Shared/KeychainWidgetCredentials.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetCredential.h"
#include "Shared/WidgetSettings.h"

#include "Platform/BuildInfo.h"
#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/Keychain.h"
#include "Platform/UserDefaults.h"

#include "TestSupport/MockKeychain.h"
#include "TestSupport/ScopedShared.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using testing::_;
using testing::NiceMock;
using testing::Return;
using testing::StrictMock;
using TestSupport::MockKeychain;

// Stands outside the unnamed namespace because GoogleTest finds it through the namespace of its
// argument. The expiry is printed with milliseconds, so that a difference of one millisecond shows
// in a failure.
static void PrintTo(const WidgetCredential &credential, std::ostream *out)
{
    *out << "WidgetCredential(" << credential.token.toStdString() << ", "
         << credential.expiresAt.toString(Qt::ISODateWithMs).toStdString() << ", "
         << credential.baseURL.toString().toStdString() << ')';
}

namespace {

const QString sharedGroup = u"PELFIN.app.pelfin.Pelfin.shared"_s;

// Text that is not an ISO date gives an invalid QDateTime instead of an error, so a mistyped
// literal shows up only in the checks that use it.
QDateTime utc(const QString &isoText)
{
    return QDateTime::fromString(isoText, Qt::ISODateWithMs).toUTC();
}

const WidgetCredential credential {u"widget-token-1"_s, utc(u"2026-03-01T10:20:30.123Z"_s),
                                   QUrl(u"https://api.orvanta.example/"_s)};

// Names the item that KeychainWidgetCredentials stores, so that tests can read or plant it without
// going through the class. Both strings must stay equal to the ones the class uses. With
// std::nullopt it names the same item outside the shared group.
KeychainItem credentialItem(const std::optional<QString> &group)
{
    return {u"app.pelfin.Pelfin.widget"_s, u"widgetCredential"_s, group};
}

// Throws DecodingError both for text that is not JSON and for a record that is refused, so callers
// that expect a refusal must catch it.
WidgetCredential decodedCredential(const QByteArray &json)
{
    return Decoder::parse(json).value<WidgetCredential>();
}

TEST(WidgetCredential, IsWrittenInItsRecordShape)
{
    // The expiry lies one and a half seconds after the start of 2001 in UTC, the zero point of
    // expiresAt, and so must be written as 1.5. Counted from 1970 it would be a far larger number.
    const WidgetCredential halfPastMidnight {u"widget-token-1"_s,
                                             utc(u"2001-01-01T00:00:01.500Z"_s),
                                             QUrl(u"https://api.orvanta.example/v1/"_s)};
    const std::optional<QByteArray> json = halfPastMidnight.toJson();
    ASSERT_TRUE(json);

    const Decoder record = Decoder::parse(*json);
    // Compares the whole list of keys, so an added field fails here as well as a missing one.
    EXPECT_EQ(record.keys(), (QStringList {u"baseURL"_s, u"expiresAt"_s, u"token"_s}));
    EXPECT_EQ(record.decode<QString>("token"), u"widget-token-1"_s);
    EXPECT_EQ(record.decode<double>("expiresAt"), 1.5);
    EXPECT_EQ(record.decode<QString>("baseURL"), u"https://api.orvanta.example/v1/"_s);
}

TEST(WidgetCredential, ReadsRecordsWithEscapedSlashesAndWholeSeconds)
{
    // From the start of 2001 to 1 March 2026 is 9190 days, or 794016000 seconds; 10:20:30 adds
    // 37230, which gives 794053230, and .123 is the milliseconds.
    EXPECT_EQ(decodedCredential(R"({"token":"widget-token-1","expiresAt":794053230.123,)"
                                R"("baseURL":"https:\/\/api.orvanta.example\/"})"),
              credential);
    // A whole, negative number is valid too: 31622400 seconds are 366 days, the length of the leap
    // year 2000, so the expiry falls on its first day.
    EXPECT_EQ(decodedCredential(
                      R"({"token":"t","expiresAt":-31622400,"baseURL":"https://a.example/"})")
                      .expiresAt,
              utc(u"2000-01-01T00:00:00Z"_s));
}

TEST(WidgetCredential, KeepsItsExpiryToTheMillisecond)
{
    // Most thousandths have no exact double, so a reader that cut off the fraction instead of
    // rounding could come back a millisecond out. The moments lie before, at and after the start
    // of 2001, so negative, zero and positive numbers are all tried.
    for (const QString &moment : {u"2026-03-01T10:20:30.123Z"_s, u"2026-03-01T10:20:30.999Z"_s,
                                  u"1999-12-31T23:59:59.001Z"_s, u"2001-01-01T00:00:00.000Z"_s,
                                  u"2400-02-29T12:00:00.007Z"_s}) {
        SCOPED_TRACE(moment.toStdString());
        WidgetCredential original = credential;
        original.expiresAt = utc(moment);
        const std::optional<QByteArray> json = original.toJson();
        ASSERT_TRUE(json);
        EXPECT_EQ(decodedCredential(*json).expiresAt.toMSecsSinceEpoch(),
                  original.expiresAt.toMSecsSinceEpoch());
    }
}

// Whatever base URL a credential is saved with, it reads back as that URL: a credential that came
// back as another would send the widget token elsewhere.
TEST(WidgetCredential, ReadsBackWithTheBaseURLItWasSavedWith)
{
    // Several entries would change if the URL were decoded or tidied on the way: %2F would become
    // a path separator, %23 would start a fragment, and %26 would split the query.
    for (const QString &baseURL : {
                 u"https://api.orvanta.example/"_s,
                 u"https://api.orvanta.example:8443/v1/"_s,
                 u"https://API.Orvanta.example/"_s,
                 u"https://api.orvanta.example/a%2Fb/%23/c%20d/"_s,
                 u"https://api.orvanta.example/a b/"_s,
                 u"https://api.orvanta.example/?region=eu&next=%26%3D"_s,
                 u"https://bücher.example/"_s,
                 u"https://user@api.orvanta.example/"_s,
                 u"http://127.0.0.1:8000/"_s,
                 u"http://[::1]:8000/"_s,
         }) {
        SCOPED_TRACE(baseURL.toStdString());
        WidgetCredential saved = credential;
        // Parsed before the comparison, so what QUrl itself changes, such as a host in capitals or
        // a plain space, is already in the saved value and does not count as a difference.
        saved.baseURL = QUrl(baseURL);
        const std::optional<QByteArray> json = saved.toJson();
        ASSERT_TRUE(json);
        const WidgetCredential readBack = decodedCredential(*json);
        EXPECT_EQ(readBack, saved);
        // Compares the bytes, which also catches a change in the spelling of the URL that builds
        // up with repeated saving.
        EXPECT_EQ(readBack.toJson(), json) << "saved again, it is the same record";
    }
}

TEST(WidgetCredential, RefusesAnythingButItsOwnShape)
{
    using Kind = DecodingError::Kind;
    // The kind tells the causes apart: an absent key, a null, a value of the wrong JSON type, and
    // a value of the right type that cannot be used. The expiry 1e300 is of the last sort, being a
    // number that no date can hold.
    const struct
    {
        const char *name;
        QByteArray json;
        Kind kind;
    } cases[] = {
            {"not JSON", "widget-token-1", Kind::dataCorrupted},
            {"no token", R"({"expiresAt":1,"baseURL":"https://a.example/"})", Kind::keyNotFound},
            {"null token", R"({"token":null,"expiresAt":1,"baseURL":"https://a.example/"})",
             Kind::valueNotFound},
            {"expiry as text", R"({"token":"t","expiresAt":"1","baseURL":"https://a.example/"})",
             Kind::typeMismatch},
            {"expiry beyond any date",
             R"({"token":"t","expiresAt":1e300,"baseURL":"https://a.example/"})",
             Kind::dataCorrupted},
            {"no base URL", R"({"token":"t","expiresAt":1})", Kind::keyNotFound},
            {"base URL as a number", R"({"token":"t","expiresAt":1,"baseURL":5})",
             Kind::typeMismatch},
            {"base URL that is not a URL",
             R"({"token":"t","expiresAt":1,"baseURL":"https://a example/"})", Kind::dataCorrupted},
            {"relative base URL", R"({"token":"t","expiresAt":1,"baseURL":"/api/"})",
             Kind::dataCorrupted},
            {"empty base URL", R"({"token":"t","expiresAt":1,"baseURL":""})", Kind::dataCorrupted},
            // Saved, it would read back as another credential.
            {"base URL with a '#' in its fragment",
             R"({"token":"t","expiresAt":1,"baseURL":"https://api.orvanta.example/#a#b"})",
             Kind::dataCorrupted},
            {"base URL with a fragment",
             R"({"token":"t","expiresAt":1,"baseURL":"https://api.orvanta.example/#a"})",
             Kind::dataCorrupted},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        try {
            decodedCredential(testCase.json);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "decoded";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), testCase.kind) << error.what();
        }
    }
}

TEST(WidgetCredential, IsNotWrittenWhenItCouldNotBeReadBack)
{
    // An invalid date has no number of seconds to write. Here the refusal is an empty optional,
    // not the exception that reading throws.
    WidgetCredential noExpiry = credential;
    noExpiry.expiresAt = QDateTime();
    WidgetCredential relativeURL = credential;
    relativeURL.baseURL = QUrl(u"/api/"_s);
    WidgetCredential withFragment = credential;
    withFragment.baseURL = QUrl(u"https://api.orvanta.example/#a#b"_s);

    EXPECT_EQ(noExpiry.toJson(), std::nullopt);
    EXPECT_EQ(relativeURL.toJson(), std::nullopt);
    EXPECT_EQ(withFragment.toJson(), std::nullopt);
}

// The widget host sends the token wherever the base URL points: only a URL it may go to is kept.
TEST(WidgetCredential, KeepsOnlyABaseURLTheTokenMayGoTo)
{
    // Compared word for word with what baseURLRefusal returns, so a change of wording there has to
    // be made here too.
    const auto https = u"Not an https URL with a host."_s;
    const auto httpsOrHere = u"Not an https URL with a host, nor http to this computer."_s;
    const struct
    {
        // Pasted unescaped into a JSON string below, so it must not contain a quote or a
        // backslash.
        const char *url;
        // What a release build and a development build say; none where they keep the URL.
        std::optional<QString> inRelease;
        std::optional<QString> inDevelopment;
    } cases[] = {
            {"https://api.orvanta.example/v1/", {}, {}},
            {"https://127.0.0.1:8443/", {}, {}},
            {"http://127.0.0.1:8000/", https, {}},
            {"http://127.1.2.3/", https, {}},
            {"http://[::1]:8000/", https, {}},
            {"http://LocalHost:8000/", https, {}},
            {"http://other-host/", https, httpsOrHere},
            {"http://api.orvanta.example/", https, httpsOrHere},
            {"http://192.168.1.5/", https, httpsOrHere},
            {"file:///etc/passwd", https, httpsOrHere},
            {"file://localhost/etc/passwd", https, httpsOrHere},
            {"https:/x", https, httpsOrHere},
            {"https:x", https, httpsOrHere},
            {"ftp://api.orvanta.example/", https, httpsOrHere},
            {"javascript:alert(1)", https, httpsOrHere},
            {"/api/", u"Invalid absolute URL string."_s, u"Invalid absolute URL string."_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.url);
        // Strict mode makes a malformed URL invalid instead of repairing it, so the URL under test
        // is the one in the table.
        const QUrl url(QString::fromUtf8(testCase.url), QUrl::StrictMode);
        // The build kind is passed in, so both sets of rules are checked whichever build runs the
        // test.
        EXPECT_EQ(WidgetCredential::baseURLRefusal(url, true), testCase.inRelease);
        EXPECT_EQ(WidgetCredential::baseURLRefusal(url, false), testCase.inDevelopment);

        // This build's record: a refused URL is neither written nor read back, and says why.
        const std::optional<QString> refusal
                = BuildInfo::isReleaseBuild ? testCase.inRelease : testCase.inDevelopment;
        WidgetCredential withURL = credential;
        withURL.baseURL = url;
        EXPECT_EQ(withURL.toJson().has_value(), !refusal);
        const QByteArray record
                = R"({"token":"t","expiresAt":1,"baseURL":")" + QByteArray(testCase.url) + R"("})";
        // Either way out checks the expectation. A record that decodes must have had no refusal in
        // the table; one that throws must name baseURL and give the table's message, which cannot
        // match an empty refusal.
        try {
            EXPECT_EQ(decodedCredential(record).baseURL, url);
            EXPECT_FALSE(refusal) << "kept";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
            EXPECT_EQ(error.pathText(), u"baseURL"_s);
            EXPECT_EQ(std::optional(error.debugDescription()), refusal);
        }
    }
}

// GoogleTest builds a new fixture for each test, so each starts with its own mock keychain. The
// keychain is declared before the credentials because they are constructed from it. NiceMock keeps
// calls without an expectation from printing warnings.
class KeychainWidgetCredentialsTest : public testing::Test
{
protected:
    const std::shared_ptr<NiceMock<MockKeychain>> keychain
            = std::make_shared<NiceMock<MockKeychain>>();
    KeychainWidgetCredentials credentials {keychain, sharedGroup};
};

TEST_F(KeychainWidgetCredentialsTest, HandsTheCredentialOverInTheSharedGroup)
{
    credentials.save(credential);

    EXPECT_EQ(credentials.load(), credential);
    EXPECT_EQ(keychain->items().read(credentialItem(sharedGroup)).value(), credential.toJson());
    // The item must not also be stored without the group, where a reader that asks for the group
    // would not be looking.
    EXPECT_EQ(keychain->items().read(credentialItem(std::nullopt)).outcome(),
              KeychainReadResult::Outcome::NotFound);
    // A second object shares only the keychain and the group with the first, so this load cannot
    // be answered from anything the first one kept in memory.
    EXPECT_EQ(KeychainWidgetCredentials(keychain, sharedGroup).load(), credential)
            << "what the other deliverable reads";
}

TEST_F(KeychainWidgetCredentialsTest, ASaveReplacesTheCredential)
{
    WidgetCredential renewed = credential;
    renewed.token = u"widget-token-2"_s;
    renewed.expiresAt = credential.expiresAt.addDays(30);

    // The two saves differ in token and expiry, so the load shows that the second record took the
    // place of the first whole.
    credentials.save(credential);
    credentials.save(renewed);

    EXPECT_EQ(credentials.load(), renewed);
}

TEST_F(KeychainWidgetCredentialsTest, ARefusedSaveLeavesNoCredential)
{
    credentials.save(credential);
    WidgetCredential otherUser = credential;
    otherUser.token = u"widget-token-2"_s;
    // Set after the first save, which would otherwise use up the one refusal. The next write
    // fails, and the token stored before it must be gone as well: it may belong to the previous
    // user.
    EXPECT_CALL(*keychain, write(_, _)).WillOnce(Return(false));

    credentials.save(otherUser);

    EXPECT_EQ(credentials.load(), std::nullopt);
}

TEST_F(KeychainWidgetCredentialsTest, AnInvalidCredentialKeepsTheStoredOne)
{
    credentials.save(credential);
    WidgetCredential invalid = credential;
    // Unlike a write that the keychain refuses, a credential that cannot be turned into a record
    // leaves the stored one alone, so widget-token-1 is still there afterwards.
    invalid.baseURL = QUrl();

    credentials.save(invalid);

    EXPECT_EQ(credentials.load(), credential);
}

TEST_F(KeychainWidgetCredentialsTest, RemovesTheCredential)
{
    credentials.save(credential);

    credentials.remove();

    EXPECT_EQ(credentials.load(), std::nullopt);
}

TEST_F(KeychainWidgetCredentialsTest, WhatCannotBeReadIsNoCredential)
{
    // Planted directly in the mock's items, because save would not write a record with such a base
    // URL.
    ASSERT_TRUE(keychain->items().write(credentialItem(sharedGroup),
                                        R"({"token":"t","expiresAt":1,"baseURL":"no url"})"));
    EXPECT_EQ(credentials.load(), std::nullopt) << "undecodable item";

    credentials.save(credential);
    // A valid credential is stored by now, so an empty result can come only from the failed read
    // and not from a missing item.
    EXPECT_CALL(*keychain, read(_))
            .WillOnce(Return(KeychainReadResult::failed(u"The collection is locked."_s)));
    EXPECT_EQ(credentials.load(), std::nullopt) << "refused read";
}

TEST(KeychainWidgetCredentials, WithoutASharedGroupNeverTouchesTheKeychain)
{
    // An empty group must count as no group, and is tried separately because an optional that
    // holds an empty string still has a value.
    for (const std::optional<QString> &group :
         {std::optional<QString>(), std::optional(QString())}) {
        SCOPED_TRACE(group ? "empty group" : "no group");
        // StrictMock turns a call without an expectation into a failure, and none is set, so a
        // single read, write or removal would fail the test.
        const auto keychain = std::make_shared<StrictMock<MockKeychain>>();
        KeychainWidgetCredentials credentials(keychain, group);

        credentials.save(credential);
        EXPECT_EQ(credentials.load(), std::nullopt);
        credentials.remove();
    }
}

TEST(KeychainWidgetCredentials, UsesTheSharedKeychainAndGroupByDefault)
{
    const auto keychain = std::make_shared<NiceMock<MockKeychain>>();
    {
        const TestSupport::ScopedShared<Keychain> installed(keychain);
        // Built without arguments while the mock is installed as the shared Keychain, so the
        // object has to find both the keychain and the group by itself.
        KeychainWidgetCredentials().save(credential);
    }

    const std::optional<QString> group = SharedIdentifiers::sharedKeychainGroup();
    // Without a group nothing would be saved or loaded, and the check below would fail without
    // showing why.
    ASSERT_TRUE(group);
    EXPECT_EQ(KeychainWidgetCredentials(keychain, group).load(), credential);
}

TEST(WidgetSettings, AmountsShowAsChosenElseUnlessTheAppIsLocked)
{
    // The user's own choice wins, even while the lock is on; without one, amounts show unless the
    // lock is on. The text "yes" is not taken as a choice: QVariant would convert it to true, but
    // the expected answer is false, which comes from the lock.
    const struct
    {
        const char *name;
        QVariant showsAmounts;
        QVariant appLockEnabled;
        bool expected;
    } cases[] = {
            {"nothing set", {}, {}, true},
            {"lock off", {}, false, true},
            {"lock on", {}, true, false},
            {"shown while locked", true, true, true},
            {"hidden while unlocked", false, false, false},
            {"hidden, no lock set", false, {}, false},
            {"a choice that is not a bool", u"yes"_s, true, false},
    };
    // Numbers the domains widget-settings-1, widget-settings-2 and so on, so that a value set for
    // one case is not seen by the next.
    int domains = 0;
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const std::unique_ptr<UserDefaults> defaults
                = UserDefaults::open(u"widget-settings-"_s + QString::number(++domains));
        ASSERT_NE(defaults, nullptr);
        // An invalid QVariant stands for a setting that was never made, so the key is left out
        // rather than written with an empty value.
        if (testCase.showsAmounts.isValid()) {
            ASSERT_TRUE(defaults->set(WidgetSettings::showsAmountsKey, testCase.showsAmounts));
        }
        if (testCase.appLockEnabled.isValid()) {
            ASSERT_TRUE(defaults->set(WidgetSettings::appLockEnabledKey, testCase.appLockEnabled));
        }

        EXPECT_EQ(WidgetSettings::showsAmounts(*defaults), testCase.expected);
    }
}

} // namespace
