#include "Views/ViewTest.h"

#include "Networking/APIClient.h"
#include "Networking/Requests/TaxCountrySelection.h"
#include "Services/ClientOverFake.h"
#include "Services/CurrencyStore.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/Tax/TaxAmountText.h"
#include "ViewModels/Tax/TaxPaysScreen.h"
#include "ViewModels/Tax/TaxPickScreen.h"
#include "ViewModels/Tax/TaxTimeScreen.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace TaxViewsTests {

// The tax-time screen at the root of a navigation stack, as the insights screen pushes it, over
// the fake service's demo user. The screens make their tax services over the shared client,
// which reaches the fake here.
class TaxViewsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    }

    void TearDown() override
    {
        m_view.clear();
        TaxCountrySelection::shared()->setChosen(std::nullopt);
        ViewTest::TearDown();
    }

    template<typename Screen> Screen *screen(const QString &view) const
    {
        QQuickItem *item = m_view.find(view);
        return item ? item->findChild<Screen *>() : nullptr;
    }

    bool place()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                anchors.fill: parent
                property PresentedSheets sheets
                WindowLayout.presentedSheets: sheets
                StackView {
                    id: stack
                    objectName: "tax-stack"
                    anchors.fill: parent
                    initialItem: TaxTimeView {
                        navigation: stack
                        sheetHost: host
                    }
                }
                SheetHost { id: host; anchors.fill: parent }
            })",
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, QSize(640, 1100));
    }

    // The tax-time screen with the demo estimate.
    bool showTaxTime()
    {
        if (!place())
            return false;
        const bool shown = runUntil([&] { return m_view.isShown(u"tax-refund-card"_s); });
        m_view.settle();
        return shown;
    }

    // The stack has finished moving its screens.
    bool stackSettled()
    {
        QQuickItem *stack = m_view.find(u"tax-stack"_s);
        const bool settled
                = stack && runUntil([stack] { return !stack->property("busy").toBool(); });
        m_view.settle();
        return settled;
    }

    // Opens the tool behind the link and waits for `shown` on it: an item of the screen on top
    // of the stack, or, for a sheet or a list row, anywhere in the window.
    bool open(const QString &link, const QString &shown, bool onStack = true)
    {
        m_view.click(link);
        const bool opened
                = runUntil([&] { return onStack ? onTop(shown) : m_view.isShown(shown); });
        return stackSettled() && opened;
    }

    // The item of the screen on top of the stack is visible; screens popped earlier may linger
    // until they are deleted.
    bool onTop(const QString &name) const
    {
        QQuickItem *stack = m_view.find(u"tax-stack"_s);
        auto *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        auto *item = top ? top->findChild<QQuickItem *>(name) : nullptr;
        return item && item->isVisible();
    }

    // The screen's own way back, as its bar's back button takes it.
    void goBack(const QString &view)
    {
        QQuickItem *item = m_view.find(view);
        ASSERT_TRUE(item);
        QMetaObject::invokeMethod(item, "closeRequested");
        ASSERT_TRUE(stackSettled());
    }

    // Shows the year before the one under way on the open pays screen and gives its pays as the
    // demo's ledger holds them: that year is over, so it holds its pays whatever the day, where a
    // year that began today may hold none yet.
    nlohmann::json showEarlierYearsPays()
    {
        const auto earlier
                = nlohmann::json::parse(m_server.fake.routeAnswer("GET", "tax/pays/")->body)
                          .at("years")
                          .at(1)
                          .at("fyStart")
                          .get<std::string>();
        screen<TaxPaysScreen>(u"tax-pays"_s)->select(QString::fromStdString(earlier));
        auto pays = nlohmann::json::parse(
                            m_server.fake
                                    .routeAnswer("GET", "tax/pays/", {}, {}, {{"fyStart", earlier}})
                                    ->body)
                            .at("pays");
        const QString first
                = u"tax-pay-"_s + QString::fromStdString(pays.at(0).at("id").get<std::string>());
        EXPECT_TRUE(runUntil([&] { return m_view.isShown(first); }));
        return pays;
    }

    // A pay of `pays` that names no employer.
    static QString unnamedPay(const nlohmann::json &pays)
    {
        const auto found
                = std::ranges::find(pays, nlohmann::json(nullptr),
                                    [](const nlohmann::json &pay) { return pay.at("employer"); });
        return found == pays.end() ? QString()
                                   : QString::fromStdString(found->at("id").get<std::string>());
    }

    int requests(const std::string &method, const std::string &path) const
    {
        int count = 0;
        for (const auto &request : m_server.fake.requests())
            count += request.method == method && request.path == path;
        return count;
    }

    // The screens' today lies in the tax year the service is running, which a new pay starts on.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    ClientOverFake m_server {u"access"_s, m_clock.serviceTime()};
    PresentedSheets m_sheets;
};

