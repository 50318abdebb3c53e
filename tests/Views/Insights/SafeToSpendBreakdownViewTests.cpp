/*
 * Loads the safe-to-spend breakdown in a QML harness over a fake banking service and drives it by
 * clicks, checking what appears, which requests went out and how often the widgets were reloaded.
 * SetUp wires the screen's service and the shared client to the same fake, so place() and show()
 * can then load the view. Scripted or held answers have to be set before the load or click that
 * sends their request. Work finishes asynchronously, so the tests wait with runUntil or waitFor
 * before they read state through screen() and settingsForm().
 */
#include "Views/ViewTest.h"

#include "Networking/APIClient.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"
#include "ViewModels/Insights/SafeToSpendSettingsForm.h"
#include "ViewModels/ScreenWiring.h"

#include <QQuickItem>

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

constexpr auto breakdownViewPath = "bank/insights/safe-to-spend/";
constexpr auto breakdownSettingsPath = "bank/insights/safe-to-spend/settings/";
// The {id} stays in the path as written, so one scripted answer serves whichever account the test
// happens to toggle.
constexpr auto breakdownAccountPath = "bank/accounts/{id}/";

// The breakdown sheet over the fake service's demo user.
class SafeToSpendBreakdownViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Has to be installed before any QML is loaded. The lambda captures the fixture, and each
        // call builds a new BankingService over the fake's client.
        ScreenWiring<SafeToSpendBreakdownScreen>::install([this] {
            return SafeToSpendBreakdownScreen::Dependencies {
                    std::make_shared<BankingService>(m_server.client())};
        });
        // The screens the breakdown opens, and its settings sheet, work over the shared client.
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    }

    void TearDown() override
    {
        // The view goes first, while m_server and m_clock still exist: members of this class are
        // destroyed before the inherited m_view, whose items may still be using them.
        m_view.clear();
        ViewTest::TearDown();
    }

    // Null while no settings sheet is open. Look the form up again after each step instead of
    // keeping the pointer, since an accepted save or a cancel takes the sheet away.
    SafeToSpendSettingsForm *settingsForm() const
    {
        QQuickItem *sheet = m_view.find(u"safe-to-spend-settings"_s);
        return sheet ? sheet->property("form").value<SafeToSpendSettingsForm *>() : nullptr;
    }

    SafeToSpendBreakdownScreen *screen() const
    {
        QQuickItem *view = m_view.find(u"safe-to-spend-breakdown"_s);
        return view ? view->findChild<SafeToSpendBreakdownScreen *>() : nullptr;
    }

    // Returns without waiting for the load, which lets a test look at the loading state. The
    // SheetHost is declared after the view, so its sheets are stacked above it.
    QQuickItem *place(QSize size)
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                anchors.fill: parent
                SafeToSpendBreakdownView {
                    anchors.fill: parent
                    sheetHost: sheets
                }
                SheetHost {
                    id: sheets
                }
            })",
                                 {}, size);
    }

    // Reports failure as a bool because ASSERT macros can't be used in a function that returns a
    // value; callers wrap the call in ASSERT_TRUE.
    bool show()
    {
        if (!place({560, 1400}))
            return false;
        // The screen is tested for null first, as the lookup gives nothing until the view holds
        // one.
        const bool settled = runUntil([&] { return screen() && !screen()->vm()->isLoading(); });
        m_view.settle();
        return settled;
    }

    // The period broken down holds purchases and bills still to come.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    // Built from m_clock, so it must stay declared after it: members are initialised in
    // declaration order.
    ClientOverFake m_server {u"access"_s, m_clock.serviceTime()};
    // The tests expect its count to rise by one for each accepted change and to stay put after a
    // refusal.
    TestSupport::RecordingWidgetCenter m_widgets;
};

TEST_F(SafeToSpendBreakdownViewTest, TheDemoBreakdownShowsItsSectionsAndOpensItsAccounts)
{
    ASSERT_TRUE(show());
    EXPECT_TRUE(m_view.isShown(u"breakdown-scroll"_s));
    EXPECT_TRUE(m_view.isShown(u"breakdown-bills"_s));
    EXPECT_TRUE(m_view.isShown(u"breakdown-result"_s));
    EXPECT_FALSE(m_view.isShown(u"breakdown-income"_s)) << "the demo's income total is zero";
    // The accounts start folded away, so no toggle shows until the header is pressed below.
    EXPECT_FALSE(m_view.isShown(u"breakdown-account-toggle"_s));
    screenshotAll(u"SafeToSpendBreakdownView"_s);

    m_view.click(u"breakdown-accounts-header"_s);
    m_view.settle();
    EXPECT_TRUE(screen()->accountsExpanded());
    EXPECT_TRUE(m_view.isShown(u"breakdown-account-toggle"_s));
    screenshotAll(u"SafeToSpendBreakdownView-accounts"_s);
}

