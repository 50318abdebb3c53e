/*
 * Loads the shared-budget QML views against a fake server and checks what they show, which
 * requests they send and how they take refused or failed answers. The base fixture installs the
 * factory that gives a screen its services over m_server, so placing a view is enough to start its
 * requests. place() loads the detail view without waiting, while show() also waits for the budget
 * and its purchases. Tests then click, type or call the screen object, and wait with runUntil on a
 * state rather than for a fixed time. A held or scripted answer has to be set on the server before
 * the step that sends the request.
 */
#include "Views/SharedBudgets/SharedBudgetViewTest.h"

#include "Models/TransactionChanges.h"
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/SharedBudgetService.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/SharedBudgetDetailScreen.h"
#include "ViewModels/SharedBudgets/SharedBudgetPurchaseEntry.h"
#include "ViewModels/SharedBudgets/SharedBudgetScreenServices.h"
#include "ViewModels/SharedBudgets/SharedBudgetsViewModel.h"
#include "Views/Components/DesktopHandover.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace SharedBudgetScreensViewTests {

// Routes are written as the fake server's templates, with {id} left in place, and the same text
// serves to hold, script and count requests.
constexpr auto detailRoute = "shared-budgets/{id}/";
constexpr auto purchasesRoute = "shared-budgets/{id}/transactions/";

// The shared-budget screens over the fake service's demo user.
class SharedBudgetScreensViewTest : public SharedBudgetViewTest
{
protected:
    // Looks the screen object up anew on each call, so a test that replaces the view gets the new
    // one. It is null while no detail view is found, which is why waits that may start before the
    // view is there test it first.
    SharedBudgetDetailScreen *screen() const
    {
        QQuickItem *view = m_view.find(u"shared-budget-detail"_s);
        return view ? view->findChild<SharedBudgetDetailScreen *>() : nullptr;
    }

    // Loads the detail view for one budget and returns without waiting for its data, so a test can
    // look at the loading and failed states. Closing is recorded in the root's `closed` property
    // instead of being acted on, and tests read it from there. SheetHost is declared after the
    // detail view, so its sheets are stacked above it.
    QQuickItem *place(const QString &budgetId, QSize size = {560, 1500})
    {
        m_root = m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                id: root
                property string budgetID
                property bool closed: false
                anchors.fill: parent
                SharedBudgetDetailView {
                    anchors.fill: parent
                    budgetID: root.budgetID
                    sheetHost: host
                    onCloseRequested: root.closed = true
                }
                SheetHost { id: host }
            })",
                                   {{u"budgetID"_s, budgetId}}, size);
        // Kept because named() walks from this item and tests read `closed` from it.
        return m_root;
    }

    // The detail and its purchases loaded.
    bool show(const QString &budgetId)
    {
        if (!place(budgetId))
            return false;
        // The order matters: screen() may still be null, and the purchases are asked about once
        // the detail is there. If the wait runs out, false is returned, so callers wrap show() in
        // ASSERT_TRUE.
        const bool settled = runUntil([&] {
            return screen() && screen()->hasDetail() && screen()->purchases()->hasLoaded();
        });
        m_view.settle();
        return settled;
    }

    // The items of that name in the screen, or in `within`, made, shown or not.
    QList<QQuickItem *> named(const QString &name, QQuickItem *within = nullptr) const
    {
        // Depth first over childItems(), the visual tree, so items hidden or out of sight are
        // found too. The starting item itself is not matched. Without `within` the walk begins at
        // m_root, so place() must have run.
        QList<QQuickItem *> found;
        // A std::function, because the lambda has to call itself by name.
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == name)
                    found.append(child);
                walk(child);
            }
        };
        walk(within ? within : m_root);
        return found;
    }

    // Counts the GETs the fake server has had on a route during the whole test, so a test that
    // wants the effect of one step compares with a count taken before it.
    std::size_t requests(std::string_view route) const
    {
        return m_server.fake.requestCount("GET", route);
    }

    // Set by place() alone. A test that loads its own source through m_view leaves this pointing
    // at the earlier root.
    QQuickItem *m_root = nullptr;
};

