/*
 * Loads the budget screens from QML against a fake server and checks what they show, what they
 * send and how they close. The fixture builds one view model over the signed-in client and fills
 * it with a fixed budget and three periods. The tests then load a sheet or page through the
 * inherited `m_view`, drive it by clicks and keys, and read the results back from named items,
 * signal spies and the fake's request counts. Server answers must be scripted before the view that
 * asks for them is loaded. Since the scene holds a plain pointer to the view model, it has to be
 * cleared before the view model goes.
 */
#include "Views/ViewTest.h"

#include "Networking/APIClient.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Gamification/GamificationViewModel.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace BudgetScreensViewTests {

// The same pattern scripts the fake's answer and counts its requests, so a change here moves both
// together.
constexpr auto budgetPath = "user/budgets/{id}/";
constexpr auto transactionsPath = "user/budgets/{id}/transactions/";

// The figures agree with one another: 180.00 spent of 250.00 leaves 70.00, and 180 / 250 is the
// fraction 0.72. Keep them in step when changing one. The alert points are left at the type's own
// default, which the tests see as one chip at 80, the over budget alert and the pace alert.
CategoryBudget diningBudget()
{
    CategoryBudget made;
    made.id = u"budget-dining"_s;
    made.category = u"Dining"_s;
    made.amount = u"250.00"_s;
    made.periodType = u"weekly"_s;
    made.isActive = true;
    made.spent = u"180.00"_s;
    made.remaining = u"70.00"_s;
    made.fraction = 0.72;
    made.status = BudgetStatus::risk;
    made.daysLeft = 3;
    return made;
}

// A period of the dining budget with the same 250.00 limit as `diningBudget`. Only the status
// "under" earns XP here, 40; "over" and "pending" get 0.
BudgetPeriod diningPeriod(const QString &id, const QString &start, const QString &end,
                          const QString &status, const QString &spent)
{
    return {.id = id,
            .budgetId = u"budget-dining"_s,
            .periodStart = start,
            .periodEnd = end,
            .actualSpend = spent,
            .budgetAmount = u"250.00"_s,
            .xpAwarded = status == u"under" ? 40 : 0,
            .status = status};
}

// Answers with `listed` rows while claiming `count` in all, so a list cut short is made by passing
// a larger count, as (3, 640) does. The row at index 1 is the odd one out: a 35.00 credit marked
// as income among 12.40 debits. Three rows therefore add up to 12.40 + 35.00 + 12.40 = 59.80, the
// figure two tests expect.
nlohmann::json transactionsPage(int listed, int count)
{
    nlohmann::json results = nlohmann::json::array();
    // The day is 10 plus the index modulo 7, so the three rows used at most here fall on 10, 11
    // and 12 June, inside the closed period of 9 to 15 June.
    for (int index = 0; index < listed; ++index)
        results.push_back(
                {{"id", u"t%1"_s.arg(index).toStdString()},
                 {"transactionDate", u"2025-06-1%1T12:00:00Z"_s.arg(index % 7).toStdString()},
                 {"amount", index == 1 ? "35.00" : "12.40"},
                 {"transactionType", index == 1 ? "credit" : "debit"},
                 {"isIncome", index == 1},
                 {"category", "Dining"},
                 {"merchantName", index == 1 ? "Refund" : "Corner Bistro"}});
    // `next` stays null even when rows are left out, so `count` against the number of results is
    // the only sign of a cut list.
    return {{"count", count}, {"next", nullptr}, {"previous", nullptr}, {"results", results}};
}

// A week of many purchases, every third with a name long enough to wrap in a narrow page, so
// that the rows' heights change as the page's width does.
nlohmann::json manyTransactionsPage(int listed)
{
    // Days run from 16 to 19 June, inside the running period of 16 to 22 June, and amounts climb
    // from 10.40 by one a row, so 150 rows end at 159.40.
    nlohmann::json results = nlohmann::json::array();
    for (int index = 0; index < listed; ++index)
        results.push_back(
                {{"id", u"t%1"_s.arg(index).toStdString()},
                 {"transactionDate", u"2025-06-1%1T12:00:00Z"_s.arg(6 + index % 4).toStdString()},
                 {"amount", u"%1.40"_s.arg(10 + index).toStdString()},
                 {"transactionType", "debit"},
                 {"isIncome", false},
                 {"category", "Dining"},
                 {"merchantName",
                  index % 3 == 0
                          ? "The Corner Bistro and Wine Bar on the Old Market Square, Upstairs"
                          : "Corner Bistro"}});
    // Here the count equals the rows given, so the list is whole.
    return {{"count", listed}, {"next", nullptr}, {"previous", nullptr}, {"results", results}};
}

