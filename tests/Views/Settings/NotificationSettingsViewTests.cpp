/*
 * Runs the notification settings tab against a fake HTTP service and checks its switches during
 * loading, after failed loads and saves, and after quick repeated clicks. The fixture points the
 * shared signed-in client at its own server, so a test scripts its answers first and loads the tab
 * afterwards. A held answer keeps a request open until the test releases it, which makes the
 * states in between visible for as long as needed. Requests without a script get the fake's
 * ordinary answers, and that is how tests reach a loaded tab.
 */
#include "Views/ViewTest.h"

#include "Networking/APIClient.h"
#include "Services/ClientOverFake.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/SignedInClient.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace NotificationSettingsViewTestsFile {

// The Notifications tab over the fake service, whose preference answers the test scripts.
class NotificationSettingsViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Has to come before load(), because the tab sends its first request through the shared
        // client as soon as it shows.
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
    }

    void TearDown() override
    {
        // Clears the tab while m_server still exists, as the members outlive TearDown.
        m_view.clear();
        ViewTest::TearDown();
    }

    QQuickItem *load()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            NotificationSettings { width: 492; height: 560 }
        )",
                                 {}, {492, 560});
    }
    // Polls until the named item is shown and returns false if that doesn't happen in time, so
    // callers wrap it in an assertion.
    bool shows(const QString &name)
    {
        return TestSupport::runUntil([&] {
            m_view.settle();
            return m_view.isShown(name);
        });
    }

    // Every push switch shows on and none can be flipped.
    void expectSwitchesOnAndDisabled() const
    {
        // The toggle names are put together from the kind, for example
        // push-switch-weekly_digest-toggle. A missing toggle ends this helper early and fails the
        // test, but does not stop the test that called it.
        for (const QString &kind :
             {u"spending_alert"_s, u"shared_budget_alert"_s, u"recurring_expense_reminder"_s,
              u"weekly_digest"_s, u"badge_earned"_s}) {
            QQuickItem *toggle = m_view.find(u"push-switch-"_s + kind + u"-toggle"_s);
            ASSERT_TRUE(toggle) << kind.toStdString();
            EXPECT_TRUE(toggle->property("checked").toBool()) << kind.toStdString();
            EXPECT_FALSE(toggle->isEnabled()) << kind.toStdString();
        }
    }

    TestSupport::ScopedPreferences m_preferences;
    ClientOverFake m_server;
};

TEST_F(NotificationSettingsViewTest, TheFirstLoadShowsDisabledSwitchesThenItsFailureWithTryAgain)
{
    // Scripted before the load, since the request goes out while the tab is being loaded.
    m_server.fake.script("GET", "notifications/preferences/", Fake::Answer {.held = true});
    ASSERT_TRUE(load());
    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"notification-loading"_s);
    }));
    expectSwitchesOnAndDisabled();
    screenshotAll(u"NotificationSettings-loading"_s);

    // An answer that reads as no preference list fails the load.
    m_server.fake.release(*held);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"notification-load-error"_s);
    }));
    // The loading note and the error exclude each other: once the load has failed only the error
    // and its retry button remain.
    EXPECT_FALSE(m_view.isShown(u"notification-loading"_s));
    EXPECT_TRUE(m_view.isShown(u"notification-try-again"_s));
    expectSwitchesOnAndDisabled();
    screenshotAll(u"NotificationSettings-load-failed"_s);
}