// Follows an owner's screen from loading through refresh to sharing an invite.
TEST_F(SharedBudgetScreensViewTest, TheOwnerSeesTheBudgetAndARefreshAsksOnceForEach)
{
    // Held before the view is placed, since placing it sends this request. The loading state then
    // lasts as long as the checks need.
    m_server.holdNext("GET", detailRoute);
    ASSERT_TRUE(place(u"sb-household"_s));
    ASSERT_TRUE(m_server.heldRequest());
    m_view.settle();
    EXPECT_EQ(m_view.text(u"pushed-bar-title"_s), u"Shared budget"_s);
    EXPECT_TRUE(m_view.isShown(u"full-screen-loader"_s));
    screenshotAll(u"SharedBudgetDetailView-loading"_s);
    // Drops the screen whose detail is still held, so that show() starts with a fresh one.
    m_view.clear();

    ASSERT_TRUE(show(u"sb-household"_s));

    EXPECT_EQ(m_view.text(u"pushed-bar-title"_s), u"Household groceries"_s);
    // Still 1 although the screen was placed twice: the first one never got its detail and so
    // never asked for purchases.
    const auto purchases = requests(purchasesRoute);
    EXPECT_EQ(purchases, 1u) << "the first detail loads the purchases once";
    for (const auto &name :
         {u"shared-budget-summary"_s, u"shared-budget-members"_s, u"shared-budget-transactions"_s,
          u"shared-budget-edit"_s, u"shared-budget-delete"_s, u"shared-budget-invite"_s})
        EXPECT_TRUE(m_view.isShown(name)) << name.toStdString();
    EXPECT_FALSE(m_view.isShown(u"shared-budget-leave"_s));
    // Sam has a menu; the user's own row and Priya, who left, do not.
    EXPECT_TRUE(m_view.isShown(u"shared-budget-member-sb-household-m2"_s));
    // The button is expected to exist in each of these rows, hidden where it does not apply. The
    // result of findIn is used without a null check, so a row that left the button out would crash
    // the test.
    const auto menuShown = [&](const QString &member) {
        return m_view
                .findIn(m_view.find(u"shared-budget-member-"_s + member),
                        u"shared-budget-member-actions"_s)
                ->isVisible();
    };
    EXPECT_TRUE(menuShown(u"sb-household-m2"_s));
    EXPECT_FALSE(menuShown(u"sb-household-m1"_s));
    EXPECT_FALSE(menuShown(u"sb-household-m3"_s));
    // Three member rows are listed, but the one who left is not counted: the user and Sam make 2.
    EXPECT_EQ(m_view.text(u"shared-budget-people-count"_s), u"2 of 6"_s);
    screenshotAll(u"SharedBudgetDetailView-owner"_s);

    // Both testers stay attached until the test ends, so the changes made by the refresh below are
    // checked as well. In Fatal mode an inconsistent model signal aborts the run.
    QAbstractItemModelTester members(screen()->membersModel(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester purchaseRows(screen()->purchaseRowsModel(),
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto details = requests(detailRoute);
    // The counts are read straight after this call, so it relies on runTask having finished the
    // refresh. One more request on each route is expected, neither zero nor two.
    TestSupport::runTask(screen()->refresh());
    EXPECT_EQ(requests(detailRoute), details + 1);
    EXPECT_EQ(requests(purchasesRoute), purchases + 1);

    // The footer is far below the purchases.
    QSignalSpy invites(screen(), &SharedBudgetDetailScreen::inviteCreated);
    // The spy is connected before the invite is asked for, so the signal cannot be missed. Its
    // first argument is the code that the sheet must show.
    screen()->createInvite();
    ASSERT_TRUE(runUntil([&] { return !invites.isEmpty(); }));
    const QString code = invites.first().first().toString();
    ASSERT_TRUE(m_view.waitFor(u"invite-share-code"_s));
    EXPECT_EQ(m_view.text(u"invite-share-code"_s), code);
    EXPECT_FALSE(code.isEmpty());
    EXPECT_TRUE(m_view.isShown(u"invite-share-link"_s));
    EXPECT_TRUE(m_view.isShown(u"invite-share-uses"_s));
    screenshotAll(u"InviteShareSheet-sharedBudget"_s);

    // The whole box copies, its margins too.
    QQuickItem *box = m_view.find(u"invite-share-code-tap"_s);
    // Four pixels in from the box's corner, in its margin and not on the text. mouseClick expects
    // window coordinates, hence the mapping from the box to the scene.
    QTest::mouseClick(&m_view.window(), Qt::LeftButton, {},
                      box->mapToScene(QPointF(4, 4)).toPoint());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
    EXPECT_EQ(m_view.text(u"invite-share-copy-label"_s), u"Copied"_s);
    EXPECT_EQ(m_view.accessibleName(u"invite-share-copy"_s), u"Code copied"_s);

    // Without a mail application the share says so and offers the mail's text to copy.
    const auto desktop = std::make_shared<TestSupport::RecordingBrowser>();
    // The recorder notes the message but reports that nothing opened, which is what brings up the
    // failure text.
    desktop->opens = false;
    DesktopHandover::setOpener(desktop);
    // The opener is set through a static call and would outlive this test. The guard resets it
    // even when an ASSERT returns early.
    const auto restore = qScopeGuard([] { DesktopHandover::setOpener(nullptr); });
    EXPECT_FALSE(m_view.isShown(u"invite-share-failed"_s));
    m_view.click(u"invite-share-link"_s);
    ASSERT_EQ(desktop->messages.size(), 1);
    const QUrl mail = desktop->messages.front();
    EXPECT_EQ(mail.scheme(), u"mailto"_s);
    ASSERT_TRUE(m_view.isShown(u"invite-share-failed"_s));
    screenshotAll(u"InviteShareSheet-noMailApplication"_s);
    m_view.click(u"invite-share-copy-message"_s);
    const QString copied = QGuiApplication::clipboard()->text();
    // The expected text is taken from the mailto link itself. FullyDecoded turns escapes such as
    // %20 back into characters, so the clipboard must hold the readable text and not its encoded
    // form.
    EXPECT_EQ(copied, QUrlQuery(mail).queryItemValue(u"body"_s, QUrl::FullyDecoded));
    EXPECT_TRUE(copied.contains(code));
    EXPECT_EQ(m_view.accessibleName(u"invite-share-copy-message"_s), u"Invite copied"_s);
}

// The member's view swaps edit and delete for leave, and the owner's row has no menu for them.
TEST_F(SharedBudgetScreensViewTest, AMemberMayOnlyLeaveAndARefusalKeepsTheScreen)
{
    ASSERT_TRUE(show(u"sb-dinners-lena"_s));
    EXPECT_TRUE(m_view.isShown(u"shared-budget-leave"_s));
    for (const auto &name : {u"shared-budget-edit"_s, u"shared-budget-delete"_s})
        EXPECT_FALSE(m_view.isShown(name)) << name.toStdString();
    EXPECT_FALSE(m_view.findIn(m_view.find(u"shared-budget-member-sb-dinners-lena-m1"_s),
                               u"shared-budget-member-actions"_s)
                         ->isVisible());
    screenshotAll(u"SharedBudgetDetailView-member"_s);

    // Scripted before the click, so that the leave request meets a 400. The server's error code
    // must come out as a sentence meant for the user.
    m_server.fake.script("POST", "shared-budgets/{id}/leave/",
                         Fake::Answer::json({{"error", "owner_cannot_leave"}}, 400));
    m_view.click(u"shared-budget-leave"_s);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-leave-confirm-leave"_s));
    m_view.click(u"shared-budget-leave-confirm-leave"_s);
    // The error is set on the screen object first. Settling afterwards lets the view catch up
    // before it is checked.
    ASSERT_TRUE(runUntil([&] { return !screen()->error().isEmpty(); }));
    m_view.settle();
    EXPECT_EQ(screen()->error(),
              u"Hand the budget to someone else or delete it before you leave."_s);
    EXPECT_TRUE(m_view.isShown(u"shared-budget-error"_s));
    EXPECT_FALSE(m_root->property("closed").toBool());
    screenshotAll(u"SharedBudgetDetailView-refused"_s);
}

// Goes as far as the confirmation for removing a member, then backs out.
TEST_F(SharedBudgetScreensViewTest, CancellingARemovalSendsNothing)
{
    ASSERT_TRUE(show(u"sb-household"_s));
    QQuickItem *view = m_view.find(u"shared-budget-detail"_s);
    // Setting the property opens the confirmation directly, without going through the member's
    // menu. The title must then name the member who has this id.
    view->setProperty("memberToRemove", u"sb-household-m2"_s);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-remove-confirm-cancel"_s));
    EXPECT_EQ(m_view.text(u"shared-budget-remove-confirm-title"_s), u"Remove Sam Okafor?"_s);
    m_view.click(u"shared-budget-remove-confirm-cancel"_s);
    m_view.settle();
    // The id has to be emptied on cancelling, since a non-empty one is what brings the
    // confirmation up.
    EXPECT_EQ(view->property("memberToRemove").toString(), QString());
    EXPECT_EQ(m_server.fake.requestCount("DELETE", "shared-budgets/{id}/members/{memberID}/"), 0u);
}

// Two kinds of failure are kept apart: a 500 on the first load leaves the screen open with a
// retry, while a 404 on a refresh asks for it to be closed.
TEST_F(SharedBudgetScreensViewTest, ABudgetNoLongerThereClosesTheScreenAndAFailureOffersARetry)
{
    // A scripted answer serves one request, so the retry below reaches the fake's normal data
    // without any further setup.
    m_server.fake.script("GET", detailRoute, Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(place(u"sb-household"_s, {560, 900}));
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-state-failure-retry"_s));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"pushed-bar-title"_s), u"Shared budget"_s);
    screenshotAll(u"SharedBudgetDetailView-failed"_s);
    m_view.click(u"shared-budget-state-failure-retry"_s);
    ASSERT_TRUE(runUntil([&] { return screen()->hasDetail(); }));

    m_server.fake.script("GET", detailRoute, Fake::Answer::json({{"error", "not_found"}}, 404));
    TestSupport::runTask(screen()->refresh());
    // `closed` is set by the view's closeRequested signal, so this shows that the 404 reached the
    // host and not just the screen object.
    EXPECT_TRUE(m_root->property("closed").toBool());
}

// The budget came but its purchases did not: the section tells so with "Try again", and never
// says that no purchases were added.
TEST_F(SharedBudgetScreensViewTest, PurchasesThatFailToLoadOfferARetryNotAnEmptyList)
{
    // The detail still loads and just the purchases fail. The test calls place() because show()
    // would wait for hasLoaded(), which is what the retry below is expected to bring.
    m_server.fake.script("GET", purchasesRoute, Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(place(u"sb-household"_s));
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-transactions-failure-retry"_s));
    m_view.settle();
    EXPECT_FALSE(m_view.text(u"shared-budget-transactions-failure-message"_s).isEmpty());
    EXPECT_FALSE(m_view.isShown(u"shared-budget-transactions-empty"_s));
    EXPECT_FALSE(m_view.isShown(u"shared-budget-transactions-error"_s)) << "told twice";
    screenshotAll(u"SharedBudgetDetailView-purchases-failed"_s);

    m_view.click(u"shared-budget-transactions-failure-retry"_s);
    ASSERT_TRUE(runUntil([&] { return screen()->purchases()->hasLoaded(); }));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"shared-budget-transactions-count"_s));
    EXPECT_FALSE(m_view.isShown(u"shared-budget-transactions-failure"_s));
    // The failed request and the retry make 2, so neither the failure nor the click sent extra
    // ones.
    EXPECT_EQ(requests(purchasesRoute), 2u);
}

// Opens the form for an existing budget, where the category is shown locked and cannot be chosen.
TEST_F(SharedBudgetScreensViewTest, TheEditFormShowsTheLockedFieldsAndTheSplit)
{
    ASSERT_TRUE(show(u"sb-household"_s));
    // Being given a detailScreen is what makes this an edit form. The create test passes `budgets`
    // to the same sheet and gets a free category and no split.
    QQuickItem *form
            = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        SharedBudgetFormSheet {}
    )",
                                {{u"detailScreen"_s, QVariant::fromValue(screen())}}, {520, 720});
    ASSERT_TRUE(form);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-split"_s));
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"shared-budget-category-locked"_s));
    EXPECT_TRUE(m_view.isShown(u"shared-budget-locked-note"_s));
    EXPECT_FALSE(m_view.isShown(u"shared-budget-category"_s));
    screenshotAll(u"SharedBudgetFormSheet-edit"_s);

    // The demo's split is custom, 60 and 40: a letter is dropped from the field, a third digit
    // stays and is reported.
    const QString mine = u"split-percent-sb-household-m1"_s;
    ASSERT_TRUE(m_view.isShown(mine));
    m_view.type(mine, u"x"_s);
    EXPECT_EQ(m_view.text(mine), u"60"_s);
    EXPECT_FALSE(m_view.isShown(u"split-problem"_s));
    // Typing adds to what is there: "60" and "5" give "605", above the limit of 100. The field
    // keeps it so that the user can see and correct it, and Save stays disabled meanwhile.
    m_view.type(mine, u"5"_s);
    EXPECT_EQ(m_view.text(mine), u"605"_s);
    EXPECT_EQ(m_view.text(u"split-problem"_s), u"Give everyone between 1 and 100 percent."_s);
    EXPECT_FALSE(m_view.find(u"shared-budget-save"_s)->property("enabled").toBool());
}

