/*
 * Drives the placeholder shown after a bank was disconnected, using the real store and router over
 * a service that the tests answer by hand. A click on its button opens the connect-bank sheet, and
 * closing that sheet starts a refresh: the bank check, then the list of connections, then, if
 * there are none, the notice again. After that the lists are marked stale and the caller's
 * `connectFinished` runs. Holding each answer back lets a test see what has and has not happened
 * at every step.
 */
#include "Views/ViewTest.h"

#include "Models/TransactionChanges.h"
#include "Platform/MemoryKeychain.h"
#include "Services/OffboardedServicing.h"
#include "Services/OffboardedStore.h"
#include "Services/PendingAnswers.h"
#include "Services/TokenStore.h"
#include "TestSupport/Gate.h"
#include "TestSupport/HeldBankCheck.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QAccessible>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Keeps each request waiting until the test answers it by its index, counted from 0 separately for
// notices and connections. The fixture's set-up uses up notice 0, so a test's first own notice
// request is number 1.
class FakeOffboardedService : public OffboardedServicing
{
public:
    QCoro::Task<OffboardedResponse> fetchOffboarded(Async::CancellationToken token) override
    {
        return notices.next(std::move(token));
    }
    QCoro::Task<PaginatedResponse<BankConnection>>
    fetchConnections(Async::CancellationToken token) override
    {
        return connections.next(std::move(token));
    }

    TestSupport::PendingAnswers<OffboardedResponse> notices;
    TestSupport::PendingAnswers<PaginatedResponse<BankConnection>> connections;
};

// The reason here is also the one the analytics events must carry, as sentEvents() checks.
const OffboardedNotice inactiveNotice {OffboardedReason::inactive, u"2026-11-30T02:00:00Z"_s};

// A screen that shows the placeholder while `showing` is true, as the screens do while the store
// holds a notice, with a window's sheet host and a stand-in for the connect-bank screen.
constexpr auto screenSource = R"(
    import QtQuick
    import Pelfin
    Item {
        id: screen
        property PresentedSheets sheets
        property bool showing: true
        property int finished: 0
        readonly property Item placeholder: loader.item
        width: 480
        height: 520
        WindowLayout.presentedSheets: sheets

        Loader {
            id: loader
            width: parent.width
            active: screen.showing
            sourceComponent: OffboardedStateView {
                sheetHost: host
                connectBank: connectBankScreen
                connectFinished: function() { screen.finished += 1 }
            }
        }
        Component {
            id: connectBankScreen
            Rectangle {
                objectName: "connect-bank"
                property bool isAdditional
                property bool isOnboardingStep
                implicitWidth: 320
                implicitHeight: 160
                color: Theme.palette.surface
            }
        }
        SheetHost { id: host }
    })";

