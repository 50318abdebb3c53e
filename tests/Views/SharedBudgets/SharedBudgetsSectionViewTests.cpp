/*
 * Loads the shared budgets section into a window over a fake service and checks what a user sees
 * and can do there, from the consent answer to joining, editing and inviting. A test usually
 * scripts or holds an answer in `m_server`, calls `show` to load the section and wait for a state,
 * then clicks, types or presses keys through `m_view`. A script must be in place before the
 * request it answers, so it precedes `show`, or the click or reload that asks. Tests that load
 * more than once clear the view in between.
 */
#include "Views/SharedBudgets/SharedBudgetViewTest.h"

#include "Models/SharedBudgetPurchaseDetail.h"
#include "Models/TransactionChanges.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/SharedBudgetService.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailScreen.h"
#include "ViewModels/SharedBudgets/SharedBudgetJoinForm.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/SharedBudgets/SharedBudgetsSectionScreen.h"

#include <QQmlListReference>
#include <QQuickItem>
#include <QSignalSpy>

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace SharedBudgetsSectionViewTests {

using State = SharedBudgetsSectionScreen::State;
constexpr auto listRoute = "shared-budgets/";
constexpr auto consentRoute = "shared-budgets/consent/";
constexpr auto joinRoute = "shared-budgets/join/";
constexpr auto previewRoute = "shared-budgets/invites/{code}/";

// The shared budgets section over the fake service's demo user, with a toolbar and sheets.
class SharedBudgetsSectionViewTest : public SharedBudgetViewTest
{
protected:
    // The loaded items are cleared before the base class's own teardown, so they are gone by the
    // time it runs.
    void TearDown() override
    {
        m_view.clear();
        SharedBudgetViewTest::TearDown();
    }

    // Loads the section as the first page of a stack below a 44-unit bar and returns its screen
    // object without waiting for any state. `show` adds the wait. The result is null when the
    // section item or its screen cannot be found.
    SharedBudgetsSectionScreen *place(bool showsPane = true)
    {
        // The root is kept because the section's `showsPane` and `showsTiles` are bound to it: a
        // test can set either property on `m_root` later and the standing section follows without
        // a reload.
        m_root = m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                id: root
                property bool showsPane
                property bool showsTiles: false
                anchors.fill: parent
                Row {
                    id: bar
                    x: 12
                    height: 44
                    spacing: 8
                }
                ScreenStack {
                    id: stack
                    y: 44
                    width: parent.width
                    height: parent.height - 44
                    initialItem: SharedBudgetsSection {
                        showsPane: root.showsPane
                        showsTiles: root.showsTiles
                        navigation: stack
                        sheetHost: host
                        toolbar: bar
                    }
                }
                SheetHost { id: host }
            })",
                                   {{u"showsPane"_s, showsPane}}, {1100, 720});
        QQuickItem *section = m_view.find(u"shared-budgets-section"_s);
        return section ? section->findChild<SharedBudgetsSectionScreen *>() : nullptr;
    }

    // Settled in `state`.
    SharedBudgetsSectionScreen *show(State state, bool showsPane = true)
    {
        SharedBudgetsSectionScreen *screen = place(showsPane);
        // Null covers both a section that did not load and a state that did not come, so callers
        // assert on the result before using it.
        if (!screen || !runUntil([&] { return screen->state() == state; }))
            return nullptr;
        // The state can change before the items have caught up with it, so the view settles before
        // a test looks at them.
        m_view.settle();
        return screen;
    }

    // Parses the fake's own answer to a GET, so that a test can change one field and script the
    // rest as it was. The answer is dereferenced unchecked: `route` must be one the fake answers.
    nlohmann::json routeJson(const char *route) const
    {
        return nlohmann::json::parse(m_server.fake.routeAnswer("GET", route)->body);
    }

    QQuickItem *m_root = nullptr;
};