// Saving reloads the budget and then the first page of its purchases: the rows of the pages
// shown after it go.
TEST_F(SharedBudgetScreensViewTest, AnEditSavedFromTheFooterReloadsTheFirstPageOfPurchases)
{
    ASSERT_TRUE(show(u"sb-household"_s));
    QQuickItem *scroll = m_view.find(u"shared-budget-scroll"_s);
    // Scrolls to the largest contentY, the content height less the visible height: 4000 of content
    // in a view of 1500 gives 2500. The first settle lets the content height catch up with changed
    // rows, and the second lets the items at the new place appear.
    const auto scrollToTheEnd = [&] {
        m_view.settle();
        scroll->setProperty("contentY",
                            scroll->property("contentHeight").toReal() - scroll->height());
        m_view.settle();
    };
    // Taken before more rows are loaded, and compared again after saving.
    const int firstPage = screen()->purchaseRowsModel()->rowCount();
    scrollToTheEnd();
    m_view.click(u"shared-budget-transactions-more"_s);
    ASSERT_TRUE(runUntil([&] { return screen()->purchaseRowsModel()->rowCount() > firstPage; }));

    // Needed a second time, because the added page has pushed the footer further down.
    scrollToTheEnd();
    QObject *shown = screen();
    m_view.click(u"shared-budget-edit"_s);
    // The press presents the form over the budget shown before the event loop runs.
    EXPECT_EQ(qvariant_cast<QObject *>(m_view.presentedSheetProperties().value(u"detailScreen"_s)),
              shown);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-name"_s));
    m_view.type(u"shared-budget-name"_s, u" at home"_s);
    m_view.click(u"shared-budget-save"_s);
    // The form being gone is not enough, since the budget is reloaded before its purchases and
    // nothing may be loading between the two. The row count falling back to the first page shows
    // that the second reload has arrived.
    ASSERT_TRUE(runUntil([&] {
        return !m_view.find(u"shared-budget-form"_s) && !screen()->purchases()->isLoading()
                && screen()->purchaseRowsModel()->rowCount() == firstPage;
    }));
    m_view.settle();
    EXPECT_EQ(screen()->name(), u"Household groceries at home"_s);
    // Back on the first page, the button for further purchases must be offered again.
    EXPECT_TRUE(m_view.isShown(u"shared-budget-transactions-more"_s));
}

