/*
 * Checks how the section screen picks its state, its selected budget and its join sheet from a
 * view model, a router, a change counter and a purchase inspector that the fixture shares with it.
 * A test starts the screen, answers the consent and list requests by hand through the fake
 * service, then runs the event loop until the state it needs appears. Requests reach the screen
 * through the router, and reloads through the stale counter. The state rules are tested apart, as
 * a pure function of five flags.
 */
#include "ViewModels/SharedBudgets/SharedBudgetsSectionScreen.h"

#include "Models/TransactionChanges.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"
#include "ViewModels/SharedBudgets/SharedBudgetCurrencyTest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
namespace SharedBudgetsSectionScreenTests {

using State = SharedBudgetsSectionScreen::State;

TEST(SharedBudgetsSectionScreenStateTest, TheFirstStateThatHoldsShows)
{
    // Several rows set flags that would also fit a later state, so the table fixes the precedence
    // and not just the mapping. "reload runs over a list" has consent and budgets yet must give
    // Loading, and "no consent" has budgets yet must give Introduction.
    const struct
    {
        const char *name;
        bool loadFailed, isLoading, hasLoaded, hasConsent, hasBudgets;
        State state;
    } cases[] = {
            {"first load failed", true, false, false, true, true, State::Error},
            {"first load runs", false, true, false, false, false, State::Loading},
            {"reload runs over a list", false, true, true, true, true, State::Loading},
            {"nothing loaded yet", false, false, false, true, true, State::Loading},
            {"no consent", false, false, true, false, true, State::Introduction},
            {"budgets", false, false, true, true, true, State::List},
            {"no budgets", false, false, true, true, false, State::Empty},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SharedBudgetsSectionScreen::stateFor(c.loadFailed, c.isLoading, c.hasLoaded,
                                                       c.hasConsent, c.hasBudgets),
                  c.state)
                << c.name;
}

// Amounts format through the test's own currency store.
class SharedBudgetsSectionScreenTest : public SharedBudgetCurrencyTest
{
protected:
    // Ends the requests a test left open while the fixture's members still exist, and only then
    // lets the base class undo its own setup.
    void TearDown() override
    {
        m_service->failUnanswered();
        SharedBudgetCurrencyTest::TearDown();
    }

    // Answers the newest load. The consent answer has to come first: the list request is sent only
    // after consent is granted, so before that the last list index would not belong to this load.
    void answerLoad(const QStringList &ids)
    {
        SharedBudgetList list;
        for (const QString &id : ids)
            list.budgets.append({.id = id, .name = id});
        m_service->consents.answer(m_service->consents.count() - 1,
                                   {.granted = true, .answered = true, .disclosure = {}});
        m_service->lists.answer(m_service->lists.count() - 1, list);
    }