TEST_F(SafeToSpendBreakdownViewTest, EachStateShowsAloneUntilABreakdownArrives)
{
    // The failed case has to stay last: the retry steps after the loop start from the failure it
    // leaves on screen.
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString shown;
    } cases[] = {
            {"unavailable", Fake::Answer::json({{"available", false}}), u"breakdown-unavailable"_s},
            {"failed", Fake::Answer::json({{"detail", "down"}}, 500), u"breakdown-failure"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Scripted before show(), because loading the view is what sends this request.
        m_server.fake.script("GET", breakdownViewPath, testCase.answer);
        ASSERT_TRUE(show());
        // For "unavailable" this expects breakdown-unavailable to be shown and the other three to
        // be hidden, so two states showing together fail the test.
        for (const auto &name : {u"breakdown-unavailable"_s, u"breakdown-failure"_s,
                                 u"breakdown-scroll"_s, u"full-screen-loader"_s})
            EXPECT_EQ(m_view.isShown(name), name == testCase.shown) << name.toStdString();
        screenshotAll(u"SafeToSpendBreakdownView-"_s + QString::fromLatin1(testCase.name));
    }

    // "Try again" gives way to the loader while its load is on its way, and that load's failure
    // is told again.
    m_server.holdNext("GET", breakdownViewPath);
    m_view.click(u"breakdown-failure-retry"_s);
    // Once the request is known to be held, the load can't finish until release(), so the loader
    // checks below don't race with the answer.
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    EXPECT_FALSE(m_view.isShown(u"breakdown-failure"_s));
    m_server.fake.release(*held);
    ASSERT_TRUE(m_view.waitFor(u"breakdown-failure"_s));

    // It loads the demo's breakdown.
    m_view.click(u"breakdown-failure-retry"_s);
    ASSERT_TRUE(runUntil([&] { return screen()->vm()->hasBreakdown(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"breakdown-scroll"_s));
}

TEST_F(SafeToSpendBreakdownViewTest, TheLoaderCoversTheFirstLoad)
{
    m_server.holdNext("GET", breakdownViewPath);
    // Uses place() because show() waits for loading to end, and the held request is never released
    // here.
    ASSERT_TRUE(place({560, 900}));
    ASSERT_TRUE(m_server.heldRequest());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    screenshotAll(u"SafeToSpendBreakdownView-loading"_s);
}

TEST_F(SafeToSpendBreakdownViewTest, TheBufferOpensTheSettingsWhoseSaveShowsTheNewBreakdownAtOnce)
{
    ASSERT_TRUE(show());
    m_view.click(u"breakdown-buffer-button"_s);
    EXPECT_TRUE(m_view.presentedSheetProperties().value(u"model"_s).value<QObject *>())
            << "presented by the press with its form";
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-settings"_s));
    ASSERT_TRUE(settingsForm());
    // The demo's own buffer. The test types 250 so that a kept entry can be told from a form reset
    // to 500.
    EXPECT_EQ(settingsForm()->bufferText(), u"500"_s);
    EXPECT_FALSE(m_view.isShown(u"safe-to-spend-other-currency"_s));
    screenshotAll(u"SafeToSpendSettingsSheet"_s);

    // A refusal keeps the sheet and what was typed.
    m_server.fake.script("PUT", breakdownSettingsPath,
                         Fake::Answer::json({{"detail", "Try later"}}, 400));
    settingsForm()->setBufferText(u"250"_s);
    m_view.click(u"safe-to-spend-settings-save"_s);
    // A refusal leaves the sheet open, so settingsForm() isn't null here. The accepted save
    // further down waits for the sheet to vanish instead.
    ASSERT_TRUE(runUntil([&] { return !settingsForm()->isSaving(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"safe-to-spend-settings-error"_s));
    EXPECT_EQ(settingsForm()->bufferText(), u"250"_s);
    screenshotAll(u"SafeToSpendSettingsSheet-refused"_s);

    // The scripted refusal was used up by the first press, so the fake answers this one itself and
    // accepts it.
    m_view.click(u"safe-to-spend-settings-save"_s);
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"safe-to-spend-settings"_s); }));
    // Both presses reached the service: the refused one and the accepted one.
    EXPECT_EQ(m_server.fake.requestCount("PUT", breakdownSettingsPath), 2u);
    // The typed "250" is now the breakdown's "250.00", read with no further wait once the sheet
    // has gone.
    EXPECT_EQ(screen()->vm()->breakdown()->buffer.amount, u"250.00"_s);
    EXPECT_EQ(m_widgets.reloads.load(), 1);

    // Cancel sends nothing.
    m_view.click(u"breakdown-buffer-button"_s);
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-settings"_s));
    m_view.click(u"sheet-close-button"_s);
    EXPECT_FALSE(m_view.find(u"safe-to-spend-settings"_s));
    EXPECT_EQ(m_server.fake.requestCount("PUT", breakdownSettingsPath), 2u);
}

