/*
 * Walks the rewards hub and the screens pushed from it inside a small QML window, checking that
 * links, the back chevron, the back keys and sheets move the user one step at a time. The fixture
 * puts a fake client and shared stores in place, then loads the window; the tests click and press
 * through the view harness and look items up by name. Pushes, pops and sheets take time to finish,
 * so the helpers poll for the state that marks the end of a step before the next input goes in.
 */
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "Views/ViewHarness.h"
#include "Views/ViewTest.h"

#include <QDateTime>
#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace RewardsNavigationTests {

// The rewards hub as the plan and the profile open it: pushed over another screen of the
// window's stack, with the window's sheets.
constexpr auto windowSource = R"(
    import QtQuick
    import QtQuick.Controls
    import Pelfin
    Item {
        id: window
        property PresentedSheets sheets
        anchors.fill: parent
        WindowLayout.presentedSheets: sheets

        function openRewards() {
            navigation.push(rewards)
        }

        StackView {
            id: navigation
            anchors.fill: parent
            // As the window's navigation holds the keyboard for the screen it shows.
            focus: true
            initialItem: Item { objectName: "below" }
        }
        Component {
            id: rewards
            RewardsView {
                sheetHost: host
                onCloseRequested: navigation.pop()
            }
        }
        SheetHost { id: host }
    })";

class RewardsNavigationTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The client, coin store and router are shared before the source loads, so the views find
        // this test's objects while they are being created.
        TestSupport::shareSignedInClient(m_fake.fake.baseUrl());
        CoinStore::setShared(m_coins);
        TabRouter::setShared(m_router);
        // The window receives a pointer to the fixture's own sheets, which is why the tests can
        // read `m_sheets.depth()` to learn how many sheets are open.
        m_root = m_view.loadSource(windowSource, {{u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                   {620, 900});
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
        // root; TearDown still runs.
        ASSERT_TRUE(m_root);
        m_view.activate();
    }

    void TearDown() override
    {
        // The loaded items refer to `m_sheets`, a member of this fixture, so they go first, while
        // the members are still alive.
        m_view.clear();
        ViewTest::TearDown();
    }

    // Settles the view ahead of each check, so `done` judges a view that has caught up with the
    // last input. It may be called many times and should only read state.
    bool settledUntil(const std::function<bool()> &done)
    {
        return runUntil([&] {
            m_view.settle();
            return done();
        });
    }

    // The hub pushed and loaded, alone on screen.
    bool openRewards()
    {
        // The QML function is reached by name through the meta-object. A push that did not happen
        // shows in the wait below, not here.
        QMetaObject::invokeMethod(m_root, "openRewards");
        return settledUntil([this] {
            return m_view.isShown(u"rewards-link-store"_s) && !m_view.isShown(u"below"_s);
        });
    }

    // The screen named `name` is the only one on screen, after whatever transition led to it.
    bool standsAlone(const QString &name, const QString &covered)
    {
        // Both screens can be on show during a transition, so the end is marked by the pair of
        // conditions. `covered` has to name something that was on screen before: a name that was
        // never shown meets the second half at once.
        return settledUntil([&] { return m_view.isShown(name) && !m_view.isShown(covered); });
    }

    // Back from `screen` by `way`, until `screen` has gone and `below` shows alone.
    bool goBack(const QString &way, const QString &screen, const QString &below)
    {
        // Used for the chevron alone. Going back destroys the screen the stack made from its
        // component, so the wait at the end looks it up again by name instead of keeping this
        // pointer.
        QQuickItem *shown = m_view.find(screen);
        if (!shown)
            return false;
        // Searched inside the screen, because the hub underneath has a back chevron of the same
        // name. A `way` that matches none of the first three falls through to Ctrl+[.
        if (way == u"chevron")
            m_view.click(m_view.findIn(shown, u"pushed-bar-back"_s));
        else if (way == u"Escape")
            m_view.press(Qt::Key_Escape);
        else if (way == u"Alt+Left")
            m_view.press(Qt::Key_Left, Qt::AltModifier);
        else
            m_view.press(Qt::Key_BracketLeft, Qt::ControlModifier);
        // Asks that the screen no longer exists, which is stricter than not being shown: a screen
        // merely covered by another stays in the stack and would still be found.
        return settledUntil([&] { return !m_view.find(screen) && m_view.isShown(below); });
    }

    // The pushed screen's bar: its title and back chevron, over its page rather than under it.
    void expectBar(const QString &screen, const QString &title)
    {
        // The assertions return from this helper alone; the calling test carries on after a
        // failure here.
        QQuickItem *shown = m_view.find(screen);
        ASSERT_TRUE(shown);
        EXPECT_EQ(m_view.findIn(shown, u"pushed-bar-title"_s)->property("text").toString(), title);
        const QQuickItem *back = m_view.findIn(shown, u"pushed-bar-back"_s);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->isVisible());
        const QQuickItem *page = m_view.findIn(shown, u"app-background-fill"_s);
        ASSERT_TRUE(page);
        // Both points are mapped to the scene because the two items have different parents. With a
        // chevron at scene y 8 and 44 high, its bottom is at 52, so the page has to start at 52 or
        // lower down.
        EXPECT_GE(page->mapToScene({0, 0}).y(), back->mapToScene({0, back->height()}).y())
                << "the page starts below the bar and does not cover it";
    }

    // `goBack` matches these strings, so a new entry needs its own branch there. The tests take
    // their screenshots of pushed screens during the first way, so that one picture is made per
    // screen and not four.
    static inline const QString ways[] = {u"chevron"_s, u"Escape"_s, u"Alt+Left"_s, u"Ctrl+["_s};

    // Members are initialised in the order they are declared: the service takes its client from
    // the fake and the coin store takes the service, so this order has to stay.
    ClientOverFake m_fake;
    PresentedSheets m_sheets;
    std::shared_ptr<GamificationService> m_service
            = std::make_shared<GamificationService>(m_fake.client());
    std::shared_ptr<CoinStore> m_coins = std::make_shared<CoinStore>(m_service);
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    // Set by SetUp and never deleted here; the item goes when the view is cleared.
    QQuickItem *m_root = nullptr;
};

