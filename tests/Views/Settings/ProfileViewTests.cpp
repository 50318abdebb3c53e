/*
 * Exercises the profile list, the screens it pushes and the sheets it opens, using a fake HTTP
 * service together with fakes for account deletion, the display currency and language updates. The
 * fixture replaces the shared stores first and then loads either the profile or one of its screens
 * beside a sheet host. Tests script the server or set a fake's state before loading, then click by
 * object name and wait for the result, because answers and transitions take time. On teardown the
 * view goes first and calls left open are failed before the fakes are destroyed.
 */
#include "Views/ViewTest.h"

#include "Services/AccountDeletionStore.h"
#include "Services/ClientOverFake.h"
#include "Services/CurrencyStore.h"
#include "Services/FakeDeletionService.h"
#include "Services/FakeProfileService.h"
#include "Services/LanguageSync.h"
#include "Services/ProfileUpdating.h"
#include "Services/UserStore.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/TabRouter.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace ProfileViewTestsFile {

// Language choices reaching the account, counted.
class CountingProfiles final : public ProfileUpdating
{
public:
    // Ignores what is sent and succeeds at once with an empty profile; only the number of calls
    // matters to the tests.
    QCoro::Task<UserProfile> updateProfile(ProfileChanges, Async::CancellationToken) override
    {
        ++sent;
        co_return UserProfile {};
    }

    // Runs up over a whole test, so a test compares it with a value read earlier and not with a
    // fixed number.
    int sent = 0;
};

// The profile over the fake service, with the shared stores of the test's own and a sheet host
// beside it.
class ProfileViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
        // The stores are fixture members, so a test can change them directly, for example set a
        // user or a badge request, and the loaded screen follows.
        UserStore::setShared(m_users);
        AccountDeletionStore::setShared(m_deletion);
        TabRouter::setShared(m_router);
        CurrencyStore::setShared(m_currency);
        AppRouter::setShared(TestSupport::makeRouter());
        // The lock is built on the fixture's own authentication fake, which lets a test switch off
        // its evaluable flag and see the lock row go.
        AppLock::setShared(TestSupport::makeLock(m_authentication));
        // Reports the user as signed in at all times, so a language choice is passed on to
        // m_profiles and counted there. The callback for a language that reached the account has
        // nothing to do here.
        LanguageSync::setShared(
                LanguageSync::create({.profiles = m_profiles,
                                      .isSignedIn = [] { return true; },
                                      .defaults = UserDefaults::standard(),
                                      .languageReachedAccount = []() -> QCoro::Task<> {
                                          co_return;
                                      }}));
    }

    void TearDown() override
    {
        // The order matters: with the screens gone first, failing the open calls below ends the
        // waiting work without a view reacting to the failures.
        m_view.clear();
        m_deletions->statuses.failUnanswered();
        // The currency screen's load waits on the profile, which no test here answers.
        m_currencyProfiles->fetches.failUnanswered();
        ViewTest::TearDown();
    }

    // The profile, or a screen it pushes, filling the window.
    QQuickItem *load(const char *screen = "ProfileView { anchors.fill: parent; sheetHost: host }")
    {
        // The screen's QML is put in place of %1, so the text around it must hold no other
        // placeholder. The default screen may name host although it is declared below it, as QML
        // ids are known throughout the component; being declared later also puts the sheets above
        // the screen.
        return m_view.loadSource(QString::fromLatin1(R"(
            import QtQuick
            import Pelfin
            Item {
                width: 520
                height: 900
                %1
                SheetHost { id: host }
            }
        )")
                                         .arg(QLatin1StringView(screen))
                                         .toUtf8(),
                                 {}, {520, 900});
    }

    // Waits for an item to be shown, settling the view in each round; false means that the time
    // ran out.
    bool shows(const QString &name)
    {
        return TestSupport::runUntil([&] {
            m_view.settle();
            return m_view.isShown(name);
        });
    }

    // Makes one bank connection as the service would send it. The sync time is fixed, so
    // connections differ only in id, name and status.
    static nlohmann::json connection(const char *id, const char *name, const char *status)
    {
        return {{"id", id},
                {"institutionName", name},
                {"status", status},
                {"lastSyncedAt", "2025-03-05T14:07:00Z"}};
    }

    // Every time the screen asks: it may ask again while the test looks.
    void answerConnections(nlohmann::json results)
    {
        // Wraps the connections in the service's paged form. A null next marks the only page, and
        // count is taken from the list so that the two can't disagree.
        m_server.fake.script("GET", "bank/connections/",
                             Fake::Answer::json({{"count", results.size()},
                                                 {"next", nullptr},
                                                 {"previous", nullptr},
                                                 {"results", results}}),
                             FakeService::Repeat::Always);
    }

    TestSupport::ScopedPreferences m_preferences;
    ClientOverFake m_server;
    std::shared_ptr<UserStore> m_users = std::make_shared<UserStore>();
    std::shared_ptr<TestSupport::FakeDeletionService> m_deletions
            = std::make_shared<TestSupport::FakeDeletionService>();
    // Built from m_deletions and therefore declared after it. Without polling, the store asks no
    // more often than the screen makes it, which lets a test expect exactly one status request.
    std::shared_ptr<AccountDeletionStore> m_deletion
            = TestSupport::deletionStoreWithoutPolling(m_deletions);
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<FakeProfileService> m_currencyProfiles = std::make_shared<FakeProfileService>();
    // Takes its service from the member above, so the order of the two must stay.
    std::shared_ptr<CurrencyStore> m_currency = CurrencyStore::create(m_currencyProfiles);
    std::shared_ptr<TestSupport::FakeOwnerAuthentication> m_authentication
            = std::make_shared<TestSupport::FakeOwnerAuthentication>();
    std::shared_ptr<CountingProfiles> m_profiles = std::make_shared<CountingProfiles>();
};