TEST_F(TaxViewsTest, TaxTimeShowsTheDemoEstimateWithItsLinks)
{
    ASSERT_TRUE(showTaxTime());
    EXPECT_TRUE(m_view.text(u"tax-headline"_s).startsWith(u'~'));
    EXPECT_TRUE(m_view.isShown(u"tax-worldwide-link"_s)) << "the demo selects the US";
    EXPECT_TRUE(m_view.isShown(u"tax-entered-pays-note"_s));
    EXPECT_FALSE(m_view.isShown(u"tax-coverage-note"_s)) << "the income comes from the pays";
    EXPECT_TRUE(m_view.isShown(u"tax-country-switcher"_s));
    EXPECT_FALSE(m_view.isShown(u"tax-time-cancel"_s));
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    screenshotAll(u"TaxTimeView"_s);

    m_view.click(u"tax-change-occupation"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tax-occupation-picker"_s));
    EXPECT_TRUE(m_view.isShown(u"tax-time-cancel"_s));
    screenshotAll(u"TaxTimeView-occupations"_s);
    m_view.click(u"tax-time-cancel"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tax-refund-card"_s));
}

// A row that opens a tool is heard as a link named by its title, its subtitle as the
// description, and the keyboard opens it as a click does.
TEST_F(TaxViewsTest, EachToolRowIsHeardAsALinkAndReturnOpensItsTool)
{
    ASSERT_TRUE(showTaxTime());
    const struct
    {
        QString link;
        QString name;
    } rows[] = {{u"tax-pays-link"_s, u"Your pays"_s},
                {u"tax-pick-link"_s, u"Pick expenses yourself"_s},
                {u"tax-worldwide-link"_s, u"US tax on all your income"_s}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.link.toStdString());
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(m_view.find(row.link));
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->role(), QAccessible::Link);
        EXPECT_EQ(heard->text(QAccessible::Name), row.name);
        EXPECT_FALSE(heard->text(QAccessible::Description).isEmpty());
        EXPECT_TRUE(heard->state().focusable);
    }

    m_view.find(u"tax-pays-link"_s)->forceActiveFocus(Qt::TabFocusReason);
    m_view.pressReturn();
    EXPECT_TRUE(runUntil([&] { return onTop(u"tax-pays-header"_s); }));
}

TEST_F(TaxViewsTest, TaxTimeShowsTheLoaderTheFailureWithItsRetryAndTheUnavailableState)
{
    m_server.holdNext("GET", "tax/status/");
    ASSERT_TRUE(place());
    ASSERT_TRUE(m_server.heldRequest());
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tax-time-loader"_s));
    screenshotAll(u"TaxTimeView-loading"_s);
    m_view.clear();

    m_server.fake.script("GET", "tax/refund-estimate/",
                         Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(place());
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tax-time-retry"_s); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tax-time-error"_s));
    screenshotAll(u"TaxTimeView-error"_s);
    m_view.clear();

    m_server.fake.script(
            "GET", "tax/status/",
            Fake::Answer::json({{"available", false}, {"jurisdictions", nlohmann::json::array()}}));
    ASSERT_TRUE(place());
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tax-time-unavailable"_s); }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"tax-country-switcher"_s));
    screenshotAll(u"TaxTimeView-unavailable"_s);
}