// Four links by four ways make sixteen round trips, each starting and ending on the hub, followed
// by four trips from the hub itself to the screen below.
TEST_F(RewardsNavigationTest, EveryLinkOfTheHubOpensItsScreenAndEveryWayBackReturnsToTheHub)
{
    struct Link
    {
        QString link;
        QString screen;
        QString title;
        // An item only the loaded screen shows.
        QString content;
    };
    const Link links[] = {
            {u"rewards-link-store"_s, u"store"_s, u"Store"_s, u"store-balance"_s},
            {u"rewards-link-donate"_s, u"donate"_s, u"Donate"_s, u"donate-total"_s},
            {u"rewards-link-challenges"_s, u"challenges"_s, u"Challenges"_s,
             u"challenges-joinable-review_week"_s},
            {u"rewards-link-leaderboard"_s, u"leaderboard"_s, u"Leaderboard"_s,
             u"podium-place-1"_s},
    };
    ASSERT_TRUE(openRewards());
    expectBar(u"rewards"_s, u"Rewards"_s);
    for (const Link &link : links) {
        for (const QString &way : ways) {
            // The sum is wrapped in a QString because, with Qt's string builder on, `+` yields an
            // expression type that has no `toStdString`.
            SCOPED_TRACE(QString(link.screen + u" back by "_s + way).toStdString());
            m_view.click(link.link);
            ASSERT_TRUE(standsAlone(link.content, u"rewards-link-store"_s));
            expectBar(link.screen, link.title);
            if (way == ways[0])
                screenshotBothSchemes(u"rewards-pushed-"_s + link.screen);
            // Fatal, since the next round clicks a link that is there only when the hub is back.
            ASSERT_TRUE(goBack(way, link.screen, u"rewards-link-store"_s));
        }
    }
    screenshotBothSchemes(u"rewards-hub-pushed"_s);

    // The hub itself goes back to the screen it was pushed over, each way.
    for (const QString &way : ways) {
        SCOPED_TRACE(QString(u"the hub back by "_s + way).toStdString());
        ASSERT_TRUE(goBack(way, u"rewards"_s, u"below"_s));
        // Pushes a fresh hub for the next way, as the last one was destroyed when it was popped.
        ASSERT_TRUE(openRewards());
    }
}