TEST_F(ProfileViewTest, ABadgeRequestMadeBeforeTheScreenOpensRewardsAtThatBadgeAndIsCleared)
{
    // Set before the load, so no change signal can reach the screen later; it has to look for a
    // waiting request when it opens.
    m_router->setBadgeToOpen(u"first-budget"_s);
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"rewards"_s));
    // The request is taken once. Left in the router, it could open the rewards again the next time
    // the profile shows.
    EXPECT_EQ(m_router->badgeToOpen(), std::nullopt);
    // The badge's id has been handed on to the rewards screen, so clearing the router loses
    // nothing.
    EXPECT_EQ(m_view.find(u"rewards"_s)->property("openBadgeID").toString(), u"first-budget"_s);
}

TEST_F(ProfileViewTest, TheListShowsTheUserTheirProgressBanksAndSettings)
{
    // The second name contains %1 and other percent signs. QString::arg would replace the %1 if
    // the name were ever used as a pattern, so it has to be inserted as plain text.
    answerConnections({connection("c1", "Harbour Bank", "connected"),
                       connection("c2", "A%1 %@ 100% Bank", "expired")});
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"rewards-row"_s));
    ASSERT_TRUE(shows(u"profile-bank-c2"_s));
    EXPECT_EQ(m_view.text(u"profile-name"_s), u"Maya Lindqvist"_s);
    // The initials are the first letters of the first and last name: Maya Lindqvist gives ML.
    EXPECT_EQ(m_view.text(u"profile-initials"_s), u"ML"_s);
    // The points are written without a thousands separator, 1995 and not 1,995.
    EXPECT_EQ(m_view.text(u"progress-xp"_s), u"1995 XP"_s);
    EXPECT_FALSE(m_view.isShown(u"profile-no-banks"_s));
    EXPECT_TRUE(m_view.isShown(u"profile-lock"_s));
    // Both lists name offenders, so a failure prints which items are read twice or have no name.
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    // The service's version comes with an answer of its own.
    EXPECT_TRUE(TestSupport::runUntil([&] {
        return m_view.text(u"profile-version"_s).contains(u" · API v1.42.0 · 5f3c2ab"_s);
    }));
    screenshotAll(u"Profile"_s);

    m_view.click(u"profile-bank-c2"_s);
    // Both conditions are needed: during the push the detail may already be shown while the list
    // is still visible.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"connection-detail"_s) && !m_view.isShown(u"profile-summary"_s);
    })) << "the detail is pushed over the list";
    screenshotAll(u"Profile-connection"_s);
}