// Walks through loading, error, introduction and empty in one test, loading the section anew for
// each. What the consent and list routes answer decides which state comes.
TEST_F(SharedBudgetsSectionViewTest, TheStatesBeforeTheListEachShowTheirOwnView)
{
    // Held before the section loads, so its first consent request gets no answer and the section
    // stays in Loading for as long as the checks need.
    m_server.holdNext("GET", consentRoute);
    ASSERT_TRUE(show(State::Loading));
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    screenshotBothSchemes(u"SharedBudgetsSection-loading"_s);
    // The held answer is taken before the next screen asks, which must not wait at it.
    ASSERT_TRUE(m_server.heldRequest());
    m_view.clear();

    // The scripted failure serves one request. The retry below therefore gets the fake's ordinary
    // answer and reaches List without another script.
    m_server.fake.script("GET", consentRoute, Fake::Answer::json({{"error", "server_error"}}, 500));
    auto *screen = show(State::Error);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(m_view.isShown(u"shared-budgets-retry"_s));
    screenshotAll(u"SharedBudgetsSection-error"_s);
    m_view.click(u"shared-budgets-retry"_s);
    ASSERT_TRUE(runUntil([screen] { return screen->state() == State::List; }));
    m_view.clear();

    // Only `granted` is changed; the disclosure and the other fields stay as the fake gives them.
    // A consent not granted leads to Introduction.
    nlohmann::json consent = routeJson(consentRoute);
    consent["granted"] = false;
    m_server.fake.script("GET", consentRoute, Fake::Answer::json(consent));
    ASSERT_TRUE(show(State::Introduction));
    EXPECT_TRUE(m_view.isShown(u"shared-budgets-get-started"_s));
    EXPECT_FALSE(m_view.isShown(u"shared-budgets-toolbar-new"_s)) << "no toolbar without budgets";
    screenshotAll(u"SharedBudgetsSection-introduction"_s);
    m_view.clear();

    // Consent is left to the fake's usual answer here, so the empty list alone makes the
    // difference between Empty and List.
    m_server.fake.script(
            "GET", listRoute,
            Fake::Answer::json({{"budgets", nlohmann::json::array()}, {"maxBudgets", 5}}));
    ASSERT_TRUE(show(State::Empty));
    EXPECT_TRUE(m_view.isShown(u"shared-budget-enter-code"_s));
    screenshotAll(u"SharedBudgetsSection-empty"_s);
}

TEST_F(SharedBudgetsSectionViewTest, AtTheLimitNewIsOffAndAFailedReloadKeepsTheList)
{
    nlohmann::json list = routeJson(listRoute);
    // Setting the limit to the number of budgets already listed puts the user exactly at it: the
    // demo user's three budgets give a limit of 3, with no room for a fourth.
    list["maxBudgets"] = list["budgets"].size();
    m_server.fake.script("GET", listRoute, Fake::Answer::json(list));
    auto *screen = show(State::List);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(m_view.isShown(u"shared-budget-row"_s));
    EXPECT_TRUE(m_view.isShown(u"shared-budget-detail"_s)) << "the first budget stands selected";
    EXPECT_FALSE(m_view.find(u"shared-budgets-toolbar-new"_s)->isEnabled());
    EXPECT_TRUE(m_view.isShown(u"shared-budgets-at-limit"_s));
    EXPECT_EQ(m_view.text(u"shared-budgets-at-limit"_s),
              u"You are in the most shared budgets you can be."_s);
    // A screen reader hears a row as one label holding its figures, and each only once.
    const std::optional<QString> row = m_view.heardName(u"master-detail-row-0"_s);
    ASSERT_TRUE(row);
    for (const QString &figure : {u"shared-budget-row-name"_s, u"shared-budget-row-amounts"_s}) {
        EXPECT_TRUE(row->contains(m_view.text(figure))) << row->toStdString();
        // No value means the figure is not heard on its own, which leaves the row's label as the
        // one place that speaks it.
        EXPECT_EQ(m_view.heardName(figure), std::nullopt) << figure.toStdString();
    }
    screenshotAll(u"SharedBudgetsSection-rows"_s);

    // Switches the standing section from rows to tiles through the root's binding, so the same
    // loaded list is shown in the other layout.
    m_root->setProperty("showsTiles", true);
    m_view.settle();
    // Looks for the tile inside the tiles container and asks both for visibility, so a tile that
    // exists in a hidden layout does not count. The lookup is repeated on each call because the
    // reload below may rebuild the items.
    const auto tileShown = [this] {
        QQuickItem *tiles = m_view.find(u"master-detail-tiles"_s);
        QQuickItem *tile = tiles ? m_view.findIn(tiles, u"shared-budget-tile"_s) : nullptr;
        return tiles && tiles->isVisible() && tile && tile->isVisible();
    };
    EXPECT_TRUE(tileShown());
    screenshotAll(u"SharedBudgetsSection-tiles"_s);

    // Scripted only now, after the first load has used its own answer, so that the failure meets
    // the reload.
    m_server.fake.script("GET", listRoute, Fake::Answer::json({{"error", "server_error"}}, 500));
    screen->reload();
    // The state is expected to stay List throughout, so it cannot tell when the reload has ended.
    // The error text can.
    ASSERT_TRUE(runUntil([screen] { return !screen->model()->errorText().isEmpty(); }));
    m_view.settle();
    EXPECT_EQ(screen->state(), State::List);
    EXPECT_TRUE(tileShown());
    EXPECT_EQ(m_view.text(u"banner-message"_s), screen->model()->errorText());
}