TEST_F(TaxViewsTest, ThePaysScreenReopensOnTheYearChosenInThisWindow)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_TRUE(open(u"tax-pays-link"_s, u"tax-pays-header"_s));
    screenshotAll(u"TaxPaysView"_s);

    TaxPaysScreen *pays = screen<TaxPaysScreen>(u"tax-pays"_s);
    ASSERT_TRUE(pays);
    QSignalSpy changed(pays, &TaxPaysScreen::changed);
    // The year before the one under way, as the demo's ledger lists it.
    const std::string earlier
            = nlohmann::json::parse(m_server.fake.routeAnswer("GET", "tax/pays/")->body)
                      .at("years")
                      .at(1)
                      .at("fyStart");
    pays->select(QString::fromStdString(earlier));
    ASSERT_TRUE(runUntil([&] { return pays->storedFyStart() == QString::fromStdString(earlier); }));
    goBack(u"tax-pays"_s);

    const auto asked = m_server.fake.requests().size();
    ASSERT_TRUE(open(u"tax-pays-link"_s, u"tax-pays-header"_s));
    bool askedForTheYear = false;
    const auto requests = m_server.fake.requests();
    for (auto at = asked; at < requests.size(); ++at) {
        for (const auto &[name, value] : requests[at].query)
            askedForTheYear |= requests[at].path == "tax/pays/" && value == earlier;
    }
    EXPECT_TRUE(askedForTheYear);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(TaxViewsTest, ThePayFormKeepsAMissingAmountOnScreenAndReturnSavesOnce)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_TRUE(open(u"tax-pays-link"_s, u"tax-pays-header"_s));
    ASSERT_TRUE(open(u"tax-pays-add"_s, u"tax-pay-form"_s, false));
    screenshotAll(u"TaxPayFormSheet"_s);

    m_view.click(u"tax-pay-save"_s);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tax-pay-form-error"_s); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tax-pay-form"_s));
    EXPECT_EQ(requests("POST", "tax/pays/"), 0);
    screenshotAll(u"TaxPayFormSheet-error"_s);

    // Return saves, once while a save runs; the saved pay closes the sheet.
    m_view.type(u"tax-pay-amount"_s, u"2500"_s);
    m_view.pressReturn();
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"tax-pay-form"_s); }));
    EXPECT_EQ(requests("POST", "tax/pays/"), 1);
}

// After a refusal the keyboard is still where it was, in the last field or on Save, and Return
// there saves again.
TEST_F(TaxViewsTest, AfterARefusalTheKeyboardStaysAndReturnSavesThePayAgain)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_TRUE(open(u"tax-pays-link"_s, u"tax-pays-header"_s));
    ASSERT_TRUE(open(u"tax-pays-add"_s, u"tax-pay-form"_s, false));
    m_view.activate();
    m_server.fake.script("POST", "tax/pays/",
                         Fake::Answer::json({{"detail", "The pay could not be saved."}}, 400));
    m_view.type(u"tax-pay-amount"_s, u"2500"_s);
    m_view.type(u"tax-pay-employer"_s, u"Acme"_s);
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tax-pay-form-error"_s); }));
    EXPECT_EQ(requests("POST", "tax/pays/"), 1);
    EXPECT_TRUE(m_view.find(u"tax-pay-employer"_s)->property("isFocused").toBool())
            << "the keyboard stays in the field";

    // Pressed from the keyboard, Save keeps the keyboard and its ring through a refusal too.
    m_server.fake.script("POST", "tax/pays/",
                         Fake::Answer::json({{"detail", "The pay could not be saved."}}, 400));
    m_view.press(Qt::Key_Tab);
    ASSERT_EQ(m_view.ringedControls(), QStringList {u"tax-pay-save"_s});
    m_view.press(Qt::Key_Space);
    ASSERT_TRUE(runUntil([&] { return requests("POST", "tax/pays/") == 2; }));
    ASSERT_TRUE(
            runUntil([&] { return m_view.ringedControls() == QStringList {u"tax-pay-save"_s}; }));

    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"tax-pay-form"_s); }));
    EXPECT_EQ(requests("POST", "tax/pays/"), 3);
}