// Each switch is named by the title beside it, and a screen reader hears the title once: on the
// switch, not again as a text before it.
TEST_F(NotificationSettingsViewTest, EachSwitchIsHeardByItsTitleOnce)
{
    ASSERT_TRUE(load());
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        // The switches are disabled until the preferences have arrived, so an enabled email switch
        // tells that the load is done.
        return m_view.find(u"email-summary-switch-toggle"_s)->isEnabled();
    }));
    for (const QString &row :
         {u"push-switch-spending_alert"_s, u"push-switch-shared_budget_alert"_s,
          u"push-switch-recurring_expense_reminder"_s, u"push-switch-weekly_digest"_s,
          u"push-switch-badge_earned"_s, u"email-summary-switch"_s}) {
        SCOPED_TRACE(row.toStdString());
        const QString title = m_view.text(row + u"-title"_s);
        EXPECT_FALSE(title.isEmpty());
        EXPECT_EQ(m_view.heardName(row + u"-toggle"_s), title);
        // No value here means that a screen reader passes over the title text; the toggle alone
        // carries the name.
        EXPECT_EQ(m_view.heardName(row + u"-title"_s), std::nullopt);
    }
}

TEST_F(NotificationSettingsViewTest, ASaveErrorSurvivesAReloadAndGoesAfterASuccessfulSave)
{
    // This script is used up by the first save. The later save of another switch gets the fake's
    // ordinary answer and succeeds.
    m_server.fake.script("PATCH", "notifications/preferences/{id}/",
                         Fake::Answer::json({{"detail", "down"}}, 500));
    QQuickItem *tab = load();
    ASSERT_TRUE(tab);
    // The toggle exists during loading too, so the pointer can be taken now and watched until it
    // is enabled.
    QQuickItem *digest = m_view.find(u"push-switch-weekly_digest-toggle"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return digest->isEnabled();
    }));

    m_view.click(digest);
    ASSERT_TRUE(shows(u"notification-save-error"_s));
    EXPECT_TRUE(digest->property("checked").toBool()) << "a failed save leaves the switch";
    screenshotAll(u"NotificationSettings-save-failed"_s);

    // Showing the tab again reloads; the failed save still shows.
    tab->setVisible(false);
    tab->setVisible(true);
    // Two requests are the first load and the reload. The count alone isn't enough, since it rises
    // when the reload starts; the loading note must be gone too.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return m_server.fake.requestCount("GET", "notifications/preferences/") == 2
                && !m_view.find(u"notification-loading"_s)->isVisible();
    }));
    EXPECT_TRUE(m_view.isShown(u"notification-save-error"_s));

    // A different switch is saved here, so the error belongs to the whole tab and any successful
    // save removes it.
    m_view.click(u"push-switch-badge_earned-toggle"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return !m_view.isShown(u"notification-save-error"_s);
    }));
}

TEST_F(NotificationSettingsViewTest, TheEmailSwitchMovesAtOnceAndAnOverriddenFailureLeavesItOn)
{
    // Only the first POST is held; the second and third are answered normally and so finish before
    // it.
    m_server.fake.script("POST", "notifications/cdr-email-disclosure/",
                         Fake::Answer {.held = true});
    ASSERT_TRUE(load());
    QQuickItem *email = m_view.find(u"email-summary-switch-toggle"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        m_view.settle();
        return email->isEnabled();
    }));
    EXPECT_FALSE(email->property("checked").toBool());

    m_view.click(email);
    EXPECT_TRUE(email->property("checked").toBool()) << "moves before the service answers";
    // Waiting for the held request before the next click makes sure that it belongs to the first
    // choice.
    const auto first = m_server.heldRequest();
    ASSERT_TRUE(first);
    m_view.click(email);
    EXPECT_FALSE(email->property("checked").toBool());
    m_view.click(email);
    EXPECT_TRUE(email->property("checked").toBool());
    // All three saves, on, off and on, go out although the first is still open: a new choice
    // doesn't wait for the older one.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        return m_server.fake.requestCount("POST", "notifications/cdr-email-disclosure/") == 3;
    }));

    // The first save fails last: a newer choice stands, so the switch stays on.
    m_server.fake.release(*first);
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_server.fake.heldCount() == 0; }));
    // Settling lets the late failure reach the switch before the check. If it were applied, the
    // switch would go back to off, its state before the first click.
    m_view.settle();
    EXPECT_TRUE(email->property("checked").toBool());
}

} // namespace NotificationSettingsViewTestsFile