// Sets up a store that already holds a notice, the shared objects the view works with, and a
// recorder for analytics. Tests begin with showScreen() and steer the refresh through the bank
// gate and the fake service.
class OffboardedStateViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The keychain lives in memory, so no test touches the real one. The tokens are loaded
        // before the router is given them.
        m_tokens = TokenStore::create(std::make_shared<MemoryKeychain>(), UserDefaults::standard());
        TestSupport::runTask(m_tokens->load());
        AppRouter::Dependencies dependencies;
        dependencies.tokens = m_tokens;
        dependencies.defaults = UserDefaults::standard();
        // The bank check waits at the gate. A test that wants a connected bank sets
        // `m_bankConnected` before it opens the gate.
        dependencies.hasConnectedBank = [this](Async::CancellationToken token) {
            return TestSupport::heldBankCheck(m_bankAnswer, m_bankConnected, std::move(token));
        };
        m_router = std::make_shared<AppRouter>(std::move(dependencies));
        // The screen's source hands the placeholder no store or router, so they are put in place
        // as the shared ones before any screen loads.
        AppRouter::setShared(m_router);
        OffboardedStore::setShared(m_store);
        TransactionChanges::setShared(m_changes);

        // With no connections the store asks the service for a notice. The evaluation has to be
        // started first, so that there is a question 0 to answer, and is then run to its end.
        auto evaluating
                = m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never());
        m_service->notices.answer(0, {inactiveNotice});
        TestSupport::runTask(std::move(evaluating));
        ASSERT_TRUE(m_store->hasNotice());
    }

    void TearDown() override
    {
        // A reconnect's refresh holds the store while it waits for the service: its questions
        // fail, so that it lets go.
        m_bankAnswer.open();
        m_service->connections.failUnanswered();
        m_service->notices.failUnanswered();
        m_screen = nullptr;
        ViewTest::TearDown();
    }

    // Loads the screen afresh, also when one is already shown. The sheets belong to the fixture,
    // so their depth can be read whatever happens to the screen.
    void showScreen()
    {
        m_screen = m_view.loadSource(screenSource, {{u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                     {480, 520});
        ASSERT_TRUE(m_screen);
    }

    // Null while `showing` is false, since an inactive Loader has no item.
    QQuickItem *placeholder() const
    {
        return qvariant_cast<QQuickItem *>(m_screen->property("placeholder"));
    }

    // Turning this off destroys the placeholder, and turning it on makes a new one, as when a real
    // screen loses and regains its notice.
    void setShowing(bool showing)
    {
        m_screen->setProperty("showing", showing);
        m_view.settle();
    }

    int finished() const { return m_screen->property("finished").toInt(); }

    // Lists the names of the events sent so far, in order. On the way it checks that each carries
    // the reason "inactive" and no other parameter.
    QStringList sentEvents() const
    {
        QStringList names;
        for (const AnalyticsSignal &signal : m_signals) {
            EXPECT_EQ(signal.parameters, (QMap<QString, QString> {{u"reason"_s, u"inactive"_s}}));
            names.append(signal.event.name());
        }
        return names;
    }

    // Clicks "Connect your bank", checks the sheet it opens, and closes the sheet as the user
    // would. The refresh then waits for the bank check.
    void connectAndCloseTheSheet()
    {
        m_view.click(u"offboarded-primary"_s);
        EXPECT_EQ(m_sheets.depth(), 1);
        const QQuickItem *connectBank = m_view.find(u"connect-bank"_s);
        ASSERT_TRUE(connectBank) << "the connect-bank sheet opens";
        EXPECT_TRUE(connectBank->property("isAdditional").toBool());
        EXPECT_FALSE(connectBank->property("isOnboardingStep").toBool());

        m_view.click(u"sheet-close-button"_s);
        EXPECT_FALSE(m_view.find(u"connect-bank"_s));
        EXPECT_EQ(m_sheets.depth(), 0);
    }

    std::shared_ptr<TokenStore> m_tokens;
    // Holds the bank checks back until it is opened; waiting() tells how many stand at it.
    TestSupport::Gate m_bankAnswer;
    bool m_bankConnected = false;
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<FakeOffboardedService> m_service = std::make_shared<FakeOffboardedService>();
    // Filled by the store's callback. Like the service, it is declared before the store, so it
    // exists when the store is made and outlasts the fixture's hold on it.
    QList<AnalyticsSignal> m_signals;
    std::shared_ptr<OffboardedStore> m_store = OffboardedStore::create(
            m_service, [this](const AnalyticsSignal &signal) { m_signals.append(signal); });
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    PresentedSheets m_sheets;
    QQuickItem *m_screen = nullptr;
};

TEST_F(OffboardedStateViewTest, explainsTheDisconnectionInTheChosenLanguage)
{
    showScreen();
    EXPECT_EQ(m_view.text(u"offboarded-title"_s), u"Your bank was disconnected"_s);
    EXPECT_EQ(m_view.text(u"offboarded-body"_s),
              u"You had not opened Orvanta in a while, so we disconnected your bank and deleted "
              "the data we held from it. Reconnect and we will bring back your history."_s);
    EXPECT_EQ(m_view.accessibleName(u"offboarded-primary"_s), u"Connect your bank"_s);
    const QQuickItem *body = m_view.find(u"offboarded-body"_s);
    // The text must wrap and still be shown whole, so both the line count and the truncation are
    // checked.
    EXPECT_GT(body->property("lineCount").toInt(), 1);
    EXPECT_FALSE(body->property("truncated").toBool());
    // Screen readers should meet the title as a heading, not as plain text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m_view.find(u"offboarded-title"_s))->role(),
              QAccessible::Heading);
    screenshotAll(u"OffboardedStateView"_s);

    useLanguage(u"es"_s);
    EXPECT_EQ(m_view.text(u"offboarded-title"_s), u"Tu banco se desconectó"_s);
    EXPECT_EQ(m_view.accessibleName(u"offboarded-primary"_s), u"Conecta tu banco"_s);
}

TEST_F(OffboardedStateViewTest, aReasonTheTextsDoNotKnowIsRefusedAndTheCopyStays)
{
    showScreen();
    m_view.expectQmlWarning(
            u"reason must be the raw value of a disconnection reason, not closed"_s);
    // Sets the property directly on the loaded item, past the store, which holds a reason the
    // texts do know.
    placeholder()->setProperty("reason", u"closed"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"offboarded-title"_s), u"Your bank was disconnected"_s);
}

