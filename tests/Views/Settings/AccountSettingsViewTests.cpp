/*
 * Exercises the Account tab: its confirmations, the sheets behind its buttons, and the deletion of
 * an account with its cash-out question. A click in the view reaches a shared store or flow; a
 * deletion request then waits in the fake service until the test answers it by index, and the
 * store's new state opens, keeps or closes a sheet. The shared objects must be set before the tab
 * loads, since the QML is given none of them. Sign-out runs through recording steps, so the tests
 * can compare their order.
 */
#include "Services/AccountDeletionStore.h"
#include "Services/FakeDeletionService.h"
#include "Services/UserStore.h"
#include "Shared/MakerPages.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Settings/SignOutFlow.h"
#include "Views/Components/DesktopHandover.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace AccountSettingsViewTestsFile {

const QString cashOutRefusal = u"Your account still holds investments."_s;

// The Account tab over a user, a deletion store and a sign-out of the test's own, with a sheet
// host beside it as in the settings window.
class AccountSettingsViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The tab is loaded without properties, so these shared instances are how it meets the
        // objects the test controls.
        UserStore::setShared(m_users);
        AccountDeletionStore::setShared(m_deletion);
        SignOutFlow::setShared(m_signOut);
    }

    void TearDown() override
    {
        // The view goes first, so it no longer reacts when the requests still open are failed.
        // Failing them ends whatever waits for an answer while the stores still exist; the test
        // that keeps the account, for one, never answers its status request.
        m_view.clear();
        m_service->statuses.failUnanswered();
        m_service->deletions.failUnanswered();
        m_service->cashOutDeletions.failUnanswered();
        ViewTest::TearDown();
    }

    QQuickItem *load()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                width: 540
                height: 500
                AccountSettings { anchors.fill: parent; sheetHost: host }
                SheetHost { id: host }
            }
        )",
                                 {}, {540, 500});
    }

    // Settles the view on each round and reports whether the item was shown before the wait gave
    // up. It suits things that have to appear; for something that must stay away, the tests first
    // wait for the cause and then check once.
    bool shows(const QString &name)
    {
        return TestSupport::runUntil([&] {
            m_view.settle();
            return m_view.isShown(name);
        });
    }

    // Fills the profile that the tab and the name sheet show, so the name Maya here is the one the
    // sheet tests expect. An unset hasPassword means not known, which differs from false: only
    // false takes the password row away.
    void signIn(std::optional<bool> hasPassword)
    {
        m_users->setUser(UserProfile {.email = u"maya@example.com"_s,
                                      .firstName = u"Maya"_s,
                                      .lastName = u"Lindqvist"_s,
                                      .hasPassword = hasPassword});
    }

    // The deletion store below is built from the service, so the service has to be declared before
    // it.
    std::shared_ptr<UserStore> m_users = std::make_shared<UserStore>();
    std::shared_ptr<TestSupport::FakeDeletionService> m_service
            = std::make_shared<TestSupport::FakeDeletionService>();
    std::shared_ptr<AccountDeletionStore> m_deletion
            = TestSupport::deletionStoreWithoutPolling(m_service);
    // Declared before the sign-out flow, whose lambdas append to it, so the list is there for as
    // long as the flow is.
    QStringList m_signOutSteps;
    std::shared_ptr<SignOutFlow> m_signOut = SignOutFlow::create(
            {.noteBegun = [] {},
             .revoke = [this](Async::CancellationToken) -> QCoro::Task<> {
                 m_signOutSteps.append(u"revoke"_s);
                 co_return;
             },
             .logout = [this](Async::CancellationToken) -> QCoro::Task<> {
                 m_signOutSteps.append(u"logout"_s);
                 co_return;
             },
             .signOut = [this] { m_signOutSteps.append(u"signOut"_s); },
             .wait =
                     [](std::chrono::milliseconds, Async::CancellationToken token) {
                         // The time asked for is ignored and an hour takes its place, so no time
                         // limit of the flow runs out during a test. Cancelling the token is what
                         // ends the sleep early.
                         return Async::sleep(std::chrono::hours(1), std::move(token));
                     }});
};