TEST_F(SafeToSpendBreakdownViewTest, ARefusedAccountChangeKeepsItsMessageAfterTheReload)
{
    ASSERT_TRUE(show());
    m_view.click(u"breakdown-accounts-header"_s);
    QQuickItem *toggle = m_view.find(u"breakdown-account-toggle"_s);
    ASSERT_TRUE(toggle);
    // Remembered rather than assumed, since the test takes whichever toggle is found first.
    const bool included = toggle->property("checked").toBool();

    m_server.fake.script("PATCH", breakdownAccountPath,
                         Fake::Answer::json({{"detail", "No"}}, 500));
    m_view.click(toggle);
    // Waits for both: the account's change to be answered and the reload that follows it to
    // finish. Stopping at the first could read the rows mid-reload.
    ASSERT_TRUE(runUntil([&] {
        return screen()->vm()->pendingAccounts().isEmpty() && !screen()->vm()->isLoading();
    }));
    m_view.settle();
    EXPECT_EQ(screen()->vm()->errorText(), u"Could not change that account. Please try again."_s);
    // One load from show() and one after the refusal. The message checked above has therefore
    // outlived a reload.
    EXPECT_EQ(m_server.fake.requestCount("GET", breakdownViewPath), 2u);
    // Found afresh, because the reload may have rebuilt the rows and left the earlier pointer
    // stale.
    EXPECT_EQ(m_view.find(u"breakdown-account-toggle"_s)->property("checked").toBool(), included);
    EXPECT_EQ(m_widgets.reloads.load(), 0);
    screenshotAll(u"SafeToSpendBreakdownView-refused"_s);

    m_server.fake.script("PATCH", breakdownAccountPath, Fake::Answer::json({{"id", "x"}}));
    m_view.click(u"breakdown-account-toggle"_s);
    ASSERT_TRUE(runUntil([&] {
        return screen()->vm()->pendingAccounts().isEmpty() && !screen()->vm()->isLoading();
    }));
    EXPECT_EQ(m_widgets.reloads.load(), 1);
}

TEST_F(SafeToSpendBreakdownViewTest, ABudgetLineOpensItsBudget)
{
    ASSERT_TRUE(show());
    ASSERT_GT(screen()->budgets()->rowCount(), 0);
    // Qt::UserRole + 1 is the role that holds the budget's id. The row count is checked first so
    // that index(0, 0) is valid.
    const QString budgetId = screen()->budgets()
                                     ->data(screen()->budgets()->index(0, 0), Qt::UserRole + 1)
                                     .toString();
    // The link to the budget is pressed after its line has been opened, here through the screen
    // instead of a click on the header.
    screen()->toggleBudget(budgetId);
    m_view.settle();
    m_view.click(u"breakdown-open-budget"_s);
    ASSERT_TRUE(m_view.waitFor(u"safe-to-spend-budget-detail"_s));
    // The history needs its own load and the stack its push transition; the screenshot waits for
    // both.
    ASSERT_TRUE(runUntil([&] {
        return m_view.isShown(u"budget-history"_s)
                && !m_view.find(u"breakdown-stack"_s)->property("busy").toBool();
    }));
    m_view.settle();
    screenshotAll(u"SafeToSpendBudgetDetailView"_s);
}