// Owns the fake server and the view model that each test's screens share. `m_view` comes from the
// base class and so would outlive `m_vm` on its own, which is why TearDown sets the order by hand.
class BudgetScreensViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The shared client has to be pointed at the fake's address before the next statement
        // takes it from `APIClient::shared()` to build the service.
        TestSupport::shareSignedInClient(m_fake.fake.baseUrl());
        // The clock is fixed at noon on 18 June 2025, inside the running period below, so the
        // screens show the same thing on whatever day the tests run.
        m_vm = std::make_unique<GamificationViewModel>(
                std::make_shared<GamificationService>(*APIClient::shared()), nullptr, nullptr,
                std::make_shared<DayClock>(
                        [] { return QDateTime(QDate(2025, 6, 18), QTime(12, 0)); }));
        m_vm->setBudgets({diningBudget()});
        // The running period comes first and the closed ones follow, latest first: p2 went over at
        // 270.00 of 250.00, p1 stayed under at 190.00.
        m_vm->setPeriods(
                {diningPeriod(u"now"_s, u"2025-06-16"_s, u"2025-06-22"_s, u"pending"_s,
                              u"180.00"_s),
                 diningPeriod(u"p2"_s, u"2025-06-09"_s, u"2025-06-15"_s, u"over"_s, u"270.00"_s),
                 diningPeriod(u"p1"_s, u"2025-06-02"_s, u"2025-06-08"_s, u"under"_s, u"190.00"_s)});
    }

    void TearDown() override
    {
        // The scene goes first because its items hold the view model by plain pointer; resetting
        // `m_vm` before it would leave their bindings with an object already destroyed.
        m_view.clear();
        m_vm.reset();
        ViewTest::TearDown();
    }

    // A plain pointer for QML to use; `m_vm` keeps the ownership, so the value is good only until
    // TearDown resets it.
    QVariant vm() { return QVariant::fromValue<QObject *>(m_vm.get()); }

    // Loads a page alone, without the stack that would push it. The properties are taken by value,
    // so the size is added to a copy, replacing any width or height the caller gave. Callers
    // assert on the result, as loading may fail.
    QQuickItem *showPushed(const QString &type, QVariantMap properties)
    {
        properties.insert(u"width"_s, 640);
        properties.insert(u"height"_s, 980);
        QQuickItem *view = m_view.load(type, properties, {640, 980});
        m_view.settle();
        return view;
    }

    // The budget's page as a section pushes it, over the window's sheets.
    QQuickItem *loadBudgetPage(QSize size = {640, 980})
    {
        // The page gets the real stack and sheet host as its `navigation` and `sheetHost`, so a
        // press in it can push a page or present a sheet. The stack is given an object name so
        // that tests can read its `busy` and `depth`.
        return m_view.loadSource(
                R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                id: window
                required property var vm
                required property var budget
                anchors.fill: parent
                ScreenStack {
                    id: stack
                    objectName: "stack"
                    anchors.fill: parent
                    initialItem: BudgetHistoryView {
                        vm: window.vm
                        budget: window.budget
                        navigation: stack
                        sheetHost: host
                    }
                }
                SheetHost { id: host }
            })",
                {{u"vm"_s, vm()}, {u"budget"_s, QVariant::fromValue(diningBudget())}}, size);
    }

    ClientOverFake m_fake;
    TestSupport::RecordingWidgetCenter m_widgets;
    std::unique_ptr<GamificationViewModel> m_vm;
};