TEST_F(AccountSettingsViewTest, BeforeTheProfileIsKnownTheTabOffersEverythingButTheName)
{
    ASSERT_TRUE(load());
    EXPECT_EQ(m_service->statuses.count(), 1) << "the deletion is asked for when the tab shows";
    EXPECT_TRUE(m_deletion->isScreenVisible());
    EXPECT_EQ(m_view.text(u"account-initials"_s), u"?"_s);
    EXPECT_FALSE(m_view.isShown(u"account-edit-name"_s));
    EXPECT_TRUE(m_view.isShown(u"account-password-row"_s));

    // The profile arrives while the tab is already up, so the same view has to change: the name
    // can now be edited, and the password row goes because hasPassword is false and no longer
    // unset.
    signIn(false);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"account-edit-name"_s));
    EXPECT_FALSE(m_view.isShown(u"account-password-row"_s))
            << "an account without a password has no password row";
    screenshotAll(u"AccountSettings-no-password"_s);
}

TEST_F(AccountSettingsViewTest, ARefusalThatNeedsACashOutAsksAndAPendingAnswerShowsTheRow)
{
    signIn(true);
    ASSERT_TRUE(load());
    // The empty answer says that no deletion is pending, so the tab keeps its delete button for
    // the click below.
    m_service->statuses.answer(0, std::nullopt);
    screenshotAll(u"AccountSettings"_s);

    m_view.click(u"account-delete"_s);
    ASSERT_TRUE(shows(u"delete-account-confirm"_s));
    EXPECT_EQ(m_service->deletions.count(), 0) << "the button only asks";
    m_view.click(u"delete-account-confirm"_s);
    ASSERT_EQ(m_service->deletions.count(), 1);
    // Answers are given by the index of the request. This refusal is what turns a plain deletion
    // into the question whether to sell and delete.
    m_service->deletions.answer(
            0, DeletionOutcome {DeletionRefusal {cashOutRefusal, u"cash_out"_s, true}});
    ASSERT_TRUE(shows(u"sell-and-delete"_s));
    screenshotAll(u"SellAndDelete"_s);

    m_view.click(u"sell-and-delete-confirm"_s);
    // The request is left open at this point, which keeps the sheet in its working state while
    // Escape and the Keep button are tried.
    ASSERT_EQ(m_service->cashOutDeletions.count(), 1);
    m_view.press(Qt::Key_Escape);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"sell-and-delete"_s)) << "Escape is ignored while working";
    EXPECT_FALSE(m_view.find(u"sell-and-delete-keep"_s)->isEnabled());

    // The answer now comes as a pending deletion and no refusal: the sheet closes, and the pending
    // row takes the place of the delete row.
    m_service->cashOutDeletions.answer(
            0,
            DeletionOutcome {PendingDeletion {.status = u"scheduled"_s,
                                              .blockedCode = u"cash_out_not_started"_s,
                                              .canCancel = true}});
    ASSERT_TRUE(shows(u"pending-deletion-row"_s));
    EXPECT_FALSE(m_view.isShown(u"sell-and-delete"_s));
    EXPECT_FALSE(m_view.isShown(u"account-delete-row"_s));
    EXPECT_TRUE(m_view.isShown(u"pending-deletion-support"_s));
    screenshotAll(u"AccountSettings-pending-deletion"_s);

    // Support opens in the user's browser; when none takes the page, the row says where it is.
    const auto desktop = std::make_shared<TestSupport::RecordingBrowser>();
    DesktopHandover::setOpener(desktop);
    // The opener is set for the whole process, so the guard puts it back even when a failed ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([] { DesktopHandover::setOpener(nullptr); });
    m_view.click(u"pending-deletion-support"_s);
    EXPECT_EQ(desktop->pages, QList {MakerPages::supportPageURL()});
    EXPECT_FALSE(m_view.isShown(u"pending-deletion-support-failed"_s));
    // From here the recording browser reports that it could not open the page, which is the case
    // where the row has to state the address itself.
    desktop->opens = false;
    m_view.click(u"pending-deletion-support"_s);
    ASSERT_TRUE(shows(u"pending-deletion-support-failed"_s));
    EXPECT_TRUE(m_view.text(u"pending-deletion-support-failed"_s)
                        .endsWith(MakerPages::supportPageURL().toString() + u" in a browser."_s));
}

