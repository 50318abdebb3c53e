/*
 * Loads the recurring expenses list and detail views into a test window, answers their requests
 * from a scripted fake client, and checks the text, accessible names, keyboard focus and requests
 * that follow. The fixture makes one store and hands it both to the shared slot and to the
 * screens' dependencies, so the views and the tests look at the same charges. Answers are scripted
 * first, then a view is shown, then the test waits for its page before reading it. The detail
 * tests build on the list's fixture and load the store before their view.
 */
#include "Views/ViewTest.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/RecurringExpenseStore.h"
#include "Shared/Keyboard/KeyboardFocus.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Recurring/RecurringCalendar.h"
#include "ViewModels/Recurring/RecurringExpenseDetailScreen.h"
#include "ViewModels/Recurring/RecurringExpenseTransactionsViewModel.h"
#include "ViewModels/Recurring/RecurringExpensesScreen.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/SidebarState.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace RecurringExpensesViewTests {

// The first item of that name on screen: menus of rows not opened hold entries of the same names.
QQuickItem *shownIn(QQuickItem *item, const QString &name)
{
    // A hidden item ends the search of its whole branch, so nothing under a closed menu can match.
    // Null gives null, so the result of a failed lookup may be passed in.
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    // Depth first in child order, with an item tested before its children: of two visible matches
    // the one met first wins.
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = shownIn(child, name))
            return found;
    }
    return nullptr;
}

// Gives the day in the current month as ISO text, cut to the month's length: 30 becomes 28 in a
// February of 28 days. The day must be at least 1, as QDate makes no valid date of 0. Days up to
// 28 are never cut, which covers the 1, 12 and 20 used here.
std::string dayOfThisMonth(int day)
{
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), std::min(day, today.daysInMonth()))
            .toString(Qt::ISODate)
            .toStdString();
}

// The reminder is JSON rather than a number so that null, no reminder, stays apart from 0, a
// reminder on the day itself. The amount is text, which lets a charge carry one that does not
// parse.
nlohmann::json recurringCharge(const char *id, const char *merchant, const char *amount,
                               bool confirmed, const nlohmann::json &reminder,
                               const std::string &nextExpected)
{
    return {{"id", id},
            {"label", nullptr},
            {"merchantName", merchant},
            {"averageAmount", amount},
            {"frequency", "monthly"},
            {"nextExpected", nextExpected},
            {"annualTotal", nullptr},
            {"occurrenceCount", 4},
            {"confirmed", confirmed},
            {"reminderDaysBefore", reminder}};
}

// Charges of the current month: two on the 12th, one waiting with an amount that is no number,
// one with a reminder.
nlohmann::json recurringPage()
{
    // The order and the ids are relied on: recurringSummary() takes index 1, Northside Gym, as the
    // next confirmed charge, and the detail tests open Northside Gym and City Water by these ids.
    const nlohmann::json results = {
            recurringCharge("6b1e4c2a-9d3f-4a57-8e21-0c5f7a9b3d14", "City Water", "48.20", false,
                            nullptr, dayOfThisMonth(12)),
            recurringCharge("2f8d6a13-4c7e-4b92-a5d1-7e3b9c0f6a28", "Northside Gym", "24.95", true,
                            3, dayOfThisMonth(12)),
            recurringCharge("9c4a7e21-3b6d-4f18-b2e9-5d1a8c7f0e63", "Mystery Box", "about 20",
                            false, nullptr, dayOfThisMonth(20)),
            recurringCharge("d3e9b5f7-1a2c-4d84-96b0-8f7e2c4a1b59", "Parkside Realty", "2350.00",
                            true, 0, dayOfThisMonth(1)),
    };
    // The count follows the array, so a charge added here also changes the 4 that the list tests
    // expect to read.
    return {{"count", results.size()},
            {"next", nullptr},
            {"previous", nullptr},
            {"results", results}};
}

nlohmann::json recurringSummary()
{
    return {{"totalConfirmedThisMonth", "2374.95"},
            {"nextConfirmed", recurringPage()["results"][1]},
            {"unconfirmedCount", 2},
            {"unconfirmedMessage", "2 new recurring charges are waiting for your confirmation."}};
}