TEST_F(BudgetScreensViewTest, TheFormShowsItsThreeModesAndRefusesALimitThatDoesNotRead)
{
    // A suggestion for a category other than the dining budget's, with an amount for each of two
    // period types, used as the prefill of the second case.
    BudgetSuggestion suggestion;
    suggestion.category = u"Groceries"_s;
    suggestion.suggestedAmounts = {{u"weekly"_s, u"97.00"_s}, {u"monthly"_s, u"420.50"_s}};
    m_vm->setSuggestions({suggestion});
    // An empty QVariant means the form is given no budget or suggestion; `isValid()` on `editing`
    // later tells the replan case from the other two.
    const struct
    {
        const char *name;
        QVariant editing;
        QVariant prefill;
        QString title;
        QString action;
    } cases[] = {
            {"new", {}, {}, u"New Budget"_s, u"Add Budget"_s},
            {"suggested", {}, QVariant::fromValue(suggestion), u"New Budget"_s, u"Add Budget"_s},
            {"replan",
             QVariant::fromValue(diningBudget()),
             {},
             u"Replan Budget"_s,
             u"Replace Budget"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(m_view.load(u"BudgetFormSheet"_s,
                                {{u"vm"_s, vm()},
                                 {u"editing"_s, test.editing},
                                 {u"prefill"_s, test.prefill},
                                 {u"width"_s, 520},
                                 {u"height"_s, 900}},
                                {520, 900}));
        m_view.settle();
        EXPECT_EQ(m_view.text(u"budgetForm.save"_s), test.action);
        // The note that alerts are set elsewhere belongs to the replan alone, the one case with a
        // budget to edit.
        EXPECT_EQ(m_view.isShown(u"budgetForm.alertsElsewhere"_s), test.editing.isValid());
        screenshotAll(u"budget-form-"_s + QString::fromLatin1(test.name));
        m_view.clear();
    }

    // A window too short for the whole form, scrolled down to the limit as a person scrolls.
    QQuickItem *sheet = m_view.load(u"BudgetFormSheet"_s, {{u"vm"_s, vm()}}, {520, 420});
    ASSERT_TRUE(sheet);
    // The spy uses the string form of the signal because `closeRequested` is looked up on a sheet
    // known here only as a QQuickItem.
    QSignalSpy closes(sheet, SIGNAL(closeRequested()));
    const QQuickItem *scroller = m_view.find(u"budgetForm.scroll"_s);
    const QQuickItem *refusal = m_view.find(u"budgetForm.error"_s);
    QQuickItem *limit = m_view.find(u"budgetForm.limit"_s);
    // A figure that does not read, then one that rounds to nothing, each refused again after the
    // person scrolled away from the last refusal.
    for (const QString &typed : {u"12,5"_s, u"0.004"_s}) {
        SCOPED_TRACE(typed.toStdString());
        m_view.scrollTo(limit);
        // Proves the form has left its top. Without this, finding the refusal in sight later would
        // say nothing about the form scrolling up to it.
        ASSERT_GT(scroller->property("contentY").toReal(), 0) << "the form scrolls";
        // The refused text stays in the field, as the end of each round checks, so the second
        // round would otherwise start with "12,5" in it.
        limit->setProperty("text", QString());
        m_view.type(u"budgetForm.limit"_s, typed);
        m_view.click(u"budgetForm.save"_s);
        EXPECT_EQ(refusal->property("message").toString(), u"Please enter a valid amount."_s);
        // Shown where the person is looking: the form went up to it.
        EXPECT_TRUE(m_view.waitForSight(refusal));
        EXPECT_EQ(m_view.text(u"budgetForm.limit"_s), typed) << "what was typed stays";
    }
    // Counted over the whole test: a refusal happens before any request is made, and the sheet
    // never asks to close.
    EXPECT_EQ(m_fake.fake.requestCount("POST", "user/budgets/"), 0u);
    EXPECT_EQ(closes.count(), 0);
}

TEST_F(BudgetScreensViewTest, TheAlertsEditorAddsOnlyByItsButton)
{
    // Three points to start with, one short of the four at which the editor stops taking more.
    CategoryBudget budget = diningBudget();
    budget.alertPoints = QList<qint64> {50, 80, 100};
    ASSERT_TRUE(m_view.load(u"BudgetAlertsEditSheet"_s,
                            {{u"vm"_s, vm()}, {u"budget"_s, QVariant::fromValue(budget)}},
                            {460, 560}));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"budget-alerts-edit-sheet"_s), u""_s);

    // 101 is one past the top of the range. Return alone must not bring up the refusal, since it
    // does not add; the click that follows does.
    m_view.type(u"budgetAlerts.newPoint"_s, u"101"_s);
    m_view.pressReturn();
    EXPECT_FALSE(m_view.isShown(u"budgetAlerts.failure"_s));
    m_view.click(u"budgetAlerts.add"_s);
    EXPECT_EQ(m_view.text(u"budgetAlerts.failure"_s), u"Choose a number from 1 to 100."_s);
    screenshotAll(u"budget-alerts-refused"_s);

    QQuickItem *field = m_view.find(u"budgetAlerts.newPoint"_s);
    // Emptied so that 90 does not join the refused 101 still in the field.
    field->setProperty("text", u""_s);
    m_view.type(u"budgetAlerts.newPoint"_s, u"90"_s);
    m_view.click(u"budgetAlerts.add"_s);
    // An accepted point both gains its chip and takes the earlier refusal away.
    EXPECT_TRUE(m_view.isShown(u"budgetAlerts.chip.90"_s));
    EXPECT_FALSE(m_view.isShown(u"budgetAlerts.failure"_s));
    // The points are now 50, 80, 90 and 100. Since 20 is a valid number that is not among them,
    // the disabled button can only come from the editor being full.
    m_view.type(u"budgetAlerts.newPoint"_s, u"20"_s);
    EXPECT_FALSE(m_view.find(u"budgetAlerts.add"_s)->isEnabled());
    // The point at 100 is read out by its meaning rather than as a percentage.
    EXPECT_EQ(m_view.accessibleName(u"budgetAlerts.chip.100"_s), u"Over budget alert"_s);
    screenshotAll(u"budget-alerts-four"_s);

    // Clicking a chip removes its point; with three left there is room again, and the 20 still
    // typed can be added.
    m_view.click(u"budgetAlerts.chip.50"_s);
    EXPECT_TRUE(m_view.find(u"budgetAlerts.add"_s)->isEnabled());
}