// Each row of the list pushes its screen with what the row stands for, and the screen's back
// control returns to the list.
TEST_F(ProfileViewTest, EachRowPushesItsScreenAndItsBackControlReturnsToTheList)
{
    // Braces around one JSON value copy it with clang, where GCC makes a list of it.
    answerConnections(nlohmann::json::array({connection("c1", "Harbour Bank", "connected")}));
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"profile-bank-c1"_s));
    ASSERT_TRUE(shows(u"profile-name"_s));
    // One entry for each row: the row to click, the screen it must push, a text that proves the
    // right content, and the control that leads back. The bank entry, for instance, expects the
    // title Harbour Bank, so the clicked connection and not just some detail screen must have
    // arrived.
    const struct
    {
        const char *name;
        QString row;
        QString shown;
        QString field;
        QString text;
        QString back;
    } cases[] = {
            {"the summary", u"profile-summary"_s, u"edit-name"_s, u"edit-name-first"_s, u"Maya"_s,
             u"pushed-bar-back"_s},
            {"the rewards", u"rewards-row"_s, u"rewards"_s, u"pushed-bar-title"_s, u"Rewards"_s,
             u"pushed-bar-back"_s},
            {"a bank", u"profile-bank-c1"_s, u"connection-detail"_s, u"pushed-bar-title"_s,
             u"Harbour Bank"_s, u"pushed-bar-back"_s},
            {"the language", u"profile-language"_s, u"language-list"_s, u"pushed-bar-title"_s,
             u"Language"_s, u"pushed-bar-back"_s},
            {"the password", u"profile-change-password"_s, u"change-password"_s,
             u"pushed-bar-title"_s, u"Change Password"_s, u"pushed-bar-back"_s},
            {"the passkeys", u"profile-passkeys"_s, u"passkeys"_s, u"pushed-bar-title"_s,
             u"Passkeys"_s, u"pushed-bar-back"_s},
            {"the notifications", u"profile-notifications"_s, u"notification-prefs"_s,
             u"pushed-bar-title"_s, u"Notifications"_s, u"pushed-bar-back"_s},
            {"the currency", u"profile-currency"_s, u"display-currency"_s, u"pushed-bar-title"_s,
             u"Currency"_s, u"pushed-bar-back"_s},
            {"what's new", u"profile-whats-new"_s, u"whats-new-list"_s, u"pushed-bar-title"_s,
             u"What's New"_s, u"pushed-bar-back"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QQuickItem *row = m_view.find(test.row);
        ASSERT_TRUE(row);
        // The list can be longer than the window, and a row outside the visible part can't be
        // clicked.
        m_view.scrollTo(row);
        m_view.click(row);
        QQuickItem *pushed = m_view.waitFor(test.shown);
        ASSERT_TRUE(pushed);
        // A pushed screen's parent is the stack that holds it. The busy property exists on a
        // StackView, so a valid value confirms that the parent is one.
        QQuickItem *stack = pushed->parentItem();
        ASSERT_TRUE(stack->property("busy").isValid()) << "pushed onto the profile's stack";
        // The push is animated and busy stays true until it ends; the back control is looked up
        // and clicked only once the screen has come to rest.
        ASSERT_TRUE(TestSupport::runUntil([&] { return !stack->property("busy").toBool(); }));
        EXPECT_TRUE(TestSupport::runUntil([&] {
            // The search is limited to the pushed screen because names such as pushed-bar-title
            // are shared by many screens. The text is polled, as it may be filled in by a later
            // answer.
            QQuickItem *field = TestSupport::ViewHarness::findIn(pushed, test.field);
            return field && field->property("text").toString() == test.text;
        })) << test.field.toStdString();

        QQuickItem *back = TestSupport::ViewHarness::findIn(pushed, test.back);
        ASSERT_TRUE(back && back->isVisible()) << "a way back";
        m_view.click(back);
        // The way back is finished only when the screen is gone and the list is visible again;
        // otherwise the next case could click during the transition.
        ASSERT_TRUE(TestSupport::runUntil([&] {
            m_view.settle();
            return !m_view.isShown(test.shown) && m_view.isShown(u"profile-summary"_s);
        }));
        // The row pointer from before the push is still valid, since the list stays on the stack
        // underneath the pushed screen.
        EXPECT_TRUE(row->hasActiveFocus()) << "the keyboard is back on the row it left";
    }
}