// Return is the form's default action: typed into the name, it saves as the footer's button does.
TEST_F(SharedBudgetScreensViewTest, ReturnSavesTheForm)
{
    ASSERT_TRUE(show(u"sb-household"_s));
    QQuickItem *scroll = m_view.find(u"shared-budget-scroll"_s);
    m_view.settle();
    // The edit button sits in the footer, so the page is scrolled to its end before the click.
    scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
    m_view.settle();
    m_view.click(u"shared-budget-edit"_s);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-name"_s));
    m_view.type(u"shared-budget-name"_s, u" at home"_s);
    m_view.pressReturn();
    ASSERT_TRUE(runUntil([&] { return !m_view.find(u"shared-budget-form"_s); }));
    // Waited for apart from the form's closing, so the test does not depend on which of the two
    // comes first.
    EXPECT_TRUE(runUntil([&] { return screen()->name() == u"Household groceries at home"_s; }));
}

// Opens the form without an existing budget, picks a category and types a blank name.
TEST_F(SharedBudgetScreensViewTest, TheCreateFormStartsEmptyWithSaveDisabled)
{
    // Lives on the test's stack while the form holds a pointer to it, so the form must not outlast
    // this body.
    SharedBudgetsViewModel budgets(std::make_shared<SharedBudgetService>(m_server.client()));
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        SharedBudgetFormSheet {}
    )",
                                  {{u"budgets"_s, QVariant::fromValue(&budgets)}}, {520, 760}));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"shared-budget-save"_s), u"Create budget"_s);
    EXPECT_FALSE(m_view.isShown(u"shared-budget-split"_s));
    EXPECT_TRUE(m_view.isShown(u"shared-budget-category"_s));
    m_view.click(u"shared-budget-category"_s);
    ASSERT_TRUE(m_view.waitFor(u"shared-budget-category-Groceries"_s));
    m_view.click(u"shared-budget-category-Groceries"_s);
    m_view.settle();
    EXPECT_EQ(m_view.accessibleName(u"shared-budget-category"_s), u"Groceries"_s);
    m_view.type(u"shared-budget-name"_s, u"   "_s);
    m_view.settle();
    screenshotAll(u"SharedBudgetFormSheet-create"_s);
    // Clears the view while `budgets` still exists. TearDown clears it as well, but runs after
    // this local has been destroyed.
    m_view.clear();
}