TEST_F(OffboardedStateViewTest, theViewedEventGoesOnceHoweverOftenItShowsAndEveryClickIsSent)
{
    showScreen();
    // The placeholder is made three times: by the first load, by showing it again and by the
    // second load. One viewed event for all three means the "already sent" state outlives the
    // item.
    setShowing(false);
    setShowing(true);
    showScreen();
    EXPECT_EQ(sentEvents(), QStringList {u"offboarded_state_viewed"_s});

    connectAndCloseTheSheet();
    // The refresh from the first sheet still waits at the bank gate here, so this also shows that
    // the button works during a refresh. The depth is 1 again because the first sheet was closed.
    m_view.click(u"offboarded-primary"_s);
    EXPECT_EQ(m_sheets.depth(), 1) << "the button opens the sheet again";
    EXPECT_EQ(sentEvents(),
              (QStringList {u"offboarded_state_viewed"_s, u"offboarded_reconnect_tapped"_s,
                            u"offboarded_reconnect_tapped"_s}));
}

TEST_F(OffboardedStateViewTest, aCancelledSheetStillRefreshesInOrderAndTheNoticeStays)
{
    showScreen();
    connectAndCloseTheSheet();
    // Nothing is asked of the service while the bank check is open, which fixes the order of the
    // first two steps.
    EXPECT_EQ(m_bankAnswer.waiting(), 1) << "first the bank check";
    EXPECT_EQ(m_service->connections.count(), 0);

    m_bankAnswer.open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_service->connections.count() == 1; }))
            << "then the store lists the connections";
    // The lists must not reload yet: the count stays 0 until the store has its answers.
    EXPECT_EQ(m_changes->listsStaleCount(), 0);
    m_service->connections.answer(0, {});
    // The first of the two is the set-up's question, so the refresh's own is answered as number 1
    // below. The same notice comes back, and the placeholder stays.
    ASSERT_EQ(m_service->notices.count(), 2) << "and, with none, asks for the notice again";
    EXPECT_EQ(finished(), 0);
    m_service->notices.answer(1, {inactiveNotice});

    // Even with no bank connected the caller is told once, after the lists were marked stale.
    ASSERT_TRUE(TestSupport::runUntil([&] { return finished() == 1; }));
    EXPECT_EQ(m_changes->listsStaleCount(), 1);
    EXPECT_TRUE(m_store->hasNotice());
    EXPECT_FALSE(m_router->hasBankConnection());
    EXPECT_TRUE(placeholder());
}

TEST_F(OffboardedStateViewTest, anOpenSheetGoesWithThePlaceholderAndNothingRefreshesAfterIt)
{
    showScreen();
    m_view.click(u"offboarded-primary"_s);
    ASSERT_TRUE(m_view.find(u"connect-bank"_s));
    EXPECT_EQ(m_sheets.depth(), 1);

    // The placeholder goes while its sheet is open. The sheet must close with it, but this is not
    // the user closing it, so no refresh may start.
    setShowing(false);

    EXPECT_FALSE(m_view.isShown(u"connect-bank"_s));
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_EQ(m_bankAnswer.waiting(), 0) << "no bank check after the sheet";
    EXPECT_EQ(finished(), 0);
}

TEST_F(OffboardedStateViewTest, aConnectionClearsTheNoticeThenTheListsReloadThenTheCallerHears)
{
    showScreen();
    // Screens stop showing the placeholder the moment the notice goes.
    QStringList steps;
    // Each step is written down with the counters as they stand at that moment, so the texts prove
    // the order: "lists 0, finished 0" means that the notice went before the lists and the caller
    // heard.
    QObject::connect(m_store.get(), &OffboardedStore::noticeChanged, m_screen, [&] {
        steps.append(u"notice cleared, lists %1, finished %2"_s.arg(m_changes->listsStaleCount())
                             .arg(finished()));
        // Removes the placeholder in the middle of its own refresh, the hard case: the remaining
        // steps must still run without it.
        m_screen->setProperty("showing", false);
    });
    QObject::connect(m_changes.get(), &TransactionChanges::listsStaleCountChanged, m_screen,
                     [&] { steps.append(u"lists stale, finished %1"_s.arg(finished())); });

    connectAndCloseTheSheet();
    // Set while the check still waits at the gate, so the check answers that a bank is connected.
    m_bankConnected = true;
    m_bankAnswer.open();
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_service->connections.count() == 1; }));
    // The router already knows of the bank when the store asks for the connections, before any of
    // them is listed.
    EXPECT_TRUE(m_router->hasBankConnection());
    // One connection is enough to clear the notice, unlike the empty answer that made the store
    // ask for it again.
    m_service->connections.answer(
            0,
            {.results = {{u"conn-1"_s, u"Harbour Bank"_s, BankConnectionStatus::connected,
                          std::nullopt, false}}});
    ASSERT_TRUE(TestSupport::runUntil([&] { return finished() == 1; }));

    EXPECT_EQ(
            steps,
            (QStringList {u"notice cleared, lists 0, finished 0"_s, u"lists stale, finished 0"_s}));
    EXPECT_FALSE(placeholder()) << "the caller heard though the placeholder was gone";
}

} // namespace
