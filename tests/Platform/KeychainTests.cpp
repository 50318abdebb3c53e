/*
 * Runs the shared keychain contract against the in-memory backend, then checks what the contract
 * leaves out. That covers the decoding of read results to text, simulated failure, the backend
 * Keychain::makeStandard picks and the replacement of the shared keychain. The choice of backend
 * follows UserStorageIsolation, which is process-wide state like the shared keychain, so tests
 * that touch either use a fixture that puts both back.
 */
#include "Platform/Keychain.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/SecretServiceKeychain.h"
#include "Platform/UserDefaults.h"
#include "Platform/UserStorageIsolation.h"

#include "Platform/KeychainContract.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using ReadOutcome = KeychainReadResult::Outcome;

const KeychainItem accessToken {u"app.pelfin.Pelfin.session"_s, u"accessToken"_s};

KeychainHandles openMemoryKeychain()
{
    // The in-memory keychain is its own store, so every view of it is itself.
    const std::shared_ptr<Keychain> keychain = std::make_shared<MemoryKeychain>();
    // Captures the pointer by value, so the view stays valid after this function returns.
    const auto sameKeychain = [keychain] {
        return keychain;
    };
    return {keychain, sameKeychain};
}

INSTANTIATE_TEST_SUITE_P(Memory, KeychainContract,
                         testing::Values(KeychainBackend {"memory", &openMemoryKeychain}));

// An empty value is still text, so it gives an empty string and not nullopt. The bytes c3 a9 are é
// in UTF-8, while ff can never occur in it, so that value is found but has no text.
TEST(KeychainReadResult, GivesTextOnlyForAFoundValueInUtf8)
{
    const struct
    {
        const char *name;
        KeychainReadResult result;
        std::optional<QString> text;
    } cases[] = {
            {"found text", KeychainReadResult::found("jeton-\xc3\xa9"), u"jeton-é"_s},
            {"found empty", KeychainReadResult::found(QByteArray()), QString()},
            {"found bytes that are not UTF-8", KeychainReadResult::found("jet\xff\xfeon"),
             std::nullopt},
            {"not found", KeychainReadResult::notFound(), std::nullopt},
            {"failed", KeychainReadResult::failed(u"No keyring"_s), std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(testCase.result.text(), testCase.text);
    }
}

TEST(MemoryKeychain, WhileFailingRefusesEveryOperationAndKeepsItsItems)
{
    MemoryKeychain keychain;
    ASSERT_TRUE(keychain.write(accessToken, "kept"));

    keychain.setFailing(true);
    const KeychainReadResult failedRead = keychain.read(accessToken);
    EXPECT_EQ(failedRead.outcome(), ReadOutcome::Failed);
    EXPECT_EQ(failedRead.value(), std::nullopt);
    EXPECT_FALSE(failedRead.error().isEmpty());
    // Uses a different value from the first write, so a write that reported failure but stored
    // anyway would show in the last check.
    EXPECT_FALSE(keychain.write(accessToken, "lost"));
    EXPECT_FALSE(keychain.remove(accessToken));

    keychain.setFailing(false);
    EXPECT_EQ(keychain.read(accessToken).value(), "kept");
}

// The keychain a process installs: every test ends in an isolated process with none installed.
class StandardKeychainTest : public testing::Test
{
protected:
    // Runs after a failed assertion too, so a test that switched isolation off cannot pass that on
    // to the next one.
    void TearDown() override
    {
        UserStorageIsolation::setOn(true);
        Keychain::setShared(nullptr);
    }
};

TEST_F(StandardKeychainTest, IsInMemoryWhileTesting)
{
    // The returned pointer is a temporary, so the raw pointer is only compared within this
    // expression and never kept.
    EXPECT_NE(dynamic_cast<MemoryKeychain *>(Keychain::makeStandard().get()), nullptr);
}

TEST_F(StandardKeychainTest, IsTheSecretServiceOutsideTests)
{
    UserStorageIsolation::setOn(false);
    // Only the type is looked at: the keyring is reached on the first operation, never here.
    EXPECT_NE(dynamic_cast<SecretServiceKeychain *>(Keychain::makeStandard().get()), nullptr);
}

// Whoever can set the application's environment must not move a user's session out of the
// keyring, nor the preferences into a folder that goes with the process.
TEST_F(StandardKeychainTest, NoEnvironmentVariableIsolatesTheApplication)
{
    UserStorageIsolation::setOn(false);
    qputenv("PELFIN_TESTING", "1");
    // Both results are taken while the variable is set; it is cleared before the checks so that it
    // does not reach later tests.
    const std::shared_ptr<Keychain> keychain = Keychain::makeStandard();
    const QString preferences = UserDefaults::storageRoot();
    qunsetenv("PELFIN_TESTING");

    EXPECT_NE(dynamic_cast<SecretServiceKeychain *>(keychain.get()), nullptr);
    EXPECT_EQ(preferences,
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                      + u"/pelfin/defaults"_s);
}

TEST_F(StandardKeychainTest, TheInstalledOneIsTheSharedOneUntilAnotherReplacesIt)
{
    const auto installed = std::make_shared<MemoryKeychain>();
    ASSERT_TRUE(installed->write(accessToken, "installed"));

    Keychain::setShared(installed);
    // Compares the pointers, so an equal copy of the keychain would not do.
    EXPECT_EQ(Keychain::shared(), installed);
    EXPECT_EQ(Keychain::shared()->read(accessToken).value(), "installed");

    const auto replacement = std::make_shared<MemoryKeychain>();
    Keychain::setShared(replacement);
    EXPECT_EQ(Keychain::shared(), replacement);
    // Replacing the shared keychain must not clear the old one, which the local pointer still
    // keeps alive.
    EXPECT_EQ(installed->read(accessToken).value(), "installed");
}

} // namespace