TEST_F(AccountSettingsViewTest, KeepMyAccountClosesTheCashOutSheetAndSendsNothing)
{
    signIn(true);
    ASSERT_TRUE(load());
    m_view.click(u"account-delete"_s);
    ASSERT_TRUE(shows(u"delete-account-confirm"_s));
    m_view.click(u"delete-account-confirm"_s);
    m_service->deletions.answer(
            0, DeletionOutcome {DeletionRefusal {cashOutRefusal, u"cash_out"_s, true}});
    ASSERT_TRUE(shows(u"sell-and-delete-keep"_s));
    m_view.click(u"sell-and-delete-keep"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return !m_view.isShown(u"sell-and-delete"_s);
    }));
    // Checked after the sheet has gone, so that a request sent by the closing itself would be
    // counted too.
    EXPECT_EQ(m_service->cashOutDeletions.count(), 0);
    EXPECT_FALSE(m_deletion->isCashOutAwaitingConfirmation());
}

TEST_F(AccountSettingsViewTest, OnlyThisScreensDeletionOpensTheCashOutSheetWhichGoesWithTheSession)
{
    signIn(true);
    ASSERT_TRUE(load());
    // A deletion the tab did not ask for leaves its sheet to whoever did.
    auto elsewhere = m_deletion->deleteAccount();
    ASSERT_EQ(m_service->deletions.count(), 1);
    m_service->deletions.answer(
            0, DeletionOutcome {DeletionRefusal {cashOutRefusal, u"cash_out"_s, true}});
    // The refusal has to have reached the store before the sheet's absence means anything; checked
    // earlier, there would be no sheet simply because no answer had arrived.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_deletion->isCashOutAwaitingConfirmation(); }));
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"sell-and-delete"_s));
    // Clears the question left by the foreign deletion, so the next one can only come from the
    // tab's own button.
    m_deletion->dismissCashOut();

    m_view.click(u"account-delete"_s);
    ASSERT_TRUE(shows(u"delete-account-confirm"_s));
    m_view.click(u"delete-account-confirm"_s);
    ASSERT_EQ(m_service->deletions.count(), 2);
    // The foreign deletion was request 0, so the tab's own is request 1.
    m_service->deletions.answer(
            1, DeletionOutcome {DeletionRefusal {cashOutRefusal, u"cash_out"_s, true}});
    ASSERT_TRUE(shows(u"sell-and-delete"_s));

    // Clears the store while the sheet is open. The sheet has to follow the store's state, as
    // nothing is clicked here.
    AccountDeletionStore::clearForSignOut();
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return !m_view.isShown(u"sell-and-delete"_s);
    })) << "signing out ends the question, and its sheet";
    EXPECT_EQ(m_service->cashOutDeletions.count(), 0);
}

TEST_F(AccountSettingsViewTest, SignOutAsksThenRunsTheSignOutOnce)
{
    signIn(true);
    ASSERT_TRUE(load());
    m_view.click(u"account-sign-out"_s);
    ASSERT_TRUE(shows(u"sign-out-confirm"_s));
    EXPECT_TRUE(m_signOutSteps.isEmpty());
    screenshotAll(u"AccountSettings-sign-out"_s);
    m_view.click(u"sign-out-confirm"_s);
    // The steps run as coroutines after the click, so the test waits for all three and then
    // compares the list, which fixes their order as well.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_signOutSteps.size() == 3; }));
    EXPECT_EQ(m_signOutSteps, (QStringList {u"revoke"_s, u"logout"_s, u"signOut"_s}));
}