TEST_F(BudgetScreensViewTest, TheAlertsSheetSavesOnceAndClosesWhenTheBudgetIsGone)
{
    // `patches` is how many PATCH requests the case may cause and `listed` whether the budget is
    // still in the view model afterwards. `status` matters only where a PATCH is expected, since
    // otherwise no answer is scripted.
    const struct
    {
        const char *name;
        bool edits;
        int status;
        std::size_t patches;
        bool listed;
    } cases[] = {
            {"no change", false, 200, 0, true},
            {"a budget gone elsewhere", true, 404, 1, false},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Set anew for each case because a 404 takes the budget out of the view model's list.
        m_vm->setBudgets({diningBudget()});
        if (test.patches > 0) {
            m_fake.fake.script("PATCH", budgetPath,
                               Fake::Answer::json({{"detail", "Not found."}}, test.status));
        }
        // The fake's count runs on across cases, so each case compares the difference from here.
        const auto before = m_fake.fake.requestCount("PATCH", budgetPath);
        QQuickItem *sheet = m_view.load(
                u"BudgetAlertsEditSheet"_s,
                {{u"vm"_s, vm()}, {u"budget"_s, QVariant::fromValue(diningBudget())}}, {460, 560});
        ASSERT_TRUE(sheet);
        QSignalSpy closes(sheet, SIGNAL(closeRequested()));
        // Removing the 80 point gives the sheet something to send; without it Save has no change
        // to save.
        if (test.edits)
            m_view.click(u"budgetAlerts.chip.80"_s);
        // A double click: with nothing to send the sheet closes at the first.
        m_view.click(u"budgetAlertsEdit.save"_s);
        // In the case with an edit this second click follows the first one's request, and the
        // count below shows that it does not send another.
        m_view.click(u"budgetAlertsEdit.save"_s);
        // Waits for one close or more, so that a second close would still be caught by the exact
        // count further down.
        ASSERT_TRUE(runUntil([&] { return closes.count() >= 1; }));
        // A press that lands once the sheet has been asked to close, as it goes, sends nothing
        // again: a budget the list has dropped would be asked for once more.
        QSignalSpy sends(m_vm.get(), &GamificationViewModel::isSavingAlertsChanged);
        m_view.click(u"budgetAlertsEdit.save"_s);
        // The saving flag would change as soon as a save began, so this catches a repeated save
        // without waiting for a request to arrive.
        EXPECT_EQ(sends.count(), 0);
        EXPECT_EQ(closes.count(), 1);
        EXPECT_EQ(m_fake.fake.requestCount("PATCH", budgetPath) - before, test.patches);
        // A 404 counts as done: the sheet closes and the budget leaves the list, so its size drops
        // from 1 to 0.
        EXPECT_EQ(m_vm->budgets().size(), test.listed ? 1 : 0);
        m_view.clear();
    }

    // Any other failure keeps the sheet open with the edits and the message.
    m_vm->setBudgets({diningBudget()});
    // A 500, unlike the 404 above, says nothing about whether the budget still exists, so the
    // sheet must stay for another try.
    m_fake.fake.script("PATCH", budgetPath, Fake::Answer::json({{"detail", "down"}}, 500));
    QQuickItem *sheet = m_view.load(
            u"BudgetAlertsEditSheet"_s,
            {{u"vm"_s, vm()}, {u"budget"_s, QVariant::fromValue(diningBudget())}}, {460, 560});
    ASSERT_TRUE(sheet);
    m_view.click(u"budgetAlerts.chip.80"_s);
    m_view.click(u"budgetAlertsEdit.save"_s);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budgetAlertsEdit.error"_s); }));
    EXPECT_EQ(m_view.text(u"budgetAlertsEdit.error"_s),
              u"Could not save alerts. Please try again."_s);
    // The chip removed before the failed save stays removed, so the person need not repeat the
    // edit.
    EXPECT_FALSE(m_view.isShown(u"budgetAlerts.chip.80"_s));
    screenshotAll(u"budget-alerts-failed"_s);
}