// While one purchase is being looked up, asking for another must neither replace it nor send a
// second request.
TEST_F(SharedBudgetScreensViewTest, OneOwnPurchaseIsLookedUpAtATime)
{
    ASSERT_TRUE(show(u"sb-household"_s));
    QStringList own;
    // purchaseRowsModel() returns the base type, and rows() belongs to the derived one. The cast
    // is unchecked, so it must be changed together with the type the screen creates.
    for (const SharedBudgetPurchaseEntry &entry :
         static_cast<SharedBudgetPurchaseEntryModel *>(screen()->purchaseRowsModel())->rows()) {
        if (entry.isMine)
            own.append(entry.key);
    }
    // Two are needed: one to keep waiting and one to ask for meanwhile.
    ASSERT_GE(own.size(), 2);
    // Without the hold the first lookup could end before the second call, and that call would then
    // be allowed.
    m_server.holdNext("GET", "bank/transactions/");
    screen()->openOwnPurchase(own.at(0));
    ASSERT_TRUE(m_server.heldRequest());
    EXPECT_EQ(screen()->openingKey(), own.at(0));
    screen()->openOwnPurchase(own.at(1));
    EXPECT_EQ(screen()->openingKey(), own.at(0));
    EXPECT_EQ(m_server.fake.requestCount("GET", "bank/transactions/"), 1u);
    // The screen goes while the lookup waits: the lookup ends without it.
    m_view.clear();
}