class RecurringExpensesViewTest : public ViewTest
{
protected:
    // The store is made before the wiring, whose factories read m_store when they run. They
    // capture the fixture itself, so a screen may be made only while the fixture stands.
    void SetUp() override
    {
        ViewTest::SetUp();
        SidebarState::setShared(m_sidebar);
        m_sidebar->apply(900);
        m_store = std::make_shared<RecurringExpenseStore>(
                std::make_shared<BankingService>(m_client.client()));
        RecurringExpenseStore::setShared(m_store);
        // The payday service is a second BankingService, but over the same client, so one set of
        // scripts answers both it and the store.
        ScreenWiring<RecurringExpensesScreen>::install([this] {
            return RecurringExpensesScreen::Dependencies {
                    .store = m_store,
                    .payday = std::make_shared<BankingService>(m_client.client()),
                    .clock = DayClock::shared(),
                    .firstWeekday = RecurringCalendar::systemFirstWeekday()};
        });
        ScreenWiring<RecurringExpenseDetailScreen>::install([this] {
            // The service is captured by value in the fetch function, which keeps it alive for as
            // long as the view model can ask for transactions. The view model is new for each call
            // of the factory, while the store is shared.
            auto service = std::make_shared<BankingService>(m_client.client());
            return RecurringExpenseDetailScreen::Dependencies {
                    .store = m_store,
                    .transactions = std::make_unique<RecurringExpenseTransactionsViewModel>(
                            [service](QString pattern, Async::CancellationToken token) {
                                return service->fetchPatternTransactions(std::move(pattern),
                                                                         std::move(token));
                            })};
        });
    }

    void TearDown() override
    {
        // The view goes first, while the store, the client and the sidebar state still stand; the
        // base's teardown and the members' destruction follow.
        m_view.clear();
        ViewTest::TearDown();
    }

    void scriptCharges()
    {
        // The answers repeat, so a test may show the list more than once without scripting again.
        // They also stay as they are: City Water is unconfirmed in them even after a confirm.
        m_client.fake.script("GET", "bank/recurring-expenses/", Fake::Answer::json(recurringPage()),
                             FakeService::Repeat::Always);
        m_client.fake.script("GET", "bank/recurring-expenses/summary/",
                             Fake::Answer::json(recurringSummary()), FakeService::Repeat::Always);
    }

    // Shows the list at the root of a stack, so that a row has somewhere to push its detail, and
    // without a back button. The charges may not have come yet when it returns: callers test the
    // result, then wait with listLoaded().
    QQuickItem *showList()
    {
        QQuickItem *view = m_view.loadSource(R"(
            import QtQuick.Controls
            import Pelfin
            ScreenStack {
                id: stack
                initialItem: RecurringExpensesView {
                    navigation: stack
                    showsBack: false
                }
            })",
                                             {{u"width"_s, 900}, {u"height"_s, 900}}, {900, 900});
        m_view.settle();
        return view;
    }

    // The charges have come and the page showing them is built, which it is between frames.
    bool listLoaded()
    {
        // No one sign is enough: the loader is also absent before anything is built, and the store
        // has its charges a little before the page stands.
        return runUntil([&] {
            return !m_view.isShown(u"full-screen-loader"_s) && m_store->hasLoaded()
                    && m_view.isShown(u"recurring-scroll"_s);
        });
    }

    // The name holds the day's number and no month, so it finds the cell of whichever month the
    // calendar shows.
    QQuickItem *dayCell(int day) { return m_view.find(u"calendar-day-"_s + QString::number(day)); }

    // Declared before the store, so the fixture lets go of its hold on the store before the client
    // is destroyed.
    ClientOverFake m_client;
    std::shared_ptr<SidebarState> m_sidebar = std::make_shared<SidebarState>();
    // Filled in SetUp, anew for each test, so no loaded charges pass from one test to the next.
    std::shared_ptr<RecurringExpenseStore> m_store;
};