// From the keyboard alone: the hub pushed is heard by its title, not as the unnamed stack it
// stands on; a link's screen taken with Return goes back with Escape to that link, its ring and
// all, in view.
TEST_F(RewardsNavigationTest, TheKeyboardComesBackFromALinksScreenToTheLink)
{
    ASSERT_TRUE(openRewards());
    // Read anew at each call, and possibly null while focus is moving, hence the null check in the
    // wait below.
    const auto focused = [&] {
        return m_view.window().activeFocusItem();
    };
    ASSERT_TRUE(runUntil([&] {
        return focused() && focused()->objectName() == u"pushed-bar-title"_s
                && focused()->property("text").toString() == u"Rewards"_s;
    })) << "the hub's title has the keyboard";
    // The link's stop for Tab covers its card.
    const QQuickItem *card = m_view.find(u"rewards-link-store"_s);
    // `isAncestorOf` is false for null and for the card itself, so the loop stops on an item
    // inside the card. The limit of 30 presses turns an unreachable link into a failed assertion
    // instead of an endless loop.
    for (int press = 0; press < 30 && !card->isAncestorOf(focused()); ++press)
        m_view.press(Qt::Key_Tab);
    // The hub stays in the stack under the store, so this pointer remains good and can later prove
    // that focus returned to the very same item.
    QQuickItem *store = focused();
    ASSERT_TRUE(card->isAncestorOf(store));
    m_view.pressReturn();
    ASSERT_TRUE(standsAlone(u"store-balance"_s, u"rewards-link-store"_s));
    ASSERT_TRUE(goBack(u"Escape"_s, u"store"_s, u"rewards-link-store"_s));
    // Waited for, because `goBack` promises that the hub is shown, not that focus has already
    // moved.
    EXPECT_TRUE(runUntil([&] { return focused() == store; })) << "the keyboard is lost";
    EXPECT_EQ(KeyboardFocus::shared()->item(), store) << "with its ring";
    EXPECT_TRUE(m_view.waitForSight(store));
}

// Goes three screens deep, hub, list and detail, so a way back that popped too far would leave the
// list missing and fail.
TEST_F(RewardsNavigationTest, AChallengesDetailShowsTheChosenChallengeAndGoesBackToTheList)
{
    ASSERT_TRUE(openRewards());
    m_view.click(u"rewards-link-challenges"_s);
    ASSERT_TRUE(standsAlone(u"challenges-joinable-review_week"_s, u"rewards-link-store"_s));
    for (const QString &way : ways) {
        SCOPED_TRACE(way.toStdString());
        m_view.click(u"challenges-joinable-review_week"_s);
        ASSERT_TRUE(standsAlone(u"challenge-detail-title"_s, u"challenges"_s));
        EXPECT_EQ(m_view.text(u"challenge-detail-title"_s), u"Review your week"_s);
        expectBar(u"challenge-detail"_s, u"Challenge"_s);
        if (way == ways[0])
            screenshotAll(u"challenge-detail-pushed"_s);
        ASSERT_TRUE(goBack(way, u"challenge-detail"_s, u"challenges"_s))
                << "one screen back: the list, not the hub";
    }
}

TEST_F(RewardsNavigationTest, ASheetOverAPushedScreenTakesTheKeysFirst)
{
    ASSERT_TRUE(openRewards());
    m_view.click(u"badge-cell-first-budget"_s);
    ASSERT_TRUE(settledUntil([this] { return m_sheets.depth() == 1; }));
    m_view.press(Qt::Key_Left, Qt::AltModifier);
    m_view.press(Qt::Key_BracketLeft, Qt::ControlModifier);
    // Gives a wrongly accepted key time to take effect; without it the two checks that nothing
    // changed could pass too early.
    m_view.settle();
    EXPECT_EQ(m_sheets.depth(), 1);
    EXPECT_TRUE(m_view.find(u"rewards"_s)) << "the sheet covers the hub";
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(settledUntil([this] { return m_sheets.depth() == 0; }));
    EXPECT_TRUE(m_view.isShown(u"rewards-link-store"_s)) << "only the sheet closed";

    // The spend sheet closes only by its own buttons, Escape pressing its Cancel: the keys
    // reach neither the chrome nor the store.
    m_view.click(u"rewards-link-store"_s);
    ASSERT_TRUE(standsAlone(u"store-streak-shield"_s, u"rewards-link-store"_s));
    // The price is looked up inside this one card, so the click buys the streak shield and not
    // another item.
    m_view.click(m_view.findIn(m_view.find(u"store-streak-shield"_s), u"store-card-price"_s));
    ASSERT_TRUE(settledUntil([this] { return m_sheets.depth() == 1; }));
    m_view.press(Qt::Key_Left, Qt::AltModifier);
    m_view.settle();
    EXPECT_EQ(m_sheets.depth(), 1);
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(settledUntil([this] { return m_sheets.depth() == 0; }));
    EXPECT_TRUE(m_view.find(u"store"_s)) << "only the sheet closed";
    // The same key that just closed the sheet now pops the store, since no sheet is left to take
    // it.
    ASSERT_TRUE(goBack(u"Escape"_s, u"store"_s, u"rewards-link-store"_s));
}