TEST_F(TaxViewsTest, APayOpensForEditingAndItsRemovalAsksFirst)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_TRUE(open(u"tax-pays-link"_s, u"tax-pays-header"_s));
    QQuickItem *pays = m_view.find(u"tax-pays"_s);
    ASSERT_TRUE(pays);
    // One that names no employer, which the removal calls "this pay".
    const QString pay = unnamedPay(showEarlierYearsPays());
    ASSERT_FALSE(pay.isEmpty());
    QMetaObject::invokeMethod(pays, "openForm", Q_ARG(QString, pay));
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tax-pay-form"_s); }));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"tax-pay-save"_s), u"Save changes"_s);
    screenshotAll(u"TaxPayFormSheet-edit"_s);
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"tax-pay-form"_s); }));

    screen<TaxPaysScreen>(u"tax-pays"_s)->requestRemoval(pay);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"tax-pays-remove-alert-message"_s),
              u"This pay will no longer count towards your estimate."_s);
    screenshotAll(u"TaxPaysView-remove"_s);
    m_view.click(u"tax-pays-remove-cancel"_s);
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"tax-pays-remove-alert-message"_s));
    EXPECT_EQ(requests("DELETE", "tax/pays/" + pay.toStdString() + "/"), 0);
}

TEST_F(TaxViewsTest, ThePickScreenListsTheDemoSpendingAndMarksTheSelection)
{
    ASSERT_TRUE(showTaxTime());
    // The newest three purchases of the demo ledger.
    QStringList rows;
    const auto listed
            = nlohmann::json::parse(m_server.fake.routeAnswer("GET", "tax/transactions/")->body);
    for (const auto &purchase : listed.at("results"))
        rows << u"tax-pick-row-"_s + QString::fromStdString(purchase.at("id").get<std::string>());
    ASSERT_GE(rows.size(), 3);
    rows = rows.first(3);
    ASSERT_TRUE(open(u"tax-pick-link"_s, rows.first(), false));
    screenshotAll(u"TaxPickView"_s);

    for (const QString &row : rows)
        m_view.click(row);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"tax-pick-mark"_s), u"Mark 3 as…"_s);
    screenshotAll(u"TaxPickView-selected"_s);
    m_view.click(u"tax-pick-mark"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"tax-pick-clear"_s));
    screenshotAll(u"TaxPickView-kinds"_s);
    m_view.click(u"tax-pick-cancel"_s);
    m_view.settle();

    // Show is the sheet's own choice; "Clear" puts it back to All.
    TaxPickScreen *pick = screen<TaxPickScreen>(u"tax-pick"_s);
    ASSERT_TRUE(pick);
    pick->setFilter(int(TaxPickViewModel::Filter::notPicked));
    ASSERT_TRUE(open(u"tax-pick-filter"_s, u"tax-pick-show"_s, false));
    EXPECT_EQ(m_view.text(u"tax-pick-filter"_s), u"Filters on"_s);
    EXPECT_EQ(m_view.accessibleName(u"tax-pick-filter"_s), u"Filters on"_s) << "heard as it shows";
    screenshotAll(u"TaxPickView-filters"_s);
    m_view.click(u"clear-filters"_s);
    EXPECT_EQ(pick->filter(), int(TaxPickViewModel::Filter::all));
}

TEST_F(TaxViewsTest, TheWorldwideEstimateShowsItsBreakdown)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_TRUE(open(u"tax-worldwide-link"_s, u"tax-worldwide-result"_s));
    EXPECT_TRUE(m_view.isShown(u"tax-worldwide-home-tax"_s));
    screenshotAll(u"TaxWorldwideView"_s);

    m_server.fake.script("GET", "tax/worldwide-estimate/",
                         Fake::Answer::json({{"error", "no_income"}}, 409));
    m_view.click(u"tax-worldwide-update"_s);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tax-worldwide-error"_s); }));
    m_view.settle();
    screenshotAll(u"TaxWorldwideView-error"_s);
}