// Follows the day filter through its whole round: a tap on a day sets it, and a second tap, the
// clear button or a change of month takes it off again.
TEST_F(RecurringExpensesViewTest, TheListShowsTheMonthAndNarrowsToATappedDay)
{
    scriptCharges();
    ASSERT_TRUE(showList());
    ASSERT_TRUE(listLoaded());
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"pushed-bar-back"_s));
    EXPECT_EQ(m_view.text(u"recurring-list-title"_s), u"All Recurring"_s);
    // The four of recurringPage(), with the one whose amount is no number counted like the rest.
    EXPECT_EQ(m_view.text(u"recurring-count"_s), u"4"_s);
    EXPECT_TRUE(m_view.isShown(u"recurring-waiting"_s));
    EXPECT_TRUE(m_view.isShown(u"recurring-summary-next"_s));
    EXPECT_FALSE(m_view.isShown(u"recurring-clear-day"_s));
    // A screen reader hears each figure of the summary and the rows with what it is.
    const std::optional<QString> confirmed = m_view.heardName(u"recurring-summary-confirmed"_s);
    ASSERT_TRUE(confirmed);
    EXPECT_TRUE(confirmed->startsWith(u"Confirmed this month, $"_s)) << confirmed->toStdString();
    // The total is part of what the confirmed figure says, so on its own it must be silent or it
    // would be heard twice.
    EXPECT_EQ(m_view.heardName(u"recurring-summary-total"_s), std::nullopt);
    const std::optional<QString> next = m_view.heardName(u"recurring-summary-next"_s);
    ASSERT_TRUE(next);
    const QString nextName = m_view.text(u"recurring-summary-next-name"_s);
    EXPECT_TRUE(next->startsWith(u"Next confirmed, "_s + nextName)) << next->toStdString();
    // City Water's row would read as its name, Monthly, the next date, $48.20 and charged 4 times.
    // The pattern leaves the date open because it moves with the current month.
    m_view.expectHeard(
            m_view.find(u"recurring-row"_s),
            R"(.+, (Monthly|Quarterly|Fortnightly|Weekly), Next .+, \$[0-9,.]+, charged [0-9]+ times)");
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    EXPECT_EQ(m_view.heardName(u"recurring-list-title"_s), u"All Recurring"_s);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(m_view.text(u"recurring-month-title"_s),
              QLocale(u"en_US"_s).toString(today, u"MMMM yyyy"_s));
    screenshotAll(u"RecurringExpenses"_s);

    // Matches dayOfThisMonth(12), so the cell is the one where City Water and Northside Gym fall
    // due.
    const int charged = std::min(12, today.daysInMonth());
    // A day says what its dots mark.
    const std::optional<QString> chargedDay = m_view.heardName(dayCell(charged));
    ASSERT_TRUE(chargedDay);
    EXPECT_TRUE(chargedDay->contains(u"charge"_s)) << chargedDay->toStdString();
    EXPECT_TRUE(chargedDay->startsWith(QString::number(charged) + u", "_s));
    m_view.click(dayCell(charged));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"recurring-list-title"_s),
              u"Due on "_s
                      + QLocale(u"en_US"_s)
                                .toString(QDate(today.year(), today.month(), charged), u"MMM d"_s));
    EXPECT_TRUE(m_view.isShown(u"recurring-clear-day"_s));
    EXPECT_EQ(m_view.text(u"recurring-count"_s), u"2"_s);
    screenshotAll(u"RecurringExpenses-day"_s);
    m_view.click(dayCell(charged));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"recurring-list-title"_s), u"All Recurring"_s);

    // The charges fall on the 1st, 12th and 20th, so with 12 as the charged day the 13th has none.
    const int quiet = charged == 12 ? 13 : 2;
    m_view.click(dayCell(quiet));
    m_view.settle();
    // With nothing due the count is hidden instead of showing 0, and a sentence says why there are
    // no rows.
    EXPECT_FALSE(m_view.isShown(u"recurring-count"_s));
    EXPECT_EQ(m_view.text(u"recurring-empty-text"_s), u"No charges due on this date."_s);
    m_view.click(u"recurring-clear-day"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"recurring-list-title"_s), u"All Recurring"_s);

    // A day is picked again first, so that the title after the change of month shows the filter
    // dropped and not merely never set.
    m_view.click(dayCell(charged));
    m_view.click(u"recurring-next-month"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"recurring-list-title"_s), u"All Recurring"_s);
}

// The month's days are one stop for Tab, at today: the arrow keys move the keyboard a day or a
// week, Space and Return pick the day the keyboard is on, and Tab goes on past the grid.
TEST_F(RecurringExpensesViewTest, TheDaysAreOneTabStopThatTheArrowKeysWalk)
{
    scriptCharges();
    ASSERT_TRUE(showList());
    ASSERT_TRUE(listLoaded());
    m_view.settle();
    m_view.activate();
    const QDate today = QDate::currentDate();
    // The prefix is 13 characters long, so mid(13) leaves the number: "calendar-day-14" gives 14.
    // Zero means that no day has the focus, and is free for that use as days start at 1.
    const auto focusedDay = [&]() -> int {
        const QQuickItem *focused = m_view.window().activeFocusItem();
        const QString name = focused ? focused->objectName() : QString();
        return name.startsWith(u"calendar-day-"_s) ? name.mid(13).toInt() : 0;
    };
    QStringList stops;
    // Tab is pressed until a day has the focus, at most 12 times, so a grid that can't be reached
    // ends in a failed assertion and not in an endless loop. The stops are kept for the message
    // and for the order checked below.
    for (int press = 0; press < 12 && focusedDay() == 0; ++press) {
        m_view.press(Qt::Key_Tab);
        stops << m_view.window().activeFocusItem()->objectName();
    }
    ASSERT_EQ(focusedDay(), today.day()) << stops.join(u", "_s).toStdString();
    // The last stop is the day, so the one before it is at size - 2: of five stops, the one at
    // index 3.
    EXPECT_EQ(stops.mid(stops.size() - 2, 1), QStringList {u"recurring-next-month"_s})
            << "the grid comes after the month's buttons";

    // Towards the middle of the month, so that every step has a day to go to.
    const Qt::Key towardsMiddle = today.day() > 15 ? Qt::Key_Up : Qt::Key_Down;
    // Day 20 goes up to 13 and then left to 12; day 10 goes down to 17 and then right to 18. The
    // turn lies at 15, from which 22 still exists in the shortest month.
    const int week = today.day() > 15 ? -7 : 7;
    m_view.press(towardsMiddle);
    EXPECT_EQ(focusedDay(), today.day() + week);
    const Qt::Key sideways = today.day() > 15 ? Qt::Key_Left : Qt::Key_Right;
    m_view.press(sideways);
    // week / 7 is the sideways step, 1 or -1 in the same direction as the week's, so the chosen
    // day is eight days from today. It lies between 8 and 23 whatever today is.
    const int chosen = today.day() + week + week / 7;
    EXPECT_EQ(focusedDay(), chosen);
    EXPECT_EQ(KeyboardFocus::shared()->item(), dayCell(chosen)) << "with the ring";
    m_view.settle();
    // The ring is drawn on the circle inside the cell, hence the suffix, though the cell holds the
    // focus.
    EXPECT_EQ(m_view.ringedControls(),
              QStringList {u"calendar-day-"_s + QString::number(chosen) + u"-circle"_s})
            << "one ring, on the day the keyboard is on";
    EXPECT_EQ(m_view.text(u"recurring-list-title"_s), u"All Recurring"_s) << "moving picks none";

    m_view.pressReturn();
    EXPECT_EQ(m_view.text(u"recurring-list-title"_s),
              u"Due on "_s
                      + QLocale(u"en_US"_s)
                                .toString(QDate(today.year(), today.month(), chosen), u"MMM d"_s));
    // The chosen day is already picked, so Space on it takes the filter off, as a second tap does.
    m_view.press(Qt::Key_Space);
    EXPECT_EQ(m_view.text(u"recurring-list-title"_s), u"All Recurring"_s);

    // Tab leaves the grid at once; Backtab comes back to today.
    m_view.press(Qt::Key_Tab);
    // A single Tab from the chosen day must not land on its neighbour: 0 says that the focus is on
    // no day at all.
    EXPECT_EQ(focusedDay(), 0);
    m_view.press(Qt::Key_Backtab);
    // The grid was left from a day eight away, so landing on today shows that the stop is reset
    // and not remembered.
    EXPECT_EQ(focusedDay(), today.day());
}