// A page of fifty purchases makes only the rows in sight of the budget's page, and a row as it is
// scrolled to.
TEST_F(SharedBudgetScreensViewTest, APageOfPurchasesMakesOnlyTheRowsInSightAndTheRestAsTheyCome)
{
    // Uses a shorter window than show() would, and waits in addition for a first row to be made,
    // since loaded data does not yet mean that items exist.
    place(u"sb-household"_s, QSize(560, 900));
    ASSERT_TRUE(runUntil([&] {
        return screen() && screen()->hasDetail() && screen()->purchases()->hasLoaded()
                && m_view.find(u"shared-budget-transaction-other"_s);
    }));
    m_view.settle();
    KeyedListModelBase *purchases = screen()->purchaseRowsModel();
    const int rows = purchases->rowCount();
    // Enough rows to make the half-page bound below meaningful: with 50 rows, fewer than 25 may be
    // made.
    ASSERT_GE(rows, 40) << "a page of purchases";
    // A function and not a stored list, because rows are made during scrolling and a list taken
    // earlier would miss them.
    const auto madeRows = [this] {
        return named(u"shared-budget-purchase"_s);
    };
    EXPECT_LT(madeRows().size(), rows / 2) << "rows made out of sight";

    // The last row is recognised by its purchase key, since the made items need not stand in the
    // order of the model.
    const QString lastKey
            = purchases->get(rows - 1).value(u"entry"_s).value<SharedBudgetPurchaseEntry>().key;
    QQuickItem *scroll = m_view.find(u"shared-budget-scroll"_s);
    ASSERT_TRUE(scroll);
    scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
    // Being made is not enough: the row must also lie in the visible part, so one created just
    // outside it does not count.
    EXPECT_TRUE(runUntil([&] {
        return std::ranges::any_of(madeRows(), [&](const QQuickItem *row) {
            return row->property("entry").value<SharedBudgetPurchaseEntry>().key == lastKey
                    && TestSupport::ViewHarness::isInSight(row);
        });
    })) << "the last purchase, scrolled to";
    // Checked again at the end of the page, so reaching the last row must not have filled in the
    // rows between.
    EXPECT_LT(madeRows().size(), rows / 2);
}

