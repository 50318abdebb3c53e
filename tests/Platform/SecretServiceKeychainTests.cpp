// Tests of the Secret Service backend against a real keyring daemon. CTest runs them through
// with-secret-service.sh, on a private session bus with a throw-away keyring.
#include "Platform/SecretServiceKeychain.h"

#include "Platform/KeychainContract.h"

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <cstdlib>
#include <future>
#include <iostream>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using ReadOutcome = KeychainReadResult::Outcome;

// Without the wrapper these tests would write into the user's own keyring.
class ThrowawayKeyring : public testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(qEnvironmentVariableIsSet("PELFIN_THROWAWAY_KEYRING"))
                << "Run this program through tests/Platform/with-secret-service.sh, as CTest does.";
    }
};

[[maybe_unused]] testing::Environment *const throwawayKeyring
        = testing::AddGlobalTestEnvironment(new ThrowawayKeyring);

KeychainHandles openSecretServiceKeychain()
{
    return {std::make_shared<SecretServiceKeychain>(), [] {
                return std::make_shared<SecretServiceKeychain>();
            }};
}

INSTANTIATE_TEST_SUITE_P(SecretService, KeychainContract,
                         testing::Values(KeychainBackend {"secret-service",
                                                          &openSecretServiceKeychain}));

TEST(SecretServiceKeychain, SeesWhatAnotherProcessDoesToAnItemOfAnAccessGroup)
{
    SecretServiceKeychain application;
    SecretServiceKeychain widgetHost;
    const KeychainItem credential {serviceOfCurrentTest(), u"widgetCredential"_s,
                                   u"PELFIN.app.pelfin.Pelfin.shared"_s};

    ASSERT_TRUE(application.write(credential, "first"));
    ASSERT_EQ(application.read(credential).value(), "first");
    ASSERT_TRUE(widgetHost.write(credential, "second"));
    EXPECT_EQ(application.read(credential).value(), "second");
    ASSERT_TRUE(widgetHost.remove(credential));
    EXPECT_EQ(application.read(credential).outcome(), ReadOutcome::NotFound);
}

TEST(SecretServiceKeychain, ReadsFromAThreadOtherThanTheMainOne)
{
    const KeychainItem accessToken {serviceOfCurrentTest(), u"accessToken"_s};
    ASSERT_TRUE(SecretServiceKeychain().write(accessToken, "token"));

    SecretServiceKeychain keychain;
    auto read = std::async(std::launch::async, [&] { return keychain.read(accessToken); });
    EXPECT_EQ(read.get().value(), "token");
}

// Locks the keyring's default collection, as a session whose login keyring is locked has it. The
// daemon cannot unlock it again without a person at a prompt: CTest runs these tests alone, with a
// keyring of their own.
bool lockTheDefaultCollection()
{
    GError *error = nullptr;
    SecretService *const service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    if (!service) {
        g_clear_error(&error);
        return false;
    }
    SecretCollection *const collection = secret_collection_for_alias_sync(
            service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &error);
    bool locked = false;
    if (collection) {
        GList *const objects = g_list_append(nullptr, collection);
        secret_service_lock_sync(service, objects, nullptr, nullptr, &error);
        g_list_free(objects);
        locked = !error && secret_collection_get_locked(collection);
        g_object_unref(collection);
    }
    g_clear_error(&error);
    g_object_unref(service);
    return locked;
}

// A locked collection answers a removal with neither a removal nor an error: the item is still
// there, and the removal must not pass for one.
TEST(SecretServiceLockedKeyring, ARemovalThatLeavesTheItemFails)
{
    const KeychainItem accessToken {serviceOfCurrentTest(), u"accessToken"_s};
    const KeychainItem credential {serviceOfCurrentTest(), u"widgetCredential"_s,
                                   u"PELFIN.app.pelfin.Pelfin.shared"_s};
    const KeychainItem absent {serviceOfCurrentTest(), u"neverWritten"_s};
    SecretServiceKeychain keychain;
    ASSERT_TRUE(keychain.write(accessToken, "token"));
    ASSERT_TRUE(keychain.write(credential, "credential"));
    ASSERT_TRUE(lockTheDefaultCollection());

    EXPECT_FALSE(keychain.remove(accessToken));
    EXPECT_FALSE(keychain.remove(credential));
    EXPECT_TRUE(keychain.remove(absent)) << "nothing to remove is still a removal";
}

// libsecret keeps its connection to the session bus for the life of the process, so this runs in
// a child process (the thread-safe death-test style starts this program afresh) that never had
// one, and reports what it saw on stderr.
[[noreturn]] void useTheKeychainWithoutASessionBus()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pelfin-session-bus");
    SecretServiceKeychain keychain;
    const KeychainItem accessToken {u"pelfin.tests.without-bus"_s, u"accessToken"_s};
    const bool written = keychain.write(accessToken, "token");
    const ReadOutcome read = keychain.read(accessToken).outcome();
    const bool removed = keychain.remove(accessToken);
    std::cerr << "write " << (written ? "succeeded" : "failed") << ", read "
              << testing::PrintToString(read) << ", remove " << (removed ? "succeeded" : "failed")
              << std::endl;
    std::exit(EXIT_SUCCESS);
}

TEST(SecretServiceKeychainDeathTest, FailsEveryOperationWithoutASessionBus)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(useTheKeychainWithoutASessionBus(), testing::ExitedWithCode(EXIT_SUCCESS),
                "write failed, read Failed, remove failed");
}

} // namespace
