/*
 * Drives the watcher over a prompt store backed by a fake passkey service and checks when an owed
 * offer reaches the screen. Marking the store owed or calling reconsider() makes the watcher ask
 * whether the window is clear, and a clear answer leads through one service request to the
 * presented state. Both tests count those requests, so a needless second look would show.
 */
#include "App/PasskeyOfferWatcher.h"

#include "Platform/UserDefaults.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/PasskeyService.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace PasskeyOfferWatcherTests {

class PasskeyOfferWatcherTest : public ::testing::Test
{
protected:
    TestSupport::ScopedPreferences m_preferences;
    ServiceOverFake<PasskeyService> m_fake;
    bool m_clear = false;
    // The store points into the fake and the watcher takes the store, and members are built in
    // declaration order, so the fake has to come first and the watcher last.
    const std::shared_ptr<PasskeyPromptStore> m_store = PasskeyPromptStore::create({
            .history = PasskeyPromptHistoryStore(UserDefaults::standard()),
            .policy = PasskeyPromptPolicy(),
            // Owned by the fake, which outlives the store.
            .service
            = std::shared_ptr<PasskeyService>(std::shared_ptr<PasskeyService>(), &m_fake.service()),
            .signedInUserID = []() -> QCoro::Task<std::optional<QString>> { co_return u"u_1"_s; },
            .canPresentNow = [this] { return m_clear; },
            .isOffered = [] { return true; },
            .now = &QDateTime::currentDateTimeUtc,
            .settleDelay = 0ms,
    });
    PasskeyOfferWatcher m_watcher {m_store, [this] {
                                       return m_clear;
                                   }};
};

TEST_F(PasskeyOfferWatcherTest, AnOwedOfferWaitsForAClearWindowThenPresents)
{
    m_store->setOwed(true);
    EXPECT_FALSE(m_store->isSettling()) << "something else is on screen";

    m_clear = true;
    m_watcher.reconsider();
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_store->isPresented(); }));
    EXPECT_FALSE(m_store->isOwed());
    EXPECT_EQ(m_fake.fake.requestCount("GET", "auth/passkeys/"), 1u);
}

TEST_F(PasskeyOfferWatcherTest, AnUnchangedTriggerStartsNoSecondLook)
{
    m_clear = true;
    m_store->setOwed(true);
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_store->isPresented(); }));
    // With the offer off the screen again and the window still clear, two more calls find the
    // trigger as it was, so the request count stays at one.
    m_store->setPresented(false);
    m_watcher.reconsider();
    m_watcher.reconsider();
    EXPECT_FALSE(m_store->isSettling());
    EXPECT_EQ(m_fake.fake.requestCount("GET", "auth/passkeys/"), 1u);
}

} // namespace PasskeyOfferWatcherTests
