/*
 * Checks how a FeatureFlagStore settles the onboarding arm and what it leaves in the preferences.
 * The arm can come from the cache or from the experiments answer, and a wait that gets neither
 * ends with control. Tests start refresh() and waitForArmAnswer() as separate tasks and use held
 * answers of the in-process fake to decide which comes first. Once a wait has been given an arm,
 * later answers do not change it; sign-out clears it.
 */
#include "Services/FeatureFlagStore.h"

#include "ServiceOverFake.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

TEST(OnboardingArmCache, ReadsEveryStoredTextAsAnArm)
{
    TestSupport::ScopedPreferences preferences;
    const OnboardingArmCache cache;
    // Nothing stored reads as no arm at all, which differs from an unknown text such as
    // retired_arm: that one reads as control.
    EXPECT_EQ(cache.read(), std::nullopt);
    const struct
    {
        QString stored;
        OnboardingArm expected;
    } cases[] = {
            {u"bank_first"_s, OnboardingArm::bankFirst},
            {u"soft"_s, OnboardingArm::soft},
            {u"control"_s, OnboardingArm::control},
            {u"retired_arm"_s, OnboardingArm::control},
    };
    for (const auto &testCase : cases) {
        // Written straight to the preferences, past the cache, so the test also fixes the key and
        // the stored texts; a change to either would lose arms already saved.
        UserDefaults::standard()->set(u"onboardingArm"_s, testCase.stored);
        EXPECT_EQ(cache.read(), testCase.expected) << testCase.stored.toStdString();
    }
    cache.write(OnboardingArm::bankFirst);
    EXPECT_EQ(UserDefaults::standard()->string(u"onboardingArm"_s), u"bank_first"_s);
    cache.clear();
    EXPECT_EQ(cache.read(), std::nullopt);
}

// A store over a client of the in-process fake, recording its analytics signals.
class FeatureFlagStoreTest : public ::testing::Test
{
protected:
    std::shared_ptr<FeatureFlagStore> makeStore(QMap<QString, bool> flags = {})
    {
        auto store = std::make_shared<FeatureFlagStore>(
                m_over.service(), UserDefaults::standard(),
                [this](const AnalyticsSignal &signal) { m_signals.append(signal); },
                std::move(flags));
        // Sign-out is a static call, so it reaches this store only as the shared one.
        FeatureFlagStore::setShared(store);
        return store;
    }
    void answerExperiments(Fake::Answer answer)
    {
        m_fake.script("GET", "features/experiments/", answer);
    }
    void holdExperiments(std::string body)
    {
        // The fake takes the request but keeps the answer back until it is released, which leaves
        // the refresh under way.
        m_fake.script("GET", "features/experiments/", {.body = std::move(body), .held = true});
    }
    void releaseExperiments()
    {
        // The request may not have reached the fake yet, so this waits for it. If none comes,
        // ASSERT leaves the helper before front() is called on an empty list.
        ASSERT_TRUE(runUntil([&] { return !m_fake.heldRequests().empty(); }));
        m_fake.release(m_fake.heldRequests().front());
    }
    std::optional<QString> cachedArm() const
    {
        return UserDefaults::standard()->string(u"onboardingArm"_s);
    }
    // Builds the signal expected when a wait falls back to control, with the reason it must carry.
    static AnalyticsSignal fallback(const char *reason)
    {
        return {AnalyticsEvent::onboardingArmFallback, {{u"reason"_s, QString::fromUtf8(reason)}}};
    }

    TestSupport::ScopedPreferences m_preferences;
    ServiceOverFake<FeatureFlagService> m_over;
    FakeService &m_fake = m_over.fake;
    QList<AnalyticsSignal> m_signals;
};

TEST_F(FeatureFlagStoreTest, ACachedArmIsHandedOutAtOnceAndKeptForTheSession)
{
    OnboardingArmCache().write(OnboardingArm::soft);
    const auto store = makeStore();

    EXPECT_EQ(runTask(store->waitForArmAnswer(3s)), OnboardingArm::soft);
    // The wait is answered from the cache alone and starts no request of its own.
    EXPECT_EQ(m_fake.requestCount("GET", "features/experiments/"), 0u);

    // The service now names another arm, but soft has already been handed out, so neither the
    // store nor the cache may move to bank_first.
    answerExperiments({.body = R"({"onboardingArm": "bank_first"})"});
    runTask(store->refresh());
    EXPECT_EQ(runTask(store->waitForArmAnswer(3s)), OnboardingArm::soft);
    EXPECT_EQ(cachedArm(), u"soft"_s);
    EXPECT_TRUE(store->isOn(u"assistant"_s));
    EXPECT_TRUE(store->loaded());
}