// Presented as a screen presents it, the alerts sheet's Return from its percent field presses
// Save, as every form sheet's Return presses its default button.
TEST_F(BudgetScreensViewTest, ReturnInTheAlertsPercentFieldPressesSave)
{
    PresentedSheets sheets;
    QQuickItem *root = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            id: root
            property PresentedSheets sheets
            property GamificationViewModel vm
            property var budget
            anchors.fill: parent
            WindowLayout.presentedSheets: sheets

            function present() { host.present(0, alerts, {}) }

            Component {
                id: alerts
                BudgetAlertsEditSheet { vm: root.vm; budget: root.budget }
            }
            SheetHost { id: host }
        })",
                                         {{u"sheets"_s, QVariant::fromValue(&sheets)},
                                          {u"vm"_s, vm()},
                                          {u"budget"_s, QVariant::fromValue(diningBudget())}},
                                         {800, 760});
    ASSERT_TRUE(root);
    // Key presses need an active window with focus in it, so this comes before the field is
    // focused and typed into.
    m_view.activate();
    QMetaObject::invokeMethod(root, "present");
    // The sheet's content may not exist yet when `present` returns, and the spy below needs a real
    // button to watch.
    ASSERT_TRUE(runUntil([&] { return m_view.find(u"budgetAlertsEdit.save"_s) != nullptr; }));
    m_view.settle();
    // Watches the button itself rather than the requests, so the test holds whether or not the
    // press has anything to send.
    QSignalSpy saves(m_view.find(u"budgetAlertsEdit.save"_s), SIGNAL(clicked()));
    m_view.find(u"budgetAlerts.newPoint"_s)->forceActiveFocus();
    m_view.type(u"budgetAlerts.newPoint"_s, u"90"_s);
    m_view.press(Qt::Key_Return);
    m_view.settle();
    // Exactly one: none would mean the field kept Return to itself, two that both the field and
    // the sheet acted on it.
    EXPECT_EQ(saves.count(), 1);
}