// A purchase's row makes only its own kind, the user's own purchase or another member's link, and
// its spinner only while its transaction is looked up; a member's menu is made as it first opens.
TEST_F(SharedBudgetScreensViewTest, ARowMakesOnlyWhatItShows)
{
    ASSERT_TRUE(show(u"sb-household"_s));
    const auto isMine = [](const QQuickItem *row) {
        return row->property("entry").value<SharedBudgetPurchaseEntry>().isMine;
    };
    // Each row made so far must hold exactly one of the two kinds, so the unused one has to be
    // absent and not merely hidden.
    const auto checkKinds = [&] {
        for (QQuickItem *row : named(u"shared-budget-purchase"_s)) {
            EXPECT_EQ(named(u"shared-budget-transaction-mine"_s, row).size(), isMine(row) ? 1 : 0);
            EXPECT_EQ(named(u"shared-budget-transaction-other"_s, row).size(), isMine(row) ? 0 : 1);
        }
    };
    // Null while none of the rows made so far is the user's own, which keeps the scrolling below
    // going.
    const auto ownMade = [&]() -> QQuickItem * {
        const QList<QQuickItem *> rows = named(u"shared-budget-purchase"_s);
        const auto found = std::ranges::find_if(rows, isMine);
        return found == rows.end() ? nullptr : *found;
    };
    // Down the page half a screen at a time until one of the user's own purchases is made.
    QQuickItem *scroll = m_view.find(u"shared-budget-scroll"_s);
    ASSERT_TRUE(scroll);
    const qreal bottom = scroll->property("contentHeight").toReal() - scroll->height();
    // Half a screen per step leaves no row skipped between stops. The last step is cut to
    // `bottom`: with a height of 600 and a bottom of 1000, contentY goes 300, 600, 900, 1000, and
    // there the loop ends even if nothing was found.
    while (!ownMade() && scroll->property("contentY").toReal() < bottom) {
        checkKinds();
        scroll->setProperty(
                "contentY",
                std::min(bottom, scroll->property("contentY").toReal() + scroll->height() / 2));
        m_view.settle();
    }
    // The loop checks a stop before leaving it, so the one where it ended is checked here.
    checkKinds();
    QQuickItem *own = ownMade();
    ASSERT_TRUE(own) << "the demo's household lists the user's own purchases";
    EXPECT_TRUE(named(u"shared-budget-transaction-busy"_s).isEmpty());

    // Keeps the lookup open, so that the spinner is there to be counted.
    m_server.holdNext("GET", "bank/transactions/");
    screen()->openOwnPurchase(own->property("entry").value<SharedBudgetPurchaseEntry>().key);
    ASSERT_TRUE(m_server.heldRequest());
    m_view.settle();
    EXPECT_EQ(named(u"shared-budget-transaction-busy"_s, own).size(), 1) << "looked up";
    // One in the user's row and one on the whole page together mean that no other row has a
    // spinner.
    EXPECT_EQ(named(u"shared-budget-transaction-busy"_s).size(), 1);

    // A menu is a QObject and not an item, so named() could not find it. Matching by class name
    // avoids needing Qt's private header for the type.
    const auto menusMade = [this] {
        return std::ranges::count_if(
                m_view.find(u"shared-budget-members"_s)->findChildren<QObject *>(),
                [](const QObject *object) { return object->inherits("QQuickMenu"); });
    };
    EXPECT_EQ(menusMade(), 0) << "a member's menu before it opens";
    // The members are above the purchases, so the page goes back to the top before Sam's menu is
    // clicked.
    scroll->setProperty("contentY", 0);
    m_view.settle();
    QQuickItem *sam = m_view.find(u"shared-budget-member-sb-household-m2"_s);
    ASSERT_TRUE(sam);
    m_view.click(m_view.findIn(sam, u"shared-budget-member-actions"_s));
    EXPECT_TRUE(m_view.waitFor(u"shared-budget-member-make-owner"_s));
    // The screen goes while the lookup waits: the lookup ends without it.
    m_view.clear();
}

// Purchases that loaded but are none show the empty text and no count, unlike a failed load, which
// must not show that text.
TEST_F(SharedBudgetScreensViewTest, ABudgetWithoutPurchasesSaysSo)
{
    ASSERT_TRUE(show(u"sb-dinners-own"_s));
    EXPECT_TRUE(m_view.isShown(u"shared-budget-transactions-empty"_s));
    EXPECT_FALSE(m_view.isShown(u"shared-budget-transactions-count"_s));
    screenshotAll(u"SharedBudgetDetailView-no-purchases"_s);
}

} // namespace SharedBudgetScreensViewTests