// Two settings meet here: the session decides which weekday leads, the language decides the
// letters. The British session starts on Monday in both languages, but with M and S in English and
// with L and D in Spanish.
TEST_F(RecurringExpensesViewTest, TheWeekStartsAsTheSystemsCalendarWithTheLanguagesLetters)
{
    // Under en-US the first and last letters are both S, for Sunday and Saturday, so the letters
    // can't tell the two ends apart; the column worked out from firstWeekday below does.
    const struct
    {
        const char *session;
        const char *language;
        QString first;
        QString last;
        int firstWeekday;
    } cases[] = {
            {"en-US", "en", u"S"_s, u"S"_s, Qt::Sunday},
            {"en-GB", "en", u"M"_s, u"S"_s, Qt::Monday},
            {"en-GB", "es", u"L"_s, u"D"_s, Qt::Monday},
    };
    scriptCharges();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.session) + " in " + c.language);
        // Both are set before the list is shown, since the factory in SetUp reads the system's
        // first weekday when it makes the screen's dependencies.
        useSession(QString::fromLatin1(c.session));
        useLanguage(QString::fromLatin1(c.language));
        ASSERT_TRUE(showList());
        ASSERT_TRUE(listLoaded());
        m_view.settle();
        EXPECT_EQ(m_view.text(u"recurring-weekday-0"_s), c.first);
        EXPECT_EQ(m_view.text(u"recurring-weekday-6"_s), c.last);
        // The first day of the month stands in its weekday's column.
        const QDate today = QDate::currentDate();
        // Qt counts Monday as 1 and Sunday as 7. For a month starting on a Wednesday, 3, a Sunday
        // week gives (3 - 7 + 7) % 7 = 3 and a Monday week (3 - 1 + 7) % 7 = 2. Adding 7 keeps the
        // remainder from going negative.
        const int column
                = (QDate(today.year(), today.month(), 1).dayOfWeek() - c.firstWeekday + 7) % 7;
        // Cells are named by their place in the grid and not by day, so the cell of that column in
        // the first row must hold day 1.
        EXPECT_EQ(m_view.find(u"recurring-cell-"_s + QString::number(column))->property("day"), 1);
        m_view.clear();
    }
}

TEST_F(RecurringExpensesViewTest, ARowPushesItsChargesDetailWithAWayBack)
{
    scriptCharges();
    // The source is written out instead of using showList() because the test needs the stack by
    // name, to ask below whether it is still moving.
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Controls
        import Pelfin
        ScreenStack {
            id: stack
            objectName: "stack"
            width: 900
            height: 900
            initialItem: RecurringExpensesView {
                navigation: stack
                showsBack: false
            }
        })",
                                  {}, {900, 900}));
    ASSERT_TRUE(listLoaded());
    m_view.settle();
    // Rows share this name; the click lands on City Water's, as the detail's name below confirms.
    m_view.click(u"recurring-row"_s);
    ASSERT_TRUE(m_view.waitFor(u"recurring-detail"_s));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"recurring-detail-header"_s); }));
    EXPECT_EQ(m_view.text(u"recurring-detail-name"_s), u"City Water"_s);
    // The stack is busy while the push is still running. The back button is looked for after that,
    // when the new page is in place to be clicked.
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"stack"_s)->property("busy").toBool(); }));
    QQuickItem *back = shownIn(m_view.window().contentItem(), u"pushed-bar-back"_s);
    ASSERT_TRUE(back);
    m_view.click(back);
    // The detail has to be gone from the window, not merely hidden, which is why find() is asked
    // and not isShown().
    EXPECT_TRUE(runUntil([&] { return !m_view.find(u"recurring-detail"_s); }));
    EXPECT_TRUE(m_view.waitFor(u"recurring-list-title"_s));
}

