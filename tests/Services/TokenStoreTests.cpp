#include "Services/TokenStore.h"
#include "TestSupport/QtPrinters.h"

#include "Platform/BuildInfo.h"
#include "Platform/Keychain.h"
#include "Platform/UserDefaults.h"

#include "TestSupport/MockKeychain.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/WarningCapture.h"

#include <QThread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;
using testing::_;
using testing::NiceMock;
using testing::Return;
using TestSupport::itemNamed;
using TestSupport::MockKeychain;

namespace {

using Key = TokenStore::Key;

KeychainItem sessionItem(const QString &account)
{
    const QString service = QString::fromUtf8(BuildInfo::bundleIdentifier.data(),
                                              qsizetype(BuildInfo::bundleIdentifier.size()))
            + u".session"_s;
    return {service, account, std::nullopt};
}

// A "launch" is a new store over the keychain and preferences of the test.
class TokenStoreTest : public testing::Test
{
protected:
    void SetUp() override { startOver(); }

    // A new keychain and new preferences, for each case of a table.
    void startOver()
    {
        static int domains = 0;
        keychain = std::make_shared<NiceMock<MockKeychain>>();
        keychain->allowAnyCall();
        defaults = UserDefaults::open(u"tokenstore-test-"_s + QString::number(++domains));
        ASSERT_NE(defaults, nullptr);
    }

    std::shared_ptr<TokenStore> launch()
    {
        const std::shared_ptr<TokenStore> store = TokenStore::create(keychain, defaults.get());
        TestSupport::runTask(store->load());
        return store;
    }

    // Checks the expectations so far and starts afresh.
    void checkKeychainCalls()
    {
        testing::Mock::VerifyAndClearExpectations(keychain.get());
        keychain->allowAnyCall();
    }

    // What the keychain itself holds, as text.
    std::optional<QString> stored(const QString &account)
    {
        return keychain->items().read(sessionItem(account)).text();
    }

    void storeInKeychain(const QString &account, const QByteArray &value)
    {
        ASSERT_TRUE(keychain->items().write(sessionItem(account), value));
    }

