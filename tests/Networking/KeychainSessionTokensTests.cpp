/*
 * Checks that KeychainSessionTokens reads and changes the session held by the TokenStore it wraps,
 * and that a change goes through only when the caller names the token now stored.
 */
#include "Services/KeychainSessionTokens.h"

#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/TokenStore.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KeychainSessionTokens, ComparesAndChangesThroughTheTokenStore)
{
    const auto defaults = UserDefaults::open(u"tests.keychain-session-tokens"_s);
    const auto store = TokenStore::create(std::make_shared<MemoryKeychain>(), defaults.get());
    TestSupport::runTask(store->load());
    store->storeSession(u"access"_s, u"refresh"_s);
    store->store(u"device"_s, TokenStore::Key::mfaDeviceToken);
    KeychainSessionTokens tokens(store);

    // "another refresh" is not the stored refresh token, so the swap is refused and "access" stays
    // current.
    EXPECT_FALSE(tokens.replaceAccessToken(u"renewed"_s, u"another refresh"_s));
    EXPECT_EQ(tokens.accessToken(), u"access"_s);
    EXPECT_TRUE(tokens.replaceAccessToken(u"renewed"_s, u"refresh"_s));
    EXPECT_EQ(tokens.accessToken(), u"renewed"_s);
    EXPECT_EQ(tokens.refreshToken(), u"refresh"_s);

    EXPECT_FALSE(tokens.clearTokens(u"access"_s)) << "not the stored token any more";
    EXPECT_TRUE(tokens.clearTokens(u"renewed"_s));
    EXPECT_FALSE(tokens.accessToken());
    EXPECT_FALSE(tokens.refreshToken());
    // Clearing drops the access and refresh pair but leaves the device token stored under its own
    // key.
    EXPECT_EQ(store->mfaDeviceToken(), u"device"_s);
}