TEST_F(RecurringExpensesViewTest, ConfirmKeepsItsWidthUnderTheSpinnerAndRemovalAsksFirst)
{
    scriptCharges();
    ASSERT_TRUE(showList());
    ASSERT_TRUE(listLoaded());
    m_view.settle();
    QQuickItem *confirm = m_view.find(u"recurring-confirm"_s);
    ASSERT_TRUE(confirm);
    // Taken before the click, while the button still shows its label, to compare with the width
    // under the spinner.
    const qreal idleWidth = confirm->width();
    // The held answer keeps the confirm under way until release(), which leaves time to look at
    // the spinner and to click again.
    m_client.fake.script("POST", "bank/recurring-expenses/{id}/confirm/",
                         Fake::Answer {.status = 204, .held = true});
    m_view.click(confirm);
    ASSERT_TRUE(m_client.heldRequest());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"recurring-confirm-progress"_s));
    EXPECT_EQ(confirm->width(), idleWidth);
    // The button stays enabled, so being disabled can't be what stops the second click below. The
    // confirm already under way has to stop it, and the count of 1 shows that it does.
    EXPECT_TRUE(confirm->isEnabled());
    m_view.click(confirm);
    m_view.settle();
    EXPECT_EQ(m_client.fake.requestsTo("POST", "bank/recurring-expenses/{id}/confirm/").size(), 1u);
    screenshotAll(u"RecurringExpenses-confirming"_s);
    m_client.fake.release(*m_client.heldRequest());
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"recurring-confirm-progress"_s); }));
    // The spinner would also go after a failure, so the empty message is what tells that the
    // confirm succeeded.
    EXPECT_EQ(m_view.find(u"recurring-error"_s)->property("message").toString(), QString());

    m_view.click(u"recurring-row"_s, Qt::RightButton);
    m_view.settle();
    QQuickItem *remove = shownIn(m_view.window().contentItem(), u"row-action-Remove"_s);
    ASSERT_TRUE(remove);
    // The scripted list still calls City Water unconfirmed, so the missing entry comes from the
    // confirm itself and not from a fresh answer.
    EXPECT_FALSE(shownIn(m_view.window().contentItem(), u"row-action-Confirm"_s))
            << "City Water is confirmed now";
    m_view.click(remove);
    m_view.settle();
    ASSERT_TRUE(m_view.isShown(u"recurring-remove-alert-title"_s));
    EXPECT_EQ(m_view.text(u"recurring-remove-alert-title"_s), u"Remove City Water?"_s);
    EXPECT_EQ(m_view.text(u"recurring-remove-alert-message"_s),
              u"It stops appearing in your recurring payments."_s);
    screenshotAll(u"RecurringExpenses-remove"_s);
    m_view.click(u"recurring-remove-cancel"_s);
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"recurring-remove-alert-title"_s));
    EXPECT_EQ(m_view.text(u"recurring-count"_s), u"4"_s);
    // Opening the question and cancelling it must both leave the service alone, so no DELETE may
    // have been sent at any point.
    EXPECT_TRUE(m_client.fake.requestsTo("DELETE", "bank/recurring-expenses/{id}/").empty());
}

// A waiting charge's row makes the spinner of its "Confirm" only while the charge is on its way,
// not one for every waiting charge as the page is built.
TEST_F(RecurringExpensesViewTest, AWaitingChargeMakesItsSpinnerOnlyWhileItIsBeingConfirmed)
{
    scriptCharges();
    ASSERT_TRUE(showList());
    ASSERT_TRUE(listLoaded());
    m_view.settle();
    QQuickItem *page = m_view.find(u"recurring-scroll"_s);
    ASSERT_TRUE(page);
    // The items of the page under that name, in the items' tree, where a row's items stand.
    const auto named = [&](const QString &name) {
        // Collects items whether visible or not, unlike shownIn(): a spinner made early and kept
        // hidden has to be counted.
        QList<QQuickItem *> found;
        // A std::function, because the lambda calls itself by name and an auto variable can't be
        // used in its own initializer.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (item->objectName() == name)
                found.append(item);
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(page);
        return found;
    };
    const auto spinners = [&] {
        return named(u"recurring-confirm-progress"_s).size();
    };
    const QList<QQuickItem *> confirms = named(u"recurring-confirm"_s);
    // Without a button on the page, zero spinners would prove nothing.
    ASSERT_FALSE(confirms.isEmpty());
    EXPECT_EQ(spinners(), 0) << "made with each waiting charge's row";

    m_client.fake.script("POST", "bank/recurring-expenses/{id}/confirm/",
                         Fake::Answer {.status = 204, .held = true});
    m_view.click(confirms.first());
    const auto held = m_client.heldRequest();
    ASSERT_TRUE(held);
    m_view.settle();
    // One, though two charges wait: the other row's button makes none.
    EXPECT_EQ(spinners(), 1);
    m_client.fake.release(*held);
    // Counted down to zero, so the spinner has to be taken out of the tree and not just hidden. It
    // is polled, as that follows only once the answer has been handled.
    EXPECT_TRUE(runUntil([&] { return spinners() == 0; }));
}

