// The sign-in service as the tests of the service and of the sign-in screens meet it: over a
// client of the in-process fake service (with its demo accounts), with a token store of its own
// over an in-memory keychain in place of the shared one while it lives, and the computer name the
// test gives.
//
// Make it while the test's own preferences are in place (TestSupport::ScopedPreferences, or the
// LanguageTest fixture), which must outlive it.
#pragma once

#include "FakeService.h"
#include "Networking/APIClient.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/AuthService.h"
#include "Services/TokenStore.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedShared.h"

#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

class SignInOverFake
{
public:
    // The demo accounts of the fake service.
    static constexpr auto codeAccount = "demo@orvanta.example";
    static constexpr auto quickAccount = "quick@orvanta.example";
    static constexpr auto lockedAccount = "locked@orvanta.example";
    static constexpr auto accountPassword = "orvanta-demo";
    static constexpr auto challengeId = "otp_demo_4f1c9a";
    static constexpr auto loginCode = "123456";
    // What the fake's verified code answer remembers this computer by.
    static constexpr auto deviceToken = "demo-device-5c7a2e91";

    explicit SignInOverFake(AuthService::ComputerNameSource computerName = [] {
        return std::optional<QString>(QStringLiteral("Maya's ThinkPad"));
    })
    {
        fake.start();
        tokens = TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard());
        TestSupport::runTask(tokens->load());
        m_installedTokens.emplace(tokens);
        m_client = std::make_unique<APIClient>(
                APIClient::Dependencies {m_sessionTokens, []() -> QCoro::Task<> { co_return; },
                                         QUrl(QString::fromStdString(fake.baseUrl()))});
        service = std::make_shared<AuthService>(*m_client, std::move(computerName));
    }
    SignInOverFake(const SignInOverFake &) = delete;
    SignInOverFake &operator=(const SignInOverFake &) = delete;

    // The last request to the path, as it arrived; the test fails when there is none.
    Fake::RecordedRequest lastRequest(std::string_view path) const
    {
        const auto requests = fake.requestsTo("POST", path);
        if (requests.empty()) {
            ADD_FAILURE() << "nothing was sent to " << path;
            return {};
        }
        return requests.back();
    }

    // Holds the next answer to the path until release(), which waits for it to arrive first.
    void holdNext(std::string_view path, Fake::Answer answer)
    {
        answer.held = true;
        fake.script("POST", path, std::move(answer));
    }
    void releaseHeld()
    {
        ASSERT_TRUE(TestSupport::runUntil([this] { return fake.heldCount() == 1; }));
        ASSERT_TRUE(fake.release(fake.heldRequests().front()));
    }

    FakeService fake {TestSupport::ordinaryServiceTime()};
    std::shared_ptr<TokenStore> tokens;
    std::shared_ptr<AuthService> service;

private:
    std::shared_ptr<MemorySessionTokens> m_sessionTokens = std::make_shared<MemorySessionTokens>(
            QStringLiteral("access"), QStringLiteral("refresh"));
    std::unique_ptr<APIClient> m_client;
    std::optional<TestSupport::ScopedShared<TokenStore>> m_installedTokens;
};