TEST_F(BudgetScreensViewTest, TheBudgetPageShowsItsRunningPeriodAndItsClosedOnes)
{
    // One case for each state of the transaction list. A held answer is never released, which
    // keeps the page loading.
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString shot;
    } cases[] = {
            {"loading", Fake::Answer {.held = true}, u"budget-history-loading"_s},
            {"empty", Fake::Answer::json(transactionsPage(0, 0)), u"budget-history-empty"_s},
            {"failed", Fake::Answer::json({{"detail", "down"}}, 500), u"budget-history-failed"_s},
            {"listed", Fake::Answer::json(transactionsPage(3, 3)), u"budget-history"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_fake.fake.script("GET", transactionsPath, test.answer);
        ASSERT_TRUE(loadBudgetPage());
        m_view.settle();
        // The spinner would never go while the answer is held, so the loading case checks that the
        // request arrived instead of waiting for it.
        if (test.answer.held)
            ASSERT_TRUE(m_fake.heldRequest());
        else
            ASSERT_TRUE(
                    runUntil([&] { return !m_view.isShown(u"budget-transactions-spinner"_s); }));
        // The heading and the alerts summary come from the budget, not from the list, so they must
        // read the same in all four states.
        EXPECT_EQ(m_view.text(u"budget-period-label"_s), u"Risk · 3 days left"_s);
        EXPECT_EQ(m_view.text(u"budget.alertsRow.summary"_s), u"Alerts: 80%, over budget, pace"_s);
        screenshotAll(test.shot);
        m_view.clear();
    }
}

TEST_F(BudgetScreensViewTest, APeriodShowsItsVerdictAndSaysWhenItsListFailedOrWasCut)
{
    // The period's own figure of $270.00 is shown when the list cannot give a full sum: it failed,
    // or only 3 of 640 rows came. With all 3 of 3 rows the page shows their sum, $59.80.
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString spent;
        QString shot;
    } cases[] = {
            {"failed", Fake::Answer::json({{"detail", "down"}}, 500), u"$270.00"_s,
             u"budget-period-failed"_s},
            {"cut short", Fake::Answer::json(transactionsPage(3, 640)), u"$270.00"_s,
             u"budget-period-truncated"_s},
            {"whole", Fake::Answer::json(transactionsPage(3, 3)), u"$59.80"_s, u"budget-period"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_fake.fake.script("GET", transactionsPath, test.answer);
        ASSERT_TRUE(showPushed(
                u"BudgetPeriodDetailView"_s,
                {{u"period"_s,
                  QVariant::fromValue(diningPeriod(u"p2"_s, u"2025-06-09"_s, u"2025-06-15"_s,
                                                   u"over"_s, u"270.00"_s))},
                 {u"budget"_s, QVariant::fromValue(diningBudget())}}));
        ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"period-transactions-spinner"_s); }));
        EXPECT_EQ(m_view.text(u"period-spent"_s), test.spent);
        // The verdict follows the figure shown: 270.00 is past the 250.00 limit, while 59.80 is
        // not, even though the period's status says "over" in every case.
        EXPECT_EQ(m_view.text(u"period-verdict"_s).endsWith(u" over budget"_s),
                  test.spent == u"$270.00"_s);
        screenshotAll(test.shot);
        m_view.clear();
    }
}