// Runs one store through three outcomes. With held set, the loader is checked while the request is
// open; otherwise the named item's property has to equal the text.
TEST_F(RecurringExpensesViewTest, EmptyLoadingAndFailedListsSaySo)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        bool held;
        const char *textItem;
        const char *property;
        QString text;
    } cases[] = {
            {"empty", Fake::Answer::json({{"count", 0}, {"results", nlohmann::json::array()}}),
             false, "recurring-empty-text", "text", u"No recurring expenses detected yet."_s},
            {"error", Fake::Answer::json({{"detail", "Server error"}}, 500), false,
             "recurring-state-failure-message", "text",
             u"Could not load recurring expenses. Press Ctrl-R to try again."_s},
            {"loading", Fake::Answer {.held = true}, true, "recurring-list-title", "text",
             QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The store is shared by the three passes. Without the reset a later pass would start from
        // the outcome of the one before.
        m_store->reset();
        m_client.fake.script("GET", "bank/recurring-expenses/", c.answer);
        ASSERT_TRUE(showList());
        if (c.held) {
            ASSERT_TRUE(m_client.heldRequest());
            EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
            // The calendar waits under the loader, unseen and out of reach.
            EXPECT_FALSE(m_view.isShown(u"recurring-scroll"_s));
        } else {
            // The page saying so is built between frames once the answer has come.
            ASSERT_TRUE(runUntil([&] {
                // The item has to be found as well as the loader gone, since its property is read
                // below without another check.
                return !m_view.isShown(u"full-screen-loader"_s)
                        && m_view.find(QLatin1StringView(c.textItem));
            }));
            m_view.settle();
            EXPECT_EQ(m_view.find(QLatin1StringView(c.textItem))->property(c.property).toString(),
                      c.text);
        }
        screenshotAll(u"RecurringExpenses-"_s + QLatin1StringView(c.name));
        // The view is cleared before the held request is released, so the late answer finds no
        // page to change, and the request does not stay open into the teardown.
        m_view.clear();
        if (c.held)
            m_client.fake.release(*m_client.heldRequest());
    }
}

TEST_F(RecurringExpensesViewTest, AFailedFirstLoadShowsNoListUntilTryAgainLoadsIt)
{
    m_client.fake.script("GET", "bank/recurring-expenses/",
                         Fake::Answer::json({{"detail", "Server error"}}, 500));
    ASSERT_TRUE(showList());
    ASSERT_TRUE(m_view.waitFor(u"recurring-state-failure-retry"_s));
    // A failure must not pass for an empty list, nor show a total as if one had been loaded.
    EXPECT_FALSE(m_view.isShown(u"recurring-empty-text"_s));
    EXPECT_FALSE(m_view.isShown(u"recurring-summary-total"_s));

    // The good answers have to be in place before the click, as the retry sends its requests then.
    scriptCharges();
    m_view.click(u"recurring-state-failure-retry"_s);
    ASSERT_TRUE(listLoaded());
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"recurring-rows"_s); }));
    EXPECT_FALSE(m_view.isShown(u"recurring-state-failure"_s));
}

class RecurringExpenseDetailViewTest : public RecurringExpensesViewTest
{
protected:
    QQuickItem *showDetail(const char *id)
    {
        // The charges are loaded before the view, which is given only an id and finds its charge
        // in the store. Answers for the transactions must be scripted before this call, as the
        // view asks for them on loading.
        scriptCharges();
        TestSupport::runTask(m_store->load());
        QQuickItem *view = m_view.load(
                u"RecurringExpenseDetailView"_s,
                {{u"expenseId"_s, QString::fromLatin1(id)}, {u"width"_s, 690}, {u"height"_s, 900}},
                {690, 900});
        m_view.settle();
        return view;
    }

    bool detailLoaded()
    {
        // The header comes only after the transactions have been answered, as
        // TheFirstLoadShowsOnlyTheLoader checks with that request held.
        return runUntil([&] { return m_view.isShown(u"recurring-detail-header"_s); });
    }
};