// A join link handed to the window opens the join sheet with the link's code, whether it comes
// before the section shows or while it stands; Escape closes the sheet.
TEST_F(SharedBudgetsSectionViewTest, AJoinLinkOpensTheJoinSheetWithItsCode)
{
    const auto router = std::make_shared<TabRouter>();
    TabRouter::setShared(router);
    // The first code is set before the section exists, the second further down while it stands,
    // which covers both ways a link can arrive.
    router->setSharedBudgetJoinCode(u"BOOKCLUB"_s);
    auto *screen = show(State::List);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-join-sheet"_s));
    EXPECT_EQ(m_view.text(u"shared-budget-code"_s), u"BOOKCLUB"_s);
    m_view.activate();
    m_view.press(Qt::Key_Escape);
    // The first sheet has to be gone before the second code is set, or the next `waitFor` could be
    // met by the sheet that is still closing.
    ASSERT_TRUE(runUntil([&] { return !m_view.isShown(u"shared-budget-join-sheet"_s); }));

    router->setSharedBudgetJoinCode(u"GARDEN42"_s);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-join-sheet"_s));
    EXPECT_EQ(m_view.text(u"shared-budget-code"_s), u"GARDEN42"_s);
}

// Follows one join from end to end: a code that finds nothing, a code with a preview, a refusal
// for want of consent, the agreement, the join sent again, and the joined budget selected in the
// list.
TEST_F(SharedBudgetsSectionViewTest, AJoinAskedForConsentJoinsAfterTheYesAndOpensTheBudget)
{
    auto *screen = show(State::List);
    ASSERT_TRUE(screen);
    m_view.click(u"shared-budgets-toolbar-join"_s);
    QQuickItem *sheet = m_view.waitFor(u"shared-budget-join-sheet"_s);
    ASSERT_TRUE(sheet);
    // The model is reached through the form inside the sheet, so it is used only while the sheet
    // is open.
    SharedBudgetJoinViewModel *join = sheet->findChild<SharedBudgetJoinForm *>()->model();
    EXPECT_TRUE(join->code().isEmpty());

    m_view.type(u"shared-budget-code"_s, u"ab c12 345"_s);
    // Spaces are dropped and letters raised: "ab c12 345" becomes the eight characters "ABC12345".
    EXPECT_EQ(join->code(), u"ABC12345"_s);
    ASSERT_TRUE(runUntil([join] { return !join->previewFailureText().isEmpty(); }));
    // The partial codes on the way to eight characters must not have been looked up, so a single
    // request is counted.
    EXPECT_EQ(m_server.fake.requestCount("GET", previewRoute), 1u) << "only a complete code";
    // A ninth character is cut off; the same code is looked up afresh.
    m_view.type(u"shared-budget-code"_s, u"x"_s);
    EXPECT_EQ(join->code(), u"ABC12345"_s);
    // The field is checked as well as the model: the cut has to be written back to what the user
    // sees, not just to the stored code.
    EXPECT_EQ(m_view.find(u"shared-budget-code"_s)->property("text").toString(), u"ABC12345"_s);
    ASSERT_TRUE(runUntil([join] { return !join->previewFailureText().isEmpty(); }));
    m_view.settle();
    screenshotAll(u"SharedBudgetJoinSheet-failure"_s);

    // Set on the model directly, which replaces the whole code at once instead of adding to what
    // the field holds.
    join->setCode(u"bookclub"_s);
    ASSERT_TRUE(runUntil([join] { return !join->previewName().isEmpty(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"shared-budget-preview"_s));
    screenshotAll(u"SharedBudgetJoinSheet"_s);

    // The refusal presents the consent sheet over the join's with the join's form, from the
    // announcement's own handler; another while it stands leaves it as it is.
    auto *joinForm = sheet->findChild<SharedBudgetJoinForm *>();
    QQuickItem *host = m_view.find(u"sheet-host"_s);
    // Counts the sheets standing on the host by reading its QML list property, so a sheet covered
    // by another is counted too.
    const auto sheets = [host] {
        return QQmlListReference(host, "stack").count();
    };
    QObject *presentedAsAsked = nullptr;
    // Qt runs direct connections in the order they were made, so this runs after a handler
    // connected when the sheet was built. It reads the presented sheet during the signal itself;
    // one put off to the event loop would be missed. Only the first emission is recorded.
    QObject::connect(joinForm, &SharedBudgetJoinForm::consentRequested, joinForm, [&] {
        if (!presentedAsAsked)
            presentedAsAsked
                    = m_view.presentedSheetProperties().value(u"form"_s).value<QObject *>();
    });
    // The refusal serves one request, so the join sent again after the agreement gets the fake's
    // ordinary answer.
    m_server.fake.script("POST", joinRoute,
                         Fake::Answer::json({{"error", "consent_required"}}, 403));
    m_view.click(u"shared-budget-join"_s);
    ASSERT_TRUE(m_view.waitFor(u"consent-disclosure-content"_s));
    EXPECT_EQ(presentedAsAsked, joinForm->consent());
    // Emits the same request by hand while the consent sheet stands. The count must stay at two:
    // the join sheet and one consent sheet over it.
    Q_EMIT joinForm->consentRequested(joinForm->consent());
    m_view.settle();
    EXPECT_EQ(sheets(), 2);
    // The refusal is answered by asking for consent, so the join form must not show it as an error
    // as well.
    EXPECT_TRUE(join->errorText().isEmpty());
    m_view.click(u"consent-disclosure-agreement"_s);
    m_view.click(u"consent-disclosure-agree"_s);
    ASSERT_TRUE(runUntil([screen] { return !screen->showJoin(); }));
    EXPECT_EQ(m_server.fake.requestCount("POST", consentRoute), 1u);
    // Two joins are expected: the refused one and the one sent after the single consent was
    // stored.
    EXPECT_EQ(m_server.fake.requestCount("POST", joinRoute), 2u);
    // The selection is waited for separately, since the sheet's closing does not show that the
    // budget has been chosen.
    ASSERT_TRUE(runUntil([screen] { return !screen->selectedBudgetId().isEmpty(); }));

    // The detail beside the list follows every choice: the joined budget, then rows clicked.
    ASSERT_TRUE(runUntil([screen] { return screen->entries().size() == 4; }));
    // Taken once the fourth entry has arrived, the three from before and the joined one, so that
    // its indexes match the rows clicked below.
    const QVariantList entries = screen->entries();
    const QString joined = screen->selectedBudgetId();
    // -1 means no click: the detail should already show the joined budget. The rows then come out
    // of order, 1, 0, 2, so that the choice moves both up and down the list.
    for (const int row : {-1, 1, 0, 2}) {
        if (row >= 0)
            m_view.click(u"master-detail-row-%1"_s.arg(row));
        const QString chosen = row < 0 ? joined : entries.at(row).toMap().value(u"id"_s).toString();
        EXPECT_TRUE(runUntil([this, &chosen] {
            m_view.settle();
            // Found anew on each try, because a new choice may replace the detail item, and a
            // pointer kept from an earlier try could then be stale.
            const QQuickItem *detail = m_view.find(u"shared-budget-detail"_s);
            const auto *shown = detail ? detail->findChild<SharedBudgetDetailScreen *>() : nullptr;
            return shown && shown->budgetId() == chosen;
        })) << chosen.toStdString();
        // Skipped for -1, where no row was clicked and the joined budget's place in the list is
        // not known here.
        if (row >= 0) {
            // The list marks the chosen row, and only that one.
            for (int each = 0; each < entries.size(); ++each) {
                // After a click on row 1, for example, the highlight must be visible in row 1 and
                // hidden in rows 0, 2 and 3.
                QQuickItem *rowItem = m_view.find(u"master-detail-row-%1"_s.arg(each));
                ASSERT_TRUE(rowItem);
                EXPECT_EQ(m_view.findIn(rowItem, u"master-detail-row-highlight"_s)->isVisible(),
                          each == row);
            }
        }
    }
}

// Shows one purchase twice, as an inspector and as a pushed page. The content must be the same in
// both; only the bar at the top differs.
TEST_F(SharedBudgetsSectionViewTest, AnotherMembersPurchaseShowsAsItCameInEitherFrame)
{
    // The values are chosen for their edges: a merchant name with markup in it, an amount with one
    // decimal, a foreign original amount, and no category.
    const SharedBudgetPurchaseDetail refund {.id = u"t9"_s,
                                             .merchant = u"<b>Corner</b> Deli"_s,
                                             .date = u"2024-05-01"_s,
                                             .amount = Decimal::fromString(QStringView(u"12.5")),
                                             .currency = u"AUD"_s,
                                             .originalAmount
                                             = Decimal::fromString(QStringView(u"8")),
                                             .originalCurrency = u"EUR"_s,
                                             .addedBy = u"Sam Okafor"_s,
                                             .isRefund = true};
    for (const bool isInspector : {true, false}) {
        ASSERT_TRUE(m_view.loadSource(
                R"(
            import QtQuick
            import Pelfin
            Item {
                id: root
                property var detail
                property bool isInspector
                anchors.fill: parent
                SharedBudgetPurchaseDetailView {
                    anchors.fill: parent
                    detail: root.detail
                    isInspector: root.isInspector
                }
            })",
                {{u"detail"_s, QVariant::fromValue(refund)}, {u"isInspector"_s, isInspector}},
                {400, 520}));
        m_view.settle();
        // The tags must appear as typed, since another member's text is to be shown as plain text
        // and not rendered as markup.
        EXPECT_EQ(m_view.text(u"shared-budget-purchase-title"_s), u"<b>Corner</b> Deli"_s);
        // As a refund the amount gets a plus sign, and 12.5 is filled out to two decimals.
        EXPECT_EQ(m_view.text(u"shared-budget-purchase-amount"_s), u"+$12.50"_s);
        EXPECT_EQ(m_view.text(u"shared-budget-purchase-category-value"_s), u"Uncategorised"_s);
        EXPECT_EQ(m_view.text(u"shared-budget-purchase-added-by-value"_s), u"Sam Okafor"_s);
        EXPECT_EQ(m_view.isShown(u"detail-chrome-bar"_s), !isInspector);
        screenshotAll(isInspector ? u"SharedBudgetPurchaseDetailView-inspector"_s
                                  : u"SharedBudgetPurchaseDetailView-pushed"_s);
        // The first frame is cleared before the second loads, so the next lookups cannot find its
        // items.
        m_view.clear();
    }
}

// The sheets of the section's toolbar and of the owner's budget beside the list, each opened by
// its button with the values of that moment (an empty form, an empty code, this budget's name,
// its new invite code), and Escape closing each back to the section.
TEST_F(SharedBudgetsSectionViewTest, TheToolbarAndTheOwnersDetailOpenTheirSheetsAndEscapeCloses)
{
    auto *screen = show(State::List);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-edit"_s));
    m_view.activate();
    const auto detail = [&] {
        return m_view.find(u"shared-budget-detail"_s)->findChild<SharedBudgetDetailScreen *>();
    };
    const QString name = screen->entries().value(0).toMap().value(u"name"_s).toString();
    ASSERT_FALSE(name.isEmpty());
    // Attached before any button is clicked, so the invite case can compare the code in the sheet
    // with the one the signal carried.
    QSignalSpy invites(detail(), &SharedBudgetDetailScreen::inviteCreated);
    // What a field of the sheet shows: a text, or the text the service gave once it has come.
    struct Shows
    {
        QString field;
        std::function<std::optional<QString>()> text;
    };
    // Wraps a text known in advance as a function, so it can stand beside the invite code, which
    // is known only later. The text is captured by copy and outlives the call.
    const auto fixed = [](const QString &text) {
        return [text] {
            return std::optional<QString>(text);
        };
    };
    // Each case names the control to click, the item that proves the sheet is open, and the fields
    // to compare. New and Edit open the same form, so the title and the name field tell them
    // apart.
    const struct
    {
        const char *name;
        QString control;
        QString shown;
        std::vector<Shows> content;
    } cases[] = {
            {"the toolbar's New",
             u"shared-budgets-toolbar-new"_s,
             u"shared-budget-form"_s,
             {{u"shared-budget-form-title"_s, fixed(u"New shared budget"_s)},
              {u"shared-budget-name"_s, fixed(QString())}}},
            {"the toolbar's Join",
             u"shared-budgets-toolbar-join"_s,
             u"shared-budget-join-sheet"_s,
             {{u"shared-budget-code"_s, fixed(QString())}}},
            {"the owner's Edit",
             u"shared-budget-edit"_s,
             u"shared-budget-form"_s,
             {{u"shared-budget-form-title"_s, fixed(u"Edit shared budget"_s)},
              {u"shared-budget-name"_s, fixed(name)}}},
            {"the owner's Invite",
             u"shared-budget-invite"_s,
             u"invite-share-code"_s,
             {{u"invite-share-code"_s,
               [&]() -> std::optional<QString> {
                   // Gives no value until an invitation has come, then the first argument of the
                   // latest signal.
                   return invites.isEmpty() ? std::nullopt
                                            : std::optional(invites.last().first().toString());
               }}}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // The detail's buttons can lie below the part in sight, so the control is scrolled to
        // before the click.
        m_view.scrollTo(m_view.find(test.control));
        m_view.click(test.control);
        ASSERT_TRUE(m_view.waitFor(test.shown));
        for (const Shows &content : test.content) {
            EXPECT_TRUE(runUntil([&] {
                const std::optional<QString> text = content.text();
                // No text yet counts as not shown yet, so the wait goes on until the service has
                // answered.
                return text && m_view.text(content.field) == *text;
            })) << content.field.toStdString()
                << ": " << m_view.text(content.field).toStdString();
        }

        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return !m_view.isShown(test.shown); }));
        EXPECT_TRUE(m_view.isShown(u"shared-budget-detail"_s));
        // Checked after each case, not just Join, so that none of the sheets leaves the join flag
        // set behind it.
        EXPECT_FALSE(screen->showJoin());
    }
}

