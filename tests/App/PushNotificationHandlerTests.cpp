/*
 * Follows a push payload from didReceive() to the tab router, with the window, the flags and the
 * clock replaced by the fixture. The handler brings the window back, waits for it to settle and
 * for flags that are not loaded yet, then sets what the router should open. The callbacks write to
 * a shared log, so tests can compare the order of steps. A virtual clock and a gate hold the
 * handler halfway for a closer look.
 */
#include "App/PushNotificationHandler.h"
#include "ViewModels/App/SettingsRouter.h"

#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/VirtualClock.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The main window, the feature flags and the navigation state as the handler sees them, with a
// log of what happened in which order.
class PushNotificationHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override { SettingsRouter::setShared(std::make_shared<SettingsRouter>()); }
    void TearDown() override
    {
        // No test may leave a refresh suspended on the gate.
        refreshGate.open();
    }

    // Without a clock, a handler that does not wait for the window to settle.
    std::shared_ptr<PushNotificationHandler> makeHandler(TestSupport::VirtualClock *clock = nullptr)
    {
        return std::make_shared<PushNotificationHandler>(PushNotificationHandler::Dependencies {
                .tabRouter = router,
                .reopenMainWindow = [this] { events << u"window back"_s; },
                .flagsLoaded = [this] { return flagsLoaded; },
                .refreshFlags = [this] { return refreshFlags(this); },
                .settleDelay = clock ? settleDelay : std::chrono::milliseconds(0),
                .sleep = clock ? clock->sleep() : Async::sleep,
        });
    }

    static constexpr std::chrono::milliseconds settleDelay {400};

    // The lambda that calls this is no coroutine itself, so the suspended frame holds its own copy
    // of the pointer and does not depend on the closure.
    static QCoro::Task<> refreshFlags(PushNotificationHandlerTest *test)
    {
        test->events << u"flags asked"_s;
        co_await test->refreshGate;
        test->events << u"flags answered"_s;
        // The answer is logged before the throw, so both outcomes leave the same events; after a
        // failure flagsLoaded stays false and the route must open all the same.
        if (test->refreshFails)
            throw std::runtime_error("the service did not answer");
        test->flagsLoaded = true;
    }

    // A new router starts at selection 0, so another value or a badge counts as arrival.
    bool opened() const { return router->selection() != 0 || router->badgeToOpen(); }

    std::shared_ptr<TabRouter> router = std::make_shared<TabRouter>();
    QStringList events;
    bool flagsLoaded = true;
    bool refreshFails = false;
    TestSupport::Gate refreshGate;
};

} // namespace