TEST_F(RecurringExpenseDetailViewTest, AConfirmedChargeShowsItsReminderFiguresAndTransactions)
{
    // Three shapes of a transaction: t1 has a merchant name, t2 a description alone, and t3
    // neither of them and an amount that is no number.
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json({{"count", 3},
                                             {"results",
                                              {{{"id", "t1"},
                                                {"transactionDate", "2026-05-12"},
                                                {"amount", "24.95"},
                                                {"transactionType", "debit"},
                                                {"isIncome", false},
                                                {"merchantName", "Northside Gym"},
                                                {"category", "Fitness & Personal Care"}},
                                               {{"id", "t2"},
                                                {"transactionDate", "2026-04-12"},
                                                {"amount", "24.95"},
                                                {"transactionType", "debit"},
                                                {"isIncome", false},
                                                {"description", "NORTHSIDE GYM 0412"}},
                                               {{"id", "t3"},
                                                {"transactionDate", "2026-03-12"},
                                                {"amount", "n/a"},
                                                {"transactionType", "debit"},
                                                {"isIncome", false}}}}}));
    ASSERT_TRUE(showDetail("2f8d6a13-4c7e-4b92-a5d1-7e3b9c0f6a28"));
    ASSERT_TRUE(detailLoaded());
    m_view.settle();
    EXPECT_EQ(m_view.text(u"recurring-detail-name"_s), u"Northside Gym"_s);
    EXPECT_EQ(m_view.text(u"recurring-reminder-label"_s), u"3 days before"_s);
    EXPECT_FALSE(m_view.isShown(u"recurring-detail-confirm"_s));
    // The 4 is the charge's own occurrenceCount; the transactions answer says 3.
    EXPECT_EQ(m_view.text(u"recurring-figure-occurrences-value"_s), u"4×"_s);
    // annualTotal is null in the charge, and its figure isn't made at all.
    EXPECT_FALSE(m_view.find(u"recurring-figure-annualTotal"_s));
    // 24.95 + 24.95 = 49.90: the "n/a" of t3 adds nothing and does not spoil the sum.
    EXPECT_EQ(m_view.text(u"recurring-figure-totalSpent-value"_s), u"$49.90"_s);
    // Each figure is heard once, a count in words.
    EXPECT_EQ(m_view.heardName(u"recurring-figure-occurrences"_s), u"Occurrences, 4 times"_s);
    EXPECT_EQ(m_view.heardName(u"recurring-figure-totalSpent"_s), u"Total spent, $49.90"_s);
    EXPECT_EQ(m_view.heardName(u"recurring-figure-occurrences-value"_s), std::nullopt);
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    // The lookup takes the first row, t1. Its amount is sent as 24.95 without a sign; the view
    // puts the minus before money going out.
    EXPECT_EQ(m_view.text(u"recurring-transaction-amount"_s), u"-$24.95"_s);
    EXPECT_EQ(m_view.text(u"recurring-transaction-name"_s), u"Northside Gym"_s);
    // A row is heard by all it shows, as a goal's transaction rows are.
    EXPECT_EQ(m_view.accessibleName(u"recurring-transaction"_s),
              u"Northside Gym, "_s + m_view.text(u"recurring-transaction-date"_s) + u", -$24.95"_s);
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    screenshotAll(u"RecurringExpenseDetail"_s);

    m_view.click(u"recurring-reminder"_s);
    m_view.settle();
    ASSERT_TRUE(m_view.isShown(u"recurring-reminder-3"_s));
    EXPECT_EQ(m_view.text(u"recurring-reminder-0-title"_s), u"On the day"_s);
    // The symbol marks the entry in force: the charge's reminder is 3, so 3 has it and 7 has not.
    EXPECT_TRUE(m_view.isShown(u"recurring-reminder-3-symbol"_s));
    EXPECT_FALSE(m_view.isShown(u"recurring-reminder-7-symbol"_s));
    EXPECT_TRUE(m_view.isShown(u"recurring-reminder-off"_s));
    screenshotAll(u"RecurringExpenseDetail-reminder"_s);
}