TEST_F(SafeToSpendBreakdownViewTest, ABillOpensItsRecurringExpense)
{
    ASSERT_TRUE(show());
    screen()->toggleBudget(u"budget-groceries"_s);
    m_view.settle();
    screenshotAll(u"SafeToSpendBreakdownView-budget-open"_s);
    m_view.click(u"bill-row"_s);
    ASSERT_TRUE(m_view.waitFor(u"planner-bill-detail"_s));
    EXPECT_FALSE(m_view.find(u"planner-bill-detail"_s)->property("billID").toString().isEmpty());
}

// A budget's line, once opened, and a bill each push the screen of what they name, titled by it,
// and its back control returns to the breakdown.
TEST_F(SafeToSpendBreakdownViewTest, ABudgetsLineAndABillPushTheirScreenAndBackReturns)
{
    ASSERT_TRUE(show());
    ASSERT_GT(screen()->budgets()->rowCount(), 0);
    const QModelIndex first = screen()->budgets()->index(0, 0);
    const QString budgetId = first.data(Qt::UserRole + 1).toString();
    // The header's name ends in the budget's id: "budget-groceries" would give
    // "breakdown-budget-budget-groceries".
    QQuickItem *header = m_view.find(u"breakdown-budget-"_s + budgetId);
    ASSERT_TRUE(header);
    const QString budgetTitle = header->property("title").toString();
    ASSERT_FALSE(budgetTitle.isEmpty());
    QQuickItem *stack = m_view.find(u"breakdown-stack"_s);
    // Reads the name when called, so it describes the row as it stands just before the press. It
    // is empty if there is no row, which the loop rejects.
    const auto billNamed = [&] {
        QQuickItem *bill = m_view.find(u"bill-row"_s);
        return bill ? bill->property("merchantName").toString() : QString();
    };
    const struct
    {
        const char *name;
        // Brings the control into being and returns it unpressed; for the budget this means
        // opening its line first.
        std::function<QQuickItem *()> open;
        QString shown;
        std::function<QString()> title;
    } cases[] = {
            {"the budget's open link",
             [&] {
                 m_view.scrollTo(header);
                 m_view.click(header);
                 return m_view.waitFor(u"breakdown-open-budget"_s);
             },
             u"safe-to-spend-budget-detail"_s,
             [&] {
                 return budgetTitle;
             }},
            {"a bill", [&] { return m_view.waitFor(u"bill-row"_s); }, u"planner-bill-detail"_s,
             billNamed},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QQuickItem *control = test.open();
        ASSERT_TRUE(control);
        // Taken before the press, while the breakdown is still the current screen.
        const QString title = test.title();
        ASSERT_FALSE(title.isEmpty());
        m_view.scrollTo(control);
        m_view.click(control);
        QQuickItem *pushed = m_view.waitFor(test.shown);
        ASSERT_TRUE(pushed);
        // The push has to finish before the back control is pressed.
        ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
        // An EXPECT, so a wrong title is reported and the test still goes back and tries the next
        // case.
        EXPECT_TRUE(runUntil([&] {
            // Searched within the pushed screen, so a bar of the same name elsewhere in the view
            // can't match.
            QQuickItem *bar = TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-title"_s);
            return bar && bar->isVisible() && bar->property("text").toString() == title;
        })) << title.toStdString();

        m_view.click(TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-back"_s));
        // The push took the depth from 1 to 2; back at 1, the breakdown is the sole screen left
        // and the next case starts from it.
        ASSERT_TRUE(runUntil([&] {
            return !stack->property("busy").toBool() && stack->property("depth").toInt() == 1;
        }));
        m_view.settle();
        EXPECT_TRUE(m_view.isShown(u"breakdown-scroll"_s));
    }
}

TEST_F(SafeToSpendBreakdownViewTest, ABudgetThatIsGoneSaysSo)
{
    // Loads the detail screen by itself as the stack's first item, with an id the demo doesn't
    // have. It works over the client shared in SetUp.
    ASSERT_TRUE(m_view.loadSource(R"(
            import QtQuick.Controls
            import Pelfin
            ScreenStack {
                id: stack
                anchors.fill: parent
                initialItem: SafeToSpendBudgetDetailView {
                    navigation: stack
                    budgetId: "gone"
                }
            })",
                                  {}, QSize(560, 600)));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"budget-detail-unavailable"_s); }));
    screenshotAll(u"SafeToSpendBudgetDetailView-gone"_s);
}

} // namespace