// The estimate's figures are in its jurisdiction's currency, as the pays are, which is not the
// display currency here: the income the estimate rests on, the pays entered, reads as their
// total on the pays screen reads.
TEST_F(TaxViewsTest, TaxTimeWritesItsFiguresInTheCurrencyOfThePays)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_TRUE(m_view.isShown(u"tax-entered-pays-note"_s));
    const QString basis = m_view.text(u"tax-income-basis"_s);
    ASSERT_TRUE(open(u"tax-pays-link"_s, u"tax-pays-total"_s));
    const QString total = m_view.text(u"tax-pays-total"_s);
    ASSERT_FALSE(total.isEmpty());
    EXPECT_TRUE(basis.contains(total)) << basis.toStdString() << " against " << total.toStdString();
}

// So are the worldwide estimate's, opened from the jurisdiction whose estimate it is: in the
// jurisdiction's currency, not the display currency.
TEST_F(TaxViewsTest, TheWorldwideEstimateWritesItsFiguresInTheJurisdictionsCurrency)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_NE(CurrencyStore::shared()->displayCurrency(), u"USD"_s);
    ASSERT_TRUE(open(u"tax-worldwide-link"_s, u"tax-worldwide-result"_s));
    const auto estimate = nlohmann::json::parse(
            m_server.fake.routeAnswer("GET", "tax/worldwide-estimate/")->body);
    const auto inDollars = [&](const char *key) {
        return taxAmountText(QString::fromStdString(estimate.at(key).get<std::string>()), u"USD"_s);
    };
    EXPECT_EQ(m_view.text(u"tax-worldwide-headline"_s), inDollars("usTaxAfterCredit"));
    const QStringList shown = m_view.shownTexts();
    for (const char *row : {"usTax", "worldwideIncome", "foreignTaxCredit"})
        EXPECT_TRUE(shown.contains(inDollars(row))) << row;
}

TEST_F(TaxViewsTest, ThePaysScreenShowsEachOfItsStates)
{
    ASSERT_TRUE(showTaxTime());
    m_server.holdNext("GET", "tax/pays/");
    m_view.click(u"tax-pays-link"_s);
    ASSERT_TRUE(m_server.heldRequest());
    ASSERT_TRUE(stackSettled());
    EXPECT_TRUE(onTop(u"tax-pays-loader"_s));
    screenshotAll(u"TaxPaysView-loading"_s);
    goBack(u"tax-pays"_s);

    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString shown;
    } cases[] = {
            {"empty",
             Fake::Answer::json({{"fyStart", "2023-07-01"},
                                 {"fyEnd", "2024-06-30"},
                                 {"years", {{{"fyStart", "2023-07-01"}, {"fyEnd", "2024-06-30"}}}},
                                 {"currency", "AUD"},
                                 {"total", "0.00"},
                                 {"pays", nlohmann::json::array()},
                                 {"reasons", nlohmann::json::array()}}),
             u"tax-pays-empty"_s},
            {"unavailable", Fake::Answer::json({{"detail", "Not found."}}, 404),
             u"tax-pays-unavailable"_s},
            {"error", Fake::Answer::json({{"detail", "down"}}, 500), u"tax-pays-error"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_server.fake.script("GET", "tax/pays/", testCase.answer);
        ASSERT_TRUE(open(u"tax-pays-link"_s, testCase.shown));
        EXPECT_EQ(onTop(u"tax-pays-header"_s), testCase.shown == u"tax-pays-empty"_s);
        screenshotAll(u"TaxPaysView-"_s + QString::fromLatin1(testCase.name));
        goBack(u"tax-pays"_s);
    }
}