// Before any budget: the introduction's Get started opens the service's disclosure, and the
// empty section's cards open an empty form and an empty code; Escape closes each.
// The owner's Invite asks the service for an invitation, whose sheet is presented from the
// answer's own signal with its code, before the event loop runs on; an invitation asked for again
// while it stands leaves it as it is. Escape closes it back to the Invite button.
TEST_F(SharedBudgetsSectionViewTest, AnInvitationShowsInItsSheetAsItComesAndAnotherLeavesItAsItIs)
{
    ASSERT_TRUE(show(State::List));
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-edit"_s));
    ASSERT_TRUE(runUntil([this] { return m_view.isShown(u"shared-budget-invite"_s); }));
    auto *detail = m_view.find(u"shared-budget-detail"_s)->findChild<SharedBudgetDetailScreen *>();
    QQuickItem *host = m_view.find(u"sheet-host"_s);
    const auto sheets = [host] {
        return QQmlListReference(host, "stack").count();
    };
    QString presentedAsItCame;
    // Records the code of the sheet standing while the first signal is still being delivered.
    // Later signals leave the record alone, so it can be compared with the first code after the
    // wait.
    QObject::connect(detail, &SharedBudgetDetailScreen::inviteCreated, detail, [&] {
        if (presentedAsItCame.isEmpty())
            presentedAsItCame = m_view.presentedSheetProperties().value(u"code"_s).toString();
    });
    QSignalSpy invites(detail, &SharedBudgetDetailScreen::inviteCreated);
    m_view.activate();
    // The detail has to be done with its own loading before the button is looked for and an
    // invitation asked for.
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return !detail->isWorking();
    }));
    QQuickItem *invite = m_view.find(u"shared-budget-invite"_s);
    // The purchases above it come into sight a few rows a frame, moving it down as they come.
    ASSERT_TRUE(runUntil([&] {
        // Scrolls only when the button has left the sight, then checks again in the same try,
        // because rows arriving above can push it out once more.
        if (!TestSupport::ViewHarness::isInSight(invite))
            m_view.scrollTo(invite);
        return TestSupport::ViewHarness::isInSight(invite);
    }));
    m_view.click(invite);
    ASSERT_TRUE(runUntil([&] { return invites.count() == 1; }));
    const QString code = invites.first().first().toString();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_EQ(presentedAsItCame, code);
    ASSERT_TRUE(m_view.waitFor(u"invite-share-code"_s));

    // Called on the screen object, since the open sheet stands over the button. The second signal
    // proves the service answered again, yet the one sheet must still show the first code.
    detail->createInvite();
    ASSERT_TRUE(runUntil([&] { return invites.count() == 2; }));
    m_view.settle();
    EXPECT_EQ(sheets(), 1);
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"code"_s).toString(), code);

    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return sheets() == 0; }));
    m_view.settle();
    // The same item that was clicked must hold the keyboard again, so a keyboard user goes on from
    // where the sheet was opened.
    EXPECT_TRUE(m_view.holdsKeyboard(invite));
}