    std::shared_ptr<NiceMock<MockKeychain>> keychain;
    std::unique_ptr<UserDefaults> defaults;
};

TEST_F(TokenStoreTest, LoadsTheStoredTokensOffTheMainThread)
{
    storeInKeychain(u"accessToken"_s, "access-1");
    storeInKeychain(u"refreshToken"_s, "refresh-1");
    storeInKeychain(u"mfaDeviceToken"_s, "device-1");
    QThread *const mainThread = QThread::currentThread();
    EXPECT_CALL(*keychain, read(_)).Times(3).WillRepeatedly([&](const KeychainItem &item) {
        EXPECT_NE(QThread::currentThread(), mainThread) << item.account.toStdString();
        return keychain->items().read(item);
    });

    const std::shared_ptr<TokenStore> store = TokenStore::create(keychain, defaults.get());
    EXPECT_FALSE(store->hasStoredAccessToken());
    TestSupport::runTask(store->load());

    EXPECT_TRUE(store->hasStoredAccessToken());
    EXPECT_EQ(store->accessToken(), u"access-1"_s);
    EXPECT_EQ(store->refreshToken(), u"refresh-1"_s);
    EXPECT_EQ(store->mfaDeviceToken(), u"device-1"_s);

    // Only the first load reads.
    TestSupport::runTask(store->load());
}

TEST_F(TokenStoreTest, AnItemThatCannotBeReadCountsAsAbsent)
{
    storeInKeychain(u"accessToken"_s, "access-1");
    storeInKeychain(u"refreshToken"_s, "refresh-\xff");
    EXPECT_CALL(*keychain, read(itemNamed(u"accessToken"_s)))
            .WillOnce(Return(KeychainReadResult::failed(u"The collection is locked."_s)));

    const std::shared_ptr<TokenStore> store = launch();

    EXPECT_FALSE(store->hasStoredAccessToken());
    EXPECT_EQ(store->accessToken(), std::nullopt);
    EXPECT_EQ(store->refreshToken(), std::nullopt) << "bytes that are not UTF-8";
}

// The access token goes out in a header line; the other two go out inside JSON bodies.
TEST_F(TokenStoreTest, AnAccessTokenThatWouldBreakItsHeaderLineCountsAsAbsent)
{
    const struct
    {
        const char *name;
        QByteArray stored;
        bool kept;
    } cases[] = {
            {"a token of the service", "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl", true},
            {"letters past ASCII", "caf\xc3\xa9-token", true},
            {"a header of its own after it", "access-1\r\nX-Forwarded-For: 10.0.0.1", false},
            {"a line feed", "access-1\n", false},
            {"a carriage return", "\raccess-1", false},
            {"a NUL", QByteArray("access\0-1", 9), false},
            {"a tab", "access\t1", false},
            {"a DEL", "access\x7f", false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        startOver();
        storeInKeychain(u"accessToken"_s, testCase.stored);
        storeInKeychain(u"refreshToken"_s, testCase.stored);
        storeInKeychain(u"mfaDeviceToken"_s, testCase.stored);
        TestSupport::WarningCapture warnings;

        const std::shared_ptr<TokenStore> store = launch();

        const std::optional<QString> text = QString::fromUtf8(testCase.stored);
        EXPECT_EQ(store->accessToken(), testCase.kept ? text : std::nullopt);
        EXPECT_EQ(store->hasStoredAccessToken(), testCase.kept);
        EXPECT_EQ(store->refreshToken(), text);
        EXPECT_EQ(store->mfaDeviceToken(), text);
        const std::string logged = warnings.all();
        EXPECT_EQ(logged.find("holds a control character") != std::string::npos, !testCase.kept)
                << logged;
        EXPECT_EQ(logged.find("access-1"), std::string::npos) << "the value is never logged";
        EXPECT_EQ(stored(u"accessToken"_s), text) << "the item is left for a sign-in to replace";
    }
}

TEST_F(TokenStoreTest, SignOutRemovesTheSessionAndKeepsTheRememberedDevice)
{
    const std::shared_ptr<TokenStore> store = launch();
    store->store(u"device-1"_s, Key::mfaDeviceToken);
    store->storeSession(u"access-1"_s, u"refresh-1"_s);

    store->clearForSignOut();

    EXPECT_FALSE(store->hasStoredAccessToken());
    EXPECT_EQ(store->refreshToken(), std::nullopt);
    EXPECT_EQ(store->mfaDeviceToken(), u"device-1"_s);
    EXPECT_EQ(stored(u"accessToken"_s), std::nullopt);
    EXPECT_EQ(stored(u"refreshToken"_s), std::nullopt);
    EXPECT_EQ(launch()->mfaDeviceToken(), u"device-1"_s);
}

TEST_F(TokenStoreTest, ReplacesTheAccessTokenOnlyWhileTheExchangedRefreshTokenIsStored)
{
    const struct
    {
        const char *name;
        bool signedIn;
        QString exchangedRefreshToken;
        bool replaced;
        std::optional<QString> accessToken;
    } cases[] = {
            {"same session", true, u"refresh-1"_s, true, u"access-2"_s},
            {"the session was replaced", true, u"refresh-0"_s, false, u"access-1"_s},
            {"refresh token differs in case", true, u"REFRESH-1"_s, false, u"access-1"_s},
            {"signed out meanwhile", false, u"refresh-1"_s, false, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        startOver();
        const std::shared_ptr<TokenStore> store = launch();
        if (testCase.signedIn)
            store->storeSession(u"access-1"_s, u"refresh-1"_s);

        const std::lock_guard guard(store->lock());
        EXPECT_EQ(store->replaceAccessToken(u"access-2"_s, testCase.exchangedRefreshToken),
                  testCase.replaced);
        EXPECT_EQ(store->accessToken(), testCase.accessToken);
        EXPECT_EQ(stored(u"accessToken"_s), testCase.accessToken);
        EXPECT_EQ(store->refreshToken(),
                  testCase.signedIn ? std::optional(u"refresh-1"_s) : std::nullopt);
    }
}

TEST_F(TokenStoreTest, ClearsTheSessionOnlyForTheAccessTokenThatFailed)
{
    const struct
    {
        const char *name;
        std::optional<QString> failedAccessToken;
        bool cleared;
    } cases[] = {
            {"the stored token", u"access-1"_s, true},
            {"an older token", u"access-0"_s, false},
            {"no token", std::nullopt, false},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        startOver();
        const std::shared_ptr<TokenStore> store = launch();
        store->storeSession(u"access-1"_s, u"refresh-1"_s);
        store->store(u"device-1"_s, Key::mfaDeviceToken);

        const std::lock_guard guard(store->lock());
        EXPECT_EQ(store->clearTokens(testCase.failedAccessToken), testCase.cleared);
        EXPECT_EQ(store->hasStoredAccessToken(), !testCase.cleared);
        EXPECT_EQ(stored(u"accessToken"_s).has_value(), !testCase.cleared);
        EXPECT_EQ(stored(u"refreshToken"_s).has_value(), !testCase.cleared);
        EXPECT_EQ(store->mfaDeviceToken(), u"device-1"_s);
    }
}

TEST_F(TokenStoreTest, ClearingRemovesTheRefreshTokenEvenWhenTheAccessTokenStays)
{
    const std::shared_ptr<TokenStore> store = launch();
    store->storeSession(u"access-1"_s, u"refresh-1"_s);
    EXPECT_CALL(*keychain, remove(itemNamed(u"accessToken"_s))).WillOnce(Return(false));

    const std::lock_guard guard(store->lock());
    EXPECT_TRUE(store->clearTokens(u"access-1"_s));

    EXPECT_FALSE(store->hasStoredAccessToken());
    EXPECT_EQ(store->refreshToken(), std::nullopt);
    EXPECT_EQ(stored(u"accessToken"_s), u"access-1"_s);
    EXPECT_EQ(stored(u"refreshToken"_s), std::nullopt);
}

TEST_F(TokenStoreTest, ARefusedRemovalAtSignOutDoesNotSignTheUserBackIn)
{
    launch()->store(u"device-1"_s, Key::mfaDeviceToken);
    {
        const std::shared_ptr<TokenStore> store = launch();
        store->storeSession(u"access-1"_s, u"refresh-1"_s);
        EXPECT_CALL(*keychain, remove(itemNamed(u"accessToken"_s))).WillOnce(Return(false));
        store->clearForSignOut();
        EXPECT_FALSE(store->hasStoredAccessToken());
    }
    ASSERT_EQ(stored(u"accessToken"_s), u"access-1"_s);

    // The next launch ignores what is left and removes it.
    EXPECT_CALL(*keychain, read(itemNamed(u"accessToken"_s))).Times(0);
    EXPECT_CALL(*keychain, read(itemNamed(u"refreshToken"_s))).Times(0);
    EXPECT_CALL(*keychain, remove(itemNamed(u"accessToken"_s)));
    EXPECT_CALL(*keychain, remove(itemNamed(u"refreshToken"_s)));
    const std::shared_ptr<TokenStore> next = launch();
    EXPECT_FALSE(next->hasStoredAccessToken());
    EXPECT_EQ(next->refreshToken(), std::nullopt);
    EXPECT_EQ(next->mfaDeviceToken(), u"device-1"_s);
    EXPECT_EQ(stored(u"accessToken"_s), std::nullopt);
    checkKeychainCalls();

    // Once removed, stored tokens count again.
    storeInKeychain(u"accessToken"_s, "access-2");
    storeInKeychain(u"refreshToken"_s, "refresh-2");
    EXPECT_EQ(launch()->accessToken(), u"access-2"_s);
}

TEST_F(TokenStoreTest, AnEndedSessionStaysEndedUntilItsTokensAreGone)
{
    {
        const std::shared_ptr<TokenStore> store = launch();
        store->storeSession(u"access-1"_s, u"refresh-1"_s);
        EXPECT_CALL(*keychain, remove(itemNamed(u"refreshToken"_s))).WillOnce(Return(false));
        store->clearForSignOut();
    }
    EXPECT_CALL(*keychain, remove(itemNamed(u"refreshToken"_s))).WillOnce(Return(false));
    EXPECT_EQ(launch()->refreshToken(), std::nullopt);
    checkKeychainCalls();

    ASSERT_EQ(stored(u"refreshToken"_s), u"refresh-1"_s);
    EXPECT_EQ(launch()->refreshToken(), std::nullopt);
    EXPECT_EQ(stored(u"refreshToken"_s), std::nullopt);
}

TEST_F(TokenStoreTest, ALaunchArgumentNeverRevivesAnEndedSessionInAReleaseBuild)
{
    {
        const std::shared_ptr<TokenStore> store = launch();
        store->storeSession(u"access-1"_s, u"refresh-1"_s);
        ON_CALL(*keychain, remove(_)).WillByDefault(Return(false));
        store->clearForSignOut();
    }
    defaults = UserDefaults::open(defaults->domain(),
                                  ArgumentDomain::forBuild({u"-session.ended"_s, u"NO"_s}, true));
    ASSERT_NE(defaults, nullptr);

    const std::shared_ptr<TokenStore> next = launch();
    EXPECT_EQ(next->accessToken(), std::nullopt);
    EXPECT_EQ(next->refreshToken(), std::nullopt);
}

TEST_F(TokenStoreTest, OnlyANewSessionWrittenInFullEndsTheEndedOne)
{
    for (const bool writeAccepted : {true, false}) {
        SCOPED_TRACE(writeAccepted ? "write accepted" : "write refused");
        startOver();
        const std::shared_ptr<TokenStore> store = launch();
        store->storeSession(u"access-1"_s, u"refresh-1"_s);
        EXPECT_CALL(*keychain, remove(itemNamed(u"accessToken"_s))).WillOnce(Return(false));
        store->clearForSignOut();
        checkKeychainCalls();
        if (!writeAccepted)
            EXPECT_CALL(*keychain, write(itemNamed(u"refreshToken"_s), _)).WillOnce(Return(false));

        store->storeSession(u"access-2"_s, u"refresh-2"_s);
        EXPECT_EQ(store->accessToken(), u"access-2"_s);
        checkKeychainCalls();

        EXPECT_EQ(launch()->accessToken(),
                  writeAccepted ? std::optional(u"access-2"_s) : std::nullopt);
    }
}

TEST_F(TokenStoreTest, WithoutAWorkingKeychainTheSessionLastsForTheRunAndIsNeverLogged)
{
    const std::shared_ptr<TokenStore> store = launch();
    keychain->items().setFailing(true);
    const TestSupport::WarningCapture warnings;

    store->store(u"device-secret"_s, Key::mfaDeviceToken);
    store->storeSession(u"access-secret"_s, u"refresh-secret"_s);
    EXPECT_EQ(store->accessToken(), u"access-secret"_s);
    EXPECT_EQ(store->refreshToken(), u"refresh-secret"_s);
    EXPECT_EQ(store->mfaDeviceToken(), u"device-secret"_s);
    {
        const std::lock_guard guard(store->lock());
        EXPECT_TRUE(store->replaceAccessToken(u"access-renewed-secret"_s, u"refresh-secret"_s));
    }
    EXPECT_EQ(store->accessToken(), u"access-renewed-secret"_s);
    EXPECT_EQ(launch()->accessToken(), std::nullopt);
    store->clearForSignOut();
    EXPECT_FALSE(store->hasStoredAccessToken());

    EXPECT_THAT(warnings.messages(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(warnings.all(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(TokenStoreTest, AValueSetBeforeTheLoadWinsOverTheKeychain)
{
    storeInKeychain(u"accessToken"_s, "access-0");
    storeInKeychain(u"mfaDeviceToken"_s, "device-0");
    const std::shared_ptr<TokenStore> store = TokenStore::create(keychain, defaults.get());
    EXPECT_CALL(*keychain, write(itemNamed(u"mfaDeviceToken"_s), _)).WillOnce(Return(false));
    store->store(u"device-1"_s, Key::mfaDeviceToken);
    store->clearForSignOut();

    TestSupport::runTask(store->load());

    EXPECT_EQ(store->mfaDeviceToken(), u"device-1"_s);
    EXPECT_FALSE(store->hasStoredAccessToken());
}

TEST_F(TokenStoreTest, ASignInWaitingOnAStaleRefreshKeepsItsNewPair)
{
    const std::shared_ptr<TokenStore> store = launch();
    store->storeSession(u"access-1"_s, u"refresh-1"_s);

    // The refresh of the old session holds the lock when the sign-in on another thread starts.
    std::latch refreshHoldsTheLock(1);
    std::latch signInStarted(1);
    bool refreshed = false;
    std::thread refresh([&] {
        const std::lock_guard guard(store->lock());
        refreshHoldsTheLock.count_down();
        signInStarted.wait();
        refreshed = store->replaceAccessToken(u"access-1b"_s, u"refresh-1"_s);
    });
    refreshHoldsTheLock.wait();
    std::thread signIn([&] {
        signInStarted.count_down();
        store->storeSession(u"access-2"_s, u"refresh-2"_s);
    });
    refresh.join();
    signIn.join();

    EXPECT_TRUE(refreshed) << "the refresh held the lock, so its session was still stored";
    EXPECT_EQ(store->accessToken(), u"access-2"_s);
    EXPECT_EQ(store->refreshToken(), u"refresh-2"_s);
    const std::shared_ptr<TokenStore> next = launch();
    EXPECT_EQ(next->accessToken(), u"access-2"_s);
    EXPECT_EQ(next->refreshToken(), u"refresh-2"_s);

    // A refresh of the old session that gets the lock only now changes nothing.
    const std::lock_guard guard(store->lock());
    EXPECT_FALSE(store->replaceAccessToken(u"access-1c"_s, u"refresh-1"_s));
    EXPECT_EQ(store->accessToken(), u"access-2"_s);
}

TEST(TokenStoreShared, CanBeReplaced)
{
    const auto keychain = std::make_shared<NiceMock<MockKeychain>>();
    const std::unique_ptr<UserDefaults> defaults = UserDefaults::open(u"tokenstore-shared"_s);
    ASSERT_NE(defaults, nullptr);
    const std::shared_ptr<TokenStore> replacement = TokenStore::create(keychain, defaults.get());

    TokenStore::setShared(replacement);
    EXPECT_EQ(TokenStore::shared(), replacement);
}

} // namespace
