#include "ClientOverFake.h"
#include "Networking/APIError.h"
#include "Platform/CancellationToken.h"
#include "ServiceOverFake.h"
#include "Services/APINotificationTransport.h"
#include "Services/AccountDeletionService.h"
#include "Services/BankingService.h"
#include "Services/GamificationService.h"
#include "Services/NotificationPreferenceService.h"
#include "Services/NotificationService.h"
#include "Services/PasskeyService.h"
#include "Services/SharedBudgetService.h"
#include "Services/TagService.h"
#include "Services/UserService.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// One service of each area over the same client.
struct Services
{
    explicit Services(APIClient &client)
        : banking(client)
        , gamification(client)
        , tags(client)
        , passkeys(client)
        , users(client)
        , inbox(std::make_shared<APINotificationTransport>(client))
        , preferences(client)
        , sharedBudgets(client)
        , deletions(client)
    { }

    BankingService banking;
    GamificationService gamification;
    TagService tags;
    PasskeyService passkeys;
    UserService users;
    NotificationService inbox;
    NotificationPreferenceService preferences;
    SharedBudgetService sharedBudgets;
    AccountDeletionService deletions;
};

class ServiceCancellationTest : public ::testing::Test
{
protected:
    TestSupport::ScopedPreferences m_preferences;
    ClientOverFake m_over;
    Services m_services {m_over.client()};
};

TEST_F(ServiceCancellationTest, ACancelledTokenClosesTheConnectionAndFailsTheCallWithoutAnAnswer)
{
    using Call = std::function<QCoro::Task<>(Services &, Async::CancellationToken)>;
    const struct
    {
        const char *name;
        std::string method;
        std::string pattern;
        Call call;
    } cases[] = {
            {"the bank connections", "GET", "bank/connections/",
             [](Services &s, auto token) {
                 return completion(s.banking.fetchConnections(token));
             }},
            {"a transaction export", "GET", "bank/transactions/export/",
             [](Services &s, auto token) {
                 return completion(s.banking.exportTransactions({}, token));
             }},
            {"the budgets", "GET", "user/budgets/",
             [](Services &s, auto token) {
                 return completion(s.gamification.fetchBudgets(token));
             }},
            {"the tags, a coded request", "GET", "tags/",
             [](Services &s, auto token) {
                 return completion(s.tags.list(token));
             }},
            {"the passkeys, read by their status", "GET", "auth/passkeys/",
             [](Services &s, auto token) {
                 return completion(s.passkeys.fetchPasskeys(token));
             }},
            {"the profile", "GET", "auth/user/",
             [](Services &s, auto token) {
                 return completion(s.users.fetchProfile(token));
             }},
            {"marking the inbox read, in passes", "GET", "notifications/",
             [](Services &s, auto token) {
                 return s.inbox.markAllRead(token);
             }},
            {"the push switches, read page by page", "GET", "notifications/preferences/",
             [](Services &s, auto token) {
                 return completion(s.preferences.loadAll(u"push"_s, std::nullopt, token));
             }},
            {"the shared budgets", "GET", "shared-budgets/",
             [](Services &s, auto token) {
                 return completion(s.sharedBudgets.list(token));
             }},
            {"the pending deletion", "GET", "account/deletion/status/",
             [](Services &s, auto token) {
                 return completion(s.deletions.fetchPendingDeletion(token));
             }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_over.holdNext(testCase.method, testCase.pattern);
        Async::CancellationScope scope;
        auto calling = testCase.call(m_services, scope.token());
        const auto held = m_over.heldRequest();
        ASSERT_TRUE(held);

        scope.cancel();
        ASSERT_TRUE(calling.isReady()) << "the call ends with its token, not with the transfer";
        try {
            runTask(std::move(calling));
            ADD_FAILURE() << "the call succeeded";
        } catch (const APIError &error) {
            EXPECT_EQ(error.kind(), APIError::Kind::noResponse);
        }
        EXPECT_TRUE(runUntil([&] { return m_over.fake.wasClosedByClient(*held); }));
    }
}

} // namespace