TEST_F(SharedBudgetsSectionViewTest, BeforeAnyBudgetTheInvitationsOpenTheirSheetsAndEscapeCloses)
{
    nlohmann::json unanswered = routeJson(consentRoute);
    unanswered["granted"] = false;
    // The expected title is read from the answer the fake will give, so the test follows the
    // service's wording and not a copy of it.
    const QString disclosureTitle
            = QString::fromStdString(unanswered["disclosure"]["title"].get<std::string>());
    const struct
    {
        const char *name;
        State state;
        QString control;
        QString shown;
        QString field;
        QString text;
    } cases[] = {
            {"get started", State::Introduction, u"shared-budgets-get-started"_s,
             u"consent-disclosure"_s, u"consent-disclosure-title"_s, disclosureTitle},
            {"a first budget", State::Empty, u"shared-budget-new"_s, u"shared-budget-form"_s,
             u"shared-budget-form-title"_s, u"New shared budget"_s},
            {"a code", State::Empty, u"shared-budget-enter-code"_s, u"shared-budget-join-sheet"_s,
             u"shared-budget-code"_s, QString()},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // The script is set again in every round, since each round loads a new section. The Empty
        // cases leave consent to the fake's usual answer and empty only the list.
        if (test.state == State::Introduction)
            m_server.fake.script("GET", consentRoute, Fake::Answer::json(unanswered));
        else
            m_server.fake.script(
                    "GET", listRoute,
                    Fake::Answer::json({{"budgets", nlohmann::json::array()}, {"maxBudgets", 5}}));
        auto *screen = show(test.state);
        ASSERT_TRUE(screen);
        m_view.activate();
        m_view.click(test.control);
        ASSERT_TRUE(m_view.waitFor(test.shown));
        EXPECT_TRUE(runUntil([&] {
            QQuickItem *field = m_view.find(test.field);
            // The code case expects an empty text, which alone would prove little, so the field
            // must also exist and be visible.
            return field && field->isVisible() && m_view.text(test.field) == test.text;
        })) << m_view.text(test.field).toStdString();

        m_view.press(Qt::Key_Escape);
        ASSERT_TRUE(runUntil([&] { return !m_view.isShown(test.shown); }));
        // Closing a sheet without answering must leave the section where it was: still
        // Introduction or still Empty.
        EXPECT_EQ(screen->state(), test.state);
        EXPECT_FALSE(screen->showJoin());
        m_view.clear();
    }
}