    std::shared_ptr<FakeSharedBudgetService> m_service
            = std::make_shared<FakeSharedBudgetService>();
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    std::shared_ptr<TransactionInspector> m_inspector = std::make_shared<TransactionInspector>();
    // Declared last because its initialiser reads the four members above, and members are built in
    // declaration order.
    SharedBudgetsSectionScreen m_screen {std::make_unique<SharedBudgetsViewModel>(m_service),
                                         m_router, m_changes, m_inspector};
};

// A purchase opened from the budget beside the list leaves the inspector once another budget
// shows there; choosing the budget already shown keeps it.
TEST_F(SharedBudgetsSectionScreenTest, ChoosingAnotherBudgetEmptiesTheInspector)
{
    m_screen.start();
    answerLoad({u"b1"_s, u"b2"_s});
    ASSERT_TRUE(TestSupport::runUntil([this] { return m_screen.state() == State::List; }));
    // The steps build on each other. With b1 shown at first, choosing b1 changes nothing, b2
    // changes the budget, and an empty id falls back from b2 to b1, which is a change again. The
    // unknown id also falls back to b1, already shown by then, so the purchase stays.
    const struct
    {
        const char *name;
        QString chosen;
        bool keepsThePurchase;
    } steps[] = {
            {"the first budget, shown before it was chosen", u"b1"_s, true},
            {"another budget", u"b2"_s, false},
            {"none, which shows the first again", QString(), false},
            {"a budget not in the list, which shows the first too", u"gone"_s, true},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        // Opened anew in each step, since a step that changes the budget has closed it.
        m_inspector->openPurchase({.id = u"purchase-1"_s});
        m_screen.setSelectedBudgetId(step.chosen);
        EXPECT_EQ(m_inspector->isOpen(), step.keepsThePurchase);
    }
}

TEST_F(SharedBudgetsSectionScreenTest, PendingRequestsWaitForTheFirstLoadThenBudgetBeforeCode)
{
    // Both requests are set before the screen starts, so they must survive in the router until
    // there is a list to apply them to.
    m_router->setSharedBudgetToOpen(u"b2"_s);
    m_router->setSharedBudgetJoinCode(u"ABC12345"_s);
    m_screen.start();
    EXPECT_FALSE(m_screen.showJoin());
    EXPECT_TRUE(m_screen.selectedBudgetId().isEmpty());

    // Records the order of the two signals, which the end values alone could not show.
    QStringList seen;
    QObject::connect(&m_screen, &SharedBudgetsSectionScreen::selectedBudgetIdChanged,
                     [&seen] { seen << u"open"_s; });
    QObject::connect(&m_screen, &SharedBudgetsSectionScreen::showJoinChanged,
                     [&seen, this] { seen << (m_screen.showJoin() ? u"join"_s : u"close"_s); });
    answerLoad({u"b1"_s, u"b2"_s});
    ASSERT_TRUE(TestSupport::runUntil([this] { return m_screen.showJoin(); }));

    EXPECT_EQ(seen, (QStringList {u"open"_s, u"join"_s}));
    EXPECT_EQ(m_screen.selectedBudgetId(), u"b2"_s);
    EXPECT_EQ(m_screen.joinCode(), u"ABC12345"_s);
    // Taken requests are cleared from the router, so they cannot be applied a second time.
    EXPECT_FALSE(m_router->sharedBudgetToOpen());
    EXPECT_FALSE(m_router->sharedBudgetJoinCode());

    // A join started by hand must not show the code left from the earlier request.
    m_screen.setShowJoin(false);
    m_screen.startJoin();
    EXPECT_TRUE(m_screen.showJoin());
    EXPECT_TRUE(m_screen.joinCode().isEmpty());
}

TEST_F(SharedBudgetsSectionScreenTest, LaterRequestsAndStaleAnnouncementsAreTaken)
{
    // Without a pane the screen asks for the budget's detail through a signal and leaves the
    // selection empty, as the check after the pushes confirms.
    m_screen.setShowsPane(false);
    m_screen.start();
    answerLoad({u"b1"_s});
    ASSERT_TRUE(TestSupport::runUntil([this] { return m_screen.state() == State::List; }));

    QSignalSpy pushed(&m_screen, &SharedBudgetsSectionScreen::budgetDetailRequested);
    m_router->setSharedBudgetToOpen(u"b1"_s);
    ASSERT_EQ(pushed.count(), 1);
    EXPECT_EQ(pushed.first().first().toString(), u"b1"_s);
    // Asked for again while its detail stands, it is not pushed twice; once gone, it is again.
    m_router->setSharedBudgetToOpen(u"b1"_s);
    EXPECT_EQ(pushed.count(), 1);
    // The screen learns only from this call that the detail is gone; until then a request for the
    // same budget is taken without a push.
    m_screen.budgetDetailClosed();
    m_router->setSharedBudgetToOpen(u"b1"_s);
    EXPECT_EQ(pushed.count(), 2);
    EXPECT_TRUE(m_screen.selectedBudgetId().isEmpty());
    EXPECT_FALSE(m_router->sharedBudgetToOpen());

    // A load begins with one consent request, so this count stands for the number of loads
    // started.
    const int loads = m_service->consents.count();
    m_changes->setSharedBudgetsStaleCount(m_changes->sharedBudgetsStaleCount() + 1);
    EXPECT_EQ(m_service->consents.count(), loads + 1);
    // The reload is still unanswered here, yet the list stays, because the view model reports
    // loading only for a load with nothing to show.
    EXPECT_EQ(m_screen.state(), State::List);
}

TEST_F(SharedBudgetsSectionScreenTest, EntriesFollowTheListWithTheirFigures)
{
    int changes = 0;
    QObject::connect(&m_screen, &SharedBudgetsSectionScreen::entriesChanged,
                     [&changes] { ++changes; });
    m_screen.start();
    answerLoad({u"b1"_s, u"b2"_s});
    ASSERT_TRUE(TestSupport::runUntil([this] { return m_screen.state() == State::List; }));

    const QVariantList entries = m_screen.entries();
    ASSERT_EQ(entries.size(), 2);
    // Only a lower bound, so the test does not depend on how often the entries are announced while
    // loading.
    EXPECT_GE(changes, 1);
    const QVariantMap first = entries.first().toMap();
    EXPECT_EQ(first.value(u"id"_s), u"b1"_s);
    EXPECT_EQ(first.value(u"name"_s), u"b1"_s);
    // The budgets carry just an id and a name, so this is the tone that comes from figures left at
    // their defaults.
    EXPECT_EQ(first.value(u"tone"_s), u"onTrack"_s);
    EXPECT_EQ(entries.last().toMap().value(u"id"_s), u"b2"_s);
}

} // namespace SharedBudgetsSectionScreenTests