// Only a received empty list says there is no spending: while the list is on its way the loader
// stands in, and a list that never came says so with a way to try again.
TEST_F(TaxViewsTest, ThePickScreenShowsItsEmptyAndFailedLists)
{
    ASSERT_TRUE(showTaxTime());
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString shown;
    } cases[] = {
            {"held", Fake::Answer {.held = true}, u"tax-pick-loader"_s},
            {"error", Fake::Answer::json({{"detail", "down"}}, 500), u"tax-pick-failed"_s},
            {"garbage", Fake::Answer {.body = "<html>Bad gateway</html>"}, u"tax-pick-failed"_s},
            {"empty",
             Fake::Answer::json(
                     {{"count", 0}, {"next", nullptr}, {"results", nlohmann::json::array()}}),
             u"tax-pick-empty"_s},
    };
    const QStringList states = {u"tax-pick-loader"_s, u"tax-pick-failed"_s, u"tax-pick-empty"_s,
                                u"tax-pick-error"_s};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_server.fake.script("GET", "tax/transactions/", testCase.answer);
        const int asked = requests("GET", "tax/transactions/");
        ASSERT_TRUE(open(u"tax-pick-link"_s, testCase.shown));
        ASSERT_TRUE(runUntil([&] { return requests("GET", "tax/transactions/") > asked; }));
        ASSERT_TRUE(runUntil([&] { return onTop(testCase.shown); }));
        m_view.settle();
        for (const QString &state : states)
            EXPECT_EQ(onTop(state), state == testCase.shown) << state.toStdString();
        if (testCase.shown == u"tax-pick-empty"_s) {
            EXPECT_EQ(m_view.text(u"tax-pick-empty"_s), u"No spending to show here."_s);
        }
        if (testCase.shown == u"tax-pick-failed"_s) {
            EXPECT_EQ(m_view.text(u"tax-pick-failed-message"_s),
                      u"Couldn't load your spending. Press Ctrl-R to try again."_s);
        }
        screenshotAll(u"TaxPickView-"_s + QString::fromLatin1(testCase.name));
        for (const auto held : m_server.fake.heldRequests())
            m_server.fake.release(held);
        goBack(u"tax-pick"_s);
    }
}

// Each tool linked from tax time is pushed with its title, and its back control returns to tax
// time.
TEST_F(TaxViewsTest, EachToolLinkPushesItsScreenAndBackReturnsToTaxTime)
{
    ASSERT_TRUE(showTaxTime());
    const struct
    {
        const char *name;
        QString link;
        QString shown;
        // An item of the screen, there once it has loaded.
        QString content;
        QString title;
    } cases[] = {
            {"the pays", u"tax-pays-link"_s, u"tax-pays"_s, u"tax-pays-header"_s, u"Your pays"_s},
            {"the pick", u"tax-pick-link"_s, u"tax-pick"_s, u"tax-pick-filter"_s,
             u"Pick expenses"_s},
            {"the worldwide estimate", u"tax-worldwide-link"_s, u"tax-worldwide"_s,
             u"tax-worldwide-update"_s, u"US tax on all income"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(open(test.link, test.content));
        QQuickItem *pushed = m_view.find(test.shown);
        EXPECT_EQ(TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-title"_s)
                          ->property("text")
                          .toString(),
                  test.title);

        m_view.click(TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-back"_s));
        ASSERT_TRUE(stackSettled());
        EXPECT_EQ(m_view.find(u"tax-stack"_s)->property("depth").toInt(), 1);
        EXPECT_TRUE(onTop(u"tax-refund-card"_s));
    }
}

// A pay's Edit, from the menu its card opens, fills the form with that pay; Escape closes it.
TEST_F(TaxViewsTest, APaysEditFillsTheFormWithThatPayAndEscapeClosesIt)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_TRUE(open(u"tax-pays-link"_s, u"tax-pays-header"_s));
    m_view.activate();
    // The newest pay of a year, and one without an employer.
    const auto pays = showEarlierYearsPays();
    const auto &newest = pays.at(0);
    const auto unnamed = std::ranges::find(pays, nlohmann::json(unnamedPay(pays).toStdString()),
                                           [](const nlohmann::json &pay) { return pay.at("id"); });
    ASSERT_NE(unnamed, pays.end());
    const struct
    {
        QString payId;
        QString employer;
        QString amount;
    } cases[] = {
            {QString::fromStdString(newest["id"].get<std::string>()),
             newest["employer"].is_null()
                     ? QString()
                     : QString::fromStdString(newest["employer"].get<std::string>()),
             QString::fromStdString(newest["earned"].get<std::string>())},
            {QString::fromStdString(unnamed->at("id").get<std::string>()), QString(),
             QString::fromStdString(unnamed->at("earned").get<std::string>())},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.payId.toStdString());
        QQuickItem *card = m_view.find(u"tax-pay-"_s + test.payId);
        ASSERT_TRUE(card);
        m_view.scrollTo(card);
        m_view.click(card, Qt::RightButton);
        ASSERT_TRUE(m_view.waitFor(u"row-action-Edit"_s));
        m_view.click(u"row-action-Edit"_s);
        // The press presents the form with its pay before the event loop runs.
        EXPECT_EQ(m_view.presentedSheetProperties().value(u"payId"_s).toString(), test.payId);
        ASSERT_TRUE(m_view.waitFor(u"tax-pay-form"_s));
        EXPECT_EQ(m_view.text(u"tax-pay-save"_s), u"Save changes"_s);
        EXPECT_EQ(m_view.text(u"tax-pay-employer"_s), test.employer);
        EXPECT_EQ(m_view.text(u"tax-pay-amount"_s), test.amount);

        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"tax-pay-form"_s); }));
        EXPECT_TRUE(onTop(u"tax-pays-header"_s));
    }
}