// The budget's page as a section pushes it, with the window's sheets: its bar's replan, its
// alerts row and a closed period each open what they name with this budget's values, and Escape
// or Back returns to the page.
TEST_F(BudgetScreensViewTest, TheReplanTheAlertsAndAPeriodOpenWithThisBudgetAndReturnToIt)
{
    // Answered every time, because the budget's page and the period's page opened from it each
    // load transactions.
    m_fake.fake.script("GET", transactionsPath, Fake::Answer::json(transactionsPage(3, 3)),
                       FakeService::Repeat::Always);
    // Closing the replan refreshes the lists; with the service down for it they keep the budget
    // and periods given here, whenever its answer comes.
    for (const char *list : {"user/budgets/", "user/budgets/history/"})
        m_fake.fake.script("GET", list, Fake::Answer::json({{"detail", "down"}}, 503),
                           FakeService::Repeat::Always);
    ASSERT_TRUE(loadBudgetPage());
    m_view.settle();
    m_view.activate();
    QQuickItem *stack = m_view.find(u"stack"_s);
    // One property of a named item and the value it should come to hold.
    struct Shows
    {
        QString item;
        const char *property;
        QVariant value;
    };
    // `pushed` tells a page on the stack, left by its back button, from a sheet, closed with
    // Escape. Only sheets have a `madeWith`.
    const struct
    {
        const char *name;
        QString control;
        QString shown;
        std::vector<Shows> content;
        bool pushed;
        // The property of a sheet's content that the press gives it the budget in.
        const char *madeWith;
    } cases[] = {
            {"the bar's replan",
             u"budget-replan"_s,
             u"budget-form-sheet"_s,
             {{u"budgetForm.title"_s, "text", u"Replan Budget"_s},
              {u"budgetForm.categoryName"_s, "text", diningBudget().categoryName()}},
             false,
             "editing"},
            {"the alerts row",
             u"budget.alertsRow"_s,
             u"budget-alerts-edit-sheet"_s,
             {{u"budgetAlerts.chip.80"_s, "visible", true},
              {u"budgetAlerts.pace"_s, "checked", true}},
             false,
             "budget"},
            {"the latest closed period",
             u"budget-history-entry"_s,
             u"budget-period-detail"_s,
             {{u"period-spent"_s, "text", u"$59.80"_s}},
             true,
             nullptr},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_view.click(test.control);
        // A sheet is presented with the budget by the press itself, before the event loop runs.
        if (test.madeWith) {
            EXPECT_EQ(m_view.presentedSheetProperties()
                              .value(QString::fromLatin1(test.madeWith))
                              .value<CategoryBudget>()
                              .id,
                      diningBudget().id);
        }
        QQuickItem *shown = m_view.waitFor(test.shown);
        ASSERT_TRUE(shown);
        // Waits out the stack's transition, so that the way back is not tried in the middle of it.
        ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
        for (const Shows &content : test.content) {
            SCOPED_TRACE(content.item.toStdString());
            // Polled because the content may arrive after the item does: the period's $59.80 needs
            // the list's answer first. The search starts from `shown`, so an item of the page
            // underneath cannot match.
            EXPECT_TRUE(runUntil([&] {
                QQuickItem *item = TestSupport::ViewHarness::findIn(shown, content.item);
                return item && item->property(content.property) == content.value;
            }));
        }

        if (test.pushed)
            m_view.click(TestSupport::ViewHarness::findIn(shown, u"pushed-bar-back"_s));
        else
            m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil(
                [&] { return !m_view.isShown(test.shown) && !stack->property("busy").toBool(); }));
        // Depth 1 is the budget's page alone, so nothing was left on the stack and the next case
        // starts from the same place.
        EXPECT_EQ(stack->property("depth").toInt(), 1);
        EXPECT_TRUE(m_view.isShown(u"budget-history"_s));
    }
}