// A charge matches as many transactions as the history holds of it: the detail makes the rows in
// sight of its page and the rest as they are scrolled to, where a column of them all was made in
// the pass the answer came in.
TEST_F(RecurringExpenseDetailViewTest, ALongListMakesOnlyTheRowsInSightAndTheRestAsTheyCome)
{
    constexpr int charges = 300;
    nlohmann::json results = nlohmann::json::array();
    // Names are numbered from 0, which lets the end of the list be told by "Northside Gym 299".
    for (int at = 0; at < charges; ++at)
        results.push_back({{"id", "t" + std::to_string(at)},
                           {"transactionDate", "2026-05-12"},
                           {"amount", "24.95"},
                           {"transactionType", "debit"},
                           {"isIncome", false},
                           {"merchantName", "Northside Gym " + std::to_string(at)}});
    m_client.fake.script("GET", "bank/transactions/",
                         Fake::Answer::json({{"count", charges}, {"results", results}}));
    QQuickItem *view = showDetail("2f8d6a13-4c7e-4b92-a5d1-7e3b9c0f6a28");
    ASSERT_TRUE(view);
    ASSERT_TRUE(detailLoaded());
    m_view.settle();
    // The rows made, shown or not, through the items' tree, where the list view parents them.
    const auto madeRows = [view] {
        QList<QQuickItem *> made;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == u"recurring-transaction"_s)
                    made.append(child);
                walk(child);
            }
        };
        walk(view);
        return made;
    };
    const auto rowsMade = [&] {
        return madeRows().size();
    };
    const auto shownName = [&](QQuickItem *row) {
        return row->findChild<QQuickItem *>(u"recurring-transaction-name"_s)
                ->property("text")
                .toString();
    };
    // A page 900 high holds some dozen rows under the charge's header.
    EXPECT_GT(rowsMade(), 0);
    EXPECT_LT(rowsMade(), 30) << "rows made out of sight";

    QQuickItem *rows = m_view.find(u"recurring-transaction-rows"_s);
    ASSERT_TRUE(rows);
    // At least 40 for each of 300 rows makes 12000: the list takes up the room of rows it hasn't
    // made, so the page can be scrolled to the end at once.
    EXPECT_GT(rows->height(), charges * 40.0) << "the page's room for every row";
    QQuickItem *scroller = view->findChild<QQuickItem *>(u"recurring-detail-scroll"_s);
    ASSERT_TRUE(scroller);
    // The furthest scroll position is the content's height less the view's: with 13000 of content
    // and 900 in view, 12100.
    scroller->setProperty("contentY",
                          scroller->property("contentHeight").toReal() - scroller->height());
    // The rows coming into sight are made over the next frames, a few at a time.
    QStringList shown;
    EXPECT_TRUE(runUntil([&] {
        // Built afresh at every poll, since rows come and go as the page moves. Rows made but
        // outside the view don't count, so the last one has to be really in sight.
        shown.clear();
        for (QQuickItem *row : madeRows()) {
            if (row->isVisible() && TestSupport::ViewHarness::isInSight(row))
                shown.append(shownName(row));
        }
        return shown.contains(u"Northside Gym 299"_s);
    })) << shown.join(u", "_s).toStdString();
    // After the jump to the end the number is still small: the rows passed over were not made and
    // kept.
    EXPECT_LT(rowsMade(), 30);
}

TEST_F(RecurringExpenseDetailViewTest, RemovingClosesTheScreenOnlyWhenTheServiceRemovedIt)
{
    ASSERT_TRUE(showDetail("6b1e4c2a-9d3f-4a57-8e21-0c5f7a9b3d14"));
    ASSERT_TRUE(detailLoaded());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"recurring-detail-confirm"_s));
    EXPECT_FALSE(m_view.isShown(u"recurring-detail-confirmed"_s));
    EXPECT_TRUE(m_view.isShown(u"recurring-detail-empty"_s));
    // Watches from before the first removal, so a close after the failed try would be counted. The
    // string form of SIGNAL is used as find() gives a plain QQuickItem, which has no such member
    // to point at.
    QSignalSpy closing(m_view.find(u"recurring-detail"_s), SIGNAL(closeRequested()));

    m_client.fake.script("DELETE", "bank/recurring-expenses/{id}/",
                         Fake::Answer::json({{"detail", "Server error"}}, 500));
    m_view.click(u"recurring-detail-menu"_s);
    m_view.settle();
    m_view.click(u"recurring-detail-remove"_s);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"recurring-detail-error"_s); }));
    EXPECT_EQ(m_view.find(u"recurring-detail-error"_s)->property("message").toString(),
              u"Failed to remove. Try again."_s);
    EXPECT_EQ(closing.count(), 0);
    screenshotAll(u"RecurringExpenseDetail-error"_s);

    // The same steps again with a 204, which this time must close the screen, and only once: the
    // count has to be 1.
    m_client.fake.script("DELETE", "bank/recurring-expenses/{id}/", Fake::Answer {.status = 204});
    m_view.click(u"recurring-detail-menu"_s);
    m_view.settle();
    m_view.click(u"recurring-detail-remove"_s);
    EXPECT_TRUE(runUntil([&] { return closing.count() == 1; }));
}

TEST_F(RecurringExpenseDetailViewTest, TheFirstLoadShowsOnlyTheLoader)
{
    // Held before the detail is shown, as the request goes out on loading. The charge itself is
    // already in the store, so the loader here waits on the transactions alone.
    m_client.holdNext("GET", "bank/transactions/");
    ASSERT_TRUE(showDetail("6b1e4c2a-9d3f-4a57-8e21-0c5f7a9b3d14"));
    ASSERT_TRUE(m_client.heldRequest());
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_FALSE(m_view.isShown(u"recurring-detail-header"_s));
    screenshotAll(u"RecurringExpenseDetail-loading"_s);
}

} // namespace RecurringExpensesViewTests