// The pick's Filter opens the transaction filters with the pick's own Show choice in them, set as
// the pick stands; Escape closes them back to the pick.
TEST_F(TaxViewsTest, ThePicksFilterOpensTheFiltersWithItsShowChoiceAndEscapeReturns)
{
    ASSERT_TRUE(showTaxTime());
    ASSERT_TRUE(open(u"tax-pick-link"_s, u"tax-pick-filter"_s));
    m_view.activate();
    auto *pick = screen<TaxPickScreen>(u"tax-pick"_s);
    ASSERT_TRUE(pick);
    m_view.click(u"tax-pick-filter"_s);
    ASSERT_TRUE(pick->filtersSheet());
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"model"_s).value<QObject *>(),
              pick->filtersSheet())
            << "presented by the press with the opening's own model";
    QQuickItem *sheet = m_view.waitFor(u"transaction-filters-sheet"_s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(m_sheets.depth(), 1);
    QQuickItem *show = m_view.findIn(sheet, u"tax-pick-show"_s);
    ASSERT_TRUE(show);
    EXPECT_TRUE(show->isVisible());
    EXPECT_EQ(show->property("selection"), pick->property("filter"));

    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"transaction-filters-sheet"_s));
    EXPECT_TRUE(onTop(u"tax-pick-filter"_s)) << "the pick stays";
}

// No occupation is asked for before the recorded one came: a first load that fails says so with
// a way to try again, never as an empty list of occupations to choose from.
TEST_F(TaxViewsTest, TaxTimeAsksForNoOccupationBeforeItsAnswer)
{
    for (const char *path : {"tax/status/", "tax/profile/"}) {
        SCOPED_TRACE(path);
        m_server.fake.script("GET", path, Fake::Answer {.body = "<html>Bad gateway</html>"});
        ASSERT_TRUE(place());
        ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tax-time-retry"_s); }));
        m_view.settle();
        EXPECT_FALSE(m_view.isShown(u"tax-occupation-picker"_s));
        EXPECT_TRUE(m_view.isShown(u"tax-time-error"_s));
        // Trying again loads the whole screen, with the demo's occupation and estimate.
        m_view.click(u"tax-time-retry"_s);
        ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"tax-refund-card"_s); }));
        m_view.clear();
    }
}

} // namespace TaxViewsTests