// The rows that open sheets: a bank to add, shown as an added bank, and the feedback form; each
// goes by its own control and leaves the list, and its row opens it again after.
TEST_F(ProfileViewTest, AddBankAndSendFeedbackOpenTheirSheetsAndTheirControlsCloseThem)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"profile-add-bank"_s));
    m_view.activate();
    // Like the table of pushed screens, but each entry brings its own way to close, because the
    // sheets differ: the bank sheet has a button, while the feedback form is closed with Escape.
    const struct
    {
        const char *name;
        QString row;
        QString shown;
        QString field;
        QString text;
        std::function<void()> close;
    } cases[] = {
            {"add a bank", u"profile-add-bank"_s, u"connect-bank-view"_s, u"connect-bank-title"_s,
             u"Connect your\nbank."_s,
             [&] {
                 m_view.click(u"connect-bank-not-now"_s);
             }},
            {"send feedback", u"profile-feedback"_s, u"feedback-form"_s, u"feedback-message"_s,
             QString(),
             [&] {
                 m_view.press(Qt::Key_Escape);
             }},
    };
    for (const auto &test : cases) {
        // Every sheet is opened twice. The second round fails if closing left something behind
        // that keeps the row from opening it again.
        for (const char *opening : {"first", "again"}) {
            SCOPED_TRACE(std::string(test.name) + ", " + opening);
            m_view.scrollTo(m_view.find(test.row));
            m_view.click(test.row);
            QQuickItem *sheet = m_view.waitFor(test.shown);
            ASSERT_TRUE(sheet);
            EXPECT_TRUE(TestSupport::runUntil([&] {
                QQuickItem *field = TestSupport::ViewHarness::findIn(sheet, test.field);
                // Visibility is checked along with the text, since the feedback field is expected
                // to be empty and an empty text alone would prove little.
                return field && field->isVisible()
                        && field->property("text").toString() == test.text;
            })) << test.field.toStdString();

            test.close();
            // The sheet must be gone before the focus is checked, and before the next round clicks
            // a row it might still cover.
            ASSERT_TRUE(TestSupport::runUntil([&] {
                m_view.settle();
                return !m_view.isShown(test.shown);
            }));
            EXPECT_TRUE(m_view.isShown(u"profile-summary"_s));
            // The row is looked up again by name, so the check doesn't depend on a pointer kept
            // from before the sheet opened.
            EXPECT_TRUE(m_view.find(test.row)->hasActiveFocus())
                    << "the keyboard is back on the row it left";
        }
    }
}

// A screen reader hears each sheet the profile opens as a dialog named by its title the moment
// it opens, and reaches nothing in it without a name, in either language.
TEST_F(ProfileViewTest, EachSheetOfTheProfileIsANamedDialogWithEveryControlNamed)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"profile-add-bank"_s));
    m_view.activate();
    // The dialog name for the bank sheet is written on one line, while the title on screen breaks
    // after "your". A screen reader is therefore given the title with a space in place of the line
    // break. The feedback entry names no closing step of its own.
    expectEachSheetHeardAsANamedDialog({
            {"add a bank", clicking(u"profile-add-bank"_s), u"connect-bank-view"_s,
             u"Connect your bank."_s,
             [this] {
                 m_view.click(u"connect-bank-not-now"_s);
             }},
            {"send feedback", clicking(u"profile-feedback"_s), u"feedback-form"_s, u"Feedback"_s},
    });
}