// Each of today's missions on the challenges screen opens its own sheet from its button: the
// trivia its question under the mission's name, the rating and the review the purchase the
// service holds; Escape or Cancel closes each back to the challenges.
TEST_F(RewardsNavigationTest, EachOfTodaysMissionsOpensItsOwnSheetAndItsWayOutReturns)
{
    // Noon local time stays on yesterday's date with twelve hours to spare either way. It is sent
    // in UTC: at two hours ahead of UTC, 12:00 goes out as 10:00Z.
    const QDateTime noonYesterday(QDate::currentDate().addDays(-1), QTime(12, 0));
    // Scripted before the hub opens so the first fetch already gets it, and repeated so later
    // fetches see the same single purchase.
    m_fake.fake.script(
            "GET", "bank/transactions/",
            Fake::Answer::json({{"count", 1},
                                {"next", nullptr},
                                {"previous", nullptr},
                                {"results",
                                 {{{"id", "y1"},
                                   {"transactionDate",
                                    noonYesterday.toUTC().toString(Qt::ISODate).toStdString()},
                                   {"amount", "-18.40"},
                                   {"transactionType", "debit"},
                                   {"merchantName", "Harbour Books"},
                                   {"isIncome", false}}}}}),
            FakeService::Repeat::Always);
    ASSERT_TRUE(openRewards());
    m_view.click(u"rewards-link-challenges"_s);
    ASSERT_TRUE(
            standsAlone(u"challenges-mission-user-challenge-trivia"_s, u"rewards-link-store"_s));
    // An empty `text` means the field need only be visible. The review row's name ends in `y1`,
    // the id of the scripted purchase, so finding it shows that purchase is listed.
    const struct
    {
        QString mission;
        QString sheet;
        QString field;
        QString text;
        std::function<void()> close;
    } cases[] = {
            {u"user-challenge-trivia"_s, u"daily-challenge-sheet"_s, u"daily-challenge-title"_s,
             u"Daily trivia"_s,
             [&] {
                 m_view.press(Qt::Key_Escape);
             }},
            {u"user-challenge-rate"_s, u"rate-purchase-sheet"_s, u"rate-purchase-name"_s,
             u"Harbour Books"_s,
             [&] {
                 m_view.click(u"sheet-close-button"_s);
             }},
            {u"user-challenge-review-yesterday"_s, u"review-transactions-sheet"_s,
             u"review-row-y1"_s, QString(),
             [&] {
                 m_view.press(Qt::Key_Escape);
             }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.mission.toStdString());
        QQuickItem *mission = m_view.find(u"challenges-mission-"_s + test.mission);
        ASSERT_TRUE(mission);
        // The mission may lie outside the visible part of the page, where a click would miss it.
        m_view.scrollTo(mission);
        m_view.click(m_view.findIn(mission, u"challenges-mission-action"_s));
        QQuickItem *sheet = m_view.waitFor(test.sheet);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(m_sheets.depth(), 1);
        // The field is looked up on each poll, since it may appear or get its text after the sheet
        // itself.
        EXPECT_TRUE(settledUntil([&] {
            QQuickItem *field = m_view.findIn(sheet, test.field);
            return field && field->isVisible()
                    && (test.text.isEmpty() || field->property("text").toString() == test.text);
        })) << test.field.toStdString()
            << ": " << m_view.text(test.field).toStdString();

        test.close();
        // The next mission expects a depth of exactly 1, so this sheet has to be gone first.
        ASSERT_TRUE(settledUntil([&] { return m_sheets.depth() == 0; }));
        EXPECT_TRUE(m_view.isShown(u"challenges"_s));
    }
}

} // namespace RewardsNavigationTests