TEST_F(PushNotificationHandlerTest, DataWithoutARouteIsIgnored)
{
    const auto handler = makeHandler();
    // In turn: nothing at all, an alert alone, a route that is a number, a map under a key other
    // than data, and data that is text instead of a map.
    const QVariantMap payloads[] = {
            {},
            {{u"aps"_s, QVariantMap {{u"alert"_s, u"Weekly digest"_s}}}},
            {{u"route"_s, 3}},
            {{u"body"_s, QVariantMap {{u"budgetId"_s, u"17"_s}}}},
            {{u"data"_s, u"route=budgets"_s}},
    };
    for (const QVariantMap &payload : payloads) {
        handler->didReceive(payload);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(opened());
}

TEST_F(PushNotificationHandlerTest, TheHandlerCompletesThenTheWindowComesBackThenTheRouteOpens)
{
    TestSupport::VirtualClock clock;
    const auto handler = makeHandler(&clock);
    // The route sits one level down under data here, and the numeric budgetId 17 has to come out
    // as text.
    handler->didReceive(
            {{u"data"_s, QVariantMap {{u"route"_s, u"budgets"_s}, {u"budgetId"_s, 17}}}});

    // The handler completes first; then the window comes back while the destination waits for
    // it to settle.
    EXPECT_TRUE(events.isEmpty());
    ASSERT_TRUE(TestSupport::runUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events, QStringList {u"window back"_s});
    // Of the 400 ms, 399 pass and nothing may open; the last one completes the wait.
    clock.advance(settleDelay - std::chrono::milliseconds(1));
    EXPECT_FALSE(opened());

    clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(TestSupport::runUntil([&] { return opened(); }));
    EXPECT_EQ(router->selection(), 1);
    EXPECT_EQ(router->budgetToOpen(), u"17"_s);
}

TEST_F(PushNotificationHandlerTest, TheRouteWaitsForTheFeatureFlagsWhateverTheirOutcome)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "refresh failed" : "refresh succeeded");
        // The first pass leaves a badge on its router, which would make opened() true at once in
        // the second. The swap has to come before makeHandler(), which hands over the pointer held
        // at that moment.
        router = std::make_shared<TabRouter>();
        events.clear();
        flagsLoaded = false;
        refreshFails = fails;
        // The first pass opened its gate; the second needs a closed one, or the refresh would not
        // be seen waiting.
        refreshGate = {};
        const auto handler = makeHandler();

        handler->didReceive({{u"route"_s, u"you"_s}, {u"badgeId"_s, u"first_goal"_s}});
        ASSERT_TRUE(TestSupport::runUntil([&] { return refreshGate.waiting() == 1; }));
        EXPECT_FALSE(opened());

        refreshGate.open();
        ASSERT_TRUE(TestSupport::runUntil([&] { return opened(); }));
        EXPECT_EQ(router->badgeToOpen(), u"first_goal"_s);
        EXPECT_EQ(events, (QStringList {u"window back"_s, u"flags asked"_s, u"flags answered"_s}));
    }
}

TEST_F(PushNotificationHandlerTest, LoadedFlagsAreNotFetchedAgain)
{
    const auto handler = makeHandler();
    TestSupport::runTask(handler->open({.name = u"insights"_s}));
    EXPECT_EQ(events, QStringList {u"window back"_s});
    EXPECT_EQ(router->selection(), 3);
}

TEST_F(PushNotificationHandlerTest, AnUnknownRouteOpensNothing)
{
    const auto handler = makeHandler();
    // A badge set beforehand shows that an unknown route does not clear what the router holds. It
    // also makes opened() true from the start, so the fields are compared directly.
    router->setBadgeToOpen(u"streak-7"_s);
    TestSupport::runTask(handler->open({.name = u"shared_budgets"_s}));
    EXPECT_EQ(router->selection(), 0);
    EXPECT_EQ(router->badgeToOpen(), u"streak-7"_s);
}

TEST_F(PushNotificationHandlerTest, TheRouteOpensEvenWhenTheHandlerIsGone)
{
    TestSupport::VirtualClock clock;
    auto handler = makeHandler(&clock);
    handler->didReceive({{u"route"_s, u"shared_budget"_s}, {u"sharedBudgetId"_s, u"305"_s}});
    // The test's reference goes before the event loop has run, so the delayed steps must not
    // depend on the handler staying alive.
    handler.reset();
    ASSERT_TRUE(TestSupport::runUntil([&] { return !events.isEmpty(); }));
    clock.advance(settleDelay);
    ASSERT_TRUE(TestSupport::runUntil([&] { return opened(); }));
    EXPECT_EQ(router->sharedBudgetToOpen(), u"305"_s);
}

TEST_F(PushNotificationHandlerTest, ANotificationInFrontIsAnnouncedAndShownWithSound)
{
    const auto handler = makeHandler();
    QSignalSpy announced(handler.get(), &PushNotificationHandler::didReceivePushWhileOpen);
    const auto options = handler->willPresent();
    EXPECT_EQ(options,
              PushNotificationHandler::PresentationOption::banner
                      | PushNotificationHandler::PresentationOption::sound);
    EXPECT_EQ(announced.count(), 1);
    // Showing a notification is not opening it: the window is not brought back and no flags are
    // asked for.
    EXPECT_TRUE(events.isEmpty());
}