TEST_F(ProfileViewTest, TheRowsFollowTheAccountAndTheLock)
{
    // The user and the game profile both fail to load, while the bank list below succeeds but is
    // empty. This separates rows that lack data from a list that has none.
    m_server.fake.script("GET", "auth/user/", Fake::Answer::json({{"detail", "down"}}, 500));
    m_server.fake.script("GET", "user/gamification/",
                         Fake::Answer::json({{"detail", "down"}}, 500));
    answerConnections(nlohmann::json::array());
    // Changed before the load, so the lock row is already left out when the list first shows.
    m_authentication->evaluable = false;
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"profile-no-banks"_s));
    // With no user loaded, a dash stands for the name and a question mark for the initials, while
    // the email line stays empty.
    EXPECT_EQ(m_view.text(u"profile-name"_s), u"—"_s);
    EXPECT_EQ(m_view.text(u"profile-initials"_s), u"?"_s);
    EXPECT_TRUE(m_view.text(u"profile-email"_s).isEmpty());
    EXPECT_FALSE(m_view.isShown(u"rewards-row"_s)) << "no game profile, no progress";
    EXPECT_FALSE(m_view.isShown(u"profile-lock"_s));
    QQuickItem *passkeys = m_view.find(u"profile-passkeys"_s);
    QQuickItem *widgets = m_view.find(u"profile-widget-amounts"_s);
    // The widget row must start exactly where the Passkeys row ends, so a hidden row may leave no
    // gap between them.
    EXPECT_DOUBLE_EQ(widgets->y(), passkeys->y() + passkeys->height())
            << "the widget row follows Passkeys";
    screenshotAll(u"Profile-empty"_s);

    struct Case
    {
        // Has three states: no value means that the account's password status isn't known.
        std::optional<bool> hasPassword;
        bool showsChangePassword;
    };
    // Only a definite false hides the row. An unknown status keeps it, so a user with a password
    // isn't left without a way to change it.
    const Case cases[] = {{std::nullopt, true}, {true, true}, {false, false}};
    for (const Case &c : cases) {
        // The user is put straight into the shared store, as the request for it was scripted to
        // fail. The list is already loaded and has to follow each change.
        m_users->setUser(UserProfile {.email = u"maya@example.com"_s,
                                      .firstName = u"Maya"_s,
                                      .lastName = u"Lind"_s,
                                      .hasPassword = c.hasPassword});
        m_view.settle();
        EXPECT_EQ(m_view.isShown(u"profile-change-password"_s), c.showsChangePassword);
    }
}

TEST_F(ProfileViewTest, TheLanguageListMarksTheStoredChoiceAndSendsEveryClick)
{
    // Stored before the screen loads, so the list starts from a choice it has no row for.
    storeChoice(u"fr"_s);
    ASSERT_TRUE(load("LanguageListView { anchors.fill: parent }"));
    // Looks for the check inside one row and tells whether it is visible. The row must exist,
    // since the result is used without a null check.
    const auto marked = [&](const QString &tag) {
        return TestSupport::ViewHarness::findIn(m_view.find(u"language-row-"_s + tag),
                                                u"language-row-check"_s)
                ->isVisible();
    };
    EXPECT_FALSE(marked(u"system"_s) || marked(u"en"_s) || marked(u"es"_s))
            << "a stored text that names no language marks no row";

    m_view.click(u"language-row-es"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return marked(u"es"_s);
    }));
    // The screen isn't reloaded after the click, so its own texts must be translated again in
    // place.
    EXPECT_EQ(m_view.text(u"language-row-system"_s), u"Predeterminado del sistema"_s)
            << "the texts follow the pick at once";
    // A language's name stays in that language: English is still called English when the rest of
    // the list is Spanish.
    EXPECT_EQ(m_view.text(u"language-row-en"_s), u"English"_s);
    screenshotBothSchemes(u"LanguageList-es"_s);
    // The first click may already have been counted, so the number is read here and the second
    // click only has to raise it.
    const int sent = m_profiles->sent;
    m_view.click(u"language-row-es"_s);
    EXPECT_TRUE(TestSupport::runUntil([&] { return m_profiles->sent > sent; }))
            << "the marked row is sent again";
}

TEST_F(ProfileViewTest, TheLanguageRowValueSaysSystemDefaultForAnUnknownChoice)
{
    storeChoice(u"fr"_s);
    // The same unknown choice leaves the language list without a marked row, but the value on the
    // profile row can't stay blank, so it falls back to the system default.
    ASSERT_TRUE(m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            LanguageRowValue {}
        )",
                                  {}, {200, 40}));
    EXPECT_EQ(m_view.text(u"language-row-value"_s), u"System default"_s);
}

// Each card of the notification screen is met by a screen reader once, as its switch named by
// the card's title; the card itself is no second control of the same name.
TEST_F(ProfileViewTest, EachNotificationCardIsHeardOnceAsItsSwitch)
{
    ASSERT_TRUE(load("NotificationPrefsView { anchors.fill: parent }"));
    // The names are checked after loading has finished, which the enabled email switch shows;
    // until then the cards are disabled.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        QQuickItem *toggle = m_view.find(u"email-summary-switch-toggle"_s);
        return toggle && toggle->isEnabled();
    }));
    for (const QString &card :
         {u"push-switch-spending_alert"_s, u"push-switch-shared_budget_alert"_s,
          u"push-switch-recurring_expense_reminder"_s, u"push-switch-weekly_digest"_s,
          u"push-switch-badge_earned"_s, u"email-summary-switch"_s}) {
        SCOPED_TRACE(card.toStdString());
        QQuickItem *item = m_view.find(card);
        ASSERT_TRUE(item);
        // The title comes from the card's own property, so the switch's spoken name is compared
        // with its source and not with another copy of the text.
        const QString title = item->property("title").toString();
        EXPECT_FALSE(title.isEmpty());
        EXPECT_EQ(m_view.heardName(card + u"-toggle"_s), title);
        // The card gives a screen reader no name. With one, the same title would be read for the
        // card and again for its switch.
        EXPECT_EQ(m_view.heardName(card), std::nullopt);
    }
}