TEST_F(FeatureFlagStoreTest, AnAnswerBeforeAnyWaitReplacesTheCachedArm)
{
    const struct
    {
        const char *name;
        std::string body;
        OnboardingArm expected;
    } cases[] = {
            {"a known arm", R"({"onboardingArm": "bank_first"})", OnboardingArm::bankFirst},
            {"an arm this version does not know", R"({"onboardingArm": "bold"})",
             OnboardingArm::control},
            {"no arm", R"({})", OnboardingArm::control},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each row overwrites the cached arm, so soft is put back and a new store made before the
        // next.
        OnboardingArmCache().write(OnboardingArm::soft);
        const auto store = makeStore();
        answerExperiments({.body = testCase.body});
        runTask(store->refresh());
        EXPECT_EQ(runTask(store->waitForArmAnswer(3s)), testCase.expected);
        // The cache gets the arm as it was understood, not the text received: for "bold" it holds
        // control.
        EXPECT_EQ(cachedArm(), testCase.expected.rawValue());
    }
    // Covers all three rows. An unknown or missing arm is still an answer, so control is not
    // signalled as a fallback here.
    EXPECT_TRUE(m_signals.isEmpty());
}

TEST_F(FeatureFlagStoreTest, WaitersShareTheFirstCallersTimeoutWhichLocksControl)
{
    const auto store = makeStore();
    // Held so that only the timeout can end the waits.
    holdExperiments(R"({"onboardingArm": "bank_first"})");
    auto refreshing = store->refresh();

    auto first = store->waitForArmAnswer(30ms);
    // Its own timeout would outlast the test: the wait ends with the first caller's.
    auto second = store->waitForArmAnswer(24h);
    EXPECT_EQ(runTask(std::move(first)), OnboardingArm::control);
    EXPECT_EQ(runTask(std::move(second)), OnboardingArm::control);
    // Two waiters but one signal: the fallback is reported for the shared wait, not for each
    // caller.
    EXPECT_EQ(m_signals, QList {fallback("timeout")});
    // A timeout also stores control, so the late bank_first must leave both the store and the
    // cache alone.
    EXPECT_EQ(cachedArm(), u"control"_s);

    releaseExperiments();
    runTask(std::move(refreshing));
    EXPECT_EQ(runTask(store->waitForArmAnswer(3s)), OnboardingArm::control)
            << "the late answer is ignored";
    EXPECT_EQ(cachedArm(), u"control"_s);
}

TEST_F(FeatureFlagStoreTest, AnAnswerWithinTheTimeoutIsTheArm)
{
    const auto store = makeStore();
    holdExperiments(R"({"onboardingArm": "bank_first"})");
    auto refreshing = store->refresh();
    // The wait begins while the answer is still held, so it is the released answer that resumes
    // it, long before 24 hours are up.
    auto waiting = store->waitForArmAnswer(24h);

    releaseExperiments();
    EXPECT_EQ(runTask(std::move(waiting)), OnboardingArm::bankFirst);
    runTask(std::move(refreshing));
    EXPECT_TRUE(store->isArmLocked());
    EXPECT_EQ(cachedArm(), u"bank_first"_s);
    EXPECT_TRUE(m_signals.isEmpty());
}

TEST_F(FeatureFlagStoreTest, AFailedRequestEndsTheWaitAtOnceAndCachesNothing)
{
    // The flags request fails as well, so that the flags given to the store can be seen to survive
    // a refresh.
    m_fake.script("GET", "features/", Fake::Answer::json({{"detail", "down"}}, 503));
    const auto store = makeStore({{u"beta"_s, true}});
    // A timeout that would outlast the test: the failure ends the wait.
    auto waiting = store->waitForArmAnswer(24h);
    answerExperiments(Fake::Answer::json({{"detail", "down"}}, 503));

    runTask(store->refresh());
    EXPECT_EQ(runTask(std::move(waiting)), OnboardingArm::control);
    EXPECT_EQ(m_signals, QList {fallback("request_failed")});
    // Unlike a timeout, a failed request stores no arm, so this control is not carried over to a
    // later store through the cache.
    EXPECT_EQ(cachedArm(), std::nullopt);
    EXPECT_EQ(store->flags(), (QMap<QString, bool> {{u"beta"_s, true}}))
            << "failed flags leave the previous ones";
    // Loaded means that a refresh has ended, not that it succeeded.
    EXPECT_TRUE(store->loaded());
}

TEST_F(FeatureFlagStoreTest, SignOutResumesAWaiterWithControlAndDropsLateAnswers)
{
    const auto store = makeStore();
    holdExperiments(R"({"onboardingArm": "soft"})");
    auto refreshing = store->refresh();
    // A timeout that would outlast the test: the sign-out ends the wait.
    auto waiting = store->waitForArmAnswer(24h);
    // Called with the request still held and a waiter pending, so both have to be dealt with: the
    // waiter now, the answer when it comes.
    FeatureFlagStore::clearForSignOut();
    EXPECT_EQ(runTask(std::move(waiting)), OnboardingArm::control);

    releaseExperiments();
    runTask(std::move(refreshing));
    // The waiter got control only so that it could go on; the store itself holds no arm, and the
    // late soft must neither lock one nor reach the cache.
    EXPECT_EQ(store->armState(), OnboardingArmState::unknownArm());
    EXPECT_FALSE(store->isArmLocked());
    EXPECT_FALSE(store->loaded());
    EXPECT_TRUE(store->flags().isEmpty());
    EXPECT_EQ(cachedArm(), std::nullopt);
    // Ending a wait by sign-out is not a fallback, so no signal is sent, unlike after a timeout or
    // a failed request.
    EXPECT_TRUE(m_signals.isEmpty());
}

} // namespace