// Without a pane beside the list, a row pushes its budget, whose back control returns to the
// list.
TEST_F(SharedBudgetsSectionViewTest, WithoutAPaneARowPushesItsBudgetAndBackReturnsToTheList)
{
    // False takes away the pane, so a click has to push the budget onto the stack instead of
    // filling the detail beside the list.
    auto *screen = show(State::List, false);
    ASSERT_TRUE(screen);
    QQuickItem *row = m_view.waitFor(u"shared-budget-row"_s);
    ASSERT_TRUE(row);
    const QString name = m_view.text(u"shared-budget-row-name"_s);
    ASSERT_FALSE(name.isEmpty());
    // The section is a page of the stack, so its parent item is the stack whose `busy` and `depth`
    // are read below.
    QQuickItem *stack = m_view.find(u"shared-budgets-section"_s)->parentItem();

    m_view.click(row);
    QQuickItem *pushed = m_view.waitFor(u"shared-budget-detail"_s);
    ASSERT_TRUE(pushed);
    // The page is judged only after the push transition has ended, while `busy` is no longer set.
    ASSERT_TRUE(runUntil([&] { return !stack->property("busy").toBool(); }));
    EXPECT_TRUE(runUntil([&] {
        return TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-title"_s)
                       ->property("text")
                       .toString()
                == name;
    }));

    EXPECT_FALSE(
            TestSupport::ViewHarness::findIn(pushed, u"shared-budget-detail-name"_s)->isVisible())
            << "named once, in the bar";

    m_view.click(TestSupport::ViewHarness::findIn(pushed, u"pushed-bar-back"_s));
    // A depth of 1 means only the list is left. Both conditions are needed, because the depth may
    // change while the pop is still moving.
    ASSERT_TRUE(runUntil([&] {
        return !stack->property("busy").toBool() && stack->property("depth").toInt() == 1;
    }));
    EXPECT_TRUE(m_view.isShown(u"shared-budgets-list"_s));
}

// Beside the list the detail's bar shows no title, so the detail names its budget itself, once.
TEST_F(SharedBudgetsSectionViewTest, TheDetailBesideTheListNamesItsBudget)
{
    ASSERT_TRUE(show(State::List));
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-row"_s));
    const QString name = m_view.text(u"shared-budget-row-name"_s);
    ASSERT_FALSE(name.isEmpty());
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"shared-budget-detail-name"_s); }));
    EXPECT_EQ(m_view.text(u"shared-budget-detail-name"_s), name);
    // The counterpart of the pushed page: there the bar carries the name and the detail hides its
    // own, here it is the other way round.
    EXPECT_FALSE(m_view.isShown(u"pushed-bar-title"_s));
}

} // namespace SharedBudgetsSectionViewTests