TEST_F(ProfileViewTest, TheNotificationScreenShowsDisabledCardsWhileLoadingThenTheFailure)
{
    // Keeps the first load open, so the loading state lasts until the test has looked at it. The
    // request is sent on loading, hence the script comes first.
    m_server.fake.script("GET", "notifications/preferences/", Fake::Answer {.held = true});
    ASSERT_TRUE(load("NotificationPrefsView { anchors.fill: parent }"));
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    ASSERT_TRUE(shows(u"notification-loading"_s));
    QQuickItem *toggle = m_view.find(u"push-switch-weekly_digest-toggle"_s);
    ASSERT_TRUE(toggle);
    // A switch shows on before the preference is known but is disabled, so this provisional value
    // can't be changed.
    EXPECT_TRUE(toggle->property("checked").toBool());
    EXPECT_FALSE(toggle->isEnabled());
    screenshotAll(u"NotificationPrefs-loading"_s);

    // The released answer holds no preference list, so the screen treats the load as failed and
    // not as an empty list.
    m_server.fake.release(*held);
    ASSERT_TRUE(shows(u"notification-load-error"_s));
    EXPECT_FALSE(m_view.isShown(u"notification-loading"_s));
    EXPECT_FALSE(toggle->isEnabled());
    screenshotAll(u"NotificationPrefs-failed"_s);

    // The held script is used up, so the retry gets the fake's ordinary list. The toggle pointer
    // from the loading state is still in use: the same switch becomes enabled and isn't made anew.
    m_view.click(u"notification-try-again"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return toggle->isEnabled();
    }));
    screenshotAll(u"NotificationPrefs"_s);
}

TEST_F(ProfileViewTest, AFailedBoardOpeningShowsTheIdeaBoardAlertUntilOK)
{
    // Answers the request that is sent when the row is clicked, not one made while the profile
    // loads.
    m_server.fake.script("POST", "feedback/board/", Fake::Answer::json({{"detail", "down"}}, 500));
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"profile-feature-ideas"_s)) << "the board is offered";
    m_view.click(u"profile-feature-ideas"_s);
    ASSERT_TRUE(shows(u"profile-idea-board-alert-title"_s));
    EXPECT_EQ(m_view.text(u"profile-idea-board-alert-title"_s), u"Idea Board"_s);
    // Only the presence of a message is checked, so its wording can change without breaking this
    // test.
    EXPECT_FALSE(m_view.text(u"profile-idea-board-alert-message"_s).isEmpty());

    m_view.click(u"profile-idea-board-alert-ok"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        // The row is checked after the alert has gone, because a failed opening must not leave it
        // disabled.
        return !m_view.isShown(u"profile-idea-board-alert-title"_s);
    }));
    EXPECT_TRUE(m_view.find(u"profile-feature-ideas"_s)->isEnabled()) << "the user may try again";
}

TEST_F(ProfileViewTest, APendingDeletionTakesThePlaceOfDeleteAccount)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(shows(u"profile-delete-account"_s));
    // The request has to be there before answer(0) can reply to it. Exactly one is expected
    // because the store was made without polling.
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_deletions->statuses.count() == 1; }))
            << "the account actions ask for the deletion when they show";
    // The answer arrives while the list is already showing Delete Account, so the row has to be
    // exchanged in the open screen.
    m_deletions->statuses.answer(0, PendingDeletion {.status = u"scheduled"_s, .canCancel = true});
    ASSERT_TRUE(shows(u"pending-deletion-row"_s));
    EXPECT_FALSE(m_view.isShown(u"profile-delete-account"_s));
    // A pending deletion replaces only the delete row; signing out stays possible.
    EXPECT_TRUE(m_view.isShown(u"profile-sign-out"_s));
}

} // namespace ProfileViewTestsFile