// The alerts sheet grows to all it holds, the pace alert last under the percent field, in
// either language; in a window too short for it the sheet scrolls to the pace alert.
TEST_F(BudgetScreensViewTest, TheAlertsSheetShowsThePaceAlertWholeAndScrollsToItWhenShort)
{
    ASSERT_TRUE(loadBudgetPage());
    m_view.settle();
    m_view.activate();
    m_view.click(u"budget.alertsRow"_s);
    QQuickItem *pace = m_view.waitFor(u"budgetAlerts.pace"_s);
    ASSERT_TRUE(pace);
    // The same open sheet changes language, so it has to lay itself out again for the longer or
    // shorter texts.
    for (const QString &language : {u"en"_s, u"es"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        EXPECT_TRUE(m_view.waitForSight(pace));
        EXPECT_EQ(m_view.unreadableTexts(), QStringList());
    }
    useLanguage(u"en"_s);

    // 320 high is too short for the sheet. The pace alert must first be out of sight, or scrolling
    // to it would prove nothing.
    m_view.window().resize(640, 320);
    m_view.settle();
    EXPECT_FALSE(TestSupport::ViewHarness::isInSight(pace));
    m_view.scrollTo(pace);
    EXPECT_TRUE(m_view.waitForSight(pace));
}

// A screen reader hears each sheet of a budget's page as a dialog named by its title as it shows,
// and reaches nothing in it without a name, in either language.
TEST_F(BudgetScreensViewTest, EachSheetOfTheBudgetsPageIsANamedDialogWithEveryControlNamed)
{
    ASSERT_TRUE(loadBudgetPage());
    m_view.settle();
    m_view.activate();
    // Each row gives a label, the press that opens the sheet, an item to look for in it and the
    // title it should be heard by. The last two titles carry the budget's category, so they also
    // show that the sheet got this budget.
    expectEachSheetHeardAsANamedDialog({
            {"replan", clicking(u"budget-replan"_s), u"budget-form-sheet"_s, u"Replan Budget"_s},
            {"alerts", clicking(u"budget.alertsRow"_s), u"budget-alerts-edit-sheet"_s,
             u"Dining alerts"_s},
            {"delete", clicking(u"budget-delete"_s), u"budget-delete-confirm-title"_s,
             u"Delete Dining budget?"_s},
    });
}

// A page scrolled past its period's rows to its history, then narrowed, lays its rows out anew at
// the new width and settles: the rows' list once followed the column's height, which the rows it
// made changed, and never left the resize's polish, making rows it could never free.
TEST_F(BudgetScreensViewTest, APageScrolledPastItsRowsSettlesAsItNarrows)
{
    // Also the bound on row changes after the resize and the count expected of the column at the
    // end.
    constexpr int purchases = 150;
    m_fake.fake.script("GET", transactionsPath,
                       Fake::Answer::json(manyTransactionsPage(purchases)));
    ASSERT_TRUE(loadBudgetPage({1200, 900}));
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"budget-transactions-spinner"_s); }));
    m_view.settle();
    QQuickItem *scroller = m_view.find(u"budget-history-scroll"_s);
    QQuickItem *column = m_view.find(u"budget-transaction-rows"_s);
    ASSERT_TRUE(scroller && column);
    // The list has no object name to find it by, so it is picked out by its class name among the
    // column's descendants.
    const auto lists = column->findChildren<QQuickItem *>();
    const auto list = std::ranges::find_if(
            lists, [](const QQuickItem *item) { return item->inherits("QQuickListView"); });
    ASSERT_NE(list, lists.end());
    // A ListView parents its rows to its content item, so that item's children are the rows that
    // exist at the moment.
    auto *rowsParent = (*list)->property("contentItem").value<QQuickItem *>();
    // The furthest a flickable scrolls is its content height less its own height, which puts the
    // history in view.
    scroller->setProperty("contentY",
                          scroller->property("contentHeight").toReal() - scroller->height());
    m_view.settle();
    // A precondition: the resize has to happen with the rows out of view.
    ASSERT_FALSE(TestSupport::ViewHarness::isInSight(column));

    // Each row made or let go changes the list's children. A runaway is cut short by silencing
    // the list, whose signals fed it, so that the test ends to say so.
    constexpr int runaway = 2000;
    int changes = 0;
    QObject::connect(rowsParent, &QQuickItem::childrenChanged, column, [&] {
        if (++changes > runaway)
            (*list)->blockSignals(true);
    });
    m_view.window().resize(500, 900);
    m_view.settle();
    // Fewer changes than there are purchases means the resize did not even make each row once; a
    // runaway goes far past that.
    EXPECT_LT(changes, purchases) << "the rows' list ran away";

    // The rows drawn at the column's end, the last among them, stand inside the column, above
    // the history under it.
    const qreal columnBottom = column->mapToScene({0, column->height()}).y();
    // Both edges are taken in scene coordinates, since the column and the history have different
    // parents.
    const qreal historyTop = m_view.find(u"budget-history-list"_s)->mapToScene({0, 0}).y();
    EXPECT_LE(columnBottom, historyTop);
    // Counts the rows checked, so that the loop cannot pass by finding none.
    int drawn = 0;
    for (QQuickItem *row : rowsParent->childItems()) {
        // The content item may hold children that are hidden or are not rows, and their positions
        // say nothing about the layout.
        if (!row->isVisible() || row->objectName() != u"budget-transaction-row"_s)
            continue;
        ++drawn;
        // Half a pixel is allowed for fractional row heights.
        EXPECT_LE(row->mapToScene({0, row->height()}).y(), columnBottom + 0.5);
    }
    EXPECT_GT(drawn, 0);
    // The column still stands for all 150 purchases, although only some have a row made for them.
    EXPECT_TRUE(column->property("count").toInt() == purchases);
}

} // namespace BudgetScreensViewTests