TEST_F(AccountSettingsViewTest, ChangePasswordRefusesAnEmptyFormAndReturnWalksTheFields)
{
    signIn(true);
    ASSERT_TRUE(load());
    m_view.click(u"account-change-password"_s);
    ASSERT_TRUE(shows(u"change-password"_s));
    m_view.click(u"change-password-submit"_s);
    ASSERT_TRUE(shows(u"change-password-error"_s));
    EXPECT_EQ(m_view.find(u"change-password-error"_s)->property("message").toString(),
              u"Enter your current password."_s);

    // Typing leaves the keyboard in the first field, where the walk with Return starts.
    m_view.type(u"change-password-current"_s, u"old-secret"_s);
    m_view.expectNoneReadable(u"change-password-current"_s, u"old-secret"_s);
    m_view.pressReturn();
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"change-password-new"_s)->property("isFocused").toBool());
    // The new password is still empty here: Return moves on to the next field without checking
    // what this one holds.
    m_view.pressReturn();
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"change-password-confirm"_s)->property("isFocused").toBool());
    screenshotAll(u"ChangePassword"_s);
}

TEST_F(AccountSettingsViewTest, EditNameKeepsThirtyPastedCharacters)
{
    signIn(true);
    ASSERT_TRUE(load());
    m_view.click(u"account-edit-name"_s);
    ASSERT_TRUE(shows(u"edit-name"_s));
    m_view.type(u"edit-name-first"_s, QString(40, u'x'));
    m_view.settle();
    // The field opens holding Maya, which is 4 characters, and the typed text is added after it.
    // With room for 30, 26 of the 40 letters fit and the last 14 are dropped.
    EXPECT_EQ(m_view.text(u"edit-name-first"_s), u"Maya"_s + QString(26, u'x'));
    screenshotAll(u"EditName"_s);
}

// Each of the tab's buttons opens its sheet over the tab, holding the user's values of that
// moment, and Escape closes it back to the tab; the button opens it again after.
TEST_F(AccountSettingsViewTest, EachButtonOpensItsSheetWithTheUsersValuesAndEscapeClosesIt)
{
    signIn(true);
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"account-edit-name"_s));
    // The window has to be active for the focus checks at the end of each round.
    m_view.activate();
    const struct
    {
        const char *name;
        QString button;
        QString shown;
        QString field;
        // For the passkeys there is no input to compare, so the title in the bar stands in for it.
        QString text;
    } cases[] = {
            {"edit the name", u"account-edit-name"_s, u"edit-name"_s, u"edit-name-first"_s,
             u"Maya"_s},
            {"change the password", u"account-change-password"_s, u"change-password"_s,
             u"change-password-current"_s, QString()},
            {"manage the passkeys", u"settings-passkeys"_s, u"passkeys"_s, u"pushed-bar-title"_s,
             u"Passkeys"_s},
    };
    for (const auto &test : cases) {
        // Each sheet is opened twice, so a close that left something behind and blocked the next
        // opening would fail in the second round.
        for (const char *opening : {"first", "again"}) {
            SCOPED_TRACE(std::string(test.name) + ", " + opening);
            m_view.click(test.button);
            ASSERT_TRUE(shows(test.shown));
            EXPECT_EQ(m_view.text(test.field), test.text);

            m_view.press(Qt::Key_Escape);
            ASSERT_TRUE(TestSupport::runUntil([&] {
                m_view.settle();
                return !m_view.isShown(test.shown);
            }));
            EXPECT_TRUE(m_view.isShown(u"account-settings"_s));
            EXPECT_TRUE(m_view.find(test.button)->hasActiveFocus())
                    << "the keyboard is back on the button";
        }
    }
}

// A screen reader hears each sheet of the account settings as a dialog named by its title the
// moment it opens, and reaches nothing in it without a name, in either language.
TEST_F(AccountSettingsViewTest, EachSheetOfTheAccountIsANamedDialogWithEveryControlNamed)
{
    signIn(true);
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"account-edit-name"_s));
    m_view.activate();
    // Each entry gives the name for the trace, the click that opens the sheet, the item that is
    // the sheet, and the title it has to be heard by. A new sheet of this tab needs an entry here
    // to be covered.
    expectEachSheetHeardAsANamedDialog({
            {"edit the name", clicking(u"account-edit-name"_s), u"edit-name"_s, u"Edit Name"_s},
            {"change the password", clicking(u"account-change-password"_s), u"change-password"_s,
             u"Change Password"_s},
            {"manage the passkeys", clicking(u"settings-passkeys"_s), u"passkeys"_s, u"Passkeys"_s},
    });
}

} // namespace AccountSettingsViewTestsFile
